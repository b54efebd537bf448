// Hinge joints of BulletPhysics.
#include <cmath>

#include "platform/HingeJoint.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "platform/bullet/BulletScene.h"
#include "platform/bullet/BulletShapes.h"

namespace zg {
namespace {

glm::vec3 worldAxis(const JointRec& j) {
    const glm::vec3 a = j.joint->axis();
    const float len = glm::length(a);
    return j.joint->transform().rotation() * (len > 0 ? a / len : glm::vec3(1, 0, 0));
}

// Angular speed of the hinge about its axis, degrees per second.
float hingeSpeed(const JointRec& j) {
    btVector3 w = j.a->body->getAngularVelocity();
    if (j.b) w -= j.b->body->getAngularVelocity();
    return glm::dot(toGlm(w), worldAxis(j)) * math::kRad2Deg;
}

}  // namespace

void BulletPhysics::Scene::destroyJoint(JointRec& j) {
    if (j.hinge) world.removeConstraint(j.hinge.get());
    j.hinge.reset();
    j.a = j.b = nullptr;
}

void BulletPhysics::Scene::rebuildJoint(JointRec& j) {
    destroyJoint(j);
    HingeJoint& h = *j.joint;
    auto find = [&](Rigidbody* rb) -> BodyRec* {
        auto it = rb ? bodyIndex.find(rb) : bodyIndex.end();
        return it == bodyIndex.end() || !it->second->body ? nullptr : it->second;
    };
    BodyRec* a = find(h.getComponent<Rigidbody>());
    if (!a) return;  // waits for its body
    BodyRec* b = nullptr;
    if (h.connectedBody()) {
        b = find(h.connectedBody().get());
        if (!b) return;
    }
    const glm::vec3 axisLen = h.axis();
    const glm::vec3 axisA = glm::length(axisLen) > 0 ? glm::normalize(axisLen) : glm::vec3(1, 0, 0);
    // The anchor is in the object's frame; a body holding its shape directly sits at the shape.
    const btVector3 pivotA = toBt(h.anchor() * h.transform().lossyScale()) - a->offset;
    // Frames come from the bodies' poses now, so the angle reads 0 here.
    const btTransform poseA = a->body->getWorldTransform();
    if (b) {
        const btTransform poseB = b->body->getWorldTransform();
        const btTransform aToB = poseB.inverse() * poseA;
        const btVector3 pivotB = aToB * pivotA;
        const btVector3 axisB = aToB.getBasis() * toBt(axisA);
        j.hinge = std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB,
                                                      toBt(axisA), axisB);
    } else {
        // The frame against the world as Bullet's one-body hinge sets it, on this scene's body.
        const btVector3 pivotB = poseA(pivotA);
        const btVector3 axisB = poseA.getBasis() * toBt(axisA);
        j.hinge = std::make_unique<btHingeConstraint>(*a->body, fixedBody, pivotA, pivotB,
                                                      toBt(axisA), axisB);
    }
    world.addConstraint(j.hinge.get(), true);
    j.a = a;
    j.b = b;
    j.revision = h.revision();
    for (BodyRec* r : {a, b})
        if (r) {
            r->hinged = true;
            if (r->outside) applyBodyProperties(*r);  // a hinge needs its bodies in the world
            r->body->forceActivationState(DISABLE_DEACTIVATION);
        }
}

void BulletPhysics::Scene::driveJoints() {
    const float dt = Time::kFixedDeltaTime;
    for (auto& jp : joints) {
        JointRec& j = *jp;
        if (!j.hinge) continue;
        HingeJoint& h = *j.joint;
        if (h.useLimits())
            j.hinge->setLimit(h.limits().min * math::kDeg2Rad, h.limits().max * math::kDeg2Rad);
        else
            j.hinge->setLimit(1.0f, -1.0f);  // lower above upper: free
        bool on = h.useMotor();
        const JointMotor& m = h.motor();
        if (on && m.freeSpin) {
            // Free spin only drives: past the target speed the motor lets go.
            const float v = hingeSpeed(j);
            if ((m.targetVelocity >= 0 && v >= m.targetVelocity) ||
                (m.targetVelocity < 0 && v <= m.targetVelocity))
                on = false;
        }
        j.hinge->enableAngularMotor(on, m.targetVelocity * math::kDeg2Rad * j.angleSign,
                                    std::max(m.force, 0.0f) * dt);
    }
}

void BulletPhysics::Scene::measureJoints() {
    for (auto& jp : joints) {
        JointRec& j = *jp;
        if (!j.hinge) continue;
        j.joint->setMeasured(j.hinge->getHingeAngle() * math::kRad2Deg * j.angleSign,
                             hingeSpeed(j));
    }
}

}  // namespace zg
