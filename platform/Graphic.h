#pragma once
// Base of everything drawn in a user-interface tree (Image, Text). Its RectTransform gives the
// rectangle; color is RGBA 0..1 and multiplies the content. raycastTarget graphics are what pointer
// hit tests find; the event system then walks up the hierarchy to the control that handles it.
// Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Rect.h"

namespace zg {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    void Awake() override;

    // The object's RectTransform (added if missing).
    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    Rect canvasRect() const;
    // color.a times every CanvasGroup alpha above: what a renderer should draw.
    float drawnAlpha() const;
    // Active, enabled, under an enabled canvas and not blocked by a CanvasGroup.
    bool isRaycastable() const;

    void setAlpha(float a) { color.a = a; }
};

}  // namespace zg
