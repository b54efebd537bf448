// One physics fixed step of a court-sized scene: 20 bodies and 10 triggers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"

using namespace zg;

namespace {

// Receives the stay callbacks, so the contacts and overlaps of a step are dispatched to a real
// override and that cost is part of the timing.
struct Counter : Component {
    int n = 0;
    void OnTriggerStay(Collider&) override { ++n; }
    void OnCollisionStay(const Collision&) override { ++n; }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    Log::setMinLevel(LogLevel::Warning);
    World world;
    // The reference is kept so the timed loop can call fixedStep directly, without the rest of
    // world.step.
    auto& physics = world.addSystem<BulletPhysics>();
    auto& floor = world.createObject("floor");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({20, 1, 10});
    for (int i = 0; i < 20; ++i) {
        auto& o = world.createObject("body" + std::to_string(i));
        // Two layers of ten, 1.7 apart in x. Body 13 lands at x = -8 + 3 * 1.7 = -2.9, y = 2.5, z
        // = 0.
        o.transform().setPosition(
            {-8.0f + (i % 10) * 1.7f, 0.5f + (i / 10) * 2.0f, (i % 3) - 1.0f});
        if (i % 2)
            o.addComponent<SphereCollider>().setRadius(0.3f);
        else
            o.addComponent<BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
        auto& rb = o.addComponent<Rigidbody>();
        // Bodies 0, 5, 10 and 15 are kinematic; the other sixteen are dynamic.
        if (i % 5 == 0) rb.setIsKinematic(true);
        if (i == 1) {
            rb.setContinuous(true);
            o.addComponent<ConstantForce>().setForce({0, 2, 0});
        }
        o.addComponent<Counter>();
    }
    for (int i = 0; i < 10; ++i) {
        auto& t = world.createObject("trigger" + std::to_string(i));
        // Centres run from x = -9 to 9 in steps of 2 and each box is 1.5 wide, so neighbours leave
        // a gap of 0.5.
        t.transform().setPosition({-9.0f + i * 2.0f, 0.5f, 0});
        auto& box = t.addComponent<BoxCollider>();
        box.setSize({1.5f, 1.0f, 3.0f});
        box.setIsTrigger(true);
        t.addComponent<Counter>();
    }
    // Keep the scene moving so bodies do not fall asleep.
    auto& ball = *world.find("body1")->getComponent<Rigidbody>();
    // One simulated second runs untimed, so the initial drop is not measured.
    for (int i = 0; i < 50; ++i) world.step(1.0 / 50);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 25 == 0)
            ball.addForce({std::sin(frame * 0.1f), 6, 0}, ForceMode::VelocityChange);
        physics.fixedStep(world, Time::kFixedDeltaTime);
    }
    state.counters["bodies"] = double(physics.bodyCount());
    state.counters["colliders"] = double(physics.colliderCount());
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
