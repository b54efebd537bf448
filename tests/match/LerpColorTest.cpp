// The backdrop colour cycle on a bare world: a camera with LerpColor and a second view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MatchFixture.h"
#include "match/GameManager.h"
#include "match/HtmlColor.h"
#include "match/LerpColor.h"
#include "platform/Camera.h"
#include "platform/InputField.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/RenderSettings.h"
#include "platform/Text.h"
#include "platform/World.h"

using namespace zg;

namespace {

// At 60 frames a second the half-second blend takes 30 frames, and 0.25 s is 15.
constexpr double kFrame = 1.0 / 60.0;
const glm::vec4 kRed{1, 0, 0, 1};

// Owns the store, the world and the scene that the tests load. The store is installed globally in
// SetUp and removed in TearDown, before the member it points to is destroyed.
class LerpColorTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::setStore(&store); }
    void TearDown() override { PlayerPrefs::setStore(nullptr); }

    // A palette of 13 greys, distinct from each other and from red, on a camera of a scene that
    // each call loads afresh (its first frame runs here).
    LerpColor& build() {
        // The scene is registered once, but its builder runs on each load and replaces lerp and
        // other. A reference from an earlier build() must not be used after the next one.
        if (!registered) {
            world.scenes().registerScene(0, "Backdrop", [this](World& w) { make(w); });
            registered = true;
        }
        world.scenes().loadScene(0);
        world.step(kFrame);
        return *lerp;
    }
    void make(World& w) {
        GameObject& view = w.createObject("mainCamera");
        view.addComponent<Camera>();
        lerp = &view.addComponent<LerpColor>();
        for (int i = 0; i < LerpColor::kSavedPaletteSize; ++i) {
            // Greys run from 0.1 at index 0 to 0.7 at index 12. Equal channels keep them all apart
            // from red.
            const float g = 0.1f + 0.05f * static_cast<float>(i);
            lerp->theColors.push_back({g, g, g, 1});
        }
        other = &w.createObject("winCamera").addComponent<Camera>();
        lerp->sharedCameras.push_back(*other);
    }
    glm::vec4 onScreen() const { return lerp->cam->backgroundColor; }
    // The exact float comparison works because a finished blend shows the palette entry itself,
    // not a value computed close to it.
    bool inPalette(const glm::vec4& c) const {
        return std::find(lerp->theColors.begin(), lerp->theColors.end(), c) !=
               lerp->theColors.end();
    }
    void runFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could turn a quotient
        // just under 15 into 14.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.step(kFrame);
    }
    // Debug colour mode with red typed in.
    void debugRed() {
        store.setInt("isDebug", 1);
        store.setInt("iGnoreDebugColor", 0);
        store.setString("setHexBackgroundColor", "#ff0000");
    }

    MemoryPrefStore store;
    World world;
    LerpColor* lerp = nullptr;
    Camera* other = nullptr;
    bool registered = false;
};

// The default tolerance is tight: from grey 0.1 to red, one frame of 30 moves the red channel by
// 0.9 / 30 = 0.03, which is more than 0.02.
void expectColor(const glm::vec4& actual, const glm::vec4& expected, float tol = 0.02f) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "component " << i;
}

}  // namespace

TEST_F(LerpColorTest, WithoutColorChangeEachLoadStartsAndEndsOnPaletteColours) {
    // The colours are drawn at random, so several loads are tried instead of trusting one draw.
    for (int load = 0; load < 5; ++load) {
        SCOPED_TRACE(load);
        build();
        EXPECT_TRUE(inPalette(lerp->currentColor));
        EXPECT_EQ(lerp->cam->clearFlags, Camera::ClearFlags::SolidColor);
        runFor(0.5);
        EXPECT_TRUE(inPalette(onScreen()));
        EXPECT_EQ(onScreen(), lerp->theColors[static_cast<size_t>(lerp->color2)]);
    }
}

