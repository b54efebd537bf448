// The match scene's flows end to end through the World: real scenes, controls pressed by name,
// the virtual clock. Points are awarded through the controller; the landed-ball path has its
// own test with physics.
#include <gtest/gtest.h>

#include "match/RoundManager.h"
#include "platform/Canvas.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "services/ads/AnalyticsManager.h"
#include "services/publishersdk/LumoraSDK.h"
#include "support/GameBoot.h"
#include "support/TempDir.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Scores until the current load's point closes and the next load of scene 0 has started.
void pointAndReload(GameBoot& g, int side) {
    // Side 1 is the player and side 0 the opponent. The wait must outlast the round screen, which
    // is still up 1.9 s after a point and gone 0.2 s later. This fits only points that leave the
    // match open: the third point for either side leads to the won or lost screen, not to this
    // reload.
    g.gm()->IncreaseScore(side);
    g.wait(2.1);
}

// The canvas object can exist with its Canvas component switched off, so the component's flag
// decides here, not the object's presence. A missing object counts as not shown.
bool betweenRoundsShown(GameBoot& g) {
    GameObject* c = g.world.find("canvasBetweenRounds");
    return c && c->getComponent<Canvas>()->enabled();
}

}  // namespace

TEST(MatchFlow, FreshStartAndTheFirstRally) {
    GameBoot g;
    EXPECT_EQ(g.scene(), 0);
    // Position 2 with one opponent left is the ladder's first pair, so a single won match
    // completes the first tournament.
    EXPECT_EQ(g.pref("playerTournamentPosition"), 2);
    EXPECT_EQ(g.pref("totalEnemiesToDefeat"), 1);
    EXPECT_EQ(g.pref("totalGames"), 1);
    EXPECT_TRUE(g.active("tutorialScreen"));
    EXPECT_FALSE(betweenRoundsShown(g));
    EXPECT_FALSE(g.active("pauseButton"));

    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    EXPECT_TRUE(gm->gameStarted);
    EXPECT_EQ(RoundManager::_roundManager->isRoundActive, 1);
    EXPECT_FALSE(g.active("tutorialScreen"));
    EXPECT_TRUE(g.active("pauseButton"));
    EXPECT_TRUE(g.active("canvasScore"));
    // A second press starts nothing more (its control is gone, and the operation is a no-op).
    EXPECT_FALSE(g.click("StartGame"));
    // The 7 is a marker: had the second call gone through and touched the count, the value would
    // not survive.
    gm->dollarsInThisGame = 7;
    gm->StartGame();
    EXPECT_EQ(gm->dollarsInThisGame, 7);
}

TEST(MatchFlow, APointShowsTheRoundScreenThenReloadsWithTheScoreKept) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    g.gm()->IncreaseScore(1);
    EXPECT_TRUE(g.active("roundScreen"));
    EXPECT_EQ(g.text("roundText"), "回合 1");  // a fresh game plays in Simplified Chinese
    EXPECT_EQ(g.text("playerScoretext"), "1");
    EXPECT_EQ(g.text("textMeshPlayerScore"), "1");
    // The waits of 1.9 s and 0.2 s bracket the reload, which comes about 2 s after the point. A
    // change to that delay in either direction beyond 0.1 s fails one of the two checks.
    g.wait(1.9);
    EXPECT_TRUE(g.active("roundScreen"));
    g.wait(0.2);
    EXPECT_FALSE(g.active("roundScreen")) << "scene 0 loaded again";
    EXPECT_EQ(g.gm()->playerWins, 1);
    // Each load of the match scene adds one to totalGames, so 2 means exactly one reload since the
    // boot.
    EXPECT_EQ(g.pref("totalGames"), 2);
    EXPECT_TRUE(betweenRoundsShown(g));
    EXPECT_TRUE(g.active("betweenRoundsCamera"));
    EXPECT_FALSE(g.active("mainCamera"));
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    EXPECT_TRUE(g.gm()->gameStarted);
    EXPECT_FALSE(g.active("canvasBetweenRounds"));
}

