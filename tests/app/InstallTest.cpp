// `cmake --install` gives a tree that runs from anywhere, moved or not: the executable finds its
// texts in the tree's share folder, not in the build's sources or the working folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

// A status of -1 means the program did not exit by itself, for example because a signal ended it,
// so it can't be mistaken for an exit code.
struct InstalledRun {
    int status = -1;
    std::string out, err;
};

using zg::test::slurp;

// Starts the tree's own executable from the root folder with both path variables unset, so neither
// the working folder nor an inherited setting can lead it to its files. Runs that share `scratch`
// also share the data folder and overwrite each other's output files.
InstalledRun runFrom(const std::filesystem::path& prefix, const zg::test::TempDir& scratch,
                     const std::string& mode = "--headless") {
    const std::string cmd = "cd / && env -u ZINGAROO_ASSETS -u ZINGAROO_MODULES " +
                            (prefix / "bin" / "zingaroo").string() + " " + mode +
                            " --lang en --data-dir " + (scratch / "data").string() +
                            " --script - > " + (scratch / "out").string() + " 2> " +
                            (scratch / "err").string() + " <<'EOF'\ntext StartGame\nquit\nEOF";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, so it has to be unpacked.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(scratch / "out"), slurp(scratch / "err")};
}

}  // namespace

TEST(Install, TheInstalledTreeRunsFromAnywhereAndAfterAMove) {
    zg::test::TempDir dir;
    const auto prefix = dir / "opt";
    const std::string install = "cmake --install " + std::string(ZG_TEST_BINARY_DIR) +
                                " --prefix " + prefix.string() + " > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(prefix / "share/zingaroo/assets/localization"));
    for (const char* module : {"zingaroo-window.so", "zingaroo-video.so", "zingaroo-net.so"})
        EXPECT_TRUE(std::filesystem::exists(prefix / "lib/zingaroo" / module)) << module;

    InstalledRun r = runFrom(prefix, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // The start-up line has to name the folder under this prefix, since a run on the build's own
    // assets would also exit with 0.
    EXPECT_NE(r.err.find("assets " + (prefix / "share/zingaroo/assets").string()),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("Undefined"), std::string::npos) << r.out;

    const auto moved = dir / "elsewhere";
    // After the rename the old prefix is gone, so a path fixed at install time would now lead
    // nowhere.
    std::filesystem::rename(prefix, moved);
    r = runFrom(moved, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("assets " + (moved / "share/zingaroo/assets").string()), std::string::npos)
        << r.err;

    // The moved tree's own window module draws (the build's is not found from there).
    r = runFrom(moved, dir, "--offscreen");
    // Without a GL context this run can't draw, and its exit status is then left unchecked.
    if (r.err.find("offscreen renderer unavailable") == std::string::npos) {
        EXPECT_EQ(r.status, 0) << r.err;
    }
}
