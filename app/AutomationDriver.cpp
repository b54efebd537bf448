/*
 * Reads a script line by line and turns each command into frames, input, queries or preference
 * changes on one shared world. The run loop hands a trimmed line to execute, which compares its
 * first word with the known commands and either answers directly or calls a helper. A helper
 * returns nothing on success and a reason on failure, and the first reason ends the script. Time
 * moves in fixed steps through frame(), so commands that queue input step the world before they
 * return, and later commands see what earlier ones left behind.
 */
#include "app/AutomationDriver.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Autoplayer.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Selectable.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"

namespace zg::app {
namespace {

// Every character the word split treats as a gap (that of std::isspace), so a line of only
// \v or \f counts as blank, never as a command without a word.
constexpr const char* kSpace = " \t\r\n\v\f";

// Longest stretch one command may run: beyond it a count overflows or runs for months.
constexpr double kMaxSeconds = 1e6;

// Runs of spaces collapse here, so commands whose text must keep its inner spacing take it from
// argument() instead.
std::vector<std::string> words(const std::string& line) {
    std::istringstream s(line);
    std::vector<std::string> out;
    for (std::string w; s >> w;) out.push_back(w);
    return out;
}

// The rest of the line after the command word, so names with spaces work.
std::string argument(const std::string& line) {
    // For "click  Play Again " the gap is at 5, the argument starts at 7 and its last letter is at
    // 16, which gives the ten characters "Play Again".
    const size_t start = line.find_first_not_of(kSpace);
    const size_t gap = line.find_first_of(kSpace, start);
    if (gap == std::string::npos) return {};
    const size_t arg = line.find_first_not_of(kSpace, gap);
    if (arg == std::string::npos) return {};
    size_t end = line.find_last_not_of(kSpace);
    return line.substr(arg, end - arg + 1);
}

// The whole string has to be used up: "5s" stops before the end and is refused, as are negative
// and infinite values. On failure `out` may have been overwritten, so callers use it just after a
// true result.
bool parseDouble(const std::string& s, double& out) {
    std::istringstream in(s);
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out) && out >= 0;
}

// A fresh stream gives the default six significant digits, whatever formatting is set on the
// output stream: 1234567 comes out as 1.23457e+06.
std::string formatFloat(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Letters map to their capital's character code, so "r" gives 114 - 97 + 65 = 82, the same as "R".
// The escape names match in capitals alone.
std::optional<int> keyCode(const std::string& k) {
    if (k == "ESC" || k == "ESCAPE") return static_cast<int>(Key::Escape);
    if (k.size() == 1 && k[0] >= 'A' && k[0] <= 'Z') return k[0];
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') return k[0] - 'a' + 'A';
    return std::nullopt;
}

// The name of the sprite the image on `o` (or under it) shows; "<none>" without one.
std::string spriteOf(const GameObject& o) {
    const Image* img = o.getComponent<Image>();
    if (!img) img = o.getComponentInChildren<Image>();
    return img && img->sprite ? img->sprite->name() : std::string("<none>");
}

// Looks at the object itself and not its children, because dump() visits the children in turn and
// would otherwise print a label twice.
std::string labelOf(const GameObject& o) {
    if (auto* t = o.getComponent<Text>()) return t->plainText();
    return {};
}

}  // namespace

// The world and both streams are held by reference and must outlive the driver. The frame length
// must be above zero, since second counts are divided by it.
AutomationDriver::AutomationDriver(World& world, std::ostream& out, std::ostream& err,
                                   KindOf kindOf, double frameSeconds, uint32_t autoplaySeed)
    : world_(world),
      out_(out),
      err_(err),
      kindOf_(std::move(kindOf)),
      frameSeconds_(frameSeconds),
      autoplaySeed_(autoplaySeed) {}

int AutomationDriver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++number;
        const size_t first = line.find_first_not_of(kSpace);
        // This skip also guarantees execute() a line with at least one word, which it reads
        // without checking.
        if (first == std::string::npos || line[first] == '#') continue;
        bool quit = false;
        if (auto error = execute(line.substr(first), quit)) {
            // Flushed before the error is written, so earlier answers come first when both streams
            // end up in the same place.
            out_.flush();
            err_ << "error: line " << number << ": " << *error << '\n';
            return 2;
        }
        out_.flush();
        // A game that asks to quit ends the script normally even with lines left. A failed command
        // has already returned 2 above, whatever the world asked for.
        if (quit || world_.quitRequested()) return 0;
    }
    return 0;
}

