// End-to-end: the real zingaroo executable, headless, driven by scripts as a QA team would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

// Feeds small command scripts to the real executable and compares what it prints with the expected
// text. The fixture's run() writes the script, starts a headless process and returns its exit
// status and both output streams; two tests build their own command line instead. Query commands
// such as scene, pref, active and text print one line apiece, while clicks, keys and waits print
// nothing when they succeed, so whole outputs can be compared. Progress lives in the data folder,
// which the runs of one test share, so the order of those runs matters.
struct RunResult {
    int status = -1;
    std::string out, err;
};

using zg::test::slurp;

class GameScript : public ::testing::Test {
protected:
    // Made anew for each test, so no progress passes from one test to another.
    zg::test::TempDir dir;

    // The script and both output files are overwritten by each call; the data folder under
    // dir/data is kept, so a second call continues from the first one's saved progress. The seed
    // is fixed so that rallies do not vary from run to run. A status of -1 means that the shell
    // did not exit normally.
    RunResult run(const std::string& script, const std::string& extraArgs = "") {
        const auto scriptFile = dir / "script.txt";
        std::ofstream(scriptFile) << script;
        const std::string cmd = std::string(ZG_TEST_BINARY_DIR) +
                                "/zingaroo --headless --data-dir " + (dir / "data").string() +
                                " --seed 7 " + extraArgs + " --script " + scriptFile.string() +
                                " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
        const int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir / "out");
        r.err = slurp(dir / "err");
        return r;
    }
};

// The opponent scores when the ball is left to land; a tap during the rally returns it.
const char* kLosePoint = "until roundScreen 15\nwait 2.1\nclick StartRoundCanvas\n";
// Starts from the opening prompt, lets the first point go and waits past the reload that follows,
// so the script ends at the between-points prompt. kLosePoint instead ends by pressing that
// prompt. Chained as kFirstLost, a press of StartRoundCanvas, then kLosePoint, they give two lost
// points and leave the third in play.
const char* kFirstLost = "click StartGame\nuntil roundScreen 15\nwait 2.1\n";

}  // namespace

