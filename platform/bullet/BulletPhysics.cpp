#include "platform/bullet/BulletPhysics.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/Collider.h"
#include "platform/ConstantForce.h"
#include "platform/HingeJoint.h"
#include "platform/Log.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "platform/bullet/BulletScene.h"
#include "platform/bullet/BulletShapes.h"
#include "platform/bullet/RoundContactAlgorithm.h"

namespace zg {
namespace {

// Two materials meet as the average of their values.
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

// Drag d slows a body by 1 / (1 + d * step) per step; Bullet damps by (1 - k)^step.
float bulletDamping(float drag, float step) {
    if (drag <= 0.0f) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

void applyMaterial(btCollisionObject& o, const PhysicMaterialPtr& m) {
    static const PhysicMaterial kDefault;
    const PhysicMaterial& mat = m ? *m : kDefault;
    o.setRestitution(mat.bounciness);
    o.setFriction(mat.dynamicFriction);
}

// Bullet's built-in profiler compares zone names on every step; nobody reads it.
void noProfileEnter(const char*) {}
void noProfileLeave() {}

bool cannotTurn(const Rigidbody& rb) {
    using RC = RigidbodyConstraints;
    return (rb.constraints() & RC::FreezeRotation) == RC::FreezeRotation;
}

// A body with one solid collider, on its own object, holds that collider's shape itself when it
// cannot turn (a compound's upkeep costs more than the contact test; its centre of mass never
// matters) or when it is continuous (Bullet sweeps only a body whose own shape is convex, never a
// compound; it then turns about its collider's centre). Its Bullet pose is the shape's.
bool directShape(const BodyRec& b) {
    return b.children.size() == 1 &&
           &b.children.front()->collider->transform() == &b.rb->transform() &&
           (cannotTurn(*b.rb) || b.rb->continuous());
}

// The radius of a sphere inside the shape, about its centre: what a sweep may carry without
// catching on anything the shape itself would not meet.
btScalar innerRadius(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE:
            return static_cast<const btCapsuleShape&>(shape).getRadius();
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return std::min({h.x(), h.y(), h.z()});
        }
        default:
            return 0;
    }
}

// The Bullet pose of a body whose Transform stands at pos, rot.
btTransform shapePose(const BodyRec& b, const glm::vec3& pos, const glm::quat& rot) {
    btTransform p = toBt(pos, rot);
    if (!b.offset.isZero()) p.getOrigin() += p.getBasis() * b.offset;
    return p;
}

bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace

BulletPhysics::Scene::Scene() {
    fixedBody.setMassProps(0, btVector3(0, 0, 0));  // as Bullet makes its own
    world.setGravity(toBt(gravity));
    // Only moving bodies need new bounding boxes each step; a moved static collider updates its
    // own (syncBeforeStep).
    world.setForceUpdateAllAabbs(false);
    // The characters stand on boxes and the ball meets boxes and capsules every step; those
    // contacts have closed forms, far cheaper than the general iterative test.
    registerRoundContacts(dispatcher);
    // Bullet's hooks are process-wide; worlds on other threads may be made at the same time.
    static std::once_flag hooks;
    std::call_once(hooks, [] {
        gCalculateCombinedRestitutionCallback = &averageRestitution;
        gCalculateCombinedFrictionCallback = &averageFriction;
        btSetCustomEnterProfileZoneFunc(&noProfileEnter);
        btSetCustomLeaveProfileZoneFunc(&noProfileLeave);
    });
}

BulletPhysics::Scene::~Scene() {
    for (auto& j : joints) destroyJoint(*j);
    for (auto& b : bodies)
        if (b->body && b->body->isInWorld()) world.removeRigidBody(b->body.get());
    for (auto& c : colliders) detachFromWorld(*c);
}

BodyRec* BulletPhysics::Scene::bodyFor(const Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    if (!rb) return nullptr;
    auto it = bodyIndex.find(rb);
    return it == bodyIndex.end() ? nullptr : it->second;
}

void BulletPhysics::Scene::place(ColliderRec& c, const btTransform& pose) {
    c.object->setWorldTransform(pose);
    c.boxStale = c.moved = true;
}

void BulletPhysics::Scene::detachFromWorld(ColliderRec& c) {
    if (c.inWorld) world.removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void BulletPhysics::Scene::rebuild() {
    structureDirty = false;
    // Old shapes may still sit in a compound until their body is rebuilt below.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    for (auto& up : colliders) {
        ColliderRec& r = *up;
        Collider& c = *r.collider;
        const glm::vec3 scale = c.transform().lossyScale();
        BodyRec* want = bodyFor(c);
        const bool trig = c.isTrigger();
        const bool reshape = !r.shape || r.revision != c.revision() || r.scale != scale;
        if (!reshape && want == r.body && trig == r.trigger) continue;

        if (r.body && !r.trigger) r.body->dirty = true;
        detachFromWorld(r);
        r.body = want;
        r.trigger = trig;
        r.child = -1;
        if (reshape) {
            retired.push_back(std::move(r.shape));
            r.shape = makeShape(c, scale);
            r.revision = c.revision();
            r.scale = scale;
        }
        if (!r.object) {
            r.object = std::make_unique<btCollisionObject>();
            r.object->setUserPointer(&r);
            r.object->setUserIndex(kUserCollider);
        }
        r.object->setCollisionShape(r.shape.get());
        movedSince(c.transform(), r.poseSeen);
        r.lastPose = colliderPose(c);
        place(r, r.lastPose);
        if (trig) {
            r.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        } else if (want) {
            want->dirty = true;
        } else {
            r.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // As Bullet keeps its static bodies: never active, so the step skips its box.
            r.object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(
                r.object.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            r.inWorld = true;
        }
    }
    for (auto& b : bodies)
        if (b->dirty) rebuildBody(*b);
}

void BulletPhysics::Scene::rebuildBody(BodyRec& b) {
    Transform& t = b.rb->transform();
    movedSince(t, b.poseSeen);
    const glm::vec3 pos = t.position();
    const glm::quat rot = t.rotation();
    const btTransform pose = toBt(pos, rot);
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(b.rb->mass(), nullptr, &b.empty);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kUserBody);
    } else if (b.body->isInWorld()) {
        world.removeRigidBody(b.body.get());
    }
    b.children.clear();
    for (auto& c : colliders)
        if (c->body == &b && !c->trigger) {
            c->child = int(b.children.size());
            b.children.push_back(c.get());
        }
    b.compound.reset();
    b.offset = btVector3(0, 0, 0);
    if (directShape(b)) {
        b.offset = toBt(colliderOffset(*b.children.front()->collider));
        b.body->setCollisionShape(b.children.front()->shape.get());
    } else if (!b.children.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
        const btTransform inv = pose.inverse();
        for (ColliderRec* c : b.children)
            b.compound->addChildShape(inv * colliderPose(*c->collider), c->shape.get());
        b.body->setCollisionShape(b.compound.get());
    } else {
        b.body->setCollisionShape(&b.empty);
    }
    const btTransform bodyPose = shapePose(b, pos, rot);
    b.body->setWorldTransform(bodyPose);
    b.body->setInterpolationWorldTransform(bodyPose);
    b.writtenPos = pos;
    b.writtenRot = rot;
    b.dirty = false;
    applyBodyProperties(b);
}

