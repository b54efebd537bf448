#pragma once
// The background colour cycle: a component on the camera that clears to a solid colour. It
// picks the backdrop from a palette when the scene starts and blends to a new palette colour
// whenever play asks (ChangeColor: a smash hit, a ladder step, the H key). The scene fog takes
// the same colour. In debug mode a typed-in colour replaces the palette as the target.
//
// A blend runs on scaled game time and completes in 1 / speed seconds. Colours are RGBA 0..1.
// Lives with its camera object, one per scene load; the match controller holds it as
// _lertpColor.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Camera;

class LerpColor : public Component {
public:
    // With "colorChange" 1 the saved index runs 0..12, so the palette then needs 13 entries.
    static constexpr int kSavedPaletteSize = 13;

    std::vector<glm::vec4> theColors;      // the palette (scene data)
    int color1 = 0;                        // kept for the scene data; not read
    int color2 = 0;                        // palette index being blended to
    glm::vec4 currentColor{0.0f};          // where the blend starts
    glm::vec4 debugColor{0.0f};            // the target in debug colour mode
    float duration = 2, durationTime = 2;  // seconds; set, not read
    Ref<Camera> cam;                       // found on this object before the first frame
    bool lerpNow = false;                  // set when a blend starts; not read
    float starttime = 0;                   // scaled seconds when the current blend started
    float speed = 2;                       // blends per second

    // The scene's other views (set by the scene): cleared to the same colour as cam, so the
    // backdrop does not jump when the controller switches views.
    std::vector<Ref<Camera>> sharedCameras;

    void Start() override;
    void Update() override;

    // Starts a blend from the colour on screen now to a new palette colour (or, in debug colour
    // mode, again to the debug colour).
    void ChangeColor();

private:
    // "isDebug" on and "iGnoreDebugColor" not 1: the debug colour is the target.
    static bool debugColourMode();
    int drawIndex();
    void paint(const glm::vec4& c);
};

}  // namespace zg
