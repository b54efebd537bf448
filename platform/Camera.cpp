/*
 * Chooses which cameras count and converts points between world, viewport and screen. The static
 * lookups share one visibility test and break depth ties in favour of the later camera in the
 * world's order. The point conversions work in camera space with the object's position and
 * rotation; their x and y scaling mirrors projectionMatrix(), so a change to the projection must
 * be made in both.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

namespace {
// A camera waiting to be destroyed is already left out, even while the world still lists it.
bool shown(const Camera& c) {
    return c.enabled() && !c.engineState().destroyed && !c.gameObject().destroyPending() &&
           c.gameObject().activeInHierarchy();
}
}  // namespace

std::vector<Camera*> Camera::allCameras(World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.cameras())
        if (shown(*c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::top(World& world) {
    // After a stable sort by depth the last is the last of the deepest in the world's order.
    Camera* last = nullptr;
    for (Camera* c : world.cameras())
        if (shown(*c) && (!last || !(c->depth < last->depth))) last = c;
    return last;
}

Camera* Camera::main(World& world) {
    // Asked every frame: the answer of a walk of allCameras (ascending depth, the last one
    // wins), without building it.
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* c : world.cameras()) {
        if (!shown(*c)) continue;
        if (!any || !(c->depth < any->depth)) any = c;
        // Tagged cameras compete only with each other: one at depth 0 wins over an untagged one at
        // depth 5.
        if (c->gameObject().compareTag("MainCamera") && (!tagged || !(c->depth < tagged->depth)))
            tagged = c;
    }
    return tagged ? tagged : any;
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    return w ? main(*w) : nullptr;
}

glm::vec2 Camera::screenSize() const {
    // At least one pixel per axis, so aspect() and the conversions from pixels never divide by
    // zero.
    const glm::vec2 s = gameObject().world().input().screenSize();
    return {std::max(s.x, 1.0f), std::max(s.y, 1.0f)};
}

float Camera::aspect() const {
    const glm::vec2 s = screenSize();
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    // Moves the world by minus the position first, then turns it back; the object's scale plays no
    // part.
    const glm::quat inv = glm::inverse(transform().rotation());
    return glm::mat4_cast(inv) * glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_ZO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_ZO(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane,
                                 farClipPlane);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c = glm::inverse(transform().rotation()) * (world - transform().position());
    glm::vec2 ndc;
    if (orthographic) {
        ndc = {c.x / (orthographicSize * aspect()), c.y / orthographicSize};
    } else {
        const float t = std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
        // Keeps the division finite for a point in the camera's plane. A point behind the camera
        // keeps its negative z, which mirrors x and y, so callers must check the returned z.
        const float z = std::abs(c.z) < 1e-6f ? 1e-6f : c.z;
        ndc = {c.x / (z * t * aspect()), c.y / (z * t)};
    }
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, c.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = worldToViewportPoint(world);
    const glm::vec2 s = screenSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 s = screenSize();
    // Pixels to -1..1: on a screen 1280 wide, x = 960 gives 960 / 1280 * 2 - 1 = 0.5.
    const glm::vec2 ndc{screen.x / s.x * 2 - 1, screen.y / s.y * 2 - 1};
    glm::vec3 c;
    if (orthographic) {
        c = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screen.z};
    } else {
        const float t = std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
        c = {ndc.x * screen.z * t * aspect(), ndc.y * screen.z * t, screen.z};
    }
    return transform().position() + transform().rotation() * c;
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {origin, transform().forward()};
    // A second point one metre deeper on the same pixel gives the direction, which in perspective
    // differs from pixel to pixel.
    const glm::vec3 far = screenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace zg
