#include "platform/gles/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

namespace zg {
namespace {

// Leaves the object's scale out: callers apply a size already scaled, so an uneven object scale
// cannot squash a round collider.
glm::mat4 rotationAt(const Transform& t, const glm::vec3& centre) {
    return glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(t.rotation());
}

void addCollider(SceneDrawList& list, const Collider& c, glm::vec4 color) {
    const Transform& t = c.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // A box takes the full object matrix, scale included, since its centre and size are
        // applied in local space.
        const glm::mat4 m =
            glm::scale(glm::translate(t.localToWorld(), box->center()), box->size());
        list.add({PrimitiveMesh::Box, m, color});
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere stays round by taking the largest axis: radius 0.5 under scale (1, 2, 3) gives
        // a diameter of 3.
        const float d = 2 * sphere->radius() * std::max({scale.x, scale.y, scale.z});
        list.add({PrimitiveMesh::Sphere,
                  glm::scale(rotationAt(t, sphere->boundsCenter()), glm::vec3(d)), color});
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        // The axis is 0, 1 or 2 for x, y or z, and the two modulo terms name the axes across it.
        // For axis 1 and scale (2, 3, 1), a radius of 0.5 becomes 0.5 * max(1, 2) = 1 and the
        // height grows threefold.
        const int axis = capsule->direction();
        const float radius =
            capsule->radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float height = capsule->height() * scale[axis];
        glm::mat4 base = rotationAt(t, capsule->boundsCenter());
        // Turn the capsule's own y axis onto its direction.
        if (axis == 0) base = glm::rotate(base, glm::radians(-90.0f), {0, 0, 1});
        if (axis == 2) base = glm::rotate(base, glm::radians(90.0f), {1, 0, 0});
        list.addCapsule(base, glm::vec3(2 * radius), height, color, true);
    }
}

// Unit cylinder (height 1 along y) stretched from a to b.
glm::mat4 segment(glm::vec3 a, glm::vec3 b, float width) {
    // The two points must differ, because dir divides by their distance; addLine skips steps that
    // are too short.
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    const glm::vec3 up(0, 1, 0), dir = d / length;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), 0.5f * (a + b));
    const float c = glm::dot(up, dir);
    // Close to straight up or down the cross product has almost no length and gives no usable
    // axis. Down gets a half turn about x, and up needs no turn.
    if (c < -0.9999f) {
        m = glm::rotate(m, glm::pi<float>(), glm::vec3(1, 0, 0));
    } else if (c < 0.9999f) {
        m = glm::rotate(m, std::acos(c), glm::normalize(glm::cross(up, dir)));
    }
    return glm::scale(m, {width, length, width});
}

}  // namespace

void SceneDrawList::addParticles(const ParticleSystem& ps) {
    for (const ParticleSystem::Particle& p : ps.particles()) {
        // A particle without a lifetime counts as finished, so its alpha becomes zero and it is
        // skipped below.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        glm::vec4 color = p.color;
        // At life 0.25 the factor is min(1, 1.5) = 1; at 0.75 it is 0.5. The size shrinks evenly
        // over the whole life instead, to 0.7 of its start at life 0.5.
        color.a *= std::min(1.0f, kParticleFadeOver * (1.0f - life));
        if (color.a <= 0.0f || p.size <= 0.0f) continue;
        add({PrimitiveMesh::Sphere,
             glm::scale(glm::translate(glm::mat4(1.0f), p.position),
                        glm::vec3(p.size * (1.0f - (1.0f - kParticleEndSize) * life))),
             color, false});
    }
}

void SceneDrawList::addLine(const LineRenderer& line) {
    const std::vector<glm::vec3>& pts = line.positions();
    if (line.width <= 0.0f || line.color.a <= 0.0f) return;
    for (size_t i = 1; i < pts.size(); ++i) {
        // Repeated points would make segment divide by zero.
        if (glm::length(pts[i] - pts[i - 1]) < 1e-5f) continue;
        add({PrimitiveMesh::Cylinder, segment(pts[i - 1], pts[i], line.width), line.color, true});
    }
}

