#pragma once
// The command line of the zingaroo executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zg::app {

struct Options {
    bool headless = false;
    bool demo = false;    // the engine's demo scene instead of the game
    std::string dataDir;  // empty: the per-user default
    uint32_t seed = 1;
    long long frames = -1;              // stop after N frames; -1 = no limit
    std::optional<std::string> script;  // automation script, "-" = standard input
    bool autoplay = false;
    float autoplaySkill = 0.6f;  // --autoplay=S or --skill S; 0..1
    bool watchVideos = false;    // the autoplayer takes extra lives for a rewarded video
    int matches = 0;             // headless autoplay: stop after N decided matches
    int points = 0;              // headless autoplay: stop after N points; with --balance, per cell
    int level = -1;              // difficulty level to play at (0..5); -1 keeps the saved one
    bool balance = false;        // the balance report
    std::string outDir = ".";    // where the balance report writes balance.csv and balance.svg
    std::string screenshot;      // offscreen PNG path (window back end)
    bool offscreen = false;      // draw without a window (SDL's offscreen driver), virtual clock
    int width = 1280, height = 720;  // window / offscreen surface, pixels
    bool verbose = false;
    bool devKeys = false;  // keys that rewrite progress act outside debug mode
    // --lang: the language for this run (0 simplified Chinese, 1 traditional, 2 English); it
    // wins over the stored choice and the system language and is not stored.
    std::optional<int> language;
    // --now: the device clock starts at these seconds since 1970 UTC and advances with the
    // run's clock (the day rules read it); nullopt: the system clock.
    std::optional<int64_t> now;
    // Cross-promotion server addresses; empty keeps the defaults (under ".invalid", never
    // resolved, so a run given none stays on the machine).
    std::string promoSettings, promoAds, promoCheck;
    // Desktop SDK settings.
    std::vector<std::string> sdkArgs;
    // False in the browser build, which starts no threads (not a command-line option).
    bool workerThreads = true;
    // A window run's desktop SDK offers its exit flow unless --support-exit says otherwise;
    // false in the browser build, where a page cannot close its tab (not a command-line option).
    bool windowSdkExit = true;
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad argument fills `error` and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();
// "zingaroo VERSION (commit HASH)" and a newline: the build's version and the commit it was
// configured from, "-dirty" when the tree had changes.
std::string versionLine();
// The longest rewarded-video countdown the desktop SDK accepts, seconds.
inline constexpr double kMaxRewardedSeconds = 3600;
// $XDG_DATA_HOME/zingaroo, else $HOME/.local/share/zingaroo, else ./zingaroo-data.
std::string defaultDataDir();

}  // namespace zg::app