// The body must be out of the world; it is added back here, so a kinematic switch takes.
void BulletPhysics::Scene::applyBodyProperties(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.revision = rb.revision();
    // A body turned kinematic takes its Transform pose again, not the one Bullet moved it to;
    // one turned dynamic compares it with what was written last.
    b.poseSeen = kNeverSeen;
    b.kinematic = rb.isKinematic();
    const float mass = b.kinematic ? 0.0f : rb.mass();

    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        if (b.children.empty()) {
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        } else {
            float total = 0;
            for (ColliderRec* c : b.children) total += shapeVolume(*c->shape);
            for (size_t i = 0; i < b.children.size(); ++i) {
                const float share = mass * shapeVolume(*b.children[i]->shape) / total;
                btVector3 li;
                b.children[i]->shape->calculateLocalInertia(share, li);
                // Parallel axes: a collider off the body's origin turns with a longer arm.
                // (A shape held directly by a body that turns turns about its own centre.)
                const btVector3 d = b.compound ? b.compound->getChildTransform(int(i)).getOrigin()
                                    : cannotTurn(rb) ? b.offset
                                                     : btVector3(0, 0, 0);
                li +=
                    share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                      d.x() * d.x() + d.y() * d.y());
                inertia += li;
            }
        }
    }
    body.setMassProps(mass, inertia);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();

    const float dt = Time::kFixedDeltaTime;
    body.setDamping(bulletDamping(rb.drag(), dt), bulletDamping(rb.angularDrag(), dt));
    body.setSleepingThresholds(0.1f, 0.1f);
    const auto c = rb.constraints();
    using RC = RigidbodyConstraints;
    auto freeAxis = [&](RC f) { return any(c & f) ? 0.0f : 1.0f; };
    body.setLinearFactor({freeAxis(RC::FreezePositionX), freeAxis(RC::FreezePositionY),
                          freeAxis(RC::FreezePositionZ)});
    body.setAngularFactor({freeAxis(RC::FreezeRotationX), freeAxis(RC::FreezeRotationY),
                           freeAxis(RC::FreezeRotationZ)});
    // Swept once a step carries the body farther than its inner radius: a shorter step cannot
    // take its centre past even a wall of no thickness without a step that overlaps the wall on
    // the near side first. The sweep stops it a little sunk in, so that the next step's contact
    // bounces it as any other.
    const btScalar inner = b.compound ? 0 : innerRadius(*body.getCollisionShape());
    if (rb.continuous() && inner > 0) {
        body.setCcdMotionThreshold(inner);
        body.setCcdSweptSphereRadius(inner * 0.9f);
    } else {
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
        if (rb.continuous() && b.compound && !b.warnedUnswept) {
            b.warnedUnswept = true;
            Log::warning(cat("Rigidbody on \"", rb.gameObject().name(),
                             "\": continuous collision needs one collider on the body's own "
                             "object; this body is not swept"));
        }
    }
    int bodyFlags = rb.useGravity() ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                    : body.getFlags() | BT_DISABLE_WORLD_GRAVITY;
    // The gyroscopic term cannot turn a body whose every turn is frozen, nor one that turns
    // alike about every axis (w x Iw is then zero; computed, it is rounding noise).
    const bool evenInertia = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    if (body.getAngularFactor().isZero() || evenInertia)
        bodyFlags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    else
        bodyFlags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(bodyFlags);

    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (b.kinematic) {
        group = btBroadphaseProxy::KinematicFilter;
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    }
    if (b.children.empty()) mask = 0;  // nothing to touch with
    // A kinematic body with nothing solid only carries triggers (tested outside Bullet) and a
    // velocity: kept out of the world, it costs no bounding box and no broadphase update a step.
    b.outside = b.kinematic && b.children.empty() && !b.hinged;
    b.kinematicSaved = false;
    if (!b.outside) world.addRigidBody(&body, group, mask);
    body.setGravity(rb.useGravity() ? toBt(gravity) : btVector3(0, 0, 0));
    if (b.kinematic || b.hinged) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
}

