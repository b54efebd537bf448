#pragma once
// The settings panel's language row: the caption "Language" on the left and one control per
// language table on the right ("SetNewLanguageID_0", "_1", ...), captioned with the language's
// own name. The row itself is the dropdown "dropDownLanguage", whose selected index is the
// language ID; a pick stores the choice and reloads the match scene so every label is looked up
// again (GameManager::ReloadGameInOrderToLoadLanguages).
#include <glm/glm.hpp>

namespace zg {

class Dropdown;
class GameManager;
class GameObject;
class World;

class LanguageDropdownBuilder {
public:
    // Builds the row under `panel`, centred at `centre` (canvas pixels from the screen's centre),
    // `size` wide and high.
    static Dropdown& build(World& w, GameObject& panel, GameManager& gm, glm::vec2 centre,
                           glm::vec2 size);
};

}  // namespace zg
