/*
 * Puts localization into a scene and keeps what is shown in step with the current language. A
 * manager gets its scene fields before it awakes, the dropdown is filled from that manager's
 * tables, and a pick goes through SetNewLanguageID to the caller's callback or to a refresh of the
 * labels. The dropdown's listener looks the manager up at each pick and so serves whichever one is
 * registered then. The manager has to exist before a dropdown is wired, or the dropdown stays
 * empty.
 */
#include "localization/LocalizationBuilder.h"

#include <algorithm>

#include "localization/LocalizationManager.h"
#include "localization/LocalizationUIText.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

const std::vector<std::string>& localization::languageTablePaths() {
    static const std::vector<std::string> paths{
        "localization/Language0_zh-Hans.xml",
        "localization/Language1_zh-Hant.xml",
        "localization/Language2_en.xml",
    };
    return paths;
}

namespace {
// Held for the whole process and outside any world, so each manager built later starts from it
// again. Setting it does not alter a manager that already exists.
std::optional<int>& runLanguage() {
    static std::optional<int> id;
    return id;
}
}  // namespace

void localization::setRunLanguage(std::optional<int> languageID) { runLanguage() = languageID; }

GameObject& buildLocalizationManager(World& w, Dropdown* dropDown) {
    // The batch holds Awake back until endBatch. Awake reads the default language, the table list
    // and the dropdown, so all three must be set before the batch ends.
    w.beginBatch();
    GameObject& obj = w.createObject("LocalizationManager");
    auto& manager = obj.addComponent<LocalizationManager>();
    manager.currentLanguageID = localization::kDefaultLanguageID;
    for (const std::string& path : localization::languageTablePaths())
        manager.languageFiles.push_back(TextAsset::load(path));
    manager.dropDownLanguage = dropDown;
    w.endBatch();
    // After Awake, which has applied the stored choice and the system language.
    if (runLanguage()) manager.currentLanguageID = *runLanguage();
    // Comes after the run language is applied, because the wiring selects currentLanguageID in the
    // dropdown.
    if (dropDown) wireLanguageDropdown(*dropDown);
    return obj;
}

LocalizationManager& ensureLocalizationManager(World& w) {
    LocalizationManager* live = LocalizationManager::Instance();
    // A manager that belongs to another world or is about to be destroyed does not count as live
    // here.
    if (live && &live->world() == &w && !live->gameObject().destroyPending()) return *live;
    return *buildLocalizationManager(w).getComponent<LocalizationManager>();
}

// Call it once per dropdown, since each call adds another listener.
void wireLanguageDropdown(Dropdown& d, std::function<void()> afterChange) {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) {
        Log::warning("language chooser without a LocalizationManager; left empty");
        return;
    }
    // An option's index must equal its language ID, so gaps are filled. Tables with IDs 0 and 2
    // give last = 2 and three options, the middle one reading "Language 1". With no tables last
    // stays -1 and the list is empty.
    int last = -1;
    for (const Language& l : manager->languages) last = std::max(last, l.languageID);
    std::vector<std::string> options;
    for (int id = 0; id <= last; ++id) {
        auto it = std::find_if(manager->languages.begin(), manager->languages.end(),
                               [id](const Language& l) { return l.languageID == id; });
        options.push_back(it != manager->languages.end() ? it->languageString
                                                         : cat("Language ", id));
    }
    d.setOptions(std::move(options));
    d.setValueWithoutNotify(manager->currentLanguageID);
    manager->dropDownLanguage = &d;
    d.onValueChanged.addListener([ref = Ref<Dropdown>(d), after = std::move(afterChange)](int id) {
        LocalizationManager* m = LocalizationManager::Instance();
        if (!m) return;
        m->SetNewLanguageID(id);
        if (after)
            after();
        else if (Dropdown* dd = ref.get())
            refreshLocalizedLabels(dd->world());
    });
}

void refreshLocalizedLabels(World& w) {
    // The labels are gathered first, so the walk over the world's objects has ended before any
    // SetNewText runs.
    std::vector<LocalizationUIText*> labels;
    for (const auto& o : w.objects()) {
        if (o->destroyPending()) continue;
        for (LocalizationUIText* t : o->getComponents<LocalizationUIText>()) labels.push_back(t);
    }
    for (LocalizationUIText* t : labels) t->SetNewText();
}

LocalizationUIText& localizeLabel(Text& label, std::string key) {
    auto& l = label.gameObject().addComponent<LocalizationUIText>();
    l.key = std::move(key);
    // Now, not at Start: a panel first shown after the frame's Start pass (the won and lost
    // screens) would otherwise draw one frame of the builder's English.
    if (const LocalizationManager* m = LocalizationManager::Instance())
        label.setText(m->GetText(l.key));
    return l;
}

}  // namespace zg