void BulletPhysics::Scene::syncBeforeStep() {
    for (auto& r : colliders) {
        if (!r->inWorld || !movedSince(r->collider->transform(), r->poseSeen)) continue;
        const btTransform pose = colliderPose(*r->collider);
        if (samePose(pose, r->lastPose)) continue;
        r->lastPose = pose;
        place(*r, pose);
        world.updateSingleAabb(r->object.get());
    }
    for (auto& r : colliders)
        if (r->inWorld) applyMaterial(*r->object, r->collider->material());

    std::erase_if(forces, [](const Ref<ConstantForce>& f) { return !f; });
    for (auto& f : forces)
        if (f->isActiveAndEnabled()) f->apply();

    for (auto& up : bodies) {
        BodyRec& b = *up;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (rb.revision() != b.revision) {
            if (directShape(b) == bool(b.compound)) {
                rebuildBody(b);  // a turn freed or frozen: the shape goes in or out of a compound
            } else {
                if (body.isInWorld()) world.removeRigidBody(&body);
                applyBodyProperties(b);
            }
        }
        if (!b.children.empty()) applyMaterial(body, b.children.front()->collider->material());

        Rigidbody::Sync& s = rb.sync(engineKey());
        Transform& t = rb.transform();
        if (s.hasMovePosition) t.setPosition(s.movePosition);
        if (s.hasMoveRotation) t.setRotation(s.moveRotation);
        s.hasMovePosition = s.hasMoveRotation = false;
        // Unmoved, the pose is the one Bullet has already (or the one it wrote back).
        const bool moved = movedSince(t, b.poseSeen);

        if (b.kinematic) {
            // Bullet derives the kinematic velocity from the change of pose over the step.
            if (moved) {
                body.setWorldTransform(shapePose(b, t.position(), t.rotation()));
                b.kinematicSaved = false;
            }
        } else {
            const glm::vec3 pos = moved ? t.position() : b.writtenPos;
            const glm::quat rot = moved ? t.rotation() : b.writtenRot;
            if (pos != b.writtenPos || rot != b.writtenRot) {
                const btTransform pose = shapePose(b, pos, rot);
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                b.writtenPos = pos;
                b.writtenRot = rot;
                body.activate(true);
            }
            if (s.velocityDirty) body.setLinearVelocity(toBt(s.velocity));
            if (s.angularVelocityDirty) body.setAngularVelocity(toBt(s.angularVelocity));
            // A sleeping body would drop the change silently.
            if (s.wakeRequest || s.velocityDirty || s.angularVelocityDirty) body.activate(true);
            const btVector3 lf = body.getLinearFactor(), af = body.getAngularFactor();
            body.setLinearVelocity(body.getLinearVelocity() + toBt(s.deltaVelocity) * lf);
            const btVector3 dw = body.getInvInertiaTensorWorld() * toBt(s.angularImpulse) +
                                 toBt(s.deltaAngularVelocity);
            btVector3 w = body.getAngularVelocity() + dw * af;
            const float maxW = rb.maxAngularVelocity();
            if (maxW >= 0 && w.length2() > maxW * maxW) w *= maxW / w.length();
            body.setAngularVelocity(w);
            if (s.sleepRequest) {
                body.setLinearVelocity({0, 0, 0});
                body.setAngularVelocity({0, 0, 0});
                if (!b.hinged) body.setActivationState(ISLAND_SLEEPING);
            }
        }
        s.velocityDirty = s.angularVelocityDirty = s.wakeRequest = s.sleepRequest = false;
        s.deltaVelocity = s.angularImpulse = s.deltaAngularVelocity = glm::vec3(0.0f);
        b.velocityBefore = body.getLinearVelocity();
    }
}

