// The desktop SDK's exit question over the game's first screen, in the game set up in-process as
// the executable sets it up with the SDK's exit flow on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

bool inside(const Rect& in, const Rect& r) {
    return r.x >= in.x && r.y >= in.y && r.xMax() <= in.xMax() && r.yMax() <= in.yMax();
}
bool apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

}  // namespace

// A panel of the menu half under the question's box would show its edges round it as a part of
// the box: each of the menu's pictures and labels is under the box whole or clear of it.
TEST(ExitQuestion, OverTheMenuNoPanelShowsHalfUnderItsBox) {
    test::TempDir dir;
    app::Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.sdkArgs = {"--support-exit", "1"};
    auto setup = std::make_unique<app::GameSetup>(o, true);
    setup->registerGameScenes();
    World& w = setup->world();
    w.scenes().loadScene(0);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) w.step(1.0 / 60.0);
    };
    frames(2);
    for (const char* control : {"toggleAge", "ClickedPlay", "ClickIUnderstand"}) {
        ASSERT_TRUE(UiQuery::clickByName(w, control)) << control;
        frames(20);
    }
    ASSERT_TRUE(w.find("StartGame")) << "the menu is up";
    w.input().queueKeyDown(static_cast<int>(Key::Escape));
    frames(1);
    GameObject* box = w.find("ExitDialogBox");
    ASSERT_TRUE(box);
    const Rect question = RectTransform::of(*box).canvasRect();

    int checked = 0;
    std::vector<Graphic*> graphics;
    for (const auto& obj : w.objects())
        if (obj->activeInHierarchy())
            for (Graphic* g : obj->getComponents<Graphic>()) graphics.push_back(g);
    for (Graphic* g : graphics) {
        if (!g->isActiveAndEnabled() || g->drawnAlpha() <= 0) continue;
        GameObject* root = &g->gameObject();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        if (root->name() != "MatchCanvas") continue;
        const Rect r = g->canvasRect();
        if (r.width <= 0 || r.height <= 0) continue;
        ++checked;
        EXPECT_TRUE(inside(question, r) || apart(question, r))
            << g->gameObject().name() << " at " << r.x << "," << r.y << " " << r.width << "x"
            << r.height << " against the box at " << question.x << "," << question.y << " "
            << question.width << "x" << question.height;
    }
    EXPECT_GT(checked, 3);
    setup->shutdown();
}
