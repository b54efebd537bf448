#pragma once
// Looks up the game's translatable texts by key in per-language tables. Sits on the scene object
// "LocalizationManager", which survives scene loads. Every manager that is created becomes
// Instance(); an earlier one stays alive but is no longer registered. Owned by its GameObject.
//
// The current language is, at creation: the player's stored choice if there is one, else 0 on a
// simplified-Chinese system, 1 on a traditional-Chinese one, else the scene value of
// currentLanguageID. Labels on screen do not change by themselves when the language does: see
// LocalizationUIText.
#include <string>
#include <string_view>
#include <vector>

#include "localization/Language.h"
#include "localization/TextAsset.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/WorldLocal.h"

namespace zg {

class Dropdown;

class LocalizationManager : public Component {
public:
    // What GetText returns for a key the current language does not define.
    static constexpr std::string_view kUndefined = "Undefined";
    // Language IDs the system-language rule depends on.
    static constexpr int kSimplifiedChinese = 0;
    static constexpr int kTraditionalChinese = 1;

    // The manager created last, or nullptr when it has been destroyed or none was made.
    static LocalizationManager* Instance();

    // Scene fields.
    int currentLanguageID = 0;
    std::vector<TextAsset> languageFiles;  // one XML document per language, loaded in order
    Ref<Dropdown> dropDownLanguage;        // its selected index is the language ID
    // Parsed documents, in load order (reloading appends).
    std::vector<Language> languages;

    void Awake() override;

    std::string GetText(std::string_view key) const;
    // Makes `newLanguageID` current and stores it as the player's choice. Labels already showing
    // text keep it until they are refreshed.
    void SetNewLanguageID(int newLanguageID);
    // Parses every document again, appending behind the loaded ones, then selects the current
    // language in the dropdown.
    void SetupLanguageAgain();

    // Which Chinese script a system language code names: 0 simplified, 1 traditional, -1 neither.
    // "zh", "zh-CN", "zh-Hans" are simplified; "zh-TW", "zh-HK", "zh-MO", "zh-Hant" traditional.
    static int chineseScriptOf(std::string_view systemLanguage);

private:
    void chooseLanguage();
    void selectInDropdown();
    // Stops at the first document that is missing or rejected; the ones before it stay.
    void loadDocuments();
    void loadTables();
    // A language no loaded table declares reads "Undefined" everywhere: say so.
    void warnIfNoTable() const;

    static WorldLocal<Ref<LocalizationManager>> instance;
};

}  // namespace zg