// What Bullet's step does for its kinematic bodies: the velocity from the change of pose. Once
// the pose stands still the answer repeats, so it is worked out once.
void BulletPhysics::Scene::saveOutsideKinematics(float dt) {
    for (auto& up : bodies) {
        BodyRec& b = *up;
        if (!b.outside || b.kinematicSaved) continue;
        const btTransform before = b.body->getInterpolationWorldTransform();
        b.body->saveKinematicState(dt);
        b.kinematicSaved = before == b.body->getWorldTransform();
    }
}

void BulletPhysics::Scene::writeBack() {
    for (auto& up : bodies) {
        BodyRec& b = *up;
        btRigidBody& body = *b.body;
        Rigidbody::Sync& s = b.rb->sync(engineKey());
        s.velocity = toGlm(body.getLinearVelocity());
        s.angularVelocity = toGlm(body.getAngularVelocity());
        s.sleeping = !b.kinematic && !body.isActive();
        if (b.kinematic) continue;
        Transform& t = b.rb->transform();
        const btTransform& pose = body.getWorldTransform();
        btVector3 origin = pose.getOrigin();
        if (!b.offset.isZero()) origin -= pose.getBasis() * b.offset;
        t.setPosition(toGlm(origin));
        t.setRotation(toGlm(pose.getRotation()));
        // Read back, so that only a move by game code differs next step.
        b.writtenPos = t.position();
        b.writtenRot = t.rotation();
        movedSince(t, b.poseSeen);
    }
}

// --- BulletPhysics ---------------------------------------------------------------------------

BulletPhysics::BulletPhysics() : scene_(std::make_unique<Scene>()) {}
BulletPhysics::~BulletPhysics() = default;

glm::vec3 BulletPhysics::gravity() const { return scene_->gravity; }

void BulletPhysics::setGravity(const glm::vec3& g) {
    scene_->gravity = g;
    scene_->world.setGravity(toBt(g));
}

void BulletPhysics::setGeneralNarrowPhaseOnly(bool on) {
    scene_->generalNarrowPhaseOnly = on;
    for (auto& r : scene_->colliders) r->moved = true;  // tested again the other way
}

size_t BulletPhysics::bodyCount() const { return scene_->bodies.size(); }
size_t BulletPhysics::colliderCount() const { return scene_->colliders.size(); }

