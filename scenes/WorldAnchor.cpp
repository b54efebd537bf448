#include "scenes/WorldAnchor.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace zg {

void WorldAnchor::LateUpdate() {
    GameObject* t = target.get();
    Camera* cam = Camera::main(world());
    if (!t || !cam) return;
    const glm::vec3 screen = cam->worldToScreenPoint(t->transform().position() + offset);
    Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    if (!canvas || screen.z <= 0) return;
    const glm::vec2 at = canvas->screenToCanvas({screen.x, screen.y}) + pixelOffset;
    RectTransform& rt = RectTransform::of(gameObject());
    // Already anchored at the corner after the first frame; the offset below sets the rest.
    if (rt.anchorMin() != glm::vec2(0) || rt.anchorMax() != glm::vec2(0))
        rt.setAnchors({0, 0}, {0, 0});
    rt.setAnchoredPosition(at);
}

}  // namespace zg