// One point to the player and two to the opponent make it 1:2, and the opponent's next point ends
// the match at 1:3. The points inside the loop are awarded without pressing the between-points
// prompt, as IncreaseScore does not need a rally to be under way.
TEST(MatchFlow, LostMatchRestartsOnTheSecondPress) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(g, 1);
    for (int i = 0; i < 2; ++i) pointAndReload(g, 0);
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    EXPECT_EQ(g.gm()->enemyWins, 2);
    // At 1:2 the next point to the opponent decides; the round screen never shows.
    g.gm()->IncreaseScore(0);
    EXPECT_FALSE(g.active("roundScreen"));
    EXPECT_TRUE(g.active("endCamera"));
    EXPECT_EQ(g.pref("lossess"), 1);
    EXPECT_EQ(RoundManager::_roundManager->isRoundActive, 0);
    // The lost screen follows the deciding point after about 2 s, the same pace as a round's
    // reload, so the same pair of waits brackets it.
    g.wait(1.9);
    EXPECT_FALSE(g.active("lostScreen"));
    g.wait(0.2);
    EXPECT_TRUE(g.active("lostScreen"));
    EXPECT_EQ(g.text("enemyScoreLose"), "3");
    // The lost screen appears before allowRestart is set, so the test gives it half a second to
    // settle before the first press.
    g.wait(0.5);
    ASSERT_TRUE(g.click("RestartGameWithAds"));
    g.frames(2);
    EXPECT_TRUE(g.active("lostScreen")) << "the first press only arms the restart";
    ASSERT_TRUE(g.click("RestartGameWithAds"));
    g.frames(2);
    EXPECT_FALSE(g.active("lostScreen"));
    EXPECT_TRUE(g.active("tutorialScreen")) << "a new match against the same opponent";
    EXPECT_EQ(g.pref("enemyWins"), 0);
    EXPECT_EQ(g.pref("totalWins"), 0);
}

// The score runs 1:0, 1:1, 1:2, 1:3. The extra life takes back only the opponent's last point, so
// the match goes on at 1:2 and the next point to the opponent would lose it again.
TEST(MatchFlow, ExtraLifeReplaysTheMatchAtThePlayersScoreAgainstTwo) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(g, 1);
    for (int i = 0; i < 2; ++i) pointAndReload(g, 0);
    g.gm()->IncreaseScore(0);
    // About 2 s until the lost screen shows plus the time until restarts are allowed. Granted
    // after that, the reward reloads the scene within two frames; the next test grants it earlier
    // and sees the reload held back.
    g.wait(2.6);
    ASSERT_TRUE(g.active("extraLifeButoon"));
    EXPECT_TRUE(AnalyticsManager::rowFor("ExtraLifeVideoCallback"));
    // The reward the facade dispatches once the video was watched.
    g.gm()->ExtraLifeVideoCallback(true);
    g.frames(2);
    EXPECT_EQ(g.gm()->playerWins, 1);
    EXPECT_EQ(g.gm()->enemyWins, 2);
    EXPECT_EQ(g.pref("lossess"), 1) << "the loss stays counted";
    EXPECT_EQ(RoundManager::_roundManager->isRoundActive, 1);
    EXPECT_TRUE(g.active("extraRoundCanvas"));
    EXPECT_EQ(g.pref("extraPanel"), 0) << "the notice shows once";
    ASSERT_TRUE(g.click("StartRoundCanvas"));
}

// The grant has two halves that come apart here. The store drops from 3 to 2 at once and the lost
// screen follows, while the reload waits for allowRestart. If the grant were lost while waiting,
// the player would have watched the video and still be on the lost screen.
TEST(MatchFlow, AnExtraLifeGrantedBeforeRestartsAreAllowedContinuesTheMatchOnceTheyAre) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    for (int i = 0; i < 2; ++i) pointAndReload(g, 0);
    g.gm()->IncreaseScore(0);
    g.wait(2.1);
    ASSERT_TRUE(g.active("lostScreen"));
    ASSERT_FALSE(g.gm()->allowRestart);
    g.gm()->ExtraLifeVideoCallback(true);  // a video shorter than the screen's settling
    g.frames(1);
    EXPECT_EQ(g.pref("enemyWins"), 2);
    EXPECT_EQ(g.text("enemyScoreLose"), "2") << "the screen shows what the store holds";
    g.wait(0.5);
    EXPECT_FALSE(g.active("lostScreen")) << "the match continues once restarts are allowed";
    EXPECT_EQ(g.gm()->enemyWins, 2);
    EXPECT_TRUE(g.active("extraRoundCanvas"));
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    EXPECT_EQ(g.gm()->enemyWins, 2) << "a restart press is not needed, nor a new match";
}

