#pragma once
// Scene-side set-up of localization: what a scene editor would hold for the manager (its object,
// its table list, its default language) and the wiring of the language chooser and the labels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zg {

class Dropdown;
class GameObject;
class LocalizationManager;
class LocalizationUIText;
class Text;
class World;

namespace localization {

// The language tables below the assets root, in load order; a table's index is its language ID.
const std::vector<std::string>& languageTablePaths();
// The language used when the system language is not Chinese and the player has not chosen.
inline constexpr int kDefaultLanguageID = 0;
// A language for this whole run (the command line's --lang), or none. When set, the manager that
// buildLocalizationManager makes starts in it whatever the stored choice and the system language
// say; the choice is not stored. A later pick in the language chooser still wins.
void setRunLanguage(std::optional<int> languageID);

}  // namespace localization

// Creates the object "LocalizationManager" with its manager (which registers itself, survives
// loads and loads the tables at once). `dropDown`, when given, becomes dropDownLanguage and is
// wired as wireLanguageDropdown does.
GameObject& buildLocalizationManager(World& w, Dropdown* dropDown = nullptr);
// The live registered manager of this world, or a new one. Scenes that are loaded again (the
// match scene reloads every point) call this so that managers do not pile up.
LocalizationManager& ensureLocalizationManager(World& w);
// Fills the dropdown with the loaded languages' names (option i is language i), selects the
// current language, and on a change stores the player's choice (SetNewLanguageID), then runs
// `afterChange`, or, without one, refreshes every label of the dropdown's world.
void wireLanguageDropdown(Dropdown& d, std::function<void()> afterChange = {});
// Calls SetNewText on every LocalizationUIText of the world (inactive objects included).
void refreshLocalizedLabels(World& w);
// Adds a LocalizationUIText with `key` to the label's object.
LocalizationUIText& localizeLabel(Text& label, std::string key);

}  // namespace zg
