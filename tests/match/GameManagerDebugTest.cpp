// The hidden debug mode: the keys that rewrite progress, the 10-second hold and the panel.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/BallOutOfPlay.h"
#include "match/ScorePoint.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "platform/SphereCollider.h"
#include "platform/Text.h"

using namespace zg;
using zg::test::MatchFixture;

namespace {

using GameManagerDebugKeys = MatchFixture;

// Saved progress a stray key would destroy.
void seedProgress(MemoryPrefStore& store) {
    // The values are all above zero, so a key that clears progress leaves a visible difference as
    // well as one that raises it.
    store.setInt("totalWins", 1);
    store.setInt("playerWins", 1);
    store.setInt("hardnessLevel", 2);
    store.setInt("totalGames", 7);
}

// Runs six keys in three modes: an ordinary player, development keys switched on, and saved debug
// mode. The player must see no effect at all, while each key must do something in the other two.
TEST_F(GameManagerDebugKeys, ProgressKeysActOnlyInDebugModeOrWithDevelopmentKeys) {
    enum class Mode { Player, DevKeys, Debug };
    for (const char key : {'D', 'Y', 'I', 'O', 'W', 'E'}) {
        for (const Mode mode : {Mode::Player, Mode::DevKeys, Mode::Debug}) {
            SCOPED_TRACE(testing::Message() << key << " mode " << static_cast<int>(mode));
            // The store is wiped and seeded before the scene loads, so the new controller starts
            // from these values and nothing is carried over from the previous key or mode.
            store.deleteAll();
            seedProgress(store);
            if (mode == Mode::Debug) store.setInt("isDebug", 1);
            world.input().setDevKeys(mode == Mode::DevKeys);
            world.scenes().loadScene(0);
            world.step(kFrame);
            // Both readings are taken after the load has settled. Comparing totalGames with this
            // value instead of the seeded 7 keeps a change made by the load itself from being
            // taken for the key's work.
            const int loadsBefore = loads;
            const int games = pref("totalGames");
            world.input().queueKeyDown(key);
            world.step(kFrame);
            // The keys do different things, so any trace counts: another scene load or a changed
            // saved value. The debug flag is compared with what this mode stored, 1 in debug mode
            // and 0 otherwise.
            const bool acted = loads != loadsBefore || pref("totalWins") != 1 ||
                               pref("playerWins") != 1 || pref("hardnessLevel") != 2 ||
                               pref("totalGames") != games ||
                               pref("isDebug") != (mode == Mode::Debug ? 1 : 0);
            EXPECT_EQ(acted, mode != Mode::Player);
        }
    }
}

// A controller with every debug caption, the objects the switches govern and the panel's
// inputs, as the scene wires them.
class GameManagerDebugPanel : public MatchFixture {
protected:
    void configure(GameManager& gm) override {
        World& w = gm.world();
        auto text = [&](Ref<Text>& slot, const char* name) {
            slot = w.createObject(name).addComponent<Text>();
        };
        text(gm.cantWinText, "cantWinText");
        text(gm.cantloseText, "cantloseText");
        text(gm.showSmileText, "showSmileText");
        text(gm.showBigEmojiText, "showBigEmojiText");
        text(gm.showRefereeText, "showRefereeText");
        text(gm.showCrowdText, "showCrowdText");
        text(gm.hideCanvasScoreText, "hideCanvasScoreText");
        text(gm.hideCameraControllText, "hideCameraControllText");
        text(gm.spawnedHeroName, "spawnedHeroName");
        text(gm.changedValuesAreCamra, "changedValuesAreCamra");
        // These objects start out shown, so a governed object found hidden was hidden by the
        // controller.
        for (Ref<GameObject>* o :
             {&gm.judgeObject, &gm.crowdInBackground1, &gm.crowdInBackground2, &gm.canvasScore,
              &gm.debugCameraControll, &gm.debugButton, &gm.debugPanel})
            *o = w.createObject("governed");
        // These two start hidden instead, so finding them shown proves that the controller
        // switched them on.
        gm.debugCameraControll->setActive(false);
        gm.debugButton->setActive(false);
        gm.spwawnEnemyID = w.createObject("spwawnEnemyID").addComponent<InputField>();
        gm.parentEnemyPlayer = w.createObject("parentEnemyPlayer");
        // The maximum is raised to 120 to make room for the fields of view used in the tests, such
        // as 40 and 70.
        for (Ref<Slider>* s : {&gm.cameraFieldOfViewNumber, &gm.cameraFieldOfViewNumberEnemy}) {
            Slider& slider = w.createObject("fov").addComponent<Slider>();
            slider.setMaxValue(120);
            *s = slider;
        }
    }
    static bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
};

// One row describes a switch. The caption and the object are pointers to members, so the same row
// can be applied to whichever controller is live after a reload. Set-up and toggle captions are
// kept apart because they can differ: showSmile at 1 reads "Hiding Smiley" after a load but "Hide
// Smiles On" after a toggle.
struct SwitchCase {
    const char* key;
    Ref<Text> GameManager::*caption;
    const char* setUpOne;
    const char* setUpZero;
    const char* toggledToZero;
    const char* toggledToOne;
    // The governed object that is shown when the value is 0 (hidden at 1); null when none.
    Ref<GameObject> GameManager::*governed;
};

// Written out from the switch tables, independently of the controller's own table.
const SwitchCase kSwitchCases[] = {
    {"cantWin", &GameManager::cantWinText, "Cant Win ON", "Cant Win OFF", "Cant Win OFF",
     "Cant Win ON", nullptr},
    {"cantLose", &GameManager::cantloseText, "Cant Lose ON", "Cant Lose OFF", "Cant Lose OFF",
     "Cant Lose ON", nullptr},
    {"showSmile", &GameManager::showSmileText, "Hiding Smiley", "Showing SmileY", "Hide Smiles OFF",
     "Hide Smiles On", nullptr},
    {"showBigEmoji", &GameManager::showBigEmojiText, "Hiding Emoji", "Showing Emoji",
     "Showing emoji", "Hiding Emoji", nullptr},
    {"hideReferee", &GameManager::showRefereeText, "Hiding Referee", "Showing Referee",
     "Showing Referee", "Hiding Referee", &GameManager::judgeObject},
    {"hideCrowd", &GameManager::showCrowdText, "Hiding Crowd", "Showing Crowd", "Showing Crowd",
     "Hiding Crowd", &GameManager::crowdInBackground2},
    {"hideCanvasScore", &GameManager::hideCanvasScoreText, "Hiding Canvas", "Showing Canvas",
     "Showing Canvas", "Hiding Canvas", &GameManager::canvasScore},
    {"hideCameraControll", &GameManager::hideCameraControllText, "Showing Camera Controll",
     "Hiding Camera Controll", "Hiding Camera Controll", "Showing Camera Controll", nullptr},
};

TEST_F(GameManagerDebugPanel, HoldingTenSecondsTurnsDebugOnAndAnEarlierReleaseCancels) {
    GameManager& gm = start();
    const int loadsBefore = loads;
    // Two holds of 9.9 seconds add up to 19.8, so if a release did not clear the timer, the second
    // hold would pass ten seconds and turn debug mode on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        gm.InitiateDebugCounter();
        runFor(9.9);
        gm.DisableDebugCounter();
        EXPECT_FALSE(gm.isDebug) << "attempt " << attempt;
        EXPECT_EQ(gm.debugTimer, 0.0f);
    }
    EXPECT_EQ(loads, loadsBefore);
    gm.InitiateDebugCounter();
    runFor(10.05);
    EXPECT_EQ(pref("isDebug"), 1);
    EXPECT_EQ(loads, loadsBefore + 1) << "the scene restarts";
    // Turning debug mode on also stores starting values: 50 for both fields of view and 1 for the
    // colour flag.
    EXPECT_FLOAT_EQ(store.getFloat("cameraF"), 50.0f);
    EXPECT_FLOAT_EQ(store.getFloat("cameraFEnemy"), 50.0f);
    EXPECT_EQ(pref("iGnoreDebugColor"), 1);
    // The controller is fetched again here, because gm was taken before the scene restarted.
    EXPECT_TRUE(shown(live().debugButton)) << "the new load shows the debug button";
}

