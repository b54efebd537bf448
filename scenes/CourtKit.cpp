/*
 * Makes the pieces that several court builders need: unseen trigger boxes, jump dust and character
 * bodies, and finds objects that earlier build steps made. The World holds what is created, so
 * callers get references to use, not objects to free. The look-ups throw instead of returning
 * null, so their results need no check and a build stops at the first missing object.
 */
#include "scenes/CourtKit.h"

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

#include <stdexcept>
#include <string>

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

void characterBody(World& w, GameObject& body, const tuning::BodyDef& def, float rigHeight,
                   const char* reachName) {
    auto& rb = body.addComponent<Rigidbody>();
    rb.setMass(def.mass);
    // The ball following owns the rig's place on the court; physics only lifts and drops it.
    rb.setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                      RigidbodyConstraints::FreezePositionZ);
    auto& capsule = body.addComponent<CapsuleCollider>();
    capsule.setRadius(def.radius);
    capsule.setHeight(def.height);
    // The body's origin is rigHeight above the court, so this puts the capsule's lower end at
    // court level: height 2 and rigHeight 1.2 give a centre of -0.2 and a bottom of -1.2.
    capsule.setCenter({0, def.height * 0.5f - rigHeight, 0});
    // Each body gets its own material, so changing one character's bounce leaves the others alone.
    auto bounce = std::make_shared<PhysicMaterial>();
    bounce->bounciness = def.bounciness;
    capsule.setMaterial(bounce);
    body.addComponent<MeshRenderer>(PrimitiveMesh::Capsule).visible = false;

    // The reach is a child, so it follows the body while its trigger stays apart from the solid
    // capsule.
    GameObject& reach = w.createObject(reachName, &body);
    auto& reachCapsule = reach.addComponent<CapsuleCollider>();
    // Reach extends by separate amounts below and above: height 2 with 0.5 below and 1 above is
    // 3.5 tall, its bottom 0.5 under the feet.
    const float reachHeight = def.height + def.reachBelowFeet + def.reachAboveHead;
    reachCapsule.setRadius(def.reachRadius);
    reachCapsule.setHeight(reachHeight);
    reachCapsule.setCenter({0, reachHeight * 0.5f - def.reachBelowFeet - rigHeight, 0});
    reachCapsule.setIsTrigger(true);
    reach.addComponent<MeshRenderer>(PrimitiveMesh::Capsule).visible = false;
}

GameObject& required(World& w, std::string_view name) {
    if (GameObject* o = w.findIncludingInactive(name)) return *o;
    throw std::runtime_error("scene build: no object \"" + std::string(name) + "\"");
}

GameObject& required(const Ref<GameObject>& part, std::string_view name) {
    if (GameObject* o = part.get()) return *o;
    throw std::runtime_error("scene build: no object \"" + std::string(name) + "\"");
}

Transform& requiredChild(const GameObject& parent, std::string_view path) {
    if (Transform* t = parent.transform().find(path)) return *t;
    throw std::runtime_error("scene build: no \"" + std::string(path) + "\" under \"" +
                             parent.name() + "\"");
}

}  // namespace zg::kit
