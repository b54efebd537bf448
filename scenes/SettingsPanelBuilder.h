#pragma once
// The match scene's settings panel: a card over the dimmed game with the sound and haptics
// switches (each a control with two faces, exactly one shown), a row kept for the language
// chooser, the privacy policy, the publisher's contact and exit entries, and the control that
// closes it, and the sticker album's opener. Built hidden under `parent` the first time the
// controller opens it (GameManager::buildSettingsPanel), which also sets its settingsPanel and
// switch faces and points the publisher ads component's panel buttons at this load's controls
// (that component outlives the scene, its buttons do not). The contact text is asked for when
// the scene is built.
#include <glm/glm.hpp>

namespace zg {

class GameManager;
class GameObject;
class LumoroAdsManager;
class World;

class SettingsPanelBuilder {
public:
    // Canvas pixels between rows; row 0 is the title.
    static constexpr float kRowStep = 66.0f;
    // The row a language chooser goes in (440 x 52 canvas pixels, free for it).
    static constexpr int kLanguageRow = 3;
    // Centre of a row in the panel (the screen's centre is the origin), canvas pixels.
    static glm::vec2 rowCentre(int row);

    static void build(World& w, GameObject& parent, GameManager& gm, LumoroAdsManager& ads);
};

}  // namespace zg
