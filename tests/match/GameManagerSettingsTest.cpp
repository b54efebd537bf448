// The settings panel's switches and menu controls on a bare controller.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "match/GameManager.h"
#include "platform/LeaderboardService.h"

using namespace zg;

namespace {

// Gives the controller plain objects for its buttons and panels. Both faces of each switch start
// active, so a face found hidden was hidden by the controller. The panels start inactive for the
// opposite reason.
class SettingsFixture : public zg::test::MatchFixture {
protected:
    void configure(GameManager& gm) override {
        auto face = [&](const char* name, bool shown) {
            GameObject& o = world.createObject(name);
            o.setActive(shown);
            return Ref<GameObject>(o);
        };
        gm.settingsButton = face("settingsButton", true);
        gm.settingsPanel = face("settingsPanel", false);
        gm.soundOn = face("soundOn", true);
        gm.soundOff = face("soundOff", true);
        gm.hapticOn = face("hapticOn", true);
        gm.hapticOff = face("hapticOff", true);
        gm.debugButton = face("debugButton", true);
        gm.courtsProgressionsPanel = face("courtsProgressionsPanel", false);
    }
    // An empty reference counts as hidden, so a false result alone does not prove that the object
    // exists.
    static bool shown(const Ref<GameObject>& o) { return o.get() && o->activeSelf(); }
};

using GameManagerSettings = SettingsFixture;

// A leaderboard that always counts as signed in, so a report needs no login step. It keeps the
// reports in call order and counts how often the board is opened.
struct RecordingBoard : LeaderboardService {
    bool authenticate() override { return true; }
    bool isAuthenticated() const override { return true; }
    void reportScore(long long score, const std::string& id) override {
        reports.push_back({score, id});
    }
    void showLeaderboard() override { ++shows; }
    std::optional<long long> bestScore(const std::string&) const override { return std::nullopt; }
    std::vector<std::pair<long long, std::string>> reports;
    int shows = 0;
};

}  // namespace

// With nothing stored both keys read as 0, yet the faces differ: 0 means off for sound but on for
// haptics.
TEST_F(GameManagerSettings, NewInstallShowsSoundOffAndHapticsOn) {
    GameManager& gm = start();
    gm.ShowSettings();
    EXPECT_TRUE(shown(gm.settingsPanel));
    EXPECT_TRUE(shown(gm.soundOff));
    EXPECT_FALSE(shown(gm.soundOn));
    EXPECT_TRUE(shown(gm.hapticOn));
    EXPECT_FALSE(shown(gm.hapticOff));
}

TEST_F(GameManagerSettings, EachFlipWritesItsKeyAtOnceAndShowsTheMatchingFace) {
    // Pointers to members let one loop drive both switches, although their methods and faces are
    // different fields.
    struct Switch {
        const char* key;
        void (GameManager::*flip)();
        Ref<GameObject> GameManager::*face1;  // the face shown when the key holds 1
        Ref<GameObject> GameManager::*face0;
    };
    // The second row swaps the faces because allowHaptic is inverted: a stored 1 shows hapticOff.
    const Switch switches[] = {
        {"allowSoundEffect", &GameManager::SetupSoundEffects, &GameManager::soundOn,
         &GameManager::soundOff},
        {"allowHaptic", &GameManager::SetupHeptic, &GameManager::hapticOff, &GameManager::hapticOn},
    };
    GameManager& gm = start();
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        // Starting from 0, three flips give 1, 0, 1. The odd number matters: both keys end on 1,
        // which differs from a new install, so the reload check below proves that they were read.
        for (int expected : {1, 0, 1}) {
            (gm.*s.flip)();
            EXPECT_EQ(pref(s.key), expected);
            EXPECT_EQ(shown(gm.*s.face1), expected == 1);
            EXPECT_EQ(shown(gm.*s.face0), expected == 0);
        }
    }
    // The next scene start reads both back.
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(live().allowSoundEffect, 1);
    EXPECT_EQ(live().allowHaptic, 1);
    EXPECT_TRUE(shown(live().soundOn));
    live().ShowSettings();
    EXPECT_TRUE(shown(live().hapticOff));
    EXPECT_FALSE(shown(live().hapticOn));
}

TEST_F(GameManagerSettings, DebugButtonHidesWhileThePanelIsOpenOnlyInDebugMode) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        store.setInt("isDebug", debug ? 1 : 0);
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        GameManager& gm = live();
        gm.settingsButton->setActive(false);  // the opener hides itself in the scene
        gm.ShowSettings();
        EXPECT_EQ(shown(gm.debugButton), !debug);
        // The button is hidden by hand so that closing the panel has a visible effect. In debug
        // mode HideSettings must bring it back; otherwise it must stay hidden, showing that the
        // call left it alone.
        gm.debugButton->setActive(false);
        gm.HideSettings();
        EXPECT_FALSE(shown(gm.settingsPanel));
        EXPECT_TRUE(shown(gm.settingsButton));
        EXPECT_EQ(shown(gm.debugButton), debug);
    }
}

TEST_F(GameManagerSettings, LeaderboardGetsTheWholeWinCountUnderItsId) {
    RecordingBoard board;
    LeaderboardService* previous = LeaderboardService::install(&board);
    store.setFloat("absoluteWins", 7.0f);
    GameManager& gm = start();
    gm.ShowLeaderBoard();
    // The previous service goes back before the checks, because a failing ASSERT returns at once
    // and would leave the global pointing at a destroyed local board.
    LeaderboardService::install(previous);
    ASSERT_EQ(board.reports.size(), 1u);
    EXPECT_EQ(board.reports[0].first, 7);
    EXPECT_EQ(board.reports[0].second, "total_matches_won");
    EXPECT_EQ(board.shows, 1);
}

// Fractions are cut toward zero, so 2.999 gives 2 and -2.6 gives -2. Values beyond int are held at
// its limits, so 3e9 gives 2147483647, and NaN gives 0. The range has to be checked before
// converting, since casting an out-of-range float to an integer type is undefined. As a float the
// upper limit itself rounds up to 2147483648.
TEST_F(GameManagerSettings, LeaderboardScoreIsTruncatedAndHeldInTheIntRange) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr long long top = std::numeric_limits<int>::max();
    constexpr long long bottom = std::numeric_limits<int>::min();
    const std::pair<float, long long> cases[] = {
        {2.6f, 2},        {2.999f, 2},    {-2.6f, -2},        {1e30f, top}, {inf, top},
        {-1e30f, bottom}, {-inf, bottom}, {std::nanf(""), 0}, {3e9f, top}};
    RecordingBoard board;
    LeaderboardService* previous = LeaderboardService::install(&board);
    GameManager& gm = start();
    for (auto [wins, score] : cases) {
        // Setting the field directly lets one controller serve all rows without a reload, and
        // back() then reads the report this row just made.
        gm.absoluteWins = wins;
        gm.ShowLeaderBoard();
        ASSERT_FALSE(board.reports.empty());
        EXPECT_EQ(board.reports.back().first, score) << wins;
    }
    LeaderboardService::install(previous);
}

TEST_F(GameManagerSettings, CourtsPanelClosingClearsTheJustSetFlag) {
    GameManager& gm = start();
    gm.ShowCourtsPanel();
    EXPECT_TRUE(shown(gm.courtsProgressionsPanel));
    // Set after the panel opens, so only the closing call can be what clears it.
    gm.newcourtset = true;
    gm.HideCourtsPanel();
    EXPECT_FALSE(shown(gm.courtsProgressionsPanel));
    EXPECT_FALSE(gm.newcourtset);
}