TEST_F(GameManagerDebugPanel, EachSwitchSetsItsCaptionAndObjectsFromItsStoredValue) {
    for (const SwitchCase& c : kSwitchCases) {
        // The 7 stands for a stored value that is neither on nor off. Each value gets its own
        // load, since the captions under test are the ones set while the scene starts.
        for (const int stored : {0, 1, 7}) {
            SCOPED_TRACE(testing::Message() << c.key << " = " << stored);
            store.deleteAll();
            store.setInt("isDebug", 1);
            store.setInt(c.key, stored);
            world.scenes().loadScene(0);
            world.step(kFrame);
            GameManager& gm = live();
            const std::string caption = (gm.*c.caption)->text;
            // True when the key begins with "cant". These two switches count any value but 1 as
            // off, so cantWin at 7 reads "Cant Win OFF", while hideCrowd at 7 leaves its caption
            // empty.
            const bool blocking = std::string(c.key).rfind("cant", 0) == 0;
            if (stored == 1)
                EXPECT_EQ(caption, c.setUpOne);
            else if (stored == 0 || blocking)
                EXPECT_EQ(caption, c.setUpZero);
            else
                EXPECT_EQ(caption, "") << "an odd value leaves the caption alone";
            if (c.governed) {
                const bool expectShown = stored != 1;  // an odd value leaves it as built: shown
                EXPECT_EQ(shown(gm.*c.governed), expectShown);
            }
            // This switch works the other way round from the hiding ones: its object starts hidden
            // and only a stored 1 shows it. That is why its row has no governed object and it is
            // checked here.
            if (std::string(c.key) == "hideCameraControll") {
                EXPECT_EQ(shown(gm.debugCameraControll), stored == 1);
            }
        }
    }
}

