#pragma once
// The match scene's settings panel: the sound and haptics switches (each a control with two
// faces, exactly one shown), the privacy policy, the publisher's contact and exit entries, and
// the control that closes it. Built hidden under `parent`; the controller's settingsPanel and
// switch faces are set here, and the publisher ads component's panel buttons are pointed at
// this load's controls (that component outlives the scene, its buttons do not).
namespace zg {

class GameManager;
class GameObject;
class LumoroAdsManager;
class World;

class SettingsPanelBuilder {
  public:
    static void build(World& w, GameObject& parent, GameManager& gm, LumoroAdsManager& ads);
};

}  // namespace zg
