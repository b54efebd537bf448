/*
 * Runs short command scripts through the automation driver against a small hand-built scene and
 * checks the exit status, the printed lines and the frames used. SetUp points PlayerPrefs at an
 * in-memory store, loads the scene and steps one frame; run then feeds a script to the driver. A
 * script that completes returns 0, and one with a failing command returns 2 with an error line on
 * err. Expected frame counts rest on steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/PointerHandler.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

using namespace zg;

namespace {

// Records when the pointer went down and up on its object, in frames.
struct PressRecorder : Component, PointerHandler {
    long long downAt = -1, upAt = -1;
    void OnPointerDown(PointerEventData&) override { downAt = world().time().frameCount(); }
    void OnPointerUp(PointerEventData&) override { upAt = world().time().frameCount(); }
};

// A small scene: a label counting presses of a button; the button hides a panel after 3 presses.
struct DriverFixture : ::testing::Test {
    World world;
    MemoryPrefStore store;
    std::ostringstream out, err;
    int presses = 0;

    void SetUp() override {
        PlayerPrefs::setStore(&store);
        world.scenes().registerScene(0, "sample", [this](World& w) {
            auto& canvas = w.createObject("Canvas");
            canvas.addComponent<Canvas>();
            RectTransform::of(canvas);
            auto& label = w.createObject("counter", &canvas);
            // The tags are there to be stripped: text and dump print this label as a bare 0.
            label.addComponent<Text>().text = "<b>0</b>";
            auto& button = w.createObject("Press", &canvas);
            auto& b = button.addComponent<Button>();
            auto& panel = w.createObject("panel", &canvas);
            auto& held = w.createObject("holdMe", &canvas);
            RectTransform::of(held).setFixed({0.5f, 0.5f}, {100, 100}, {300, 0});
            held.addComponent<Image>();
            held.addComponent<PressRecorder>();
            w.createObject("field", &canvas).addComponent<InputField>().setText("old");
            b.onClick.addListener([this, &label, &panel] {
                ++presses;
                label.getComponent<Text>()->text = std::to_string(presses);
                PlayerPrefs::SetInt("totalGames", presses);
                if (presses == 3) panel.setActive(false);
            });
        });
        world.scenes().loadScene(0);
        world.step(1.0 / 60);
    }
    // PlayerPrefs was given the address of a fixture member, so it is let go before that member is
    // destroyed.
    void TearDown() override { PlayerPrefs::setStore(nullptr); }

    // Each call builds a new driver, so line numbers in errors start at 1 again, but world, store,
    // out and err carry over from earlier calls.
    int run(const std::string& script) {
        app::AutomationDriver driver(world, out, err,
                                     [](const std::string& k) -> std::optional<PrefKind> {
                                         // One key of each number kind, so set's value check can
                                         // be tried on both; a key without a kind is reported as
                                         // unknown.
                                         if (k == "totalGames") return PrefKind::Int;
                                         if (k == "absoluteWins") return PrefKind::Float;
                                         return std::nullopt;
                                     });
        std::istringstream in(script);
        return driver.run(in);
    }
};

}  // namespace

TEST_F(DriverFixture, CommandsPrintInTheDocumentedFormat) {
    const int status =
        run("# comment\n"
            "\n"
            "text counter\n"
            "pref totalGames\n"
            "click Press\n"
            "text counter\n"
            "pref totalGames\n"
            "active panel\n"
            "scene\n"
            "timescale\n"
            "wait 0.5\n"
            "frames 3\n"
            "quit\n"
            "text nothing-after-quit\n");
    // A 0 also shows that quit ended the script, because text on a missing object would have
    // returned 2.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(),
              "text counter 0\n"
              "pref totalGames <absent>\n"
              "text counter 1\n"
              "pref totalGames 1\n"
              "active panel 1\n"
              "scene 0 sample\n"
              "timescale 1\n");
    EXPECT_EQ(err.str(), "");
    // The setup frame, one for the click, 30 for wait 0.5 at 60 frames a second, and 3 for frames
    // 3; the commands that only print take none.
    EXPECT_EQ(world.time().frameCount(), 1 + 1 + 30 + 3);
}

TEST_F(DriverFixture, PositionPrintsWhereTheObjectIsInTheWorld) {
    GameObject& holder = world.createObject("holder");
    holder.transform().setPosition({1.0f, 2.0f, 3.0f});
    world.createObject("ball", &holder).transform().setLocalPosition({0.0f, 0.5f, -4.0f});
    EXPECT_EQ(run("position ball\n"), 0);
    // Parent position plus local offset: 1 + 0, 2 + 0.5 and 3 - 4. Whole values print without a
    // decimal part.
    EXPECT_EQ(out.str(), "position ball 1 2.5 -1\n");
}

TEST_F(DriverFixture, FailingCommandsReportTheLineAndStop) {
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"click Missing\n", "error: line 1: no active, interactable control named \"Missing\"\n"},
        {"\nbogus\n", "error: line 2: unknown command \"bogus\"\n"},
        {"wait x\n", "error: line 1: wait needs a number of seconds from 0 to 1000000\n"},
        // Counts that would overflow a frame count, or run for months, are refused.
        {"wait 1e300\n", "error: line 1: wait needs a number of seconds from 0 to 1000000\n"},
        {"frames 1e20\n", "error: line 1: frames needs a whole number from 0 to 60000000\n"},
        {"until panel 1e300\n",
         "error: line 1: until: seconds must be a number from 0 to 1000000\n"},
        {"key F1\n", "error: line 1: unknown key \"F1\" (A-Z, ESC)\n"},
        {"pref noSuchKey\n", "error: line 1: unknown key \"noSuchKey\"\n"},
        {"until panel-never 0.1\n", "error: line 1: \"panel-never\" not active after 0.1 s\n"},
        {"text ghost\n", "error: line 1: no active object named \"ghost\"\n"},
        {"hold holdMe\n", "error: line 1: hold needs NAME SECONDS\n"},
        {"hold ghost 1\n", "error: line 1: no active object named \"ghost\"\n"},
        {"hold counter 1\n", "error: line 1: \"counter\" is covered or takes no press\n"},
        {"type field\n", "error: line 1: type needs NAME TEXT\n"},
        {"type counter 3\n", "error: line 1: no active text input named \"counter\"\n"},
        {"set noSuchKey 3\n", "error: line 1: unknown key \"noSuchKey\"\n"},
        {"set totalGames\n", "error: line 1: set needs KEY VALUE\n"},
        {"set totalGames 1.5\n",
         "error: line 1: \"totalGames\" holds a whole number, not \"1.5\"\n"},
        {"set totalGames 3000000000\n",
         "error: line 1: \"totalGames\" holds a whole number, not \"3000000000\"\n"},
        {"set absoluteWins lots\n",
         "error: line 1: \"absoluteWins\" holds a number, not \"lots\"\n"},
        {"position ghost\n", "error: line 1: no active object named \"ghost\"\n"},
        {"until-sprite counter\n", "error: line 1: until-sprite needs NAME SUFFIX [SECONDS]\n"},
        {"until-sprite counter _icon.png 0.1\n",
         "error: line 1: \"counter\" shows no sprite ending \"_icon.png\" after 0.1 s\n"},
        {"sprite ghost\n", "error: line 1: no active object named \"ghost\"\n"},
    };
    for (const Case& c : cases) {
        // err gathers text over runs, so it is emptied to compare each case's message alone.
        err.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_EQ(err.str(), c.error) << c.script;
    }
}

// A picture that arrives later (a clip's frame, a fetched icon) is waited for, not timed.
TEST_F(DriverFixture, UntilSpriteWaitsForThePictureNamedBySuffix) {
    // Swaps the picture in its tenth Update, well inside the 1 s limit of 60 frames.
    struct ArrivesLate : Component {
        int frames = 0;
        void Update() override {
            if (++frames == 10)
                getComponent<Image>()->sprite = Sprite::solid("video", 2, 2, {0, 1, 0, 1});
        }
    };
    GameObject& pic = world.createObject("pic");
    // This name contains "video" without ending in it, so a match anywhere in the name would end
    // the wait at once and fail the test.
    pic.addComponent<Image>().sprite = Sprite::solid("videoFrame", 2, 2, {1, 1, 1, 1});
    pic.addComponent<ArrivesLate>();
    const long long before = world.time().frameCount();
    EXPECT_EQ(run("sprite pic\nuntil-sprite pic video 1\nsprite pic\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "sprite pic videoFrame\nsprite pic video\n");
    // The wait stops on the very frame the picture changes, and the two sprite commands add none.
    EXPECT_EQ(world.time().frameCount(), before + 10);
}

// Lines of only vertical tab or form feed used to crash the driver (a command with no word).
TEST_F(DriverFixture, LinesOfAnyWhitespaceAreBlank) {
    const long long before = world.time().frameCount();
    // The last line puts such characters around a real command: it must still parse, and its two
    // frames are the only ones that pass.
    EXPECT_EQ(run("\v\n\f\n \v\f\t\r\n\vframes 2\f\n"), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(world.time().frameCount(), before + 2);
}

TEST_F(DriverFixture, SetWritesAPreferenceByTheKindItWasRegisteredWith) {
    // The kind lookup in run decides the type stored: -12 is read back as an integer, 2.5 as a
    // float.
    EXPECT_EQ(run("set totalGames -12\nset absoluteWins 2.5\npref totalGames\n"), 0) << err.str();
    EXPECT_EQ(store.getInt("totalGames"), -12);
    EXPECT_FLOAT_EQ(store.getFloat("absoluteWins"), 2.5f);
    EXPECT_EQ(out.str(), "pref totalGames -12\n");
}

TEST_F(DriverFixture, ClickNeedsAnActiveInteractableControl) {
    // The third click brings presses to 3, which hides the panel. For an object that does not
    // exist, active prints 0, where text would fail the script.
    EXPECT_EQ(run("click Press\nclick Press\nclick Press\nactive panel\nactive ghost\n"), 0);
    EXPECT_EQ(out.str(), "active panel 0\nactive ghost 0\n");
    world.find("Press")->getComponent<Button>()->interactable = false;
    EXPECT_EQ(run("click Press\n"), 2);
    EXPECT_EQ(presses, 3);
}

TEST_F(DriverFixture, DumpShowsTheActiveTreeWithLabels) {
    EXPECT_EQ(run("dump\n"), 0);
    const std::string dump = out.str();
    // Two spaces of indent mark a child, and a label is printed in quotes without its tags. Only
    // this fragment is matched, so what the dump prints around it is free to change.
    EXPECT_NE(dump.find("Canvas\n  counter \"0\"\n  Press\n  panel\n"), std::string::npos) << dump;
}

TEST_F(DriverFixture, TapPressesAndReleasesOverTwoFrames) {
    const long long before = world.time().frameCount();
    EXPECT_EQ(run("tap\n"), 0);
    // One frame for the press and one for the release.
    EXPECT_EQ(world.time().frameCount(), before + 2);
}

TEST_F(DriverFixture, ASwitchedOffCanvasHidesItsSubtree) {
    // Only the canvas component is switched off while the objects keep their own active flags, so
    // the driver must take the canvas above an object into account too.
    world.find("Canvas")->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(run("active Press\n"), 0);
    EXPECT_EQ(out.str(), "active Press 0\n");
    EXPECT_EQ(run("click Press\n"), 2);
    EXPECT_EQ(run("until Press 0.05\n"), 2);
    EXPECT_EQ(presses, 0);
}

TEST_F(DriverFixture, HoldPressesThroughThePointerAndReleasesAfterTheSeconds) {
    const long long before = world.time().frameCount();
    EXPECT_EQ(run("hold holdMe 2\n"), 0) << err.str();
    auto* rec = world.find("holdMe")->getComponent<PressRecorder>();
    // The press lands in the first frame the command steps.
    EXPECT_EQ(rec->downAt, before + 1);
    EXPECT_EQ(rec->upAt - rec->downAt, 120);  // 2 s of 1/60 s frames
}

TEST_F(DriverFixture, TypeReplacesTheTextAndEndsTheEdit) {
    auto* field = world.find("field")->getComponent<InputField>();
    std::string ended;
    field->onEndEdit.addListener([&](const std::string& t) { ended = t; });
    // The text is the rest of the line, inner space included, and it takes the place of "old"
    // instead of being added to it.
    EXPECT_EQ(run("type field 12 b\n"), 0) << err.str();
    EXPECT_EQ(field->text(), "12 b");
    EXPECT_EQ(ended, "12 b");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(DriverFixture, KeyTurnsTheDevelopmentKeysOnForTheRun) {
    EXPECT_FALSE(world.input().devKeys());
    // One key command is enough to switch the development keys on, and they are still on after the
    // script has ended.
    EXPECT_EQ(run("key W\n"), 0);
    EXPECT_TRUE(world.input().devKeys());
}
