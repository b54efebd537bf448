#pragma once
// The device's language as the game sees it, and the language names a player may type on the
// command line. Stateless helpers; the chosen tag goes to Application::setSystemLanguage.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zg {

class SystemLanguage {
public:
    // Reads one environment variable; nullptr when it is not set.
    using Getenv = std::function<const char*(const char*)>;

    // The locale that decides message texts, as a tag such as "zh-Hant-TW" or "en-US". The first
    // of LC_ALL, LC_MESSAGES, LANG that is set and not empty decides (later ones are not looked
    // at); "C", "POSIX" or none of them gives "" (no language). The codeset is dropped and a
    // "@hans"/"@hant" modifier becomes the script: "zh_HK.UTF-8@hans" -> "zh-Hans-HK".
    static std::string fromEnvironment(const Getenv& getenv);
    static std::string fromEnvironment();

    // The language ID a --lang value names: a table's decimal ID below `languageCount`, or a
    // code: zh, zh-Hans, zh-CN, zh-SG -> 0; zh-Hant, zh-TW, zh-HK, zh-MO -> 1; en, en-* -> 2
    // (case and '_' or '-' do not matter). nullopt for anything else.
    static std::optional<int> idFromArgument(std::string_view value, int languageCount);
};

}  // namespace zg
