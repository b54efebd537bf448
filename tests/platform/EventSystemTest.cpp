#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Toggle.h"
#include "platform/UiQuery.h"
#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class EventSystemTest : public ::testing::Test {
protected:
    World world;
    GameObject& canvasObj = world.createObject("Canvas");
    Canvas& canvas = canvasObj.addComponent<Canvas>();

    void SetUp() override { EventSystem::ensure(world); }

    // A button with an image at a canvas rectangle (lower-left corner, size); counts clicks.
    Button& button(const char* name, glm::vec2 corner, glm::vec2 size, int* clicks,
                   GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent ? parent : &canvasObj);
        RectTransform::of(o).setFixed({0, 0}, size, corner, {0, 0});
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    void down(glm::vec2 p) {
        world.input().queuePointerDown(p);
        world.step(kFrame);
    }
    void move(glm::vec2 p) {
        world.input().queuePointerMove(p);
        world.step(kFrame);
    }
    void up(glm::vec2 p) {
        world.input().queuePointerUp(p);
        world.step(kFrame);
    }
    void tap(glm::vec2 p) {
        down(p);
        up(p);
    }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameActiveInteractableButton) {
    int clicks = 0;
    Button& b = button("Play", {100, 100}, {200, 80}, &clicks);
    tap({150, 120});
    EXPECT_EQ(clicks, 1);

    down({150, 120});
    EXPECT_EQ(b.state(), Selectable::State::Pressed);
    up({600, 600});  // released elsewhere
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.state(), Selectable::State::Normal);

    b.interactable = false;
    tap({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.click());
    b.interactable = true;

    canvasObj.addComponent<CanvasGroup>().interactable = false;
    tap({150, 120});
    EXPECT_EQ(clicks, 1);
    canvasObj.getComponent<CanvasGroup>()->interactable = true;

    b.gameObject().setActive(false);
    tap({150, 120});
    EXPECT_FALSE(b.click());
    EXPECT_EQ(clicks, 1);
    b.gameObject().setActive(true);

    // Press and release in one frame still counts once.
    world.input().queuePointerDown({150, 120});
    world.input().queuePointerUp({150, 120});
    world.step(kFrame);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, TopmostControlTakesTheClick) {
    int under = 0, over = 0, otherCanvas = 0;
    button("Under", {100, 100}, {200, 200}, &under);
    Button& top = button("Over", {150, 150}, {50, 50}, &over);  // later sibling: on top
    tap({160, 160});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    tap({120, 120});  // only the lower one is there
    EXPECT_EQ(under, 1);

    top.transform().setAsFirstSibling();
    tap({160, 160});
    EXPECT_EQ(under, 2);
    EXPECT_EQ(over, 1);

    // A canvas of higher sorting order wins whatever the creation order.
    GameObject& popup = world.createObject("Popup");
    popup.addComponent<Canvas>().sortingOrder = -1;
    button("Behind", {100, 100}, {300, 300}, &otherCanvas, &popup);
    tap({160, 160});
    EXPECT_EQ(under, 3);
    popup.getComponent<Canvas>()->sortingOrder = 5;
    tap({160, 160});
    EXPECT_EQ(otherCanvas, 1);

    // A blocking image without a control swallows the press.
    popup.getComponent<Canvas>()->setEnabled(false);
    GameObject& shade = world.createObject("Shade", &canvasObj);
    RectTransform::of(shade).stretchToParent();
    shade.addComponent<Image>();
    tap({160, 160});
    EXPECT_EQ(under + over, 4);
    shade.getComponent<Image>()->raycastTarget = false;
    tap({160, 160});
    EXPECT_EQ(under + over, 5);
}

