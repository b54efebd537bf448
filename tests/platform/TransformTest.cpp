// World poses are cached between queries: every change above a transform must show in its next
// query, and move its world revision, whichever way the change is made.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "platform/World.h"

using namespace zg;

namespace {

bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// The world rotation composed afresh from the local ones, with nothing cached.
glm::quat walkedRotation(const Transform& t) {
    return t.parent() ? walkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

}  // namespace

TEST(Transform, AChangeAboveACachedPoseShowsInTheNextQuery) {
    struct Case {
        const char* what;
        std::function<void(Transform& top, Transform& mid, World& w)> change;
        glm::vec3 leafAfter;  // leaf sits at local (1, 0, 0) under mid, mid at (0, 2, 0)
    };
    const Case cases[] = {
        {"top moved",
         [](Transform& t, Transform&, World&) {
             t.setLocalPosition({5, 0, 0});
         },
         {6, 2, 0}},
        {"top placed in world",
         [](Transform& t, Transform&, World&) {
             t.setPosition({0, 0, 3});
         },
         {1, 2, 3}},
        {"top turned",
         [](Transform& t, Transform&, World&) {
             t.setLocalEulerAngles({0, 90, 0});
         },
         {0, 2, -1}},
        {"top rotated",
         [](Transform& t, Transform&, World&) {
             t.rotate({0, 0, 90});
         },
         {-2, 1, 0}},
        {"top world rotation",
         [](Transform& t, Transform&, World&) { t.setRotation(glm::quat(glm::vec3(0, 0, 0))); },
         {1, 2, 0}},
        {"top scaled",
         [](Transform& t, Transform&, World&) {
             t.setLocalScale({2, 2, 2});
         },
         {2, 4, 0}},
        {"mid moved",
         [](Transform&, Transform& m, World&) {
             m.translate({0, 1, 0});
         },
         {1, 3, 0}},
        {"mid reparented keeping its local pose",
         [](Transform&, Transform& m, World& w) {
             GameObject& other = w.createObject("other");
             other.transform().setLocalPosition({0, 0, 10});
             m.setParent(&other.transform(), false);
         },
         {1, 2, 10}},
        {"mid detached",
         [](Transform& t, Transform& m, World&) {
             t.setLocalPosition({0, 0, 0});
             m.detachFromParent();
         },
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& top = w.createObject("top");
        GameObject& mid = w.createObject("mid", &top);
        GameObject& leaf = w.createObject("leaf", &mid);
        if (std::string(c.what) == "mid detached") top.transform().setLocalPosition({7, 7, 7});
        mid.transform().setLocalPosition({0, 2, 0});
        leaf.transform().setLocalPosition({1, 0, 0});
        const glm::vec3 before = leaf.transform().position();  // caches every pose on the way up
        (void)leaf.transform().rotation();
        leaf.transform().localToWorld();
        const unsigned seen = leaf.transform().worldRevision();
        (void)leaf.transform().lossyScale();
        EXPECT_EQ(leaf.transform().worldRevision(), seen) << "reads keep the revision";
        c.change(top.transform(), mid.transform(), w);
        EXPECT_TRUE(near(leaf.transform().position(), c.leafAfter))
            << leaf.transform().position().x << ", " << leaf.transform().position().y << ", "
            << leaf.transform().position().z;
        const glm::quat q = leaf.transform().rotation(), want = walkedRotation(leaf.transform());
        EXPECT_NEAR(std::abs(glm::dot(q, want)), 1.0f, 1e-5f);
        // The physics keeps what it read while the revision stays.
        if (!near(c.leafAfter, before)) {
            EXPECT_NE(leaf.transform().worldRevision(), seen);
        }
    }
}
