/*
 * Works out the disc from its parent each frame: follow() first lowers the remembered floor if the
 * figure has gone below it, then derives the size, opacity and pose from the height above that
 * floor. The pose is written only when one of its inputs has changed.
 */
#include "courtplay/GroundShadow.h"

#include <algorithm>
#include <cstring>

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace zg {

void GroundShadow::Start() { follow(); }

void GroundShadow::LateUpdate() { follow(); }

void GroundShadow::follow() {
    Transform* figure = transform().parent();
    if (!figure) return;
    const glm::vec3 at = figure->position();
    // The first call takes the height as it is, because a minimum with the initial 0 would give a
    // figure standing at 5 a floor at 0.
    floor_ = seen_ ? std::min(floor_, at.y) : at.y;
    seen_ = true;
    const float height = std::max(at.y - floor_, 0.0f);
    // With fadeHeight 6, a figure 3 metres up gives 0.5, and from 3.9 metres on the factor stays
    // at 0.35.
    const float k = std::clamp(1.0f - height / fadeHeight, 0.35f, 1.0f);
    const glm::vec3 want{at.x, floor_ + kLift, at.z};
    Transform& self = transform();
    const glm::mat4& m = figure->localToWorld();
    const glm::quat r = figure->rotation();
    const auto same = [](const auto& a, const auto& b) {
        return std::memcmp(&a, &b, sizeof(a)) == 0;
    };
    if (placed_.figure != figure || !same(placed_.figureMatrix, m) ||
        !same(placed_.figureRotation, r) || !same(placed_.at, want) ||
        !same(placed_.localPosition, self.localPosition()) ||
        !same(placed_.localRotation, self.localRotation())) {
        self.setPosition(want);
        // A world rotation of identity keeps the disc level however the figure turns or leans.
        self.setRotation(glm::quat(1, 0, 0, 0));
        // The local pose is read back after the writes, so if something else moves the disc the
        // comparison fails and the next pass places it again.
        placed_ = {figure, m, r, want, self.localPosition(), self.localRotation()};
    }
    if (auto* disc = getComponent<MeshRenderer>()) {
        disc->size = {radius * 2 * k, 0.01f, radius * 2 * k};
        disc->color.a = alpha * k;
    }
}

}  // namespace zg
