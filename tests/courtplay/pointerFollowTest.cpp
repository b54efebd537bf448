// Followers and helpers: the court marker, the rope line, the hidden mesh.
#include <gtest/gtest.h>

#include "courtplay/LineRenderRope.h"
#include "courtplay/pointerFollow.h"
#include "courtplay/removemesh.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/World.h"

using namespace zg;

// The first frame runs with no player assigned, and the marker must neither move nor fail. The
// player then stands at height 3, so a marker that copied the whole position would show 3 instead
// of its own 0.1.
TEST(pointerFollow, TakesThePlayersXAndZAndKeepsItsHeightOrStaysWithoutOne) {
    World w;
    GameObject& marker = w.createObject("marker");
    marker.transform().setPosition({1, 0.1f, 2});
    auto& f = marker.addComponent<pointerFollow>();
    w.step(1 / 60.0);
    EXPECT_EQ(marker.transform().position(), glm::vec3(1, 0.1f, 2));
    GameObject& player = w.createObject("player");
    player.transform().setPosition({5, 3, -4});
    f.player = player;
    w.step(1 / 60.0);
    EXPECT_EQ(marker.transform().position(), glm::vec3(5, 0.1f, -4));
}

// The knots hang under a post, so their local and world positions differ: the last is (2, 0, 0)
// locally and (2, 2, 0) in the world.
TEST(LineRenderRope, HasAPointPerObjectAtItsWorldPosition) {
    World w;
    GameObject& rope = w.createObject("rope");
    auto& line = rope.addComponent<LineRenderer>();
    auto& r = rope.addComponent<LineRenderRope>();
    r.lineRenderer = line;
    GameObject& parent = w.createObject("post");
    parent.transform().setPosition({0, 2, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject& p = w.createObject("knot", &parent);
        p.transform().setLocalPosition({float(i), 0, 0});
        r.points.emplace_back(p);
    }
    w.step(1 / 60.0);
    // An ASSERT, because the reads below index points that exist only if the count is right.
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.getPosition(2), glm::vec3(2, 2, 0));
    // Only the parent moves, so the line follows only if the world positions are read again each
    // frame.
    parent.transform().setPosition({0, 5, 0});
    w.step(1 / 60.0);
    EXPECT_EQ(line.getPosition(1), glm::vec3(1, 5, 0));
}

// The object has to stay active, since switching it off would hide the mesh too but also stop
// whatever else sits on it.
TEST(removemesh, HidesTheMeshAndKeepsTheObject) {
    World w;
    GameObject& o = w.createObject("anchor");
    auto& mesh = o.addComponent<MeshRenderer>();
    o.addComponent<removemesh>();
    // The component acts once the world runs a frame, so the mesh is checked only after one.
    w.step(1 / 60.0);
    EXPECT_FALSE(mesh.isDrawn());
    EXPECT_TRUE(o.activeSelf());
}
