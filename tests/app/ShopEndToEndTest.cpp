// End-to-end through the real executable: a hat unlocked by video in the shop is still worn when
// the game starts again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

// Runs the built game as a separate process, feeds it a script of clicks and queries, and compares
// what it prints with an exact transcript. Each test gets its own fixture and so its own temporary
// folder, while runs inside one test share the data subfolder there. A second run can therefore
// see what the first one saved, which is why the order of the runs matters.
class ShopEndToEnd : public ::testing::Test {
protected:
    zg::test::TempDir dir;

    std::string run(const std::string& script, int& status) {
        const auto scriptFile = dir / "script.txt";
        // The unnamed stream dies at the end of this statement, which flushes and closes the
        // script before the game opens it.
        std::ofstream(scriptFile) << script;
        const std::string cmd = std::string(ZG_TEST_BINARY_DIR) +
                                "/zingaroo --headless --lang en --rewarded-seconds 1 --data-dir " +
                                (dir / "data").string() + " --script " + scriptFile.string() +
                                " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code, so the code has to be unpacked. A
        // shell that did not exit normally gives -1, which fails the callers' check for 0.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir / "out");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ShopEndToEnd, AHatWonByVideoIsStillWornAfterARestart) {
    int status = 0;
    const std::string first =
        run("click shopButtonObject\n"
            "until hatsButton 5\n"
            "click hatsButton\n"
            "click hatCell_3\n"
            "wait 1\n"
            "text playerName\n"
            "active watchRVcustomHatsModelsButton\n"
            "click watchRVcustomHatsModelsButton\n"
            "active AdClose\n"
            "wait 2\n"
            "pref customHatsModelsneedToUnlock3\n"
            "pref currentCustomHat\n"
            "active selectedcustomHatsModelsButton\n"
            "click HideShop\n"
            "active Party hat\n",
            status);
    ASSERT_EQ(status, 0) << first;
    // Only the queries (text, active, pref) leave a line here; clicks and waits print none. The
    // unlock value reads 0 after the full video, where the early-close test still reads 1.
    EXPECT_EQ(first,
              "text playerName Party hat\nactive watchRVcustomHatsModelsButton 1\n"
              "active AdClose 1\npref customHatsModelsneedToUnlock3 0\npref currentCustomHat 3\n"
              "active selectedcustomHatsModelsButton 1\nactive Party hat 1\n");

    // Nothing is clicked in this run, so hat 3 has to come from the data folder the first run
    // left.
    const std::string second =
        run("wait 0.5\npref currentCustomHat\nactive Party hat\nactive Cap\n", status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_EQ(second, "pref currentCustomHat 3\nactive Party hat 1\nactive Cap 0\n");
}

TEST_F(ShopEndToEnd, ClosingTheVideoEarlyUnlocksNothingAndTheShopWaitsForTheNextRally) {
    int status = 0;
    // The wait after AdClose outlasts the one-second video, so a reward granted late would still
    // show as 0 in the pref line.
    const std::string out =
        run("click shopButtonObject\n"
            "until hatsButton 5\n"
            "click hatsButton\n"
            "click hatCell_2\n"
            "wait 1\n"
            "click watchRVcustomHatsModelsButton\n"
            "click AdClose\n"
            "wait 2\n"
            "pref customHatsModelsneedToUnlock2\n"
            "click HideShop\n"
            "click StartGame\n"
            "active shopButtonObject\n"
            "active courtsButton\n",
            status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(
        out,
        "pref customHatsModelsneedToUnlock2 1\nactive shopButtonObject 0\nactive courtsButton 0\n");
}

}  // namespace

// The skin offer at a milestone win: its accept control plays a video for a random character,
// and the character reveal then shows it with a name and a way on to the ladder.
TEST_F(ShopEndToEnd, TheSkinOffersVideoLeadsToTheCharacterReveal) {
    int status = 0;
    // Sets the win count and quits, so that the next start is the one that makes the offer.
    const std::string first =
        run("click toggleAge\nclick ClickedPlay\nwait 0.3\nclick ClickIUnderstand\n"
            "set totalWins 3\nquit\n",
            status);
    ASSERT_EQ(status, 0) << first;
    const std::string second =
        run("wait 0.5\n"
            "active skinOfferAtStartCanvas\n"
            "click GorblinWatchRewardVideoToUnlockRandomCharacter\n"
            "active skinOfferAtStartCanvas\n"
            "wait 2\n"
            "scene\n"
            "wait 3.6\n"
            "active ContinueButton\n"
            "active revealName\n"
            "click ContinueButton\n"
            "wait 0.2\n"
            "scene\n"
            "timescale\n",
            status);
    ASSERT_EQ(status, 0) << second;
    EXPECT_EQ(second,
              "active skinOfferAtStartCanvas 1\nactive skinOfferAtStartCanvas 0\n"
              "scene 2 CharacterReveal\nactive ContinueButton 1\nactive revealName 1\n"
              "scene 1 TournamentLadder\ntimescale 1\n");
}
