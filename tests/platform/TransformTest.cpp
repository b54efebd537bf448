// World poses are cached between queries: every change above a transform must show in its next
// query, and move its world revision, whichever way the change is made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/World.h"

using namespace zg;

namespace {

// Each component may differ by less than 1e-4, since a turn by 90 degrees leaves small rounding
// errors in the positions.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// The world rotation composed afresh from the local ones, with nothing cached.
glm::quat walkedRotation(const Transform& t) {
    // The parent goes on the left, so three levels give (top * mid) * leaf. Both order and
    // grouping matter, because one test compares the result byte for byte.
    return t.parent() ? walkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// The world matrix composed afresh from the local values, the way the transform composes it.
glm::mat4 walkedMatrix(const Transform& t) {
    // Read from the right: a point is scaled, then turned, then moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    // With mid at (0, 2, 0) and top scaled by 2, the leaf's (1, 0, 0) becomes (1, 2, 0) under mid
    // and (2, 4, 0) in the world.
    return t.parent() ? walkedMatrix(*t.parent()) * local : local;
}

// Stricter than ==, with no tolerance: even 0.0 and -0.0 count as different.
bool sameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The local matrix and the inverse are kept between queries as the world matrix is: whatever
// changes a transform's own values, or one above it, must show in both at the next query, bit
// for bit as a fresh composition gives them.
TEST(Transform, KeptLocalMatricesAndInversesFollowEveryChange) {
    // Changes are made to the leaf or to mid, its parent at the start; top is never touched.
    const std::pair<const char*, std::function<void(Transform & mid, Transform & leaf, World & w)>>
        cases[] = {
            {"local position",
             [](Transform&, Transform& l, World&) {
                 l.setLocalPosition({1, 2, 3});
             }},
            {"local rotation",
             [](Transform&, Transform& l, World&) {
                 l.setLocalRotation(glm::quat(glm::vec3(0.3f, 0, 0)));
             }},
            {"local scale",
             [](Transform&, Transform& l, World&) {
                 l.setLocalScale({2, 1, 1});
             }},
            {"local euler angles",
             [](Transform&, Transform& l, World&) {
                 // Euler setters take degrees, while the glm::quat constructor used in other rows
                 // takes radians.
                 l.setLocalEulerAngles({0, 45, 0});
             }},
            {"world position",
             [](Transform&, Transform& l, World&) {
                 l.setPosition({4, 0, -1});
             }},
            {"world rotation", [](Transform&, Transform& l,
                                  World&) { l.setRotation(glm::quat(glm::vec3(0, 0, 1))); }},
            {"world euler angles",
             [](Transform&, Transform& l, World&) {
                 l.setEulerAngles({10, 0, 0});
             }},
            {"translated",
             [](Transform&, Transform& l, World&) {
                 l.translate({0, 0, 1});
             }},
            {"rotated in its own axes",
             [](Transform&, Transform& l, World&) {
                 l.rotate({0, 30, 0});
             }},
            {"rotated in world axes",
             [](Transform&, Transform& l, World&) {
                 l.rotate({30, 0, 0}, Space::World);
             }},
            {"looking at a point",
             [](Transform&, Transform& l, World&) {
                 l.lookAt({5, 5, 5});
             }},
            {"reparented keeping its world pose",
             [](Transform&, Transform& l, World& w) {
                 GameObject& other = w.createObject("other");
                 // The uneven scale matters: a turned leaf under it cannot get its old matrix back
                 // from a position, rotation and scale, so the matrix changes although the world
                 // pose is kept.
                 other.transform().setLocalScale({1, 3, 1});
                 l.setParent(&other.transform(), true);
             }},
            {"parent moved",
             [](Transform& m, Transform&, World&) {
                 m.setLocalPosition({0, 5, 0});
             }},
            {"parent scaled",
             [](Transform& m, Transform&, World&) {
                 m.setLocalScale({0.5f, 1, 1});
             }},
        };
    // Each change runs twice, in a new world each time: once after every transform was asked for
    // its inverse, once after it was asked for its rotation alone. In the second pass matrices
    // that are already stale must not keep the change from reaching the rotations that are still
    // fresh.
    for (const bool rotationsOnly : {false, true})
        for (const auto& [what, change] : cases) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(rotationsOnly ? "world rotations read before"
                                       : "every cache filled before");
            World w;
            GameObject& top = w.createObject("top");
            GameObject& mid = w.createObject("mid", &top);
            GameObject& leaf = w.createObject("leaf", &mid);
            // Top and mid turn about different axes, so multiplying their rotations in the wrong
            // order would give another result.
            top.transform().setLocalEulerAngles({0, 20, 0});
            mid.transform().setLocalPosition({0, 2, 0});
            mid.transform().setLocalEulerAngles({15, 0, 0});
            leaf.transform().setLocalPosition({1, 0, 0});
            // Composed from local values alone, so it asks for no world pose before the loop below
            // picks what to read.
            const glm::mat4 before = walkedMatrix(leaf.transform());
            for (const Transform* t : {&top.transform(), &mid.transform(), &leaf.transform()})
                if (rotationsOnly)
                    (void)t->rotation();  // kept apart from the matrices, which stay stale
                else
                    (void)t->worldToLocal();  // fills every cache on the way up
            change(mid.transform(), leaf.transform(), w);
            // The rotation is asked for before any matrix, so it must notice the change by itself.
            // Comparing bytes also rejects the negated quaternion, which stands for the same turn.
            const glm::quat turn = leaf.transform().rotation(),
                            wantTurn = walkedRotation(leaf.transform());
            EXPECT_EQ(std::memcmp(&turn, &wantTurn, sizeof turn), 0);
            const glm::mat4 want = walkedMatrix(leaf.transform());
            // If the leaf kept its old matrix, a stale cache would pass the checks below. A
            // failure here ends the whole test, not just this case.
            ASSERT_FALSE(sameBits(want, before)) << "the change must move the leaf";
            EXPECT_TRUE(sameBits(leaf.transform().localToWorld(), want));
            EXPECT_TRUE(sameBits(leaf.transform().worldToLocal(), glm::inverse(want)));
            // The point gets w = 1 in the expected value, so the translation counts as well as
            // turn and scale.
            const glm::vec3 p{0.25f, -3, 7};
            EXPECT_EQ(leaf.transform().inverseTransformPoint(p),
                      glm::vec3(glm::inverse(want) * glm::vec4(p, 1.0f)));
            // Asked for afresh, since after the reparenting case this is the new object and no
            // longer mid.
            const Transform& parent = *leaf.transform().parent();
            EXPECT_TRUE(sameBits(parent.worldToLocal(), glm::inverse(walkedMatrix(parent))));
        }
}

// The changes reach only top, mid and the world, so the leaf must learn of each from above. Unless
// a case says otherwise, it starts at (1, 2, 0).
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
             // A quarter turn about y takes +x to -z, so (1, 2, 0) becomes (0, 2, -1).
             t.setLocalEulerAngles({0, 90, 0});
         },
         {0, 2, -1}},
        {"top rotated",
         [](Transform& t, Transform&, World&) {
             // A quarter turn about z takes (x, y) to (-y, x), so (1, 2, 0) becomes (-2, 1, 0).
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
             // Mid keeps (0, 2, 0) as its local position, now counted from z = 10, which carries
             // the leaf to (1, 2, 10).
             m.setParent(&other.transform(), false);
         },
         {1, 2, 10}},
        {"mid detached",
         [](Transform& t, Transform& m, World&) {
             // With top back at the origin before the detach, mid's local and world poses
             // coincide, so the leaf ends at (1, 2, 0) whichever of them is kept.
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
        // Starts the leaf at (8, 9, 7). Without this it would already be at the expected (1, 2,
        // 0), and a stale pose would pass.
        if (std::string(c.what) == "mid detached") top.transform().setLocalPosition({7, 7, 7});
        mid.transform().setLocalPosition({0, 2, 0});
        leaf.transform().setLocalPosition({1, 0, 0});
        const glm::vec3 before = leaf.transform().position();  // caches every pose on the way up
        (void)leaf.transform().rotation();
        leaf.transform().localToWorld();
        // Taken after the first reads and before the change, as both later revision checks compare
        // with it.
        const unsigned seen = leaf.transform().worldRevision();
        (void)leaf.transform().lossyScale();
        EXPECT_EQ(leaf.transform().worldRevision(), seen) << "reads keep the revision";
        c.change(top.transform(), mid.transform(), w);
        EXPECT_TRUE(near(leaf.transform().position(), c.leafAfter))
            << leaf.transform().position().x << ", " << leaf.transform().position().y << ", "
            << leaf.transform().position().z;
        const glm::quat q = leaf.transform().rotation(), want = walkedRotation(leaf.transform());
        // The absolute value is needed because q and -q are the same rotation. The dot product is
        // the cosine of half the angle between them, so 1e-5 allows about half a degree.
        EXPECT_NEAR(std::abs(glm::dot(q, want)), 1.0f, 1e-5f);
        // The physics keeps what it read while the revision stays.
        if (!near(c.leafAfter, before)) {
            // Skipped only for the case that sets top's world rotation to the identity it already
            // has, which leaves the leaf at (1, 2, 0).
            EXPECT_NE(leaf.transform().worldRevision(), seen);
        }
    }
}
