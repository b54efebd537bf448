// The window, video and network back ends are modules: a headless run of the real executable
// maps none of their libraries, and a run that needs a missing module says which one and where
// it was looked for.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/BackEndModules.h"
#include "support/TempDir.h"

namespace {

// Starts the built executable through the shell and judges it by its exit status and its error
// text, then asks the module search directly for its paths. run() keeps standard error because the
// dynamic loader's LD_DEBUG report and the game's own messages both land there, so one string
// search serves for either. The executable gets its environment as a prefix to the command, while
// the last test changes this process's own environment because it calls searchPath() in-process.
struct Outcome {
    int status = -1;
    std::string err;
};

// The shell applies env to this one command, so nothing leaks into later runs. The error file is
// overwritten by each call, but the data folder under dir carries over between two runs of one
// test. A status of -1 means the shell itself did not exit normally.
Outcome run(const zg::test::TempDir& dir, const std::string& env, const std::string& args) {
    const std::string cmd = env + " " + std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --data-dir " +
                            (dir / "data").string() + " " + args + " > /dev/null 2> " +
                            (dir / "err").string();
    const int raw = std::system(cmd.c_str());
    std::ifstream in(dir / "err");
    std::stringstream s;
    s << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.str()};
}

}  // namespace

TEST(BackEndModules, AHeadlessRunMapsNoWindowVideoOrNetworkLibrary) {
    zg::test::TempDir dir;
    // The loader reports every library it starts; an autoplayed point exercises sound cues,
    // the scene's sprites and the store.
    const Outcome r = run(dir, "LD_DEBUG=libs", "--headless --autoplay --points 1");
    ASSERT_EQ(r.status, 0) << r.err.substr(0, 2000);
    // The loop below proves something by absence, so the loader's report must first be shown to
    // exist; an empty one would pass every library.
    ASSERT_NE(r.err.find("calling init: "), std::string::npos) << "LD_DEBUG gave no report";
    // These are searched as plain substrings, so "libav" covers any library whose name begins that
    // way, libavcodec for example.
    for (const char* lib : {"libSDL2", "libGLES", "libEGL", "libav", "libswscale", "libcurl",
                            "zingaroo-window", "zingaroo-video", "zingaroo-net"})
        EXPECT_EQ(r.err.find(lib), std::string::npos) << lib << " was mapped";
}

TEST(BackEndModules, AnOffscreenRunLoadsTheWindowModuleAndDraws) {
    zg::test::TempDir dir;
    const Outcome r = run(dir, "LD_DEBUG=libs SDL_VIDEODRIVER=offscreen",
                          "--screenshot " + (dir / "shot.png").string() + " --frames 2");
    // The skip has to come before the checks, since a machine without offscreen GL would fail them
    // for reasons unrelated to modules.
    if (r.err.find("offscreen renderer unavailable") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL on this machine";
    // Shows the last 3000 characters, where a failure is likelier to be than in the loader's long
    // opening report. The size test keeps the unsigned subtraction from wrapping on short output.
    EXPECT_EQ(r.status, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
    EXPECT_NE(r.err.find("zingaroo-window.so"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

TEST(BackEndModules, AMissingModuleIsAClearErrorAndHeadlessRunsDoNotNeedIt) {
    zg::test::TempDir dir;
    std::filesystem::create_directories(dir / "empty");
    const std::string env = "ZINGAROO_MODULES=" + (dir / "empty").string();
    const Outcome offscreen = run(dir, env, "--offscreen --frames 1");
    EXPECT_EQ(offscreen.status, 1);
    EXPECT_NE(offscreen.err.find("the back-end module zingaroo-window cannot be loaded; tried " +
                                 (dir / "empty" / "zingaroo-window.so").string() + " (missing)"),
              std::string::npos)
        << offscreen.err;

    // The same empty module folder is still in force, so success here shows that a headless run
    // never looks for the window module.
    const Outcome headless = run(dir, env, "--headless --frames 2");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(headless.err.find("back-end module"), std::string::npos) << headless.err;
}

TEST(BackEndModules, ModulesAreLookedForBesideTheExecutableThenInTheInstallTree) {
    // A value inherited from the caller's shell would replace the default places this half of the
    // test expects.
    unsetenv("ZINGAROO_MODULES");
    const auto path = zg::app::modules::searchPath(zg::app::modules::kNet);
    ASSERT_EQ(path.size(), 2u);
    // The link names the running test binary: from /b/bin/tests the expected places are
    // /b/bin/zingaroo-net.so and /b/lib/zingaroo/zingaroo-net.so.
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(path[0], (bin / "zingaroo-net.so").string());
    EXPECT_EQ(path[1], (bin.parent_path() / "lib" / "zingaroo" / "zingaroo-net.so").string());

    // The variable replaces both default places instead of going in front of them, so the list
    // shrinks to one entry.
    setenv("ZINGAROO_MODULES", "/opt/mods", 1);
    EXPECT_EQ(zg::app::modules::searchPath(zg::app::modules::kNet),
              std::vector<std::string>{"/opt/mods/zingaroo-net.so"});
    unsetenv("ZINGAROO_MODULES");
}
