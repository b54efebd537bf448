#pragma once
// Small scene helpers for the physics tests: a world with the Bullet system, a contact recorder
// and builders for floors, balls and trigger boxes.
#include <functional>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"

namespace zg::test {

constexpr double kFrame = 1.0 / 60.0;

// Counts every contact handler call on its object; `log` keeps "kind:other" lines in order.
struct ContactRecorder : Component {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    Collision lastEnter;
    std::vector<std::string> log;
    std::vector<std::string>* sharedLog = nullptr;  // also gets every line, when set
    std::function<void()> onTriggerEnter;
    void OnTriggerEnter(Collider& o) override {
        ++triggerEnter;
        note("TriggerEnter:" + o.gameObject().name());
        if (onTriggerEnter) onTriggerEnter();
    }
    void note(const std::string& line) {
        log.push_back(line);
        if (sharedLog) sharedLog->push_back(line);
    }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider& o) override {
        ++triggerExit;
        note("TriggerExit:" + o.gameObject().name());
    }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        lastEnter = c;
        note("CollisionEnter:" + c.gameObject->name());
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    void OnCollisionExit(const Collision& c) override {
        ++collisionExit;
        note("CollisionExit:" + c.gameObject->name());
    }
};

class PhysicsScene {
public:
    PhysicsScene() : physics(world.addSystem<BulletPhysics>()) {}

    // A static box, top face at y = 0 unless placed elsewhere.
    GameObject& floor(const glm::vec3& pos = {0, -0.5f, 0}, const glm::vec3& size = {20, 1, 20}) {
        auto& o = world.createObject("floor");
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    GameObject& ball(const glm::vec3& pos, float radius = 0.25f, float mass = 1.0f,
                     const std::string& name = "ball") {
        auto& o = world.createObject(name);
        o.transform().setPosition(pos);
        o.addComponent<SphereCollider>().setRadius(radius);
        o.addComponent<Rigidbody>().setMass(mass);
        return o;
    }
    GameObject& triggerBox(const glm::vec3& pos, const glm::vec3& size,
                           const std::string& name = "trigger") {
        auto& o = world.createObject(name);
        o.transform().setPosition(pos);
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return o;
    }

    // Runs frames until `n` more fixed steps have happened.
    void fixedSteps(int n) {
        const double until = world.time().fixedTime() + n * Time::kFixedDeltaTime - 1e-6;
        while (world.time().fixedTime() < until) world.step(kFrame);
    }
    void seconds(double s) {
        for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) world.step(kFrame);
    }

    World world;
    BulletPhysics& physics;
};

}  // namespace zg::test
