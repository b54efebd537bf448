/*
 * Checks how anchors, pivot, offset and size become rectangles in canvas pixels, with y growing
 * upwards. The first test feeds computeRect a table of cases; the others build elements under a
 * Canvas and read canvasRect after changing the screen size, position, scale or anchors.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

using namespace zg;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

TEST(RectTransformTest, ComputeRectFromAnchorsPivotAndOffsets) {
    const Rect parent{0, 0, 1280, 720};
    struct Case {
        const char* what;
        glm::vec2 aMin, aMax, pivot, pos, size;
        Rect want;
    };
    // The size is the anchor span plus the given size, and the pivot sits at its share of the span
    // plus the offset. With margins: 1280 - 40 = 1240 wide, pivot at x = 640, so the left edge is
    // 640 - 620 = 20.
    const Case cases[] = {
        {"centred fixed box",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {540, 310, 200, 100}},
        {"centred and moved",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, -20},
         {200, 100},
         {550, 290, 200, 100}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -20},
         {100, 50},
         {20, 650, 100, 50}},
        {"bottom-right, pivot centre",
         {1, 0},
         {1, 0},
         {.5f, .5f},
         {-60, 40},
         {100, 60},
         {1170, 10, 100, 60}},
        {"stretch fill", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -20},
         {20, 10, 1240, 700}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        {"half width stretch, offset pivot",
         {.5f, 0},
         {1, 1},
         {0, 0},
         {5, 0},
         {0, 0},
         {645, 0, 640, 720}},
    };
    for (const Case& c : cases) {
        // Names the case when a check fails, since expectRect reports only its own lines.
        SCOPED_TRACE(c.what);
        const Rect r = RectTransform::computeRect(parent, c.aMin, c.aMax, c.pivot, c.pos, c.size);
        expectRect(r, c.want.x, c.want.y, c.want.width, c.want.height);
    }
}

class RectTransformTreeTest : public ::testing::Test {
protected:
    World world;
    GameObject& canvas = world.createObject("Canvas");
    void SetUp() override { canvas.addComponent<Canvas>(); }
    RectTransform& child(GameObject& parent, const char* name) {
        return RectTransform::of(world.createObject(name, &parent));
    }
};

TEST_F(RectTransformTreeTest, NestedRectsAreInCanvasPixelsAndFollowTheScreen) {
    RectTransform& panel = child(canvas, "panel");
    // The pivot is the panel's top-right corner, at (1260, 700), so the lower left is (1260 - 400,
    // 700 - 200) = (860, 500).
    panel.setFixed({1, 1}, {400, 200}, {-20, -20}, {1, 1});  // top-right corner
    RectTransform& button = child(panel.gameObject(), "button");
    button.setAnchors({0, 0}, {1, 0});
    button.setPivot({0.5f, 0});
    // The anchors span the panel's width, so -20 means 400 - 20 = 380 wide. No height is spanned,
    // so 50 is the full height.
    button.setSizeDelta({-20, 50});
    button.setAnchoredPosition({0, 10});
    expectRect(panel.canvasRect(), 860, 500, 400, 200);
    expectRect(button.canvasRect(), 870, 510, 380, 50);
    EXPECT_NEAR(button.transform().position().x, 1060, 1e-3f);  // pivot in canvas pixels

    // A taller screen of the same height in reference pixels keeps the height and widens.
    world.input().setScreenSize({2560, 1440});
    // 1440 / 720 = 2, so twice the pixels leave the canvas coordinates as they were.
    EXPECT_FLOAT_EQ(canvas.getComponent<Canvas>()->scaleFactor(), 2.0f);
    expectRect(panel.canvasRect(), 860, 500, 400, 200);
    world.input().setScreenSize({1600, 720});
    // At 1600 by 720 the canvas is 1600 wide, and the panel keeps its distance from the right
    // edge: 1600 - 20 - 400 = 1180.
    expectRect(panel.canvasRect(), 1180, 500, 400, 200);
    expectRect(button.canvasRect(), 1190, 510, 380, 50);
}

TEST_F(RectTransformTreeTest, MovingTheTransformMovesTheElementAndScaleApplies) {
    RectTransform& box = child(canvas, "box");
    box.setFixed({0, 0}, {100, 100}, {100, 100});
    box.transform().setLocalPosition({300, 200, 0});
    // The anchor is the canvas's lower left corner, so the local position and the offset from the
    // anchor are the same numbers.
    EXPECT_EQ(box.anchoredPosition(), glm::vec2(300, 200));
    expectRect(box.canvasRect(), 250, 150, 100, 100);
    box.transform().setLocalScale({2, 0.5f, 1});
    // Scaling is about the pivot at (300, 200), which stays put: 200 wide gives 200..400 and 50
    // high gives 175..225.
    expectRect(box.canvasRect(), 200, 175, 200, 50);
    // Changing the anchors keeps the offset from the new anchor point.
    box.setAnchors({1, 1}, {1, 1});
    EXPECT_EQ(box.anchoredPosition(), glm::vec2(300, 200));
    // 1280 + 300 = 1580, beyond the canvas's right edge: the element moves with its anchor and is
    // not held inside.
    EXPECT_NEAR(box.canvasPivot().x, 1580, 1e-3f);
}