TEST_F(EventSystemTest, DragOnAScrollViewCancelsTheButtonUnderTheFinger) {
    GameObject& view = world.createObject("ScrollView", &canvasObj);
    RectTransform::of(view).setFixed({0, 0}, {400, 300}, {0, 0}, {0, 0});
    view.addComponent<Image>();
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.inertia = false;
    GameObject& content = world.createObject("Content", &view);
    RectTransform& crt = RectTransform::of(content);
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 900});
    scroll.content = crt;
    int clicks = 0;
    button("Item", {10, -100}, {380, 80}, &clicks, &content);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1.0f);  // top of the list shown

    down({50, 250});
    move({50, 255});  // under the threshold: still a press
    move({50, 400});
    up({50, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(crt.anchoredPosition().y, 150, 1e-3f);
    EXPECT_LT(scroll.normalizedPosition().y, 1.0f);

    // Dragging past the end stops at the bottom edge of the content.
    down({50, 10});
    move({50, 2000});
    up({50, 2000});
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(crt.canvasRect().yMin(), 0.0f, 1e-3f);
}

TEST_F(EventSystemTest, FindsControlsByNameForScripts) {
    int clicks = 0;
    Button& b = button("StartGame", {0, 0}, {10, 10}, &clicks);
    GameObject& t = world.createObject("SoundToggle", &canvasObj);
    Toggle& toggle = t.addComponent<Toggle>();
    EXPECT_TRUE(UiQuery::clickByName(world, "StartGame"));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(UiQuery::findActiveButton(world, "SoundToggle"), &toggle);
    UiQuery::findActiveButton(world, "SoundToggle")->click();
    EXPECT_TRUE(toggle.isOn());
    b.interactable = false;
    EXPECT_EQ(UiQuery::findActiveButton(world, "StartGame"), nullptr);
    EXPECT_EQ(UiQuery::findActiveControl(world, "StartGame"), &b);
    EXPECT_FALSE(UiQuery::clickByName(world, "Missing"));
    EXPECT_EQ(UiQuery::activeControls(world), std::vector<Selectable*>{&toggle});
}

TEST_F(EventSystemTest, TheFirstShownControlOfAListGoesByTheListsOrderThenTheObjects) {
    int clicks = 0;
    const std::string_view names[] = {"Close", "Play", "Next"};
    // The walk of the world and the finder that remembers the named objects, filled before any
    // of them exists, must give the same answer after every change.
    UiQuery::FirstShownControl remembered(names);
    const auto expect = [&](Selectable* control, size_t index) {
        size_t which = 99;
        EXPECT_EQ(UiQuery::findFirstShownControl(world, names, which), control);
        EXPECT_EQ(which, index);
        which = 99;
        EXPECT_EQ(remembered.find(world, which), control);
        EXPECT_EQ(which, index);
    };
    expect(nullptr, 3);
    // Made after the finder was filled, at the top of the hierarchy.
    GameObject& lone = world.createObject("Next");
    Button& loneNext = lone.addComponent<Button>();
    expect(&loneNext, 2);
    world.destroy(lone);
    world.step(kFrame);
    expect(nullptr, 3);
    Button& next = button("Next", {0, 0}, {10, 10}, &clicks);
    expect(&next, 2);
    Button& play1 = button("Play", {20, 0}, {10, 10}, &clicks);
    Button& play2 = button("Play", {40, 0}, {10, 10}, &clicks);
    Button& close = button("Close", {60, 0}, {10, 10}, &clicks);
    close.interactable = false;  // a locked control does not count
    expect(&play1, 1);
    play1.gameObject().setActive(false);
    expect(&play2, 1);
    GameObject& hidden = world.createObject("Hidden");
    Canvas& off = hidden.addComponent<Canvas>();
    off.setEnabled(false);
    play2.transform().setParent(&hidden.transform(), false);  // under a switched-off canvas
    expect(&next, 2);
    off.setEnabled(true);
    expect(&play2, 1);
    off.setEnabled(false);
    close.interactable = true;
    expect(&close, 0);
    // The same answers as asking name by name.
    EXPECT_EQ(UiQuery::findShownControl(world, "Close"), &close);
    close.gameObject().setName("Closed");  // renamed: no longer one of the names
    expect(&next, 2);
    play1.gameObject().setActive(true);
    world.destroy(play1.gameObject());  // pending until the frame ends
    expect(&next, 2);
    world.step(kFrame);
    expect(&next, 2);
    close.gameObject().setName("Play");
    expect(&close, 1);
}

}  // namespace
