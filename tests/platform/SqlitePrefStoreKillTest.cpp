// A game process killed at any moment must leave a store that opens cleanly, holds every frame
// that finished committing, and never half a frame.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/sqlite/SqlitePrefStore.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

constexpr int kCounters = 5;

std::string counterKey(int i) { return "kill.counter" + std::to_string(i); }

// The child's game loop: each frame bumps every counter, then commits and reports the frame
// number on the pipe. Never returns; the parent kills it.
[[noreturn]] void playFrames(const std::filesystem::path& dir, int reportFd) {
    SqlitePrefStore store(dir);
    for (;;) {
        int frame = store.getInt("kill.frame") + 1;
        for (int i = 0; i < kCounters; ++i)
            store.setInt(counterKey(i), store.getInt(counterKey(i)) + 1);
        store.setString("kill.text", std::to_string(frame));
        store.setFloat("kill.float", static_cast<float>(frame));
        store.setInt("kill.frame", frame);
        store.commit();
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(2);
    }
}

}  // namespace

TEST(SqlitePrefStoreKill, EveryKillLeavesACleanStoreWithWholeFrames) {
    test::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pauseUs(0, 60000);

    int previous = 0;
    int totalFramesSeen = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            playFrames(dir.path(), fds[1]);
        }
        close(fds[1]);
        // Some rounds kill while the store is still opening.
        int pause = round % 8 == 0 ? pauseUs(rng) / 50 : pauseUs(rng);
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own";

        int lastCommitted = previous, reported = 0;
        while (read(fds[0], &reported, sizeof reported) == sizeof reported)
            lastCommitted = reported;
        close(fds[0]);

        SqlitePrefStore store(dir.path());
        ASSERT_TRUE(store.durable());
        ASSERT_FALSE(store.setAside().has_value()) << "the store was found damaged";
        int frame = store.getInt("kill.frame");
        // Every frame whose commit returned is kept; at most the one that was reporting is extra.
        EXPECT_GE(frame, lastCommitted);
        EXPECT_LE(frame, lastCommitted + 1);
        EXPECT_GE(frame, previous);
        // All writes of a frame arrive together.
        for (int i = 0; i < kCounters; ++i)
            EXPECT_EQ(store.getInt(counterKey(i)), frame) << counterKey(i);
        EXPECT_EQ(store.getString("kill.text", frame == 0 ? "0" : ""), std::to_string(frame));
        EXPECT_EQ(store.getFloat("kill.float"), static_cast<float>(frame));
        totalFramesSeen += frame - previous;
        previous = frame;
    }
    // The rounds must have let the child commit frames, or nothing above was exercised.
    EXPECT_GT(totalFramesSeen, 40);
    RecordProperty("frames", totalFramesSeen);
}
