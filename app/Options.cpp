/*
 * Turns the command line into an Options value in one pass from left to right. parseOptions takes
 * each argument, fetches its value from the next one where needed, and leaves number and range
 * checks to small helpers that refuse bad text rather than adjust it. The first bad argument ends
 * the parse with a message in error and no options at all. When an option is repeated, the later
 * value replaces the earlier one, except for the desktop SDK's flags, which are collected in
 * order. The default data folder is filled in last.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "localization/LocalizationBuilder.h"
#include "localization/SystemLanguage.h"

namespace zg::app {
namespace {
// Reads the whole text as a float: "0.5" passes, "0.5x" fails because end stops at the x. out may
// already be overwritten when this returns false, so callers must drop it on failure.
bool parseSkill(std::string_view v, float& out, std::string& error) {
    char* end = nullptr;
    const std::string s(v);
    out = std::strtof(s.c_str(), &end);
    // The range test is written as a negated "inside" test so that NaN, for which both comparisons
    // are false, is refused too.
    if (s.empty() || !end || *end || !(out >= 0 && out <= 1)) {
        error = "the autoplayer's skill needs a number from 0 to 1";
        return false;
    }
    return true;
}

// A whole decimal number; one out of range of long long is refused, never clamped.
bool parseNumber(std::string_view s, long long& out) {
    // strtoll would skip leading blanks by itself, so a leading space or tab has to be refused
    // beforehand.
    if (s.empty() || s.front() == ' ' || s.front() == '\t') return false;
    char* end = nullptr;
    // The view may end in the middle of an argument. For "1280x720" the width's view is "1280",
    // but the characters behind it go on with "x720"; the copy ends the text where the view ends.
    const std::string str(s);
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    out = std::strtoll(str.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

// The desktop SDK's own flags, checked here so a bad value stops the start with a clear error
// instead of meaning something odd (a countdown of -2147483648 s, "abc" read as on).
bool checkSdkFlag(std::string_view flag, std::string_view v, std::string& error) {
    // These three are compared as text, so "01" or "true" is refused along with everything else
    // that is not exactly 0 or 1.
    if (flag == "--ads-enabled" || flag == "--support-exit" || flag == "--sdk-init-fails") {
        if (v == "0" || v == "1") return true;
        error = std::string(flag) + " needs 0 or 1 (got \"" + std::string(v) + "\")";
        return false;
    }
    if (flag == "--rewarded-seconds") {
        const std::string str(v);
        char* end = nullptr;
        const double d = std::strtod(str.c_str(), &end);
        // The two comparisons also refuse "nan" and "inf", which strtod accepts as numbers.
        if (!str.empty() && end && *end == '\0' && d >= 0 && d <= kMaxRewardedSeconds) return true;
        error = "--rewarded-seconds needs seconds from 0 to " +
                std::to_string(static_cast<int>(kMaxRewardedSeconds)) + " (got \"" + str + "\")";
        return false;
    }
    // The free-text flags, --contact-text and --privacy-url, pass unchecked.
    return true;
}
}  // namespace

std::string usage() {
    return "usage: zingaroo [--version] [--headless] [--data-dir DIR] [--seed N] [--frames N]\n"
           "                [--script FILE|-] [--autoplay[=SKILL]] [--skill S] [--demo]\n"
           "                [--matches N] [--points N] [--level 0-5] [--watch-videos]\n"
           "                [--dev-keys]\n"
           "                [--balance [--points N] [--out DIR]]\n"
           "                [--offscreen] [--screenshot PNG] [--size WxH]\n"
           "                [--ads-enabled 0|1] [--rewarded-seconds S] [--contact-text TEXT]\n"
           "                [--privacy-url URL] [--support-exit 0|1] [--sdk-init-fails 0|1]\n"
           "                [--promo-settings URL] [--promo-ads URL] [--promo-check URL]\n"
           "                [--lang 0|1|2|zh-Hans|zh-Hant|en] [--now UNIX_SECONDS]\n"
           "                [--verbose]\n"
           "       zingaroo names --race dwarf|elf|human|orc [--count N] [--seed S]\n";
}

std::string versionLine() {
    return std::string("zingaroo ") + ZG_VERSION + " (commit " + ZG_COMMIT + ")\n";
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become
    // "/zingaroo" at the root of the file system.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/zingaroo";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/zingaroo";
    return "zingaroo-data";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. Whatever comes
        // next is taken, even text starting with dashes: "--data-dir --headless" names a folder
        // called "--headless". The view points into argv, so it stays valid after the call.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // An empty path (an unset shell variable) would quietly mean the default folder, or
        // no file at all: refuse it.
        auto pathValue = [&](std::string_view& out) {
            // When the value is missing, value() has already set the message, and it must not be
            // replaced by the one about empty paths.
            if (!value(out)) return false;
            if (out.empty()) error = std::string(a) + " needs a path, not an empty text";
            return !out.empty();
        };
        std::string_view v;
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a.substr(0, 11) == "--autoplay=") {
            o.autoplay = true;
            // The prefix "--autoplay=" is 11 characters long, so "--autoplay=0.8" leaves "0.8".
            // With nothing after the equals sign, parseSkill refuses the empty text.
            if (!parseSkill(a.substr(11), o.autoplaySkill, error)) return std::nullopt;
        } else if (a == "--watch-videos") {
            o.watchVideos = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--balance") {
            o.balance = true;
        } else if (a == "--matches" || a == "--points" || a == "--level") {
            if (!value(v)) return std::nullopt;
            // The three options share one check with different ranges: 0 to 5 for --level, 1 to
            // 100000000 for the counts. Both fit an int, which keeps the cast below from losing
            // anything.
            const bool level = a == "--level";
            // No count of 0: it would read as "not given" and the run would play on untold.
            if (!parseNumber(v, n) || n < (level ? 0 : 1) || n > (level ? 5 : 100000000)) {
                error = level ? "--level needs a difficulty level from 0 to 5"
                              : std::string(a) + " needs a whole number from 1 to 100000000";
                return std::nullopt;
            }
            (a == "--matches" ? o.matches : level ? o.level : o.points) = static_cast<int>(n);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            if (!pathValue(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The upper bound is the largest uint32_t, so the cast below cannot wrap a large seed
            // round to a different one.
            if (!parseNumber(v, n) || n < 0 || n > 0xffffffffLL) {
                error = "--seed needs a number from 0 to 4294967295";
                return std::nullopt;
            }
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is allowed here; -1 is kept for "no limit" and cannot be given by hand.
            if (!parseNumber(v, n) || n < 0) {
                error = "--frames needs a number of frames";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--script") {
            if (!pathValue(v)) return std::nullopt;
            o.script = std::string(v);
        } else if (a == "--skill") {
            if (!value(v)) return std::nullopt;
            // This sets the skill but does not turn the autoplayer on; that takes --autoplay.
            if (!parseSkill(v, o.autoplaySkill, error)) return std::nullopt;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // The text is split at the first x: "1280x720" gives 1280 and 720, while "10x20x30"
            // leaves "20x30" for the height and is refused.
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string_view::npos || !parseNumber(v.substr(0, x), w) ||
                !parseNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels, 16 to 8192 each";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--lang") {
            if (!value(v)) return std::nullopt;
            // The number of language tables is handed over with the text, so the check follows the
            // tables the build knows.
            const int count = static_cast<int>(localization::languageTablePaths().size());
            o.language = SystemLanguage::idFromArgument(v, count);
            if (!o.language) {
                error =
                    "--lang needs 0, 1, 2 or zh-Hans, zh-Hant, en (got \"" + std::string(v) + "\")";
                return std::nullopt;
            }
        } else if (a == "--now") {
            if (!value(v)) return std::nullopt;
            // The game keeps dates as a 32-bit count of seconds.
            if (v.empty() || !parseNumber(v, n) || n < 0 || n > 2147483647LL) {
                error = "--now needs seconds since 1970-01-01 UTC, from 0 to 2147483647";
                return std::nullopt;
            }
            o.now = n;
        } else if (a == "--out") {
            if (!pathValue(v)) return std::nullopt;
            o.outDir = v;
        } else if (a == "--screenshot") {
            if (!pathValue(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--promo-settings") {
            // The three server addresses use value rather than pathValue, because an empty one is
            // allowed and keeps the default.
            if (!value(v)) return std::nullopt;
            o.promoSettings = v;
        } else if (a == "--promo-ads") {
            if (!value(v)) return std::nullopt;
            o.promoAds = v;
        } else if (a == "--promo-check") {
            if (!value(v)) return std::nullopt;
            o.promoCheck = v;
        } else if (a == "--ads-enabled" || a == "--rewarded-seconds" || a == "--contact-text" ||
                   a == "--privacy-url" || a == "--support-exit" || a == "--sdk-init-fails") {
            if (!value(v)) return std::nullopt;
            if (!checkSdkFlag(a, v, error)) return std::nullopt;
            // Flag and value go in as two neighbouring entries, so whoever reads sdkArgs must take
            // them in pairs.
            o.sdkArgs.emplace_back(a);
            o.sdkArgs.emplace_back(v);
        } else {
            error = "unknown argument: " + std::string(a);
            return std::nullopt;
        }
    }
    // pathValue refuses an empty --data-dir, so an empty dataDir here can only mean that the
    // option was not given.
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    return o;
}

}  // namespace zg::app
