/*
 * Holds the parsed tables and the current language, and answers text lookups from them. Awake
 * registers the manager, settles the language and only then parses the tables. Each lookup
 * compares the tables' IDs with currentLanguageID, so changing that number redirects later lookups
 * without any reloading. Loading appends, and the first match in load order wins, so an earlier
 * table takes precedence over a later one with the same ID.
 */
#include "localization/LocalizationManager.h"

#include <cctype>

#include "localization/LanguageDocument.h"
#include "match/store/PrefKeys.h"
#include "platform/Application.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlatformTexts.h"
#include "platform/World.h"

namespace zg {

WorldLocal<Ref<LocalizationManager>> LocalizationManager::instance;

LocalizationManager* LocalizationManager::Instance() { return instance.get(); }

void LocalizationManager::Awake() {
    instance = this;
    // The platform's own screens ask the live manager; a text no table has shows its key.
    platformtexts::setTranslator([](std::string_view key) -> std::optional<std::string> {
        // The translator captures nothing and asks for the manager on each call, so it does not
        // depend on this object staying alive.
        const LocalizationManager* m = Instance();
        if (!m) return std::nullopt;
        std::string text = m->GetText(key);
        if (text == kUndefined) return std::nullopt;
        return text;
    });
    world().dontDestroyOnLoad(gameObject());
    chooseLanguage();
    selectInDropdown();
    loadDocuments();
}

// Lower-cases the code and turns underscores into hyphens before comparing, so "zh_TW.UTF-8"
// becomes "zh-tw.utf-8" and gives 1. A script named ahead of the region decides: "zh-Hans-HK"
// matches none of the traditional prefixes and gives 0.
int LocalizationManager::chineseScriptOf(std::string_view code) {
    std::string c;
    for (char ch : code)
        c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (c != "zh" && !c.starts_with("zh-")) return -1;
    for (std::string_view t : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"})
        if (c.starts_with(t)) return kTraditionalChinese;
    return kSimplifiedChinese;
}

void LocalizationManager::chooseLanguage() {
    // The flag tells a stored language 0 from no choice at all. The stored ID is not compared with
    // the tables here; warnIfNoTable does that once they are loaded.
    if (prefs::get(prefs::userSetsLanguage) == 1) {
        currentLanguageID = prefs::get(prefs::currentLanguageID);
        return;
    }
    const int script = chineseScriptOf(Application::systemLanguage());
    if (script == kSimplifiedChinese) {
        currentLanguageID = kSimplifiedChinese;
        Log::info("This system is in ChineseSimplified. ");
    } else if (script == kTraditionalChinese) {
        currentLanguageID = kTraditionalChinese;
    }
}

void LocalizationManager::selectInDropdown() {
    // Without notifying: a listener bound to SetNewLanguageID would otherwise record a choice
    // the player never made.
    if (Dropdown* d = dropDownLanguage.get()) d->setValueWithoutNotify(currentLanguageID);
}

void LocalizationManager::loadDocuments() {
    loadTables();
    // Compares each table with the ones before it and stops at the first match, so a table is
    // reported at most once. If three tables with different IDs are loaded twice, tables 3, 4 and
    // 5 are reported against 0, 1 and 2.
    for (size_t i = 0; i < languages.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (languages[j].languageID == languages[i].languageID) {
                Log::warning(cat("language tables ", j, " and ", i, " both declare ID ",
                                 languages[i].languageID,
                                 "; a text is looked up in both, in order"));
                break;
            }
    warnIfNoTable();
}

void LocalizationManager::warnIfNoTable() const {
    for (const Language& l : languages)
        if (l.languageID == currentLanguageID) return;
    Log::warning(cat("no loaded language table declares ID ", currentLanguageID,
                     ": every text reads \"", kUndefined, "\""));
}

void LocalizationManager::loadTables() {
    for (size_t i = 0; i < languageFiles.size(); ++i) {
        const TextAsset& file = languageFiles[i];
        if (!file.loaded) {
            Log::error(cat("language table ", i, " (", file.name,
                           ") is missing; it and the tables after it are not loaded"));
            // Returning instead of skipping keeps a table's index in languages equal to its index
            // in languageFiles on the first load.
            return;
        }
        LanguageDocument::Result r = LanguageDocument::parse(file.text);
        if (!r.language) {
            Log::error(cat("language table ", i, " (", file.name, ") is damaged: ", r.error,
                           "; it and the tables after it are not loaded"));
            return;
        }
        languages.push_back(std::move(*r.language));
    }
}

std::string LocalizationManager::GetText(std::string_view key) const {
    for (const Language& language : languages) {
        // A table of the current language that lacks the key does not end the search; a later
        // table with the same ID may still supply it.
        if (language.languageID != currentLanguageID) continue;
        for (const TextKeyValue& kv : language.textKeyValueList)
            if (kv.key == key) return kv.value;
    }
    return std::string(kUndefined);
}

void LocalizationManager::SetNewLanguageID(int newLanguageID) {
    currentLanguageID = newLanguageID;
    // Called after the ID has changed, so a text the platform asks for from here on is looked up
    // in the new language.
    platformtexts::languageChanged();
    warnIfNoTable();
    prefs::set(prefs::currentLanguageID, newLanguageID);
    prefs::set(prefs::userSetsLanguage, 1);
}

// The current language is not chosen anew, and the dropdown keeps its option names; only its
// selection is set.
void LocalizationManager::SetupLanguageAgain() {
    loadDocuments();
    selectInDropdown();
}

}  // namespace zg
