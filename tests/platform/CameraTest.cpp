#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/RenderSettings.h"
#include "platform/World.h"

using namespace zg;

TEST(CameraTest, MainPrefersTheTaggedCameraThenTheDeepest) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = world.createObject("A").addComponent<Camera>();
    Camera& b = world.createObject("B").addComponent<Camera>();
    b.depth = 2;
    EXPECT_EQ(Camera::main(), &b);
    a.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::main(), &b);
    EXPECT_EQ(Camera::allCameras(world), std::vector<Camera*>{&b});
}

TEST(CameraTest, AllCamerasKeepTheObjectsOrderWithinADepthAndDropDestroyedOnes) {
    World world;
    GameObject& older = world.createObject("older");
    Camera& b = world.createObject("newer").addComponent<Camera>();
    Camera& a = older.addComponent<Camera>();  // added later, to the older object
    Camera& front = world.createObject("front").addComponent<Camera>();
    front.depth = -1;
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &a, &b}));
    world.destroy(older);
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &b}));
    world.step(1.0 / 60.0);
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &b}));
    world.destroy(front.gameObject());
    world.step(1.0 / 60.0);
    EXPECT_EQ(Camera::main(world), &b);
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    World world;
    Camera& cam = world.createObject("Main Camera").addComponent<Camera>();
    cam.transform().setPosition({0, 2, -10});
    const glm::vec3 centre = cam.worldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    const glm::vec3 right = cam.worldToScreenPoint({1, 3, 0});
    EXPECT_GT(right.x, 640);  // +x is right, +y is up on screen
    EXPECT_GT(right.y, 360);
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const glm::vec3 p{1.5f, -0.5f, 4.0f};
        const glm::vec3 s = cam.worldToScreenPoint(p);
        const glm::vec3 back = cam.screenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << ortho;
        const Ray r = cam.screenPointToRay({s.x, s.y});
        const glm::vec3 onRay = r.point(glm::dot(p - r.origin, r.direction));
        EXPECT_NEAR(glm::distance(onRay, p), 0.0f, 1e-3f) << ortho;
    }
}

TEST(RenderSettingsTest, FogFactorFollowsTheMode) {
    RenderSettings::reset();
    EXPECT_EQ(RenderSettings::fogFactor(100), 0.0f);
    RenderSettings::fog = true;
    RenderSettings::fogMode = RenderSettings::FogMode::Linear;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 30;
    EXPECT_FLOAT_EQ(RenderSettings::fogFactor(5), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogFactor(20), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::fogFactor(40), 1.0f);
    RenderSettings::fogMode = RenderSettings::FogMode::Exponential;
    RenderSettings::fogDensity = 0.1f;
    EXPECT_NEAR(RenderSettings::fogFactor(10), 1.0f - std::exp(-1.0f), 1e-5f);
    RenderSettings::reset();
}
