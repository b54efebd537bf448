// zingaroo: picks the back ends, builds the world and runs it in a window, headless, or under the
// automation driver.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AutomationDriver.h"
#include "app/Autoplayer.h"
#include "app/BalanceReport.h"
#include "app/DemoScene.h"
#include "app/GameSetup.h"
#include "app/MatchRunner.h"
#include "app/NamesCommand.h"
#include "app/Options.h"
#include "app/WindowRun.h"
#include "localization/LocalizationBuilder.h"
#include "platform/Application.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"

using namespace zg;

namespace {
// Set before a window or offscreen surface opens, which loads the GL driver.
bool gGlDriverLoaded = false;
}  // namespace

// The leak checker's exit pass stops every thread to scan them, and the software GL driver's
// worker threads have crashed that pass in sanitizer runs; the driver's own allocations would be
// its only finds anyway. Only runs that loaded the driver skip it.
extern "C" int __lsan_is_turned_off() { return gGlDriverLoaded ? 1 : 0; }

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "names")
        return app::runNamesCommand(argc - 1, argv + 1, std::cout, std::cerr);
    std::string error;
    auto parsed = app::parseOptions(argc, argv, error);
    if (!parsed) {
        std::cerr << "zingaroo: " << error << '\n' << app::usage();
        return 2;
    }
    const app::Options& options = *parsed;
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (options.version) {
        std::cout << app::versionLine();
        return std::cout.flush() ? 0 : 1;
    }
    if (options.balance) return app::BalanceReport(options).run(std::cout);

    // --offscreen and --screenshot render offscreen on the virtual clock; otherwise a window
    // when one opens.
    bool headless = options.headless;
    const bool screenshot = !options.screenshot.empty();
    const bool offscreen = screenshot || options.offscreen;
    std::unique_ptr<app::WindowRun> display;
    if (offscreen || !headless) gGlDriverLoaded = true;
    if (offscreen) {
        display =
            app::WindowRun::open(app::WindowRun::Mode::Offscreen, options.width, options.height);
        if (!display) return 1;
        headless = true;
    } else if (!headless) {
        display = app::WindowRun::open(app::WindowRun::Mode::Window, options.width, options.height);
        headless = display == nullptr;
    }

    localization::setRunLanguage(options.language);
    deviceclock::set(options.now);
    app::GameSetup setup(options, headless);
    if (setup.folderInUse()) return app::GameSetup::kFolderInUseStatus;
    if (!setup.ready()) return 1;
    World& world = setup.world();
    if (display) {
        display->attach(world);
        setup.decodeVideos();
    }
    world.input().setDevKeys(options.devKeys);

    if (options.demo)
        app::registerDemoScene(world.scenes());
    else
        setup.registerGameScenes();
    if (options.level >= 0) PlayerPrefs::SetInt("hardnessLevel", options.level);
    world.scenes().loadScene(0);

    if (options.script) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (*options.script != "-") {
            std::error_code ec;
            // A folder opens as a stream that reads nothing: the run would pass doing nothing.
            if (std::filesystem::is_directory(*options.script, ec)) {
                std::cerr << "zingaroo: the script " << *options.script << " is a folder\n";
                return 2;
            }
            file.open(*options.script);
            if (!file) {
                std::cerr << "zingaroo: cannot read script " << *options.script << '\n';
                return 2;
            }
            in = &file;
        }
        world.step(setup.frameSeconds());  // the first scene is built before the first command
        app::AutomationDriver driver(world, std::cout, std::cerr, app::GameSetup::registeredKind,
                                     setup.frameSeconds(), options.seed);
        int status = driver.run(*in);
        if (screenshot && !display->screenshot(options.screenshot)) status = 1;
        setup.shutdown();
        return status;
    }

    app::Autoplayer* bot = nullptr;
    if (options.autoplay)
        bot = &world.addSystem<app::Autoplayer>(options.autoplaySkill, options.seed,
                                                options.watchVideos);

    // A match run: standard output carries the point, match and summary lines only.
    if (headless && bot && !screenshot && (options.matches > 0 || options.points > 0)) {
        if (!options.verbose) Log::setMinLevel(LogLevel::Warning);
        const int status =
            app::MatchRunner::runHeadless(world, options, setup.frameSeconds(), std::cout);
        setup.shutdown();
        return status;
    }

    if (display && !offscreen) {
        display->runRealtime(world, options.frames);
        setup.shutdown();
        return 0;
    }

    // Without a script, a headless run shows what happens for a while (or --frames N): half a
    // minute idle, or three minutes of autoplay (a match or two); a screenshot two seconds.
    const long long frames = options.frames >= 0 ? options.frames
                             : screenshot        ? 120
                                                 : 60LL * (bot ? 180 : 30);
    for (long long i = 0; i < frames && !world.quitRequested(); ++i)
        world.step(setup.frameSeconds());
    if (screenshot && !display->screenshot(options.screenshot)) return 1;
    if (bot)
        Log::info(cat("autoplay: ", bot->taps(), " taps, ", bot->presses(), " prompts pressed"));
    Log::info(cat("stopped after ", world.time().frameCount(), " frames (",
                  world.time().realtimeSinceStartup(), " s of virtual time)"));
    setup.shutdown();
    return 0;
}
