/*
 * Exercises the value rules of toggles, sliders, dropdowns and input fields: what a control
 * accepts, how it clamps or rounds, and when its listeners hear of it. Each test records the
 * events in a list and compares the whole list, so a missing, extra or misordered notification
 * fails. Most changes are made by direct calls; the slider is also driven by queued pointer input,
 * which takes effect when the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Dropdown.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "platform/World.h"

using namespace zg;

namespace {
// Gives each test a fresh world with one canvas. The aliases below reuse it under a separate suite
// name for each kind of control.
class ControlFixture : public ::testing::Test {
protected:
    World world;
    GameObject& canvas = world.createObject("Canvas");
    void SetUp() override { canvas.addComponent<Canvas>(); }
    template <class T>
    T& control(const char* name) {
        return world.createObject(name, &canvas).addComponent<T>();
    }
};
}  // namespace

using ToggleTest = ControlFixture;
using SliderTest = ControlFixture;
using DropdownTest = ControlFixture;
using InputFieldTest = ControlFixture;

TEST_F(ToggleTest, ChangesNotifyAndAGroupKeepsOneOn) {
    Toggle& a = control<Toggle>("a");
    Toggle& b = control<Toggle>("b");
    std::vector<std::string> seen;
    a.onValueChanged.addListener([&](bool on) { seen.push_back(on ? "a+" : "a-"); });
    b.onValueChanged.addListener([&](bool on) { seen.push_back(on ? "b+" : "b-"); });

    // The silent setter leaves the toggle on, so the next call finds nothing to change and the
    // list stays empty.
    a.setIsOnWithoutNotify(true);
    a.setIsOn(true);  // no change, no event
    EXPECT_TRUE(seen.empty());
    a.click();
    EXPECT_EQ(seen, std::vector<std::string>{"a-"});

    ToggleGroup& g = canvas.addComponent<ToggleGroup>();
    a.setGroup(&g);
    b.setGroup(&g);
    seen.clear();
    // Both toggles are off here, and joining the group did not turn one on. Clicking the second
    // switches the first off before the second reports itself, hence "a-" ahead of "b+".
    a.click();
    b.click();
    EXPECT_EQ(seen, (std::vector<std::string>{"a+", "a-", "b+"}));
    EXPECT_EQ(g.activeToggle(), &b);
    b.click();  // the last one on stays on
    EXPECT_TRUE(b.isOn());
    g.allowSwitchOff = true;
    b.click();
    EXPECT_FALSE(g.anyTogglesOn());
}

TEST_F(SliderTest, ValueIsClampedRoundedAndSetByPointer) {
    EventSystem::ensure(world);
    GameObject& o = world.createObject("Volume", &canvas);
    RectTransform::of(o).setFixed({0, 0}, {200, 20}, {100, 100}, {0, 0});
    o.addComponent<Image>();
    Slider& s = o.addComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    // The default range is 0 to 1, so listeners receive the clamped 1 and 0, not the 2 and -1
    // passed in.
    s.setValue(2.0f);
    s.setValue(-1.0f);
    s.setValueWithoutNotify(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(s.value(), 0.25f);

    s.setMaxValue(10);
    s.setWholeNumbers(true);
    // 3.6 rounds to 4, and 4 out of a maximum of 10 is 0.4 normalized.
    s.setValue(3.6f);
    EXPECT_FLOAT_EQ(s.value(), 4.0f);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.4f);

    // The slider spans x from 100 to 300, so 250 is 0.75 of the way: 7.5 of 10, rounded to 8.
    world.input().queuePointerDown({250, 110});  // three quarters along
    world.step(1.0 / 60);
    EXPECT_FLOAT_EQ(s.value(), 8.0f);
    // The drag holds on outside the rectangle, which ends at x = 300, and the value stops at the
    // maximum.
    world.input().queuePointerMove({400, 110});  // dragged past the end
    world.step(1.0 / 60);
    world.input().queuePointerUp({400, 110});
    world.step(1.0 / 60);
    EXPECT_FLOAT_EQ(s.value(), 10.0f);
}

TEST_F(DropdownTest, SelectsWithinOptionsAndShowsTheCaption) {
    Dropdown& d = control<Dropdown>("Language");
    Text& caption = world.createObject("Caption", &d.gameObject()).addComponent<Text>();
    d.captionText = caption;
    std::vector<int> seen;
    d.onValueChanged.addListener([&](int v) { seen.push_back(v); });
    // Setting the options shows the first one in the caption without an event: the list checked
    // below holds just the later selection.
    d.setOptions({"中文", "English", "Español"});
    EXPECT_EQ(caption.text, "中文");
    EXPECT_TRUE(d.click());
    EXPECT_TRUE(d.isExpanded());
    EXPECT_TRUE(d.select(2));
    EXPECT_FALSE(d.isExpanded());
    // Three options make 2 the last valid index, so select refuses 3, whereas setValue below
    // clamps.
    EXPECT_FALSE(d.select(3));
    d.setValue(9);  // clamped to the last option: no change
    // Skips the listeners but must still refresh the caption.
    d.setValueWithoutNotify(1);
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(caption.text, "English");
    // With no options left there is no valid index, so the value becomes -1 and the caption string
    // empty.
    d.clearOptions();
    EXPECT_EQ(d.value(), -1);
    EXPECT_EQ(d.captionString(), "");
}

TEST_F(InputFieldTest, TypingKeepsTheLimitInCharactersAndEndsOnce) {
    InputField& f = control<InputField>("Name");
    f.characterLimit = 3;
    std::vector<std::string> changed, ended;
    f.onValueChanged.addListener([&](const std::string& t) { changed.push_back(t); });
    f.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    EXPECT_FALSE(f.type("x"));  // not focused
    f.click();
    // Four characters typed against a limit of three. Each takes three bytes in UTF-8, so counting
    // bytes would keep just the first. The cut text arrives as one change event, and backspace
    // removes a whole character.
    EXPECT_TRUE(f.type("客服信息"));
    EXPECT_EQ(f.text(), "客服信");
    EXPECT_TRUE(f.backspace());
    EXPECT_EQ(f.text(), "客服");
    f.endEdit();
    // Editing is already over, so the second call must not notify again.
    f.endEdit();
    EXPECT_EQ(changed, (std::vector<std::string>{"客服信", "客服"}));
    EXPECT_EQ(ended, std::vector<std::string>{"客服"});
}