// The backdrop replays with the run's seed and never touches the game's own random stream.
TEST_F(LerpColorTest, BackdropDrawsFollowTheCosmeticSeedAndLeaveTheGameStreamAlone) {
    auto colours = [&] {
        std::vector<int> drawn;
        for (int load = 0; load < 6; ++load) {
            build();
            drawn.push_back(lerp->color2);
        }
        return drawn;
    };
    world.cosmeticRandom().seed(42);
    // This is a copy of the generator, not a reference. After six loads its next number equals the
    // real stream's next number only if the backdrop drew nothing from it.
    Random gameBefore = world.random();
    const std::vector<int> first = colours();
    EXPECT_EQ(gameBefore.range(0, 1 << 30), world.random().range(0, 1 << 30));
    world.cosmeticRandom().seed(42);
    EXPECT_EQ(colours(), first);
}

TEST_F(LerpColorTest, WithColorChangeTheSavedColourHoldsFromTheFirstFrame) {
    store.setInt("colorChange", 1);
    // 12 is the last valid index of the 13 colours. The saved colour is there on the first frame
    // and stays, with no blend from another one.
    store.setInt("currentGameBackgroundColor", 12);
    build();
    EXPECT_EQ(onScreen(), lerp->theColors[12]);
    runFor(1.0);
    EXPECT_EQ(onScreen(), lerp->theColors[12]);
    EXPECT_EQ(other->backgroundColor, lerp->theColors[12]);
    EXPECT_EQ(RenderSettings::fogColor, lerp->theColors[12]);
}

TEST_F(LerpColorTest, SavedIndexOutsideThePaletteFallsBackToTheFirstColour) {
    store.setInt("colorChange", 1);
    // 40 is past the last index, 12, and gives colour 0 instead of reading outside the palette.
    store.setInt("currentGameBackgroundColor", 40);
    build();
    runFor(0.6);
    EXPECT_EQ(onScreen(), lerp->theColors[0]);
}

TEST_F(LerpColorTest, BlendReachesTheTargetInHalfASecondOfGameTimeOnEveryView) {
    debugRed();
    build();
    const glm::vec4 from = lerp->currentColor;
    ASSERT_TRUE(inPalette(from));
    runFor(0.25);
    // Half of the 0.5 s has passed, so each channel is halfway: grey 0.3 would show as 0.65, 0.15,
    // 0.15.
    expectColor(onScreen(), from + (kRed - from) * 0.5f);
    world.time().setTimeScale(0);  // paused: the blend stands still
    runFor(0.5);
    expectColor(onScreen(), from + (kRed - from) * 0.5f);
    world.time().setTimeScale(1);
    // Only scaled time counts: 0.25 s before the pause and 0.25 s here complete the blend,
    // although a full second of frames has run.
    runFor(0.25);
    expectColor(onScreen(), kRed, 1e-5f);
    expectColor(other->backgroundColor, kRed, 1e-5f);
    expectColor(RenderSettings::fogColor, kRed, 1e-5f);
}

TEST_F(LerpColorTest, ChangeColorMidBlendContinuesFromTheColourOnScreen) {
    debugRed();
    build();
    runFor(0.25);
    const glm::vec4 mid = onScreen();
    // The new blend must start from the colour on screen and not from the old start colour, or the
    // backdrop would jump back.
    lerp->ChangeColor();
    EXPECT_EQ(lerp->currentColor, mid);
    world.step(kFrame);
    expectColor(onScreen(), mid);  // no jump
    // One frame has already run since ChangeColor, so it is taken off to land exactly halfway
    // through the new blend. That is three quarters of the way from the first colour to red.
    runFor(0.25 - kFrame);
    expectColor(onScreen(), mid + (kRed - mid) * 0.5f);
    runFor(0.3);
    expectColor(onScreen(), kRed, 1e-5f);  // in debug colour mode a new blend still ends on red
}

TEST_F(LerpColorTest, HKeyStartsANewBlend) {
    build();
    // Lets the opening blend finish, so that the key press starts a new one from rest.
    runFor(1.0);
    const float before = lerp->starttime;
    world.input().queueKeyDown('H');
    world.step(kFrame);
    EXPECT_GT(lerp->starttime, before);
    EXPECT_TRUE(lerp->lerpNow);
}

