// The corner entry that reopens the privacy panel lies under the game's screens: each screen that
// dims the game takes taps at its place and draws over it, and with none open the entry answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/GameManager.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// True when `g` is `obj` or lies under it.
bool under(const Graphic* g, const GameObject& obj) {
    for (const Transform* t = g ? &g->gameObject().transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &obj) return true;
    return false;
}

struct Corner {
    GameObject* entry = nullptr;
    glm::vec2 screen{0};
};

Corner privacyCorner(World& w) {
    Corner c;
    c.entry = w.find("ClickOnSettings");
    if (!c.entry) return c;
    RectTransform& rt = RectTransform::of(*c.entry);
    c.screen = rt.rootCanvas()->canvasToScreen(rt.canvasPivot());
    return c;
}

// Index of the first graphic under `obj` in drawing order, or -1.
int drawIndex(World& w, const GameObject& obj) {
    const auto order = EventSystem::drawOrder(w);
    for (size_t i = 0; i < order.size(); ++i)
        if (under(order[i], obj)) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(ConsentPanelBuilder, PrivacyEntryIsCoveredByEveryDimmingScreen) {
    GameBoot g;
    ASSERT_TRUE(g.acceptConsent());
    g.frames(2);
    Corner corner = privacyCorner(g.world);
    ASSERT_NE(corner.entry, nullptr) << "the entry shows once the panel is done";
    EXPECT_TRUE(under(EventSystem::raycast(g.world, corner.screen), *corner.entry))
        << "no screen open: the entry takes the tap";

    GameManager* gm = g.gm();
    ASSERT_NE(gm, nullptr);
    struct Case {
        const char* screen;
        void (*open)(GameManager&);
    } cases[] = {
        {"settingsPanel", [](GameManager& m) { m.ShowSettings(); }},
        {"PausePanel",
         [](GameManager& m) {
             if (GameObject* p = m.world().findIncludingInactive("PausePanel")) p->setActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open(*gm);
        g.frames(1);
        GameObject* screen = g.world.find(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(under(EventSystem::raycast(g.world, corner.screen), *corner.entry));
        EXPECT_LT(drawIndex(g.world, *corner.entry), drawIndex(g.world, *screen))
            << "drawn under it";
        screen->setActive(false);
        g.frames(1);
    }

    // A won match: the outcome card draws over the entry (the corner stays free for taps, as the
    // side controls beside it do).
    ASSERT_TRUE(g.click("StartGame"));
    gm->playerWins = 2;
    gm->IncreaseScore(1);
    ASSERT_TRUE(g.until("winScreen", 3));
    GameObject* won = g.world.find("winScreen");
    ASSERT_NE(won, nullptr);
    EXPECT_LT(drawIndex(g.world, *corner.entry), drawIndex(g.world, *won));
}
