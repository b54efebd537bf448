/*
 * Projects the target's point through the main camera to the screen, then into canvas units, and
 * places the element there. If the target, camera or canvas is missing, the element stays where it
 * last was.
 */
#include "scenes/WorldAnchor.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace zg {

void WorldAnchor::LateUpdate() {
    GameObject* t = target.get();
    Camera* cam = Camera::main(world());
    if (!t || !cam) return;
    const glm::vec3 point = t->transform().position() + offset;
    const glm::vec3 screen = cam->worldToScreenPoint(point);
    Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    // A depth of zero or less means the point is not in front of the camera, so its projection is
    // no use.
    if (!canvas || screen.z <= 0) return;
    const glm::vec2 centre = canvas->screenToCanvas({screen.x, screen.y});
    const glm::vec2 at = centre + pixelOffset;
    RectTransform& rt = RectTransform::of(gameObject());
    // Projects a second point worldWidth metres to the camera's right to learn how many canvas
    // pixels that spans. A span of 90 for an element 120 wide gives scale 0.75; a span of 200 is
    // capped at 1.
    if (worldWidth > 0) {
        const glm::vec3 side = cam->transform().rotation() * glm::vec3(worldWidth, 0, 0);
        const glm::vec3 edge = cam->worldToScreenPoint(point + side);
        const float across = glm::distance(canvas->screenToCanvas({edge.x, edge.y}), centre);
        const float own = rt.rect().width;
        const float s = own > 0 ? std::min(1.0f, across / own) : 1.0f;
        if (transform().localScale() != glm::vec3(s, s, 1)) transform().setLocalScale({s, s, 1});
    }
    // Already anchored at the corner after the first frame; the offset below sets the rest.
    if (rt.anchorMin() != glm::vec2(0) || rt.anchorMax() != glm::vec2(0))
        rt.setAnchors({0, 0}, {0, 0});
    rt.setAnchoredPosition(at);
}

}  // namespace zg
