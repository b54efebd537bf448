// The store's write-ahead log found beside the wrong file: an emptied store file (its progress
// only in the log) and a log carried over from another data folder. Real files: the game writes
// them and is killed mid-run, so its log is left behind as a crash would leave it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo";

using zg::test::slurp;

class StoreLog : public ::testing::Test {
protected:
    zg::test::TempDir dir;

    struct Run {
        int status = -1;
        std::string out, err;
    };

    Run play(const fs::path& data, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = kGame + " --headless --seed 7 --data-dir " + data.string() +
                                " --script " + (dir / "script.txt").string() + " > " +
                                (dir / "out").string() + " 2> " + (dir / "err").string();
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }

    // Two points lost, then the game is killed while paused: what it wrote since it opened the
    // store is in the log only. Returns what the script printed before the kill.
    std::string playAndKill(const fs::path& data) {
        const fs::path script = dir / "killed.txt";
        std::ofstream(script) << "click StartGame\nuntil roundScreen 15\nwait 2.1\n"
                                 "click StartRoundCanvas\nuntil roundScreen 15\nwait 2.1\n"
                                 "pref totalGames\npref enemyWins\npause\nwait 100000\n";
        int out[2];
        if (pipe(out) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            if (!freopen("/dev/null", "w", stderr)) _exit(126);
            const std::string dataDir = data.string(), scriptFile = script.string();
            execl(kGame.c_str(), kGame.c_str(), "--headless", "--seed", "7", "--data-dir",
                  dataDir.c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string said;
        char buf[256];
        // The second line is printed just before the pause commits and the frames stop.
        while (std::count(said.begin(), said.end(), '\n') < 2) {
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            said.append(buf, static_cast<size_t>(n));
        }
        usleep(200 * 1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(out[0]);
        return said;
    }

    static bool anyNamed(const fs::path& folder, const std::string& prefix,
                         const std::string& suffix = "") {
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0 && n.size() >= suffix.size() &&
                n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(StoreLog, AnEmptiedStoreFileIsRebuiltFromItsLog) {
    const fs::path data = dir / "data";
    ASSERT_EQ(playAndKill(data), "pref totalGames 3\npref enemyWins 2\n");
    ASSERT_GT(fs::file_size(data / "prefs.sqlite-wal"), 0u) << "the kill left no log";
    fs::resize_file(data / "prefs.sqlite", 0);

    const Run r = play(data, "pref totalGames\npref enemyWins\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "pref totalGames 4\npref enemyWins 2\n");
    EXPECT_NE(r.err.find("prefs.sqlite is empty beside its log"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("saved values recovered from the log"), std::string::npos) << r.err;
    EXPECT_TRUE(anyNamed(data, "prefs.sqlite.damaged-", "-wal")) << "the log was not kept";

    // Written into the new file: the next start finds it there and says nothing more.
    const Run next = play(data, "pref totalGames\n");
    EXPECT_EQ(next.out, "pref totalGames 5\n");
    EXPECT_EQ(next.err.find("prefs: "), std::string::npos) << next.err;
}

TEST_F(StoreLog, ALogFromAnotherFolderIsSetAsideAndTheStoreOpensAsSaved) {
    const fs::path mine = dir / "mine", other = dir / "other";
    ASSERT_EQ(play(mine, "pref totalGames\n").out, "pref totalGames 1\n");
    ASSERT_FALSE(fs::exists(mine / "prefs.sqlite-wal"));  // a clean exit folds the log in
    ASSERT_EQ(playAndKill(other), "pref totalGames 3\npref enemyWins 2\n");
    fs::copy_file(other / "prefs.sqlite-wal", mine / "prefs.sqlite-wal");

    const Run r = play(mine, "pref totalGames\npref enemyWins\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "pref totalGames 2\npref enemyWins 0\n");
    EXPECT_NE(r.err.find("prefs.sqlite-wal is not this store's log"), std::string::npos) << r.err;
    EXPECT_TRUE(anyNamed(mine, "prefs.sqlite-wal.foreign-"));

    // Beside its own file the same log is applied as ever.
    const Run own = play(other, "pref totalGames\npref enemyWins\n");
    EXPECT_EQ(own.out, "pref totalGames 4\npref enemyWins 2\n");
    EXPECT_EQ(own.err.find("prefs: "), std::string::npos) << own.err;
}
