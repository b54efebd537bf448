/*
 * Checks how cameras are chosen and ordered, how points convert between world and screen, and how
 * fog grows with distance. The selection tests build small worlds and compare the single-camera
 * lookups with the full list, which runs from lowest to highest depth and leaves out disabled or
 * destroyed cameras. The fog test works on static settings, so it resets them at both ends.
 */
#include <gtest/gtest.h>

#include <vector>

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
    // Being disabled outweighs the tag: the lookup falls back to the other camera, and the list
    // drops this one too.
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
    // The last two share the default depth, so the age of their objects decides, not the order in
    // which the components were added. Depth -1 puts the front camera first although its object is
    // the newest.
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &a, &b}));
    world.destroy(older);
    // A destroyed object's camera must leave the list at once, before the step that follows, and
    // must stay out after it.
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &b}));
    world.step(1.0 / 60.0);
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&front, &b}));
    world.destroy(front.gameObject());
    world.step(1.0 / 60.0);
    EXPECT_EQ(Camera::main(world), &b);
}

// top() and main() walk the cameras without sorting: their answers must be the sorted list's.
TEST(CameraTest, TopAndMainAnswerAsTheSortedListDoesWithTiesAndTags) {
    struct Case {
        const char* what;
        std::vector<float> depths;
        std::vector<int> tagged;  // indices tagged "MainCamera"
        int off;                  // index switched off, or -1
    };
    // In "tagged ones tie" the sorted order is cameras 0, 1, 2, 3: the top is 3 (depth 9), while
    // main is 2, the later of the two tagged at depth 4. In the last case camera 1 is off, so both
    // answers are camera 2. Each case leaves at least one camera enabled, which the calls to
    // back() below need.
    const Case cases[] = {
        {"one", {0}, {}, -1},
        {"tie at the top: the later one", {1, 3, 3, 2}, {}, -1},
        {"the deepest comes first", {5, 1, 1}, {}, -1},
        {"tagged ones tie", {0, 4, 4, 9}, {1, 2}, -1},
        {"a tagged one shallower than an untagged", {7, 1}, {1}, -1},
        {"the deepest switched off", {1, 3, 2}, {0, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        std::vector<Camera*> cams;
        for (size_t i = 0; i < c.depths.size(); ++i) {
            Camera& cam = world.createObject("cam").addComponent<Camera>();
            cam.depth = c.depths[i];
            cams.push_back(&cam);
        }
        // Tags and the switched-off index refer to creation order, so they are applied once all
        // the cameras exist.
        for (int i : c.tagged) cams[i]->gameObject().setTag("MainCamera");
        if (c.off >= 0) cams[c.off]->setEnabled(false);
        const std::vector<Camera*> sorted = Camera::allCameras(world);
        EXPECT_EQ(Camera::top(world), sorted.back());
        // The loop overwrites its result, so it ends on the last tagged camera in sorted order:
        // the deepest, and the later one on a tie.
        Camera* tagged = nullptr;
        for (Camera* cam : sorted)
            if (cam->gameObject().compareTag("MainCamera")) tagged = cam;
        EXPECT_EQ(Camera::main(world), tagged ? tagged : sorted.back());
    }
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    World world;
    Camera& cam = world.createObject("Main Camera").addComponent<Camera>();
    cam.transform().setPosition({0, 2, -10});
    // The camera sits at z = -10 looking along +z, so a point straight ahead at z = 0 lands
    // mid-screen, (640, 360), and its third component is the distance ahead, 10.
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
        // The inverse needs the z that worldToScreenPoint returned, since x and y alone fix only a
        // ray.
        const glm::vec3 back = cam.screenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << ortho;
        const Ray r = cam.screenPointToRay({s.x, s.y});
        // The dot product gives how far along the ray the point nearest to p lies, provided the
        // direction has unit length. If that nearest point equals p, the ray passes through p.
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
    // (20 - 10) / (30 - 10) = 0.5. Distances 5 and 40 lie outside the range and clamp to 0 and 1.
    EXPECT_FLOAT_EQ(RenderSettings::fogFactor(20), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::fogFactor(40), 1.0f);
    RenderSettings::fogMode = RenderSettings::FogMode::Exponential;
    RenderSettings::fogDensity = 0.1f;
    // Density 0.1 times distance 10 gives the exponent 1, so the factor is about 0.632.
    EXPECT_NEAR(RenderSettings::fogFactor(10), 1.0f - std::exp(-1.0f), 1e-5f);
    RenderSettings::reset();
}
