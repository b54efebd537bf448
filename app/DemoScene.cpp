/*
 * Builds a small scene of a floor, a trigger gate and a falling ball, and registers it as scene 0.
 * A reporter component on the ball turns its physics callbacks into log lines and runs a coroutine
 * that logs the height.
 */
#include "app/DemoScene.h"

#include <memory>

#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

namespace zg::app {
namespace {

constexpr float kDropHeight = 5.0f;
constexpr float kBallRadius = 0.3f;
constexpr float kBounciness = 0.8f;
constexpr float kGateHeight = 2.5f;

// Logs what happens to the ball, and its height once a second.
class DemoReporter : public Component {
public:
    void Start() override { StartCoroutine(report()); }
    void OnTriggerEnter(Collider& other) override {
        Log::info(cat(t(), "ball enters ", other.gameObject().name()));
    }
    void OnTriggerExit(Collider& other) override {
        Log::info(cat(t(), "ball leaves ", other.gameObject().name()));
    }
    void OnCollisionEnter(const Collision& c) override {
        // The collision may come without an object, which is logged as "?".
        Log::info(cat(t(), "ball hits ", c.gameObject ? c.gameObject->name() : "?", " at ",
                      c.relativeSpeed, " m/s"));
    }

private:
    std::string t() const { return cat("[", world().time().time(), " s] "); }
    // Loops without end and waits before it logs, so the first height appears after one second,
    // not at the start.
    Co report() {
        for (;;) {
            co_await WaitForSeconds(1.0);
            Log::info(cat(t(), "ball height ", transform().position().y));
        }
    }
};

void buildDemo(World& w) {
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = kBounciness;

    auto& floor = w.createObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the level the other
    // heights are measured from.
    floor.transform().setPosition({0, -0.5f, 0});
    auto& floorBox = floor.addComponent<BoxCollider>();
    floorBox.setSize({10, 1, 10});
    floorBox.setMaterial(bouncy);

    auto& gate = w.createObject("Gate");
    gate.transform().setPosition({0, kGateHeight, 0});
    auto& gateBox = gate.addComponent<BoxCollider>();
    // Half a unit high around 2.5, so the gate spans 2.25 to 2.75. As a trigger it reports the
    // ball without stopping it.
    gateBox.setSize({2, 0.5f, 2});
    gateBox.setIsTrigger(true);

    auto& ball = w.createObject("Ball");
    ball.setTag("Ball");
    ball.transform().setPosition({0, kDropHeight, 0});
    auto& sphere = ball.addComponent<SphereCollider>();
    sphere.setRadius(kBallRadius);
    sphere.setMaterial(bouncy);
    auto& body = ball.addComponent<Rigidbody>();
    body.setMass(1.0f);
    body.setContinuous(true);
    ball.addComponent<DemoReporter>();
    // The heights in this text are written out, so they must be changed together with kDropHeight
    // and kGateHeight.
    Log::info("demo: a ball drops from 5 m onto the floor through a trigger gate at 2.5 m");
}

}  // namespace

void registerDemoScene(SceneManager& scenes) { scenes.registerScene(0, "demo", buildDemo); }

}  // namespace zg::app