TEST(HtmlColor, ParsesHexFormsAndNamesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<glm::vec4> expected;
    };
    // Eight digits carry alpha last, so 80 is 128 / 255. Short forms double each digit, so the 8
    // in #0f08 becomes 88, which is 136. Outer spaces and letter case are ignored, but the # is
    // required for hex and a name must match in full.
    const Case cases[] = {
        {"#ff0000", glm::vec4{1, 0, 0, 1}},
        {"#00FF0080", glm::vec4{0, 1, 0, 128 / 255.0f}},
        {"#fff", glm::vec4{1, 1, 1, 1}},
        {"#0f08", glm::vec4{0, 1, 0, 136 / 255.0f}},
        {" #000000 ", glm::vec4{0, 0, 0, 1}},
        {"Blue", glm::vec4{0, 0, 1, 1}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#gg0000", std::nullopt},
        {"ff0000", std::nullopt},
        {"bluish", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parseHtmlColor(c.text);
        // This has to be an ASSERT: it stops the case when only one side has a value, so the
        // expected colour below is never read while empty.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) expectColor(*got, *c.expected, 1e-6f);
    }
}

using GameManagerBackground = zg::test::MatchFixture;

TEST_F(GameManagerBackground, PaletteIndexStepsPerWinWrapsAfterTwelveAndPersists) {
    store.setInt("currentGameBackgroundColor", 11);
    GameManager& gm = start();
    // From 11 the index goes to 12, then wraps to 0, matching the 13 palette entries, and then to
    // 1, which the reload must read back.
    for (int expected : {12, 0, 1}) {
        gm.IncreaseGameBackgroundColor();
        EXPECT_EQ(gm.currentGameBackgroundColor, expected);
        EXPECT_EQ(pref("currentGameBackgroundColor"), expected);
    }
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(live().currentGameBackgroundColor, 1);
}

TEST_F(GameManagerBackground, TypedColourBecomesTheDebugBackdropAndBadTextKeepsTheOldOne) {
    GameManager& gm = start();
    GameObject& cam = world.createObject("mainCamera");
    cam.addComponent<Camera>();
    LerpColor& lerp = cam.addComponent<LerpColor>();
    lerp.theColors = {{0.2f, 0.2f, 0.2f, 1}};
    gm._lertpColor = lerp;
    InputField& field = world.createObject("hexColorField").addComponent<InputField>();
    gm.hexColorField = field;
    // The ignore flag is set in both the store and the field, so the test can see that typing a
    // colour clears both.
    store.setInt("iGnoreDebugColor", 1);
    gm.iGnoreDebugColor = true;

    field.setText("#00ff00");
    gm.ChangeColor();
    EXPECT_EQ(store.getString("setHexBackgroundColor"), "#00ff00");
    EXPECT_EQ(pref("iGnoreDebugColor"), 0);
    EXPECT_FALSE(gm.iGnoreDebugColor);
    expectColor(lerp.debugColor, {0, 1, 0, 1}, 1e-6f);
    // No frame has run since ChangeColor, so the typed colour is applied at once and not through a
    // blend.
    expectColor(lerp.currentColor, {0, 1, 0, 1}, 1e-6f);

    Text& caption = world.createObject("debugColorText").addComponent<Text>();
    gm.debugColorText = caption;
    field.setText("not a colour");
    gm.ChangeColor();
    // The bad text is still saved as typed; only the colour in use stays green, and the caption
    // writes that colour back in hex.
    EXPECT_EQ(store.getString("setHexBackgroundColor"), "not a colour");
    expectColor(lerp.debugColor, {0, 1, 0, 1}, 1e-6f);
    EXPECT_EQ(caption.text, "Not a colour, kept #00FF00");

    gm.IgnoreDebugColor();
    EXPECT_EQ(pref("iGnoreDebugColor"), 1);
    // The call is a toggle: typing a colour left the flag at 0, so two calls give 1 and then 0
    // again.
    gm.IgnoreDebugColor();
    EXPECT_EQ(pref("iGnoreDebugColor"), 0);
}