TEST_F(GameManagerDebugPanel, EachToggleFlipsItsValueCaptionAndKeyAndKeepsAnOddValue) {
    using Op = void (GameManager::*)();
    // Paired by index with kSwitchCases, so both lists must keep the same order. A new switch
    // needs an entry at the same place in each.
    const Op ops[] = {&GameManager::EnableCantWin,       &GameManager::EnableCantLose,
                      &GameManager::HideShowSmileys,     &GameManager::HideShowEmojies,
                      &GameManager::HideShowReferee,     &GameManager::HideShowCrowd,
                      &GameManager::HideShowCanvasScore, &GameManager::HideShowCameraControll};
    store.setInt("isDebug", 1);
    // One switch starts at an odd value, and its toggle must leave the value, caption and object
    // alone. The others have nothing stored and flip from 0 to 1 and back.
    store.setInt("hideCrowd", 7);
    GameManager& gm = start();
    for (size_t i = 0; i < std::size(ops); ++i) {
        const SwitchCase& c = kSwitchCases[i];
        SCOPED_TRACE(c.key);
        if (std::string(c.key) == "hideCrowd") {
            (gm.*c.caption)->text = "as built";
            (gm.*ops[i])();
            EXPECT_EQ(pref(c.key), 7);
            EXPECT_EQ((gm.*c.caption)->text, "as built");
            EXPECT_TRUE(shown(gm.crowdInBackground1));
            // Both the saved value and the controller's own copy are set to 0, so that this switch
            // can go through the same two flips as the rest.
            store.setInt(c.key, 0);
            gm.hideCrowd = 0;
        }
        (gm.*ops[i])();
        EXPECT_EQ(pref(c.key), 1);
        EXPECT_EQ((gm.*c.caption)->text, c.toggledToOne);
        if (c.governed) {
            EXPECT_FALSE(shown(gm.*c.governed));
        }
        (gm.*ops[i])();
        EXPECT_EQ(pref(c.key), 0);
        EXPECT_EQ((gm.*c.caption)->text, c.toggledToZero);
        if (c.governed) {
            EXPECT_TRUE(shown(gm.*c.governed));
        }
    }
    // The loop left this switch at 0 after two flips, so one more takes it to 1, which must show
    // the camera controls.
    gm.HideShowCameraControll();
    EXPECT_TRUE(shown(gm.debugCameraControll));
}

TEST_F(GameManagerDebugPanel, TypedOpponentNumberPicksTheOpponentOrKeepsTheCurrentOne) {
    struct Case {
        const char* typed;
        int expected;  // roster of two: Opponent0, Opponent1
    };
    // With two opponents the valid numbers are 0 and 1. A whole number outside that range, such as
    // 2 or -1, picks opponent 0. Text that is not a whole number, an empty field, or a number too
    // large for an int keeps the current opponent.
    const Case cases[] = {{"1", 1},  {" 1 ", 1}, {"2", 0}, {"99", 0}, {"-1", 0},         {"abc", 1},
                          {"1x", 1}, {"", 1},    {"0", 0}, {"+1", 1}, {"99999999999", 1}};
    store.setInt("isDebug", 1);
    GameManager& gm = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The current opponent before each case is number 1, so "keeps" is visible.
        gm.spwawnEnemyID->setText("1");
        // Choosing number 1 first undoes the previous case, which may have left opponent 0 in
        // place.
        gm.DebugSwapEnemy();
        world.step(kFrame);
        gm.spwawnEnemyID->setText(c.typed);
        gm.DebugSwapEnemy();
        world.step(kFrame);
        // The chosen opponent is kept as totalWins, so a swap must change it both in the
        // controller and in the store.
        EXPECT_EQ(gm.totalWins, c.expected);
        EXPECT_EQ(pref("totalWins"), c.expected);
        const std::string name = "Opponent" + std::to_string(c.expected);
        EXPECT_EQ(gm.spawnedHeroName->text, name);
        const auto& models = gm.parentEnemyPlayer->transform().children();
        ASSERT_EQ(models.size(), 1u) << "the chosen model replaces the old one";
        EXPECT_EQ(models[0]->gameObject().name(), name);
    }
}

