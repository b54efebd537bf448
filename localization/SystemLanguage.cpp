/*
 * Turns locale names and typed language codes into the forms the game uses. One path picks an
 * environment variable and rewrites its value as a language tag; the other maps a command-line
 * value to a language ID or nullopt. Neither keeps state, and the variable reader is a parameter,
 * so a caller can supply its own.
 */
#include "localization/SystemLanguage.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "localization/LocalizationManager.h"

namespace zg {
namespace {

std::string lower(std::string_view s) {
    std::string out;
    // The unsigned char cast matters: tolower is undefined for a negative char, which a non-ASCII
    // byte may be.
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "zh_TW.UTF-8@hant" -> "zh-Hant-TW"; "C" and "POSIX" (with or without a codeset) -> "".
std::string tagOfLocale(std::string_view locale) {
    std::string_view modifier;
    if (const size_t at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    locale = locale.substr(0, locale.find('.'));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_') c = '-';
    const std::string script = lower(modifier);
    if (script == "hans" || script == "hant") {
        // The script goes before the region, at the first dash; with no region it is appended, so
        // "zh@hant" gives "zh-Hant".
        const size_t dash = tag.find('-');
        const std::string named = script == "hans" ? "Hans" : "Hant";
        if (dash == std::string::npos)
            tag += "-" + named;
        else
            tag.insert(dash, "-" + named);
    }
    return tag;
}

}  // namespace

std::string SystemLanguage::fromEnvironment(const Getenv& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) return tagOfLocale(value);
    }
    return {};
}

std::string SystemLanguage::fromEnvironment() {
    return fromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

std::optional<int> SystemLanguage::idFromArgument(std::string_view value, int languageCount) {
    int number = -1;
    const char* end = value.data() + value.size();
    // Requiring ptr == end makes the whole value a number: "2" is an ID, while "2x" goes on to the
    // code match below.
    if (auto [ptr, ec] = std::from_chars(value.data(), end, number);
        ec == std::errc() && ptr == end) {
        if (number >= 0 && number < languageCount) return number;
        return std::nullopt;
    }
    int id = -1;
    std::string code = lower(value);
    for (char& c : code)
        if (c == '_') c = '-';
    if (const int script = LocalizationManager::chineseScriptOf(code); script >= 0)
        id = script;
    else if (code == "en" || code.starts_with("en-"))
        id = 2;
    // With a languageCount of 2, "en" gives 2 and is refused here.
    if (id >= 0 && id < languageCount) return id;
    return std::nullopt;
}

}  // namespace zg