TEST_F(GameScript, AFreshDataFolderStartsAtTheLadderStartWithOneGameCounted) {
    const RunResult r =
        run("scene\npref playerTournamentPosition\npref totalEnemiesToDefeat\npref totalGames\n"
            "active tutorialScreen\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The first scene load already counts as a game, so totalGames reads 1 before anything is
    // pressed.
    EXPECT_EQ(r.out,
              "scene 0 Match\npref playerTournamentPosition 2\npref totalEnemiesToDefeat 1\n"
              "pref totalGames 1\nactive tutorialScreen 1\n");
}

TEST_F(GameScript, ALandedBallGivesThePointAndTheSceneReloadsWithTheScoreKept) {
    // A fresh run plays in Simplified Chinese: the round card too.
    const RunResult r =
        run("click StartGame\n"
            "until roundScreen 15\n"
            "text roundText\n"
            "pref enemyWins\n"
            "wait 2.1\n"
            "scene\n"
            "pref enemyWins\n"
            "pref totalGames\n"
            "active canvasBetweenRounds\n"
            "active tutorialScreen\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The point is stored as soon as the round card shows, before the reload. The reload counts as
    // another game, taking totalGames from 1 to 2, and brings up the between-points canvas where
    // the tutorial was.
    EXPECT_EQ(r.out,
              "text roundText 回合 1\npref enemyWins 1\nscene 0 Match\npref enemyWins 1\n"
              "pref totalGames 2\nactive canvasBetweenRounds 1\nactive tutorialScreen 0\n");

    // Continues in the same data folder: the point lost above is still stored, so this one is
    // round 2, and the language argument changes the card's wording.
    const RunResult english =
        run("click StartGame\nuntil roundScreen 15\ntext roundText\n", "--lang en");
    EXPECT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out, "text roundText Round 2\n");
}

TEST_F(GameScript, AtTwoAllTheNextPointDecidesTheMatch) {
    // Two points to the opponent, then the desktop debug key W: the player's score becomes 2 and
    // the player takes the next point, which decides.
    const RunResult r =
        run(std::string(kFirstLost) + "click StartRoundCanvas\n" +
            "until roundScreen 15\npref enemyWins\nwait 2.1\nclick StartRoundCanvas\n"
            "key W\n"
            "active roundScreen\nactive winScreen\n"
            "wait 2.1\nactive roundScreen\nscene\npref totalWins\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // roundScreen is asked about before and after a wait that would outlast a lost point's reload.
    // It stays 0 both times, so the deciding point leads to the win screen and does not also go
    // through the between-points path.
    EXPECT_EQ(r.out,
              "pref enemyWins 2\nactive roundScreen 0\nactive winScreen 1\n"
              "active roundScreen 0\nscene 0 Match\npref totalWins 1\n");
}

// Three points must be lost to reach lostScreen: one in kFirstLost, one in kLosePoint, and the
// third while the script waits for the screen. The query between the two presses shows that the
// first leaves the screen up. The single frame after the second press gives the scene load time to
// happen before the state is read.
TEST_F(GameScript, ALostMatchShowsTheLostScreenAndRestartsOnTheSecondPress) {
    const RunResult r = run(std::string(kFirstLost) + "click StartRoundCanvas\n" + kLosePoint +
                            "until lostScreen 15\n"
                            "pref lossess\n"
                            "click RestartGameWithAds\n"
                            "active lostScreen\n"
                            "click RestartGameWithAds\n"
                            "frames 1\n"
                            "scene\n"
                            "pref enemyWins\n"
                            "active tutorialScreen\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The loss is already counted when the screen appears, before any press. After the restart the
    // opponent's points are back to 0 and the opening tutorial is shown again.
    EXPECT_EQ(r.out,
              "pref lossess 1\nactive lostScreen 1\nscene 0 Match\npref enemyWins 0\n"
              "active tutorialScreen 1\n");
}

TEST_F(GameScript, TheOutcomeScreensShowTheRunsLanguageOnTheirFirstFrame) {
    // `until` stops on the frame the screen first shows: no later frame has touched its labels.
    const RunResult lost =
        run(std::string(kFirstLost) + "click StartRoundCanvas\n" + kLosePoint +
                "until lostScreen 15\ntext lostTitle\ntext RestartGameWithAdsLabel\n",
            "--lang 1");
    EXPECT_EQ(lost.status, 0) << lost.err;
    EXPECT_EQ(lost.out, "text lostTitle 你輸了\ntext RestartGameWithAdsLabel 重新開始\n");
    // This run starts from the folder the lost match left behind; key W still brings a win from
    // there. The limit of 5 leaves room for the delay of about two seconds before winMatchPanel
    // appears.
    const RunResult won =
        run("click StartGame\nkey W\nuntil winMatchPanel 5\ntext winMatchText\n", "--lang 0");
    EXPECT_EQ(won.status, 0) << won.err;
    EXPECT_EQ(won.out, "text winMatchText 你赢了！\n");
}

// The rewarded video is cut to one second so that the script can look on both sides of its end:
// the first enemyWins query comes half a second in, the second one and a half seconds in.
TEST_F(GameScript, AnExtraLifeWatchedToTheEndReplaysTheMatchAgainstTwo) {
    const RunResult r = run(std::string(kFirstLost) + "click StartRoundCanvas\n" + kLosePoint +
                                "until lostScreen 15\n"
                                "click extraLifeButoon\n"
                                "active AdClose\n"
                                "wait 0.5\n"
                                "scene\n"
                                "pref enemyWins\n"
                                "wait 1\n"
                                "pref enemyWins\n"
                                "pref playerWins\n"
                                "active extraRoundCanvas\n"
                                "active AdClose\n",
                            "--rewarded-seconds 1");
    EXPECT_EQ(r.status, 0) << r.err;
    // enemyWins is still 3 while the video plays and drops to 2 once it has run out, so the reward
    // depends on the end of the video and not on the press. The player's points stay at 0, and the
    // close control goes away with the video.
    EXPECT_EQ(r.out,
              "active AdClose 1\nscene 0 Match\npref enemyWins 3\npref enemyWins 2\n"
              "pref playerWins 0\nactive extraRoundCanvas 1\nactive AdClose 0\n");
}

// The wait of 2 seconds outlasts the one-second video, so a reward granted late, after the early
// close, would show up as enemyWins 2 instead of 3.
TEST_F(GameScript, ClosingTheRewardedVideoEarlyGrantsNothing) {
    const RunResult r = run(std::string(kFirstLost) + "click StartRoundCanvas\n" + kLosePoint +
                                "until lostScreen 15\n"
                                "click extraLifeButoon\n"
                                "click AdClose\n"
                                "wait 2\n"
                                "pref enemyWins\n"
                                "active lostScreen\n",
                            "--rewarded-seconds 1");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "pref enemyWins 3\nactive lostScreen 1\n");
}

// The waits bracket two delays. winMatchPanel is absent at 1.9 seconds after the win and present
// at 2.1; the ladder scene is not yet loaded 0.9 seconds after the second press and is there at
// 1.1. A change to either delay in the game needs these numbers changed with it.
TEST_F(GameScript, AWonMatchStepsTheLadderShowsTheInterstitialThenTheLadderScene) {
    const RunResult r =
        run("click StartGame\n"
            "key W\n"
            "wait 1.9\n"
            "active winMatchPanel\n"
            "wait 0.2\n"
            "active winMatchPanel\n"
            "pref totalWins\n"
            "pref playerTournamentPosition\n"
            "pref totalEnemiesToDefeat\n"
            "click ShowIntertistialAndMoveOn\n"
            "active AdClose\n"
            "scene\n"
            "click AdClose\n"
            "click ShowIntertistialAndMoveOn\n"
            "wait 0.9\n"
            "scene\n"
            "wait 0.2\n"
            "scene\n"
            "until tutorialScreen 10\n"
            "scene\n"
            "pref playerWins\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The win moves the ladder position from its starting 2 to 3 and the enemies to defeat from 1
    // to 2, before any button is pressed. The first press opens the advertisement and leaves the
    // scene alone; after it is closed, a second press is needed to move on. Back in the match
    // scene, the player's points start again from 0.
    EXPECT_EQ(r.out,
              "active winMatchPanel 0\nactive winMatchPanel 1\npref totalWins 1\n"
              "pref playerTournamentPosition 3\npref totalEnemiesToDefeat 2\nactive AdClose 1\n"
              "scene 0 Match\nscene 0 Match\nscene 1 TournamentLadder\nscene 0 Match\n"
              "pref playerWins 0\n");
}

TEST_F(GameScript, AWonMatchClimbsTheLadderAndTheNextMatchComes) {
    // The first game's one-match tournament: the ladder opens at position 3 with one win, so its
    // two lowest steps stay empty and the beaten opponent (entry 0) stands on step 3.
    const RunResult r =
        run("click StartGame\nkey W\nwait 2.2\nclick ShowIntertistialAndMoveOn\nwait 1.05\n"
            "scene\ntext enemyName5\ntext enemyName3\ntext enemyName2\nactive "
            "CanvasTournamentDefeated\n"
            "active ShowTrophyRoom\nwait 2.5\nactive CanvasTournamentDefeated\n"
            "active canvasNextEnemy2\nscene\nuntil tutorialScreen 3\nscene\npref totalWins\n",
            "--ads-enabled 0");
    EXPECT_EQ(r.status, 0) << r.err;
    // The space after enemyName5 is part of the expected text: the label is empty, and the command
    // still prints the separator. With advertisements off a single press is enough to leave the
    // match, and the 1.05 second wait just passes the move to the ladder. The defeated canvas
    // gives way to canvasNextEnemy2 while the ladder scene is still loaded, and the match scene
    // follows without another click.
    EXPECT_EQ(r.out,
              "scene 1 TournamentLadder\ntext enemyName5 \ntext enemyName3 Bopsy\n"
              "text enemyName2 Tillo\nactive CanvasTournamentDefeated 1\nactive ShowTrophyRoom 1\n"
              "active CanvasTournamentDefeated 0\nactive canvasNextEnemy2 1\n"
              "scene 1 TournamentLadder\nscene 0 Match\npref totalWins 1\n");
}

TEST_F(GameScript, ChoosingADifficultyReloadsAtOnceAndKeepsTheScore) {
    const RunResult r = run(std::string(kFirstLost) +
                            "click difficultyButton\n"
                            "click SetDificulty_2\n"
                            "scene\n"
                            "pref hardnessLevel\n"
                            "pref enemyWins\n"
                            "pref totalGames\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // No wait follows the choice, so the scene must be reloaded by the time the next commands run.
    // totalGames reaches 3: one for the start, one for the reload after the lost point, one for
    // this reload. The lost point itself stays.
    EXPECT_EQ(r.out, "scene 0 Match\npref hardnessLevel 2\npref enemyWins 1\npref totalGames 3\n");
}

TEST_F(GameScript, ProgressSurvivesARestartOfTheGame) {
    // Asserted, because the second run has nothing to find if this one failed. It ends with
    // totalGames at 2, and the next start makes it 3.
    ASSERT_EQ(run(kFirstLost).status, 0);
    const RunResult r = run("pref enemyWins\npref totalGames\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "pref enemyWins 1\npref totalGames 3\n");
}

TEST_F(GameScript, ABadLineStopsTheRunWithStatusTwo) {
    const RunResult r = run("scene\nclick NoSuchControl\nscene\n");
    // Status 2 marks a script error. Output printed before the bad line is kept, and the second
    // scene command never runs, which is why a single scene line is expected. Lines are counted
    // from 1 in the message.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "scene 0 Match\n");
    EXPECT_NE(r.err.find("error: line 2: no active, interactable control named \"NoSuchControl\""),
              std::string::npos)
        << r.err;
}

TEST_F(GameScript, ADamagedStoreIsSetAsideAndTheGameStarts) {
    std::filesystem::create_directories(dir / "data");
    // Written before the first start, under the name the game uses for its store, so the game
    // meets it while opening its progress.
    std::ofstream(dir / "data" / "prefs.sqlite") << "this is not a database at all, just words";
    const RunResult r = run("pref totalGames\nscene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // A count of 1 is what a fresh folder gives, so the game went on with a new store.
    EXPECT_EQ(r.out, "pref totalGames 1\nscene 0 Match\n");
    bool setAside = false;
    // The name carries a suffix after "damaged-" that the test does not predict, so the folder is
    // scanned for the prefix.
    for (auto& e : std::filesystem::directory_iterator(dir / "data"))
        setAside |= e.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_TRUE(setAside);
}

TEST_F(GameScript, TheAutoplayerPlaysWholeMatches) {
    // Built by hand because run() always passes a script and this run has none. It uses the same
    // data folder, so the totals it stores can be read by the scripted run afterwards, and both
    // streams go to one log.
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --headless --data-dir " +
                            (dir / "data").string() + " --autoplay --frames 4000 > " +
                            (dir / "log").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const RunResult r = run("pref totalWins\npref lossess\n");
    // If neither number can be read, the sum stays at -2 and the check below fails instead of
    // passing on empty output.
    int wins = -1, losses = -1;
    std::sscanf(r.out.c_str(), "pref totalWins %d\npref lossess %d", &wins, &losses);
    EXPECT_GE(wins + losses, 1) << r.out << slurp(dir / "log");
    EXPECT_NE(slurp(dir / "log").find("autoplay: presses StartGame"), std::string::npos);
}

TEST_F(GameScript, EveryLabelOfTheMatchScreensHasATranslation) {
    // A caption missing from the language tables reads "Undefined"; walk the screens a player
    // sees: consent, first rally, between points, lost screen.
    const RunResult r = run(std::string("dump\n") + kFirstLost + "dump\nclick StartRoundCanvas\n" +
                            kLosePoint + "until lostScreen 15\ndump\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Undefined"), std::string::npos) << r.out;
    // Shows that the dump really lists label texts; without it, an empty dump would satisfy the
    // search for "Undefined".
    EXPECT_NE(r.out.find("StartGameLabel \"开始\""), std::string::npos) << r.out;
}

TEST_F(GameScript, DesktopDebugKeysEraseTheSaveAndSetTheHardestLevel) {
    const RunResult r = run(std::string(kFirstLost) +
                            "key I\npref hardnessLevel\n"
                            "key D\nframes 1\npref enemyWins\npref totalGames\npref hardnessLevel\n"
                            "active tutorialScreen\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "pref hardnessLevel 5\npref enemyWins 0\npref totalGames 1\n"
              "pref hardnessLevel 0\nactive tutorialScreen 1\n");
}

TEST_F(GameScript, AutoplayOnPlaysThePointAndAutoplayOffLeavesThePromptAlone) {
    // Nobody clicks: the bot presses the first-rally prompt and plays; once off, the
    // between-points prompt waits.
    const RunResult r =
        run("autoplay on 0.9\n"
            "until roundScreen 40\n"
            "pref matchNumber\n"
            "autoplay off\n"
            "wait 6\n"
            "active StartRoundCanvas\n"
            "pref matchNumber\n"
            "autoplay sideways\n");
    // The script ends with a deliberately wrong autoplay word, so one run covers both the bot and
    // its argument check; status 2 comes from that eighth line. The earlier output still counts:
    // matchNumber is 1 before and after the six idle seconds, so the bot pressed nothing once
    // switched off.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "pref matchNumber 1\nactive StartRoundCanvas 1\npref matchNumber 1\n");
    EXPECT_NE(r.err.find("error: line 8: autoplay needs on [SKILL 0-1] or off"), std::string::npos)
        << r.err;
}

TEST_F(GameScript, AFolderGivenAsTheScriptIsAnError) {
    std::filesystem::create_directories(dir / "scripts");
    // Built by hand because run() would write a script file of its own; here the folder itself is
    // passed as the script.
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --headless --data-dir " +
                            (dir / "data").string() + " --script " + (dir / "scripts").string() +
                            " 2> " + (dir / "err").string();
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_NE(slurp(dir / "err").find("is a folder"), std::string::npos);
}

TEST_F(GameScript, TheExitControlAsksWhenTheSdkHasAnExitFlowAndQuittingKeepsTheProgress) {
    // Shared by the two runs below. The counter is set before the exit control is pressed, so that
    // there is a value to look for after the game has ended.
    const std::string open = "click settingsButton\nset totalJumps 42\nclick ExitButton\n";
    // Headless runs keep the plain line and play on.
    RunResult r = run(open + "active ExitDialog\nscene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "active ExitDialog 0\nscene 0 Match\n");
    // Without the exit flow the control writes a line to the error stream, and the scene query
    // after it is still answered.
    EXPECT_NE(r.err.find("Game exit"), std::string::npos) << r.err;

    // The back key dismisses the question; confirming ends the run cleanly, commands after it
    // unread.
    r = run(open +
                "text ExitDialogTitle\nkey ESC\nactive ExitDialog\nclick ExitButton\n"
                "click ExitDialogQuit\nscene\n",
            "--support-exit 1");
    EXPECT_EQ(r.status, 0) << r.err;
    // The missing scene line shows that the run ended at ExitDialogQuit. Pressing ExitButton again
    // after ESC brings the question back, since its quit control can then be clicked.
    EXPECT_EQ(r.out, "text ExitDialogTitle 确定要退出游戏吗？\nactive ExitDialog 0\n");
    EXPECT_EQ(r.err.find("Game exit"), std::string::npos) << r.err;
    // A further start on the same folder reads the counter back from the store.
    EXPECT_EQ(run("pref totalJumps\n").out, "pref totalJumps 42\n");
}
