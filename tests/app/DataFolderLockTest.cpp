// One running game per data folder: a second start is refused with its own exit status, and a
// game that dies, even by SIGKILL, leaves the folder free for the next start.
#include "app/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSetup.h"
#include "support/TempDir.h"

using zg::app::DataFolderLock;

// Sets rival holders against each other on one temporary folder: two lock objects in one process,
// a forked child against its parent, and this process against the real executable. A lock lasts as
// long as its object, so scopes and temporaries decide when the folder is free. Each test first
// confirms that the folder is held, since a refusal means nothing otherwise.
TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    zg::test::TempDir dir;
    {
        DataFolderLock first(dir.path().string());
        ASSERT_EQ(first.state(), DataFolderLock::State::Held);
        DataFolderLock second(dir.path().string());
        EXPECT_EQ(second.state(), DataFolderLock::State::InUse);
        // Both locks live in this process, so the holder reported to the second is our own pid.
        EXPECT_EQ(second.holder(), static_cast<long>(getpid()));
    }
    DataFolderLock later(dir.path().string());
    EXPECT_EQ(later.state(), DataFolderLock::State::Held);
}

// The pipe orders the two processes: the child reports through it once it has tried the lock, and
// the parent does not test the folder before reading that byte. SIGKILL runs no destructor, so the
// release seen at the end cannot come from the lock object's own code.
TEST(DataFolderLock, AKilledHolderReleasesTheFolder) {
    zg::test::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(dir.path().string());
        const char ok = lock.state() == DataFolderLock::State::Held ? 'y' : 'n';
        // _exit ends the child here without returning into the test runner or destroying its
        // copies of the parent's objects.
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();  // until killed
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    // The temporary is gone at the end of this statement, so the probe leaves no lock of its own
    // behind.
    EXPECT_EQ(DataFolderLock(dir.path().string()).state(), DataFolderLock::State::InUse);
    kill(child, SIGKILL);
    // kill() may return before the child is gone; waiting for it makes sure its hold has ended
    // before the next probe.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(dir.path().string()).state(), DataFolderLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, TheGameRefusesAFolderInUseWithItsOwnStatus) {
    zg::test::TempDir dir;
    DataFolderLock running(dir.path().string());
    ASSERT_EQ(running.state(), DataFolderLock::State::Held);
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --headless --data-dir " +
                            dir.path().string() + " --frames 5 2> " + (dir / "err").string();
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), zg::app::GameSetup::kFolderInUseStatus);
    std::ifstream in(dir / "err");
    std::stringstream err;
    err << in.rdbuf();
    EXPECT_NE(err.str().find("is in use by another running game"), std::string::npos) << err.str();
    // The refusal has to come before the store is opened, or the second start would already have
    // created this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite")) << "nothing was opened";
}