void AutomationDriver::frame() { world_.step(frameSeconds_); }

// Stops early without an error once the world asks to quit; zero or a negative count runs nothing.
void AutomationDriver::runFrames(long long n) {
    for (long long i = 0; i < n && !world_.quitRequested(); ++i) frame();
}

std::optional<std::string> AutomationDriver::execute(const std::string& line, bool& quit) {
    const std::vector<std::string> w = words(line);
    // Refers into `w`, which lives until the command returns.
    const std::string& cmd = w[0];
    const std::string arg = argument(line);
    auto needArg = [&]() -> std::optional<std::string> {
        if (arg.empty()) return cmd + " needs an argument";
        return std::nullopt;
    };

    if (cmd == "wait") {
        double s = 0;
        if (w.size() != 2 || !parseDouble(w[1], s) || s > kMaxSeconds)
            return "wait needs a number of seconds from 0 to 1000000";
        // Rounds to the nearest frame: at 1/60 s a frame, 0.5 s is 30 frames, while 0.005 s is 0.3
        // of a frame and runs none.
        runFrames(std::llround(s / frameSeconds_));
        return std::nullopt;
    }
    if (cmd == "frames") {
        double n = 0;
        // Parsed as a double, so "1e3" is accepted as 1000 and "2.5" fails the floor test. The
        // limit is the same stretch as for wait: 60000000 frames at 1/60 s.
        if (w.size() != 2 || !parseDouble(w[1], n) || n != std::floor(n) ||
            n > kMaxSeconds / frameSeconds_)
            return "frames needs a whole number from 0 to " +
                   std::to_string(std::llround(kMaxSeconds / frameSeconds_));
        runFrames(static_cast<long long>(n));
        return std::nullopt;
    }
    if (cmd == "until") {
        // The name is a single word here, since a word after it is read as the time limit.
        if (w.size() < 2 || w.size() > 3) return "until needs NAME [SECONDS]";
        double s = 60;
        if (w.size() == 3 && (!parseDouble(w[2], s) || s > kMaxSeconds))
            return "until: seconds must be a number from 0 to 1000000";
        return runUntilActive(w[1], s);
    }
    if (cmd == "until-sprite") {
        if (w.size() < 3 || w.size() > 4) return "until-sprite needs NAME SUFFIX [SECONDS]";
        double s = 60;
        if (w.size() == 4 && (!parseDouble(w[3], s) || s > kMaxSeconds))
            return "until-sprite: seconds must be a number from 0 to 1000000";
        return runUntilSprite(w[1], w[2], s);
    }
    if (cmd == "tap") {
        if (w.size() != 1) return "tap takes no argument";
        const glm::vec2 centre = world_.input().screenSize() * 0.5f;
        // Press and release are queued in separate frames, so one frame runs with the pointer
        // down.
        world_.input().queuePointerDown(centre);
        frame();
        world_.input().queuePointerUp(centre);
        frame();
        return std::nullopt;
    }
    if (cmd == "click") {
        if (auto e = needArg()) return e;
        Selectable* control = UiQuery::findShownControl(world_, arg);
        if (!control) return "no active, interactable control named \"" + arg + "\"";
        // Calls the control directly. No pointer event is queued and no raycast is made, so unlike
        // hold this does not notice something lying over the control.
        control->click();
        frame();
        return std::nullopt;
    }
    if (cmd == "key") {
        if (w.size() != 2) return "key needs one key (A-Z, ESC)";
        auto code = keyCode(w[1]);
        if (!code) return "unknown key \"" + w[1] + "\" (A-Z, ESC)";
        // A script's keys are a developer's: the keys that rewrite progress act from now on.
        world_.input().setDevKeys(true);
        world_.input().queueKeyDown(*code);
        frame();
        return std::nullopt;
    }
    if (cmd == "hold") {
        if (w.size() != 3) return "hold needs NAME SECONDS";
        double s = 0;
        if (!parseDouble(w[2], s)) return "hold: bad number of seconds";
        return hold(w[1], s);
    }
    if (cmd == "type") {
        // Three words guarantee some text. For "type Name Hello  you" the first argument() leaves
        // "Name Hello  you" and the second leaves "Hello  you".
        if (w.size() < 3) return "type needs NAME TEXT";
        // The text is the rest of the line after the name, inner spaces kept.
        return typeInto(w[1], argument(arg));
    }
    if (cmd == "pause" || cmd == "resume") {
        if (w.size() != 1) return cmd + " takes no argument";
        // Pausing sends focus lost and then paused; resuming sends focus gained and then not
        // paused. No frame runs here, so the script has to step the world itself afterwards.
        world_.sendApplicationFocus(cmd == "resume");
        world_.sendApplicationPause(cmd == "pause");
        return std::nullopt;
    }
    if (cmd == "pref") {
        if (auto e = needArg()) return e;
        return printPref(arg);
    }
    if (cmd == "set") return setPref(line);
    if (cmd == "text") {
        if (auto e = needArg()) return e;
        GameObject* o = UiQuery::findShown(world_, arg);
        if (!o) return "no active object named \"" + arg + "\"";
        Text* t = o->getComponent<Text>();
        // Falls back to a label below the object, so a button can be asked for its caption by the
        // button's own name.
        if (!t) t = o->getComponentInChildren<Text>();
        if (!t) return "\"" + arg + "\" has no text label";
        out_ << "text " << arg << ' ' << t->plainText() << '\n';
        return std::nullopt;
    }
    if (cmd == "active") {
        if (auto e = needArg()) return e;
        // An object that does not exist (a closed advert, say) is not active either.
        out_ << "active " << arg << ' ' << (UiQuery::findShown(world_, arg) ? 1 : 0) << '\n';
        return std::nullopt;
    }
    if (cmd == "sprite") {
        if (auto e = needArg()) return e;
        GameObject* o = UiQuery::findShown(world_, arg);
        if (!o) return "no active object named \"" + arg + "\"";
        out_ << "sprite " << arg << ' ' << spriteOf(*o) << '\n';
        return std::nullopt;
    }
    if (cmd == "position") {
        if (auto e = needArg()) return e;
        GameObject* o = UiQuery::findShown(world_, arg);
        if (!o) return "no active object named \"" + arg + "\"";
        const glm::vec3 p = o->transform().position();
        out_ << "position " << arg << ' ' << formatFloat(p.x) << ' ' << formatFloat(p.y) << ' '
             << formatFloat(p.z) << '\n';
        return std::nullopt;
    }
    if (cmd == "scene") {
        out_ << "scene " << world_.scenes().activeSceneIndex() << ' '
             << world_.scenes().activeSceneName() << '\n';
        return std::nullopt;
    }
    if (cmd == "timescale") {
        out_ << "timescale " << formatFloat(world_.time().timeScale()) << '\n';
        return std::nullopt;
    }
    if (cmd == "screenshot") {
        if (auto e = needArg()) return e;
        // Looked up when the command runs, as a world may have no renderer; that fails this
        // command but no others.
        Renderer* r = world_.system<Renderer>();
        if (!r) return "no renderer: run with --offscreen (or --screenshot PNG) or in a window";
        if (!r->saveScreenshot(arg)) return "cannot write " + arg;
        return std::nullopt;
    }
    if (cmd == "autoplay") return autoplay(w);
    if (cmd == "dump") {
        dump();
        return std::nullopt;
    }
    if (cmd == "quit") {
        // The flag ends the loop in run() after the output has been flushed.
        quit = true;
        return std::nullopt;
    }
    return "unknown command \"" + cmd + "\"";
}

