#include "scenes/CourtKit.h"

#include "platform/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/World.h"

namespace zg::kit {

BoxCollider& hiddenVolume(World& w, const char* name, const char* tag, glm::vec3 center,
                          glm::vec3 size, GameObject* parent) {
    GameObject& o = w.createObject(name, parent);
    o.setTag(tag);
    o.transform().setPosition(center);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size).visible = false;
    return box;
}

ParticleSystem& jumpDust(World& w, GameObject& parent) {
    GameObject& dust = w.createObject("JumpParticle", &parent);
    auto& ps = dust.addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeed = 2.5f;
    ps.startLifetime = 0.45f;
    ps.startSize = 0.18f;
    ps.shapeAngle = 70;
    ps.gravityModifier = 0.4f;
    ps.startColor = {0.85f, 0.78f, 0.62f, 0.8f};
    return ps;
}

}  // namespace zg::kit
