#pragma once
// The language chooser on the settings panel: a dropdown (its selected index is the language ID)
// and one control per language that picks it. Setup fills the dropdown with the languages'
// display names, captions the controls with them and marks the current one; it runs once, at the
// latest before the first frame (by then the manager has loaded its tables). A pick stores the
// player's choice (LocalizationManager::SetNewLanguageID), refreshes every label of the world
// (objects that survive scene loads included) and then runs afterChange. Owned by its
// GameObject; the controls are that object's scene objects.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Button;
class Dropdown;

class LanguageChooser : public Component {
public:
    Ref<Dropdown> dropdown;
    std::vector<Ref<Button>> options;   // options[i] picks language i
    std::function<void()> afterChange;  // e.g. reload the scene; may be empty

    // Tints of the option controls.
    static constexpr glm::vec4 kChosen{0.22f, 0.72f, 0.36f, 1.0f};
    static constexpr glm::vec4 kOther{0.62f, 0.64f, 0.69f, 1.0f};

    void Start() override;
    // Wires the dropdown and the controls; later calls do nothing. The builder calls it at once
    // when a manager with loaded tables is there, so that the controls work before a frame runs.
    void Setup();

private:
    void showChoice();
    bool wired_ = false;
};

}  // namespace zg