std::optional<std::string> AutomationDriver::runUntilActive(const std::string& name,
                                                            double seconds) {
    // Checks before stepping, so an object already shown costs no frames and a limit of 0 is a
    // plain test. Two seconds at 1/60 s allow 120 frames and 121 checks.
    const long long limit = std::llround(seconds / frameSeconds_);
    for (long long i = 0;; ++i) {
        if (UiQuery::findShown(world_, name)) return std::nullopt;
        // A quit request while waiting is reported as a failure, so the script ends with 2 and not
        // 0.
        if (i >= limit || world_.quitRequested()) break;
        frame();
    }
    std::ostringstream s;
    s << "\"" << name << "\" not active after " << seconds << " s";
    return s.str();
}

std::optional<std::string> AutomationDriver::runUntilSprite(const std::string& name,
                                                            const std::string& suffix,
                                                            double seconds) {
    const long long limit = std::llround(seconds / frameSeconds_);
    for (long long i = 0;; ++i) {
        if (GameObject* o = UiQuery::findShown(world_, name))
            if (spriteOf(*o).ends_with(suffix)) return std::nullopt;
        if (i >= limit || world_.quitRequested()) break;
        frame();
    }
    std::ostringstream s;
    s << "\"" << name << "\" shows no sprite ending \"" << suffix << "\" after " << seconds << " s";
    return s.str();
}

