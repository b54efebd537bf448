// The shadow disc under a figure: it lies on the lowest floor the figure stood at, flat in the
// world however the figure turns, and follows every move, including the first move after the
// figure stood still for a while (when the disc keeps its last pose rather than working it out
// again) and a move of the disc itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "courtplay/GroundShadow.h"
#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 1 / 60.0;

bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

}  // namespace

TEST(GroundShadow, FollowsTheFigureAfterItStoodStillAndPutsBackAMovedDisc) {
    struct Case {
        const char* what;
        std::function<void(Transform& figure, Transform& disc)> change;
        glm::vec3 discAt;  // the figure stands at (2, 1, 3): its floor is y = 1
    };
    const Case cases[] = {
        {"nothing moves", [](Transform&, Transform&) {}, {2, 1 + GroundShadow::kLift, 3}},
        {"the figure walks",
         [](Transform& f, Transform&) {
             f.setPosition({5, 1, -1});
         },
         {5, 1 + GroundShadow::kLift, -1}},
        {"the figure jumps: the disc stays on the floor",
         [](Transform& f, Transform&) {
             f.setPosition({2, 4, 3});
         },
         {2, 1 + GroundShadow::kLift, 3}},
        {"the figure turns",
         [](Transform& f, Transform&) {
             f.setEulerAngles({0, 90, 30});
         },
         {2, 1 + GroundShadow::kLift, 3}},
        {"the disc is moved by someone else",
         [](Transform&, Transform& d) {
             d.setLocalPosition({9, 9, 9});
         },
         {2, 1 + GroundShadow::kLift, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& figure = w.createObject("figure");
        figure.transform().setPosition({2, 1, 3});
        GameObject& disc = w.createObject("shadow", &figure);
        disc.addComponent<GroundShadow>();
        for (int i = 0; i < 3; ++i) w.step(kFrame);  // stood still: the pose is kept
        c.change(figure.transform(), disc.transform());
        w.step(kFrame);
        EXPECT_TRUE(near(disc.transform().position(), c.discAt))
            << disc.transform().position().x << ", " << disc.transform().position().y << ", "
            << disc.transform().position().z;
        const glm::quat flat = disc.transform().rotation();
        EXPECT_NEAR(std::abs(flat.w), 1.0f, 1e-5f);  // no turn in the world
    }
}