void BulletPhysics::fixedStep(World&, float dt) {
    Scene& s = *scene_;
    for (auto& r : s.colliders) {
        const Transform& t = r->collider->transform();
        if (r->revision != r->collider->revision() ||
            (movedSince(t, r->scaleSeen) && r->scale != t.lossyScale()))
            s.structureDirty = true;
    }
    if (s.structureDirty) s.rebuild();
    for (auto& j : s.joints)
        if (!j->hinge || j->revision != j->joint->revision()) s.rebuildJoint(*j);
    s.syncBeforeStep();
    s.driveJoints();
    s.saveOutsideKinematics(dt);
    s.world.stepSimulation(dt, 0, dt);
    s.writeBack();
    s.measureJoints();
    s.updateQueryPoses();
    s.dispatchTriggers();
    s.dispatchCollisions();
    overlap2D().step();
}

void BulletPhysics::registerCollider(Collider& c) {
    Scene& s = *scene_;
    if (s.colliderIndex.count(&c)) return;
    auto r = std::make_unique<ColliderRec>();
    r->collider = &c;
    r->ref = Ref<Collider>(c);
    r->seq = s.nextSeq++;
    s.colliderIndex[&c] = r.get();
    s.colliders.push_back(std::move(r));
    s.structureDirty = true;
}

void BulletPhysics::unregisterCollider(Collider& c) {
    Scene& s = *scene_;
    auto it = s.colliderIndex.find(&c);
    if (it == s.colliderIndex.end()) return;
    ColliderRec* r = it->second;
    const uint64_t seq = r->seq;
    BodyRec* body = r->trigger ? nullptr : r->body;
    s.detachFromWorld(*r);
    s.colliderIndex.erase(it);
    // Keep the shape alive until the body no longer holds it in its compound.
    std::unique_ptr<ColliderRec> keep;
    for (auto i = s.colliders.begin(); i != s.colliders.end(); ++i)
        if (i->get() == r) {
            keep = std::move(*i);
            s.colliders.erase(i);
            break;
        }
    if (body) s.rebuildBody(*body);
    keep.reset();
    s.reportExits(seq);
}

void BulletPhysics::registerBody(Rigidbody& b) {
    Scene& s = *scene_;
    if (s.bodyIndex.count(&b)) return;
    auto r = std::make_unique<BodyRec>();
    r->rb = &b;
    r->ref = Ref<Rigidbody>(b);
    r->seq = s.nextSeq++;
    s.bodyIndex[&b] = r.get();
    s.bodies.push_back(std::move(r));
    s.structureDirty = true;
}

void BulletPhysics::unregisterBody(Rigidbody& b) {
    Scene& s = *scene_;
    auto it = s.bodyIndex.find(&b);
    if (it == s.bodyIndex.end()) return;
    BodyRec* r = it->second;
    for (auto& j : s.joints)
        if (j->a == r || j->b == r) s.destroyJoint(*j);
    if (r->body && r->body->isInWorld()) s.world.removeRigidBody(r->body.get());
    for (auto& c : s.colliders)
        if (c->body == r) {
            // Re-attached (to another body, or as static) at the next rebuild.
            c->body = nullptr;
            c->child = -1;
            c->revision = ~0u;
        }
    s.bodyIndex.erase(it);
    std::erase_if(s.bodies, [&](const std::unique_ptr<BodyRec>& p) { return p.get() == r; });
    s.structureDirty = true;
}

void BulletPhysics::registerJoint(HingeJoint& j) {
    Scene& s = *scene_;
    for (auto& r : s.joints)
        if (r->joint == &j) return;
    auto r = std::make_unique<JointRec>();
    r->joint = &j;
    r->ref = Ref<HingeJoint>(j);
    r->seq = s.nextSeq++;
    s.joints.push_back(std::move(r));
}

void BulletPhysics::unregisterJoint(HingeJoint& j) {
    Scene& s = *scene_;
    for (auto& r : s.joints)
        if (r->joint == &j) s.destroyJoint(*r);
    std::erase_if(s.joints, [&](const std::unique_ptr<JointRec>& r) { return r->joint == &j; });
}

void BulletPhysics::registerConstantForce(ConstantForce& f) {
    for (auto& r : scene_->forces)
        if (r.get() == &f) return;
    scene_->forces.emplace_back(f);
}

void BulletPhysics::unregisterConstantForce(ConstantForce& f) {
    std::erase_if(scene_->forces, [&](const Ref<ConstantForce>& r) { return r.get() == &f || !r; });
}

}  // namespace zg
