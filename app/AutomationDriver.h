#pragma once
// Runs an automation script against the live game world, one command per line, for end-to-end
// tests and QA. Blank lines and lines starting with '#' are skipped. The commands and their
// output format are documented in the README; outside tests rely on them.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/PrefStore.h"

namespace zg {
class World;
}

namespace zg::app {

class AutomationDriver {
public:
    // Tells which kind a key was registered with; nullopt for a key the game does not know.
    using KindOf = std::function<std::optional<PrefKind>(const std::string&)>;

    // `autoplaySeed` seeds the autoplayer that `autoplay on` starts.
    AutomationDriver(World& world, std::ostream& out, std::ostream& err, KindOf kindOf,
                     double frameSeconds = 1.0 / 60.0, uint32_t autoplaySeed = 1);

    // Runs every line; returns the exit status: 0 when the script ended normally or with quit,
    // 2 at the first command that could not be carried out (reported on `err`).
    int run(std::istream& script);

private:
    // Runs one command; on failure returns the reason.
    std::optional<std::string> execute(const std::string& line, bool& quit);
    void frame();
    void runFrames(long long n);
    std::optional<std::string> runUntilActive(const std::string& name, double seconds);
    // Frames until the image on `name` shows a sprite whose name ends with `suffix`: pictures
    // that worker threads fetch or decode arrive on wall-clock time, not the virtual clock.
    std::optional<std::string> runUntilSprite(const std::string& name, const std::string& suffix,
                                              double seconds);
    // Presses the object named `name` through the pointer, keeps it pressed for `seconds` of the
    // virtual clock and releases it.
    std::optional<std::string> hold(const std::string& name, double seconds);
    // Focuses the text input named `name`, replaces its text with `text` and ends the edit.
    std::optional<std::string> typeInto(const std::string& name, const std::string& text);
    std::optional<std::string> printPref(const std::string& key);
    std::optional<std::string> setPref(const std::string& line);
    std::optional<std::string> autoplay(const std::vector<std::string>& words);
    void dump();

    World& world_;
    std::ostream& out_;
    std::ostream& err_;
    KindOf kindOf_;
    double frameSeconds_;
    uint32_t autoplaySeed_;
};

}  // namespace zg::app
