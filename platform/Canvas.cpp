/*
 * Ties canvas pixels to screen pixels through one factor, taken from the height alone. Sizes and
 * point conversions go through scaleFactor(), and fitToScreen() writes the resulting size to the
 * root's RectTransform.
 */
#include "platform/Canvas.h"

#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace zg {

// A canvas without an event system would never see a press.
void Canvas::Awake() {
    RectTransform::of(gameObject());
    EventSystem::ensure(world());
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().getComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    // A nested canvas takes the root's factor, so its own referenceResolution has no effect once a
    // root is found; the check against this prevents endless recursion.
    if (!isRootCanvas())
        if (auto* rt = gameObject().getComponent<RectTransform>())
            if (Canvas* root = rt->rootCanvas(); root && root != this) return root->scaleFactor();
    const glm::vec2 screen = gameObject().world().input().screenSize();
    if (referenceResolution.y <= 0 || screen.y <= 0) return 1.0f;
    // 1920 x 1080 with a reference height of 720 gives 1.5, and canvasSize() is then 1280 x 720.
    return screen.y / referenceResolution.y;
}

Rect Canvas::canvasSize() const {
    const glm::vec2 screen = gameObject().world().input().screenSize();
    const float s = scaleFactor();
    return {0, 0, screen.x / s, screen.y / s};
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
glm::vec2 Canvas::canvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }

void Canvas::fitToScreen() const {
    if (!isRootCanvas()) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const glm::vec2 size = canvasSize().size();
    // Writes only when something differs, so repeated layout reads leave a fitted canvas
    // untouched.
    if (rt->anchorMin() != glm::vec2(0) || rt->anchorMax() != glm::vec2(0) ||
        rt->pivot() != glm::vec2(0) || rt->sizeDelta() != size ||
        rt->anchoredPosition() != glm::vec2(0))
        rt->setFixed({0, 0}, size, {0, 0}, {0, 0});
}

}  // namespace zg