TEST(MatchFlow, WonMatchStepsTheLadderAndLeadsToTheLadderScene) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    // Two points with a reload each make it 2:0. The third is awarded directly because it opens
    // the won screen at once, and the checks below need the state at that very moment.
    pointAndReload(g, 1);
    pointAndReload(g, 1);
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    g.gm()->IncreaseScore(1);
    EXPECT_TRUE(g.active("winScreen"));
    EXPECT_TRUE(g.active("winCamera"));
    EXPECT_EQ(g.pref("totalWins"), 1);
    // The fresh pair (2, 1) had one opponent left, so this win completes the tournament and opens
    // the next at (3, 2): two opponents, with the position one above that.
    EXPECT_EQ(g.pref("playerTournamentPosition"), 3);
    EXPECT_EQ(g.pref("totalEnemiesToDefeat"), 2);
    EXPECT_EQ(g.pref("totalTournamentsWon"), 1);
    EXPECT_EQ(g.pref("aftetTournament"), 1);
    EXPECT_TRUE(g.active("winPlayerTrophy"));
    EXPECT_FALSE(g.active("winMatchPanel"));
    g.wait(2.05);
    ASSERT_TRUE(g.until("winMatchPanel", 0.1));

    ASSERT_TRUE(g.click("ShowIntertistialAndMoveOn"));
    // With ads on, the first press is spent on the interstitial and a second is needed; with ads
    // off, the first press already moves on. Either way the waits below count from the press that
    // moves on. The 1.5 s here is longer than the 1 s or so that a real move takes, so still being
    // in scene 0 proves none was started.
    if (LumoraSDK::GetInstance().IsAdsEnabled()) {
        g.wait(1.5);
        EXPECT_EQ(g.scene(), 0) << "the first press only shows the interstitial";
        ASSERT_TRUE(g.click("ShowIntertistialAndMoveOn"));
    }
    g.wait(0.9);
    EXPECT_EQ(g.scene(), 0);
    g.wait(0.2);
    EXPECT_EQ(g.scene(), 1);
    // Nothing is pressed in the ladder scene: it loads scene 0 by itself within this time.
    g.wait(4.3);
    EXPECT_EQ(g.scene(), 0) << "the ladder hands back to the next match";
    EXPECT_TRUE(g.active("tutorialScreen"));
    // The points start again from zero for the new match, while the count of won matches carries
    // over.
    EXPECT_EQ(g.gm()->playerWins, 0);
    EXPECT_EQ(g.gm()->totalWins, 1);
}

TEST(MatchFlow, ChoosingADifficultyReloadsAtOnceAndKeepsTheScore) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(g, 1);
    ASSERT_TRUE(g.click("difficultyButton"));
    ASSERT_TRUE(g.active("dificultyPanel"));
    // The number in the control's name is stored as the level itself, and level 2 gives the
    // smoothness 0.125 checked below. Unlike a point's reload, this one has no 2 s delay, so two
    // frames are enough.
    ASSERT_TRUE(g.click("SetDificulty_2"));
    g.frames(2);
    EXPECT_FALSE(g.active("dificultyPanel"));
    EXPECT_EQ(g.pref("hardnessLevel"), 2);
    EXPECT_FLOAT_EQ(g.gm()->ballSmootnessHardnes, 0.125f);
    EXPECT_EQ(g.gm()->playerWins, 1);
    EXPECT_EQ(g.pref("playerWins"), 1);
}

// A disk that fills during play: each reload reads the score the game last wrote, so the match
// is decided, and the progress reaches the file once the disk takes writes again.
TEST(MatchFlow, AMatchOnADiskThatRefusesWritesIsDecidedAndSavedLater) {
    // The game boots on its in-memory store and is then switched to the SQLite one, so scene 0 is
    // loaded again to make the controller start from the new store. The directory is declared
    // before the store and so outlives it.
    GameBoot g;
    test::TempDir dir;
    SqlitePrefStore::Options retry;
    // At 60 frames a second this is a retry every half second, so the one-second wait after the
    // disk recovers leaves room for at least one.
    retry.retryFrames = 30;
    SqlitePrefStore store(dir.path(), retry);
    PlayerPrefs::setStore(&store);
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_TRUE(g.click("StartGame"));
    store.refuseWrites(true);
    pointAndReload(g, 1);
    pointAndReload(g, 1);
    EXPECT_TRUE(store.holdingInMemory());
    EXPECT_EQ(g.gm()->playerWins, 2) << "the reload read what the game last wrote";
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    g.gm()->IncreaseScore(1);
    EXPECT_TRUE(g.active("winScreen"));
    EXPECT_EQ(store.getInt("totalWins"), 1);
    store.refuseWrites(false);
    g.wait(1);
    EXPECT_FALSE(store.holdingInMemory());
    // A second store on the same directory, with its read cache off, shows what reached the file
    // and not what the first store holds in memory.
    SqlitePrefStore::Options watcher;
    watcher.cacheReads = false;
    SqlitePrefStore file(dir.path(), watcher);
    EXPECT_EQ(file.getInt("totalWins"), 1);
    // Winning leaves the three points in the store; they are not cleared at the moment of the win.
    EXPECT_EQ(file.getInt("playerWins"), 3);
    // The SQLite store is a local and is destroyed before the booted game, so PlayerPrefs must
    // point back at the game's own store first.
    PlayerPrefs::setStore(&g.prefs.store);
}