std::optional<std::string> AutomationDriver::hold(const std::string& name, double seconds) {
    GameObject* o = UiQuery::findShown(world_, name);
    if (!o) return "no active object named \"" + name + "\"";
    // Through the pointer, as a finger would: the press and the release reach whatever handler
    // the event system finds on the object, and a covered object is an error, not a silent miss.
    RectTransform& rt = RectTransform::of(*o);
    Canvas* canvas = rt.rootCanvas();
    if (!canvas) return "\"" + name + "\" is not on a canvas";
    const glm::vec2 at = canvas->canvasToScreen(rt.canvasRect().center());
    Graphic* hit = EventSystem::raycast(world_, at);
    bool reaches = false;
    // Climbs from the graphic that was hit through its parents, so hitting a label inside a button
    // counts as reaching the button. With nothing hit the loop does not run and the hold is
    // refused.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        reaches = reaches || &t->gameObject() == o;
    if (!reaches) return "\"" + name + "\" is covered or takes no press";
    world_.input().queuePointerDown(at);
    frame();
    // The frame above already ran with the pointer down, hence the minus one: 1 s at 1/60 s is 1 +
    // 59 pressed frames. Zero seconds still gives one. The release is queued even if a quit
    // request cuts this short.
    runFrames(std::max(0LL, std::llround(seconds / frameSeconds_) - 1));
    world_.input().queuePointerUp(at);
    frame();
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::typeInto(const std::string& name,
                                                      const std::string& text) {
    GameObject* o = UiQuery::findShown(world_, name);
    // The input component must sit on the named object itself; children are not searched.
    InputField* field = o ? o->getComponent<InputField>() : nullptr;
    if (!field || !field->isInteractable()) return "no active text input named \"" + name + "\"";
    field->click();
    // Emptied before typing so that the field ends up with the new text alone.
    field->setText("");
    field->type(text);
    field->endEdit();
    frame();
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::autoplay(const std::vector<std::string>& w) {
    const bool on = w.size() >= 2 && w[1] == "on";
    double skill = 0.6;
    // The word limit depends on the mode: "on 0.8" may have its third word, "off 0.8" is refused.
    // parseDouble already rejects negatives, so testing against 1 completes the range.
    if (w.size() < 2 || (w[1] != "on" && w[1] != "off") || w.size() > (on ? 3u : 2u) ||
        (w.size() == 3 && (!parseDouble(w[2], skill) || skill > 1)))
        return "autoplay needs on [SKILL 0-1] or off";
    auto* bot = world_.system<Autoplayer>();
    if (!on) {
        // Switching off a bot that was never started succeeds and does not create one.
        if (bot) bot->setEnabled(false);
        return std::nullopt;
    }
    // Created at the first "on" and reused later, so the seed counts once and the bot's random
    // draws carry on after an off and on. Leaving out the skill sets it back to 0.6.
    if (!bot) bot = &world_.addSystem<Autoplayer>(static_cast<float>(skill), autoplaySeed_);
    bot->setSkill(static_cast<float>(skill));
    bot->setEnabled(true);
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::printPref(const std::string& key) {
    // With no lookup function given, every key is unknown.
    std::optional<PrefKind> kind = kindOf_ ? kindOf_(key) : std::nullopt;
    if (!kind) return "unknown key \"" + key + "\"";
    out_ << "pref " << key << ' ';
    // A known key without a stored value is an answer, not an error, and completes the line
    // already begun.
    if (!PlayerPrefs::HasKey(key)) {
        out_ << "<absent>\n";
        return std::nullopt;
    }
    switch (*kind) {
        case PrefKind::Int:
            out_ << PlayerPrefs::GetInt(key);
            break;
        case PrefKind::Float:
            out_ << formatFloat(PlayerPrefs::GetFloat(key));
            break;
        case PrefKind::String:
            out_ << PlayerPrefs::GetString(key);
            break;
    }
    out_ << '\n';
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::setPref(const std::string& line) {
    // The value is the rest of the line after the key, so a string may hold spaces.
    const std::string rest = argument(line);
    // For "set name Ann Lee" the rest is "name Ann Lee", the gap is at 4, and the value is "Ann
    // Lee".
    const size_t gap = rest.find_first_of(" \t");
    if (rest.empty() || gap == std::string::npos) return "set needs KEY VALUE";
    const std::string key = rest.substr(0, gap);
    // argument() has trimmed the end, so a gap is followed by some text and the search finds it. A
    // value is therefore never empty and loses its trailing spaces.
    const std::string value = rest.substr(rest.find_first_not_of(" \t", gap));
    std::optional<PrefKind> kind = kindOf_ ? kindOf_(key) : std::nullopt;
    if (!kind) return "unknown key \"" + key + "\"";
    switch (*kind) {
        case PrefKind::Int: {
            char* end = nullptr;
            // strtoll reports overflow through errno and does not clear it on success, so an old
            // error would otherwise refuse a good number.
            errno = 0;
            const long long n = std::strtoll(value.c_str(), &end, 10);
            // Leftover characters refuse "12x". Parsing in a wider type lets 3000000000 be seen as
            // out of range before the cast to int.
            if (errno != 0 || !end || *end != '\0' || n < INT32_MIN || n > INT32_MAX)
                return "\"" + key + "\" holds a whole number, not \"" + value + "\"";
            PlayerPrefs::SetInt(key, static_cast<int>(n));
            break;
        }
        case PrefKind::Float: {
            char* end = nullptr;
            const float f = std::strtof(value.c_str(), &end);
            // A number too large for a float, such as 1e50, comes back infinite and is refused,
            // leaving the stored value as it was.
            if (!end || *end != '\0' || !std::isfinite(f))
                return "\"" + key + "\" holds a number, not \"" + value + "\"";
            PlayerPrefs::SetFloat(key, f);
            break;
        }
        case PrefKind::String:
            PlayerPrefs::SetString(key, value);
            break;
    }
    return std::nullopt;
}

void AutomationDriver::dump() {
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const GameObject&, int)> visit = [&](const GameObject& o, int depth) {
        // Returning here leaves out the whole subtree, as does a disabled canvas below, so the
        // output is limited to branches that are switched on.
        if (!o.activeSelf()) return;
        for (const Canvas* c : o.getComponents<Canvas>())
            if (!c->enabled()) return;
        out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
        if (o.getComponent<Text>()) out_ << " \"" << labelOf(o) << '"';
        out_ << '\n';
        for (Transform* c : o.transform().children()) visit(c->gameObject(), depth + 1);
    };
    for (GameObject* r : world_.roots()) visit(*r, 0);
}

}  // namespace zg::app