// The limit lies just under 1 so that rounding in a computed alpha does not push a solid item into
// the translucent list.
void SceneDrawList::add(const DrawItem& item) {
    (item.color.a < 0.999f ? translucent : opaque).push_back(item);
}

void SceneDrawList::addCapsule(const glm::mat4& base, glm::vec3 diameter, float height,
                               glm::vec4 color, bool lit) {
    // The height includes both caps. Diameter 1 and height 3 give a body of 2 and balls centred at
    // 1 and -1, reaching 1.5 each way. When the height is less than the diameter there is no body,
    // and both balls sit at the centre, flattened to that height.
    const float d = std::max(diameter.x, diameter.z);
    const float body = std::max(height - d, 0.0f);
    const float cap = std::min(d, height);
    if (body > 0)
        add({PrimitiveMesh::Cylinder, glm::scale(base, {diameter.x, body, diameter.z}), color,
             lit});
    for (const float end : {0.5f * body, -0.5f * body})
        add({PrimitiveMesh::Sphere,
             glm::scale(glm::translate(base, {0, end, 0}), {diameter.x, cap, diameter.z}), color,
             lit});
}

glm::vec4 SceneDrawList::colourForTag(std::string_view tag, std::string_view name) {
    struct Named {
        std::string_view tag;
        glm::vec4 color;
    };
    static const Named kNamed[] = {
        {"Ground", {0.33f, 0.58f, 0.34f, 1}},     {"Court", {0.93f, 0.80f, 0.56f, 1}},
        {"Ball", {1.00f, 0.92f, 0.30f, 1}},       {"Player", {0.25f, 0.50f, 0.95f, 1}},
        {"Enemy", {0.90f, 0.32f, 0.26f, 1}},      {"PlayerField", {0.30f, 0.55f, 1.00f, 1}},
        {"EnemyField", {1.00f, 0.40f, 0.30f, 1}}, {"Net", {0.95f, 0.95f, 0.95f, 1}},
    };
    // Tags must match exactly, including case; the first match wins.
    for (const Named& n : kNamed)
        if (n.tag == tag) return n.color;
    static const glm::vec4 kPalette[] = {
        {0.62f, 0.62f, 0.66f, 1}, {0.55f, 0.70f, 0.80f, 1}, {0.80f, 0.62f, 0.45f, 1},
        {0.60f, 0.75f, 0.55f, 1}, {0.75f, 0.58f, 0.72f, 1}, {0.85f, 0.78f, 0.50f, 1},
    };
    // Objects with the same name share a colour within a run. The hash may differ between standard
    // libraries, so the choice is not fixed across platforms.
    const size_t h = std::hash<std::string_view>{}(name);
    return kPalette[h % (sizeof kPalette / sizeof kPalette[0])];
}

SceneDrawList SceneDrawList::collect(World& world) {
    SceneDrawList list;
    for (const auto& obj : world.objects()) {
        if (obj->destroyPending() || !obj->activeInHierarchy()) continue;
        const auto meshes = obj->getComponents<MeshRenderer>();
        for (const MeshRenderer* m : meshes) {
            if (!m->isDrawn()) continue;
            if (m->mesh == PrimitiveMesh::Capsule) {
                // The object's scale stays in base here, so unlike a capsule collider a mesh
                // capsule stretches with an uneven scale, caps included.
                const glm::mat4 base = glm::translate(m->transform().localToWorld(), m->center);
                list.addCapsule(base, m->size, m->size.y, m->color, m->lit);
            } else {
                list.add({m->mesh, m->meshToWorld(), m->color, m->lit});
            }
        }
        for (const ParticleSystem* ps : obj->getComponents<ParticleSystem>())
            if (ps->enabled()) list.addParticles(*ps);
        for (const LineRenderer* line : obj->getComponents<LineRenderer>())
            if (line->enabled()) list.addLine(*line);
        if (!meshes.empty()) continue;
        for (const Collider* c : obj->getComponents<Collider>()) {
            if (!c->enabled()) continue;
            glm::vec4 color = colourForTag(obj->tag(), obj->name());
            // This replaces the alpha, which also sends the shape to the translucent list.
            if (c->isTrigger()) color.a = kTriggerAlpha;
            addCollider(list, *c, color);
        }
    }
    return list;
}

}  // namespace zg