TEST_F(GameManagerDebugPanel, SlidersWriteBothFieldsOfViewAndShowThem) {
    store.setInt("isDebug", 1);
    store.setFloat("cameraF", 40);
    store.setFloat("cameraFEnemy", 70);
    GameManager& gm = start();
    EXPECT_FLOAT_EQ(gm.cameraFieldOfViewNumber->value(), 40);
    EXPECT_FLOAT_EQ(gm.cameraFieldOfViewNumberEnemy->value(), 70);
    // The slider is moved silently, so the saving seen below comes from the explicit call. That
    // call writes both fields, including the 40 that did not change.
    gm.cameraFieldOfViewNumberEnemy->setValueWithoutNotify(62.5f);
    gm.ChangePlayerAngledCameraSettings();
    EXPECT_FLOAT_EQ(store.getFloat("cameraF"), 40);
    EXPECT_FLOAT_EQ(store.getFloat("cameraFEnemy"), 62.5f);
    EXPECT_EQ(gm.changedValuesAreCamra->text, "Field of view = 40 enemy 62.5");
}

TEST_F(GameManagerDebugPanel, DeletingPrefsErasesEverythingAndRestarts) {
    store.setInt("isDebug", 1);
    store.setInt("totalWins", 1);
    GameManager& gm = start();
    const int before = loads;
    gm.DebugDeltePrefs();
    // The keys are gone as soon as the call returns, but the restart is only counted after the
    // next step. The debug flag is erased with the rest.
    EXPECT_FALSE(store.hasKey("totalWins"));
    EXPECT_FALSE(store.hasKey("isDebug"));
    world.step(kFrame);
    EXPECT_EQ(loads, before + 1);
}

TEST_F(GameManagerDebugPanel, WithDebugOffNoSwitchChangesPlay) {
    // Each switch is stored as 1 but isDebug is not set, so the stored values must have no effect:
    // governed objects stay shown, the debug controls stay hidden and a point still counts.
    for (const SwitchCase& c : kSwitchCases) store.setInt(c.key, 1);
    GameManager& gm = start();
    for (const SwitchCase& c : kSwitchCases) {
        if (c.governed) {
            EXPECT_TRUE(shown(gm.*c.governed)) << c.key;
        }
    }
    EXPECT_FALSE(shown(gm.debugCameraControll));
    EXPECT_FALSE(shown(gm.debugButton));
    gm.IncreaseScore(1);
    EXPECT_EQ(pref("playerWins"), 1) << "cantWin is off outside debug mode";
}

TEST_F(GameManagerDebugPanel, CantWinBlocksALandingOnceAndThatVolumeNeverAwardsAgain) {
    store.setInt("isDebug", 1);
    store.setInt("cantWin", 1);
    GameManager& gm = start();
    GameObject& ball = world.createObject("ball");
    ball.setTag("Ball");
    Collider& body = ball.addComponent<SphereCollider>();
    ScorePoint& opponentsHalf = world.createObject("EnemyField").addComponent<ScorePoint>();
    opponentsHalf.playerID = 1;
    // The trigger handler is called directly, so the landing needs no physics step. Side 1 is the
    // player's point, which cantWin blocks.
    opponentsHalf.OnTriggerEnter(body);
    EXPECT_EQ(gm.playerWins, 0);
    EXPECT_TRUE(gm.matchStarted) << "the rally goes on";
    // This flips cantWin from 1 to 0, so the switch no longer stands in the way of the second
    // landing. The score still stays at 0 because the blocked landing used up the volume's one
    // award.
    gm.EnableCantWin();
    opponentsHalf.OnTriggerEnter(body);
    EXPECT_EQ(gm.playerWins, 0) << "the volume is spent for this load";
}

TEST_F(GameManagerDebugPanel, ABlockedPointCaughtBelowTheArenaIsPlayedAgain) {
    store.setInt("isDebug", 1);
    store.setInt("cantWin", 1);
    GameManager& gm = start();
    GameObject& ball = world.createObject("ball");
    ball.setTag("Ball");
    ball.transform().setPosition({-6, -20, 0});  // fell through the switched-off court
    Collider& body = ball.addComponent<SphereCollider>();
    BallOutOfPlay& below = world.createObject("BallOutOfPlay").addComponent<BallOutOfPlay>();
    const int before = loads;
    below.OnTriggerEnter(body);
    EXPECT_FALSE(gm.matchStarted);
    // The restart follows about two seconds after the ball is caught, so the run goes slightly
    // past that. With the point blocked, the scene loads again and neither side's saved score
    // moves.
    runFor(2.1);
    EXPECT_EQ(loads, before + 1);
    EXPECT_EQ(pref("playerWins"), 0);
    EXPECT_EQ(pref("enemyWins"), 0);
}

}  // namespace
