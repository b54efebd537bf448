#include "courtplay/GroundShadow.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace zg {

void GroundShadow::Start() { follow(); }

void GroundShadow::LateUpdate() { follow(); }

void GroundShadow::follow() {
    Transform* figure = transform().parent();
    if (!figure) return;
    const glm::vec3 at = figure->position();
    floor_ = seen_ ? std::min(floor_, at.y) : at.y;
    seen_ = true;
    const float height = std::max(at.y - floor_, 0.0f);
    const float k = std::clamp(1.0f - height / fadeHeight, 0.35f, 1.0f);
    transform().setPosition({at.x, floor_ + kLift, at.z});
    transform().setRotation(glm::quat(1, 0, 0, 0));
    if (auto* disc = getComponent<MeshRenderer>()) {
        disc->size = {radius * 2 * k, 0.01f, radius * 2 * k};
        disc->color.a = alpha * k;
    }
}

}  // namespace zg
