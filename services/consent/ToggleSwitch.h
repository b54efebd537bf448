#pragma once
// The sliding on/off switch of the privacy panel: a background image whose colour and a knob
// whose position follow the switch state. A tap (Switching) starts an animation that eases both
// from the current state to the other one and then flips isOn; each concrete switch decides what
// the flip writes. The animation lasts about 1 / (2 × speed) seconds of scaled time.
//
// The progress `t` is one value per concrete switch class (progress()), so two switches of the
// same class animating at once advance, reset and finish each other. Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class Image;
class PersistentData;
class RectTransform;

class ToggleSwitch : public Component {
public:
    // Scene fields.
    bool isOn = false;
    glm::vec4 onColorBg{0.30f, 0.78f, 0.39f, 1.0f};
    glm::vec4 offColorBg{0.62f, 0.62f, 0.64f, 1.0f};
    Ref<Image> toggleBgImage;            // the background image
    Ref<RectTransform> toggle;           // the switch's rectangle
    Ref<GameObject> handle;              // the knob
    Ref<RectTransform> handleTransform;  // taken from `handle` at creation
    Ref<GameObject> data;                // the "GDPRManager" object
    float handleSize = 0;                // knob width, canvas pixels (from the knob at creation)
    float onPosX = 0, offPosX = 0;       // knob local x for on / off, canvas pixels
    float handleOffset = 4;              // gap between knob and switch edge, canvas pixels
    float speed = 4;                     // progress per second, applied twice a frame
    bool switching = false;
    Ref<PersistentData> persistentData;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The tap handler: starts the animation.
    void Switching();
    // One animation step away from `toggleStatus` (the current state).
    void Toggle(bool toggleStatus);

    // Colour and knob position for the current isOn, without animating.
    void applyState();

protected:
    virtual float& progress() = 0;
    // Called once with the target colour each colour step (the age switch tints its button).
    virtual void onColourStep(const glm::vec4& /*target*/, bool /*movingToOn*/) {}
    // Called after isOn flipped at the end of an animation.
    virtual void onFlipped() {}
    // Called at Start before the visuals are set (the record switches read their flag here).
    virtual void onStart() {}

    PersistentData* record();
};

}  // namespace zg
