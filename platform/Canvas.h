#pragma once
// The root of a user-interface tree drawn over the 3D view (screen-space overlay).
//
// A root canvas (one whose object has no user-interface parent) covers the screen. Its size in
// canvas pixels keeps the reference height and follows the screen's aspect for the width:
// height = referenceResolution.y, width = screen.x * referenceResolution.y / screen.y. The default
// reference is 1280x720 landscape, the same as the headless screen, so there one canvas pixel is
// one screen pixel. Screen and canvas points both have their origin at the lower-left, y up.
//
// sortingOrder orders canvases: higher draws on top and is hit first; equal orders fall back to
// creation order (later on top). A nested canvas orders its own subtree by its sortingOrder.
// Disabling the component hides the tree and takes it out of hit tests. Its creation makes sure
// an EventSystem exists (EventSystem::ensure). Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Rect.h"

namespace zg {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr glm::vec2 kDefaultReference{1280.0f, 720.0f};

    int sortingOrder = 0;
    glm::vec2 referenceResolution = kDefaultReference;

    void Awake() override;

    bool isRootCanvas() const;
    // Canvas pixels per screen pixel inverse: screen = canvas * scaleFactor().
    float scaleFactor() const;
    // The canvas rectangle in canvas pixels: (0, 0, width, height).
    Rect canvasSize() const;
    glm::vec2 screenToCanvas(glm::vec2 screen) const;
    glm::vec2 canvasToScreen(glm::vec2 canvas) const;
    // Keeps a root canvas's RectTransform at the screen rectangle (run by layout reads).
    void fitToScreen() const;
};

}  // namespace zg
