// The match scene's screens as a player sees them: nothing drawn under an open screen shows
// through at its cards, texts and controls, and its own controls do not sit on one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Walks up from the graphic's own object, so a graphic sitting on root itself counts as under it.
// This overload compares identity; the one taking a name accepts any ancestor so called.
bool under(const Graphic& g, const GameObject& root) {
    for (const Transform* t = &g.gameObject().transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// The graphic's rectangle in screen pixels.
Rect screenRect(const Graphic& g) {
    const Rect r = g.canvasRect();
    Canvas* c = g.rectTransform().rootCanvas();
    // With no canvas there is nothing to convert by, so the rectangle comes back in its own units.
    if (!c) return r;
    const glm::vec2 a = c->canvasToScreen(r.min()), b = c->canvasToScreen(r.max());
    // The mapped corners are sorted before the size is taken, so width and height stay
    // non-negative even where the mapping turns an axis over.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Judges by the graphic's own colour and, for a text, by whether it has any characters to draw.
// Alpha set on a parent is not looked at here.
bool seen(const Graphic& g) {
    if (g.color.a <= 0.01f) return false;
    if (auto* t = dynamic_cast<const Text*>(&g)) return !t->plainText().empty();
    return true;
}

// Overlapping by more than a hairline both ways.
bool overlaps(const Rect& a, const Rect& b) {
    // With the limit at 2 pixels, a 200 by 2 strip where two edges meet passes, while a 3 by 3
    // corner counts as an overlap.
    const Rect i = a.intersect(b);
    return i.width > 2 && i.height > 2;
}

// Puts each ancestor's name in front, root first, so a failure tells apart objects that share a
// name.
std::string path(const GameObject& o) {
    std::string p = o.name();
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

// One row of the table: open takes a freshly booted game to the screen and returns false as soon
// as a step fails, and root is looked up by name once it has opened.
struct Screen {
    const char* name;
    std::function<bool(GameBoot&)> open;
    const char* root;  // the object holding what the screen draws
};

// Starting from two wins makes the single point that follows decide the match; side 1 is the
// player, side 0 the opponent.
void wonMatch(GameBoot& g) {
    g.gm()->playerWins = 2;
    g.gm()->IncreaseScore(1);
}

void lostMatch(GameBoot& g) {
    g.gm()->enemyWins = 2;
    g.gm()->IncreaseScore(0);
}

// The next point's load, waiting on its prompt.
bool betweenPoints(GameBoot& g) {
    if (!g.click("StartGame")) return false;
    g.gm()->IncreaseScore(0);
    g.wait(2.5);  // the round card, then the reload
    return g.scene() == 0 && g.until("StartRoundCanvas", 1);
}

bool under(const Graphic& g, const char* rootName) {
    for (const Transform* t = &g.gameObject().transform(); t; t = t->parent())
        if (t->gameObject().name() == rootName) return true;
    return false;
}

}  // namespace

// Opens each screen in a game of its own and splits the draw order into the graphics under the
// screen's root and the rest. Then no visible outsider may overlap one of the screen's graphics,
// and no two of its buttons may cross.
TEST(ScreenLayout, NothingUnderAnOpenScreenShowsAtItsControlsAndTheyDoNotOverlap) {
    const Screen screens[] = {
        {"shop",
         [](GameBoot& g) { return g.click("shopButtonObject") && g.until("ShopCanvas", 2); },
         "ShopCanvas"},
        {"courts",
         [](GameBoot& g) {
             return g.click("courtsButton") && g.until("courtsProgressionsPanel", 2);
         },
         "courtsProgressionsPanel"},
        {"settings",
         [](GameBoot& g) { return g.click("settingsButton") && g.until("settingsPanel", 1); },
         "settingsPanel"},
        {"difficulty before the first serve",
         [](GameBoot& g) { return g.click("difficultyButton") && g.until("dificultyPanel", 1); },
         "dificultyPanel"},
        {"settings between points",
         [](GameBoot& g) {
             return betweenPoints(g) && g.click("settingsButton") && g.until("settingsPanel", 1);
         },
         "settingsPanel"},
        {"courts between points",
         [](GameBoot& g) {
             return betweenPoints(g) && g.click("courtsButton") &&
                    g.until("courtsProgressionsPanel", 2);
         },
         "courtsProgressionsPanel"},
        {"difficulty between points",
         [](GameBoot& g) {
             return betweenPoints(g) && g.click("difficultyButton") && g.until("dificultyPanel", 1);
         },
         "dificultyPanel"},
        {"shop between points",
         [](GameBoot& g) {
             return betweenPoints(g) && g.click("shopButtonObject") && g.until("ShopCanvas", 2);
         },
         "ShopCanvas"},
        {"won",
         [](GameBoot& g) {
             if (!g.click("StartGame")) return false;
             wonMatch(g);
             return g.until("ShowIntertistialAndMoveOn", 6);
         },
         "OutcomeCanvas"},
        {"lost",
         [](GameBoot& g) {
             if (!g.click("StartGame")) return false;
             lostMatch(g);
             return g.until("RestartGameWithAds", 6);
         },
         "OutcomeCanvas"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        GameBoot g;
        ASSERT_TRUE(g.acceptConsent());
        g.frames(2);
        ASSERT_TRUE(s.open(g));
        g.frames(2);
        GameObject* root = g.world.find(s.root);
        ASSERT_NE(root, nullptr);

        const std::vector<Graphic*> order = EventSystem::drawOrder(g.world);
        const glm::vec2 screenSize = g.world.input().screenSize();
        std::vector<const Graphic*> own;
        for (const Graphic* g2 : order) {
            if (!under(*g2, *root)) continue;
            const Rect r = screenRect(*g2);
            // A graphic covering at least 90% of the screen both ways counts as backdrop, on 1280
            // by 720 from 1152 by 648 up. Kept among the screen's own graphics, it would overlap
            // nearly everything outside and fail the check.
            const bool backdrop = r.width >= screenSize.x * 0.9f && r.height >= screenSize.y * 0.9f;
            if (seen(*g2) && !backdrop) own.push_back(g2);
        }
        // With nothing collected, both checks below would pass without comparing anything.
        ASSERT_FALSE(own.empty());

        // Under the screen, or over it from another canvas (the platform's advert banner and
        // dialogs stand over everything by design).
        for (const Graphic* g2 : order) {
            // Position in the draw order plays no part: a listed graphic that overlaps fails even
            // if an opaque card would hide it.
            const Graphic& other = *g2;
            if (!seen(other) || under(other, *root) || under(other, "LumoraAdsCanvas")) continue;
            for (const Graphic* mine : own)
                EXPECT_FALSE(overlaps(screenRect(other), screenRect(*mine)))
                    << path(other.gameObject()) << " shows at " << path(mine->gameObject());
        }

        // The screen's own controls, leaving out the cells of its scrolling lists.
        std::vector<const Graphic*> controls;
        // A cell of a scrolling list is clipped by its viewport, so its full rectangle may run
        // across controls outside the list without showing there.
        for (const Graphic* g2 : own)
            if (g2->gameObject().getComponent<Button>() && !ScrollRect::clipAreaOf(*g2))
                controls.push_back(g2);
        for (size_t a = 0; a < controls.size(); ++a)
            for (size_t b = a + 1; b < controls.size(); ++b) {
                // A control may sit inside another's ring (a highlight holder) but not across it.
                const Rect ra = screenRect(*controls[a]), rb = screenRect(*controls[b]);
                const Rect i = ra.intersect(rb);
                // The intersection equals one of the two rectangles when that one lies wholly
                // within the other: a 40 by 40 button inside a 60 by 60 ring gives back the
                // button.
                const bool nested = i == ra || i == rb;
                EXPECT_FALSE(overlaps(ra, rb) && !nested)
                    << path(controls[a]->gameObject()) << " overlaps "
                    << path(controls[b]->gameObject());
            }
    }
}

namespace {

// Goes depth first, parent before children, and carries on below a match, so namesakes nested in
// one another are all collected.
void collectNamed(GameObject& o, const std::string& name, std::vector<GameObject*>& out) {
    if (o.name() == name) out.push_back(&o);
    for (Transform* c : o.transform().children()) collectNamed(c->gameObject(), name, out);
}

std::vector<GameObject*> allNamed(World& w, const std::string& name) {
    std::vector<GameObject*> out;
    // World::find hands back a single object, while marks and court names repeat from control to
    // control, so the search covers every root.
    for (GameObject* root : w.roots()) collectNamed(*root, name, out);
    return out;
}

// The comparison is inclusive: a rectangle that touches the outer edge, or equals the outer one,
// still counts as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

}  // namespace

// Compares rectangles in canvas units rather than screen pixels, since each pair belongs to the
// same control or cell. It looks at the courts panel only, the one screen it opens.
TEST(ScreenLayout, CaptionsStayClearOfTheMarksAndRingsDrawnOverTheirControls) {
    GameBoot g;
    ASSERT_TRUE(g.acceptConsent());
    g.frames(2);
    ASSERT_TRUE(g.click("courtsButton"));
    g.frames(2);

    // A video control's play mark sits beside its caption (a long caption ran under it).
    const std::vector<GameObject*> marks = allNamed(g.world, "videoMark");
    ASSERT_FALSE(marks.empty());
    for (GameObject* mark : marks) {
        GameObject& button = mark->transform().parent()->gameObject();
        SCOPED_TRACE(button.name());
        // The caption is found by naming rule: a control called X needs a child called XLabel, and
        // renaming either one stops the test at the next assertion.
        Transform* caption = button.transform().find(button.name() + "Label");
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(RectTransform::of(*mark).canvasRect().overlaps(
            RectTransform::of(caption->gameObject()).canvasRect()));
    }

    // A court's name stays inside its cell: the marker's ring round the chosen cell covers the
    // cell's edge.
    const std::vector<GameObject*> names = allNamed(g.world, "courtName");
    ASSERT_FALSE(names.empty());
    for (GameObject* name : names) {
        GameObject& cell = name->transform().parent()->gameObject();
        SCOPED_TRACE(cell.name());
        EXPECT_TRUE(
            inside(RectTransform::of(*name).canvasRect(), RectTransform::of(cell).canvasRect()));
    }
}

// The sizes are 16:9 (1280 by 720) and 20:9 twice, at 1600 by 720 and 2400 by 1080, so the widest
// shape is tried at two pixel densities.
TEST(ScreenLayout, TheShopListsBandRunsToBothEdgesFromSixteenToTwentyByNine) {
    for (const glm::vec2 size :
         {glm::vec2{1280, 720}, glm::vec2{1600, 720}, glm::vec2{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        GameBoot g;
        // Set before the shop is clicked, so the list is opened at this size.
        g.world.input().setScreenSize(size);
        ASSERT_TRUE(g.acceptConsent());
        g.frames(2);
        ASSERT_TRUE(g.click("shopButtonObject"));
        ASSERT_TRUE(g.until("skinPanelStrip", 2));
        GameObject* strip = g.world.find("skinPanelStrip");
        ASSERT_NE(strip, nullptr);
        const Rect band = screenRect(*strip->getComponent<Graphic>());
        // The band may run past the edges but not stop short of them, hence inequalities rather
        // than exact positions.
        EXPECT_LE(band.x, 0.0f);
        EXPECT_GE(band.xMax(), size.x);
    }
}
