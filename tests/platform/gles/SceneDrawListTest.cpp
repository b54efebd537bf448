/*
 * Builds small worlds of objects with renderers, colliders and particles, and checks what
 * SceneDrawList::collect makes of them. A list reflects the world at the moment of the call, so
 * the tests change a component and collect again. Items are split into opaque and translucent
 * ones, and position and size are read back from each item's model matrix.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "platform/gles/SceneDrawList.h"

using namespace zg;

namespace {
// The fourth column of the model matrix is its translation.
glm::vec3 origin(const DrawItem& d) { return glm::vec3(d.model[3]); }
// The lengths of the first three columns are the scale along the mesh's own axes, whatever the
// rotation. A mirrored axis would not show, since a length has no sign.
glm::vec3 extent(const DrawItem& d) {
    return {glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
            glm::length(glm::vec3(d.model[2]))};
}
}  // namespace

TEST(SceneDrawListTest, MeshesFollowTheirObjectAndHideItsColliders) {
    World w;
    GameObject& parent = w.createObject("Parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setLocalScale(glm::vec3(2));
    GameObject& o = w.createObject("Mesh", &parent);
    o.addComponent<BoxCollider>();
    MeshRenderer& m = o.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3(1, 2, 3));
    m.center = {0, 1, 0};

    SceneDrawList list = SceneDrawList::collect(w);
    ASSERT_EQ(list.opaque.size(), 1u);  // the collider is not drawn beside the mesh
    // The mesh's centre offset is scaled by the parent before its position is added: y = 2 + 2 * 1
    // = 4. The box size doubles likewise, from (1, 2, 3) to (2, 4, 6).
    EXPECT_EQ(origin(list.opaque[0]), glm::vec3(1, 4, 3));
    EXPECT_EQ(extent(list.opaque[0]), glm::vec3(2, 4, 6));

    // An alpha below one moves the item from the opaque list to the translucent one.
    m.color.a = 0.5f;
    EXPECT_EQ(SceneDrawList::collect(w).translucent.size(), 1u);
    m.visible = false;
    EXPECT_TRUE(SceneDrawList::collect(w).opaque.empty());
    m.visible = true;
    parent.setActive(false);
    EXPECT_TRUE(SceneDrawList::collect(w).opaque.empty());
}

TEST(SceneDrawListTest, CollidersStandInWithTheirShapes) {
    World w;
    GameObject& ball = w.createObject("Ball");
    ball.setTag("Ball");
    ball.transform().setPosition({0, 5, 0});
    ball.transform().setLocalScale({1, 3, 1});
    ball.addComponent<SphereCollider>().setRadius(0.5f);  // follows the largest scale axis

    GameObject& gate = w.createObject("Gate");
    gate.addComponent<BoxCollider>().setIsTrigger(true);
    GameObject& off = w.createObject("Off");
    // A disabled collider adds nothing, so the counts below leave this box out.
    off.addComponent<BoxCollider>().setEnabled(false);

    GameObject& post = w.createObject("Post");
    auto& capsule = post.addComponent<CapsuleCollider>();
    capsule.setRadius(0.5f);
    capsule.setHeight(3.0f);
    capsule.setDirection(0);  // along x

    SceneDrawList list = SceneDrawList::collect(w);
    // The trigger is the single translucent item, told from solid colliders by its alpha.
    ASSERT_EQ(list.translucent.size(), 1u);
    EXPECT_FLOAT_EQ(list.translucent[0].color.a, SceneDrawList::kTriggerAlpha);
    ASSERT_EQ(list.opaque.size(), 4u);  // the sphere, the capsule's body and two caps
    // The indexes from here on rely on items coming in the order their objects were created: the
    // ball first, then the three parts of the post.
    EXPECT_EQ(list.opaque[0].mesh, PrimitiveMesh::Sphere);
    EXPECT_EQ(list.opaque[0].color, SceneDrawList::colourForTag("Ball", "Ball"));
    // Radius 0.5 is a diameter of 1, times the largest scale axis, 3.
    EXPECT_NEAR(extent(list.opaque[0]).x, 3.0f, 1e-5f);
    EXPECT_EQ(list.opaque[1].mesh, PrimitiveMesh::Cylinder);
    // The capsule lies along x: its body is 2 m long there, its caps at x = +-1.
    const glm::vec3 axis = glm::vec3(list.opaque[1].model * glm::vec4(0, 1, 0, 0));
    // Height 3 includes both caps, so taking off a radius of 0.5 at each end leaves 2. The
    // absolute value accepts a body pointing either way along x.
    EXPECT_NEAR(std::abs(axis.x), 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(origin(list.opaque[2]).x), 1.0f, 1e-5f);
    EXPECT_NEAR(origin(list.opaque[2]).x, -origin(list.opaque[3]).x, 1e-5f);
}

TEST(SceneDrawListTest, ParticlesDrawAsFadingBallsAndLinesAsTubesPerSegment) {
    World w;
    GameObject& fx = w.createObject("Fire");
    fx.transform().setPosition({0, 2, 0});
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.startColor = {1, 0.5f, 0, 1};
    ps.startSize = 0.3f;
    ps.startLifetime = 1.0f;
    ps.emit(3);
    SceneDrawList young = SceneDrawList::collect(w);
    ASSERT_EQ(young.opaque.size(), 3u);  // full colour in the first half of life
    EXPECT_FALSE(young.opaque[0].lit);
    EXPECT_NEAR(extent(young.opaque[0]).x, 0.3f, 1e-5f);
    EXPECT_EQ(origin(young.opaque[0]), glm::vec3(0, 2, 0));

    ps.simulate(0.75f);  // three quarters through: half faded
    SceneDrawList old = SceneDrawList::collect(w);
    ASSERT_EQ(old.translucent.size(), 3u);
    // Colour is full up to half of life and gone at its end, so at 0.75 of a one-second life half
    // of the alpha is left.
    EXPECT_NEAR(old.translucent[0].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(extent(old.translucent[0]).x, 0.3f * (1 - 0.6f * 0.75f), 1e-4f);  // shrinking
    // The age is now 1.25 s, past the one-second lifetime, so the particles are gone. That also
    // leaves the opaque list to the rope below.
    ps.simulate(0.5f);
    EXPECT_TRUE(SceneDrawList::collect(w).translucent.empty());

    GameObject& rope = w.createObject("Rope");
    auto& line = rope.addComponent<LineRenderer>();
    line.width = 0.1f;
    line.setPositionCount(3);
    line.setPosition(0, {0, 0, 0});
    line.setPosition(1, {0, 0, 0});  // a zero-length segment draws nothing
    line.setPosition(2, {3, 4, 0});
    SceneDrawList list = SceneDrawList::collect(w);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].mesh, PrimitiveMesh::Cylinder);
    // The tube is centred on its segment, halfway between (0, 0, 0) and (3, 4, 0).
    EXPECT_NEAR(glm::distance(origin(list.opaque[0]), glm::vec3(1.5f, 2, 0)), 0.0f, 1e-5f);
    const glm::vec3 axis = glm::vec3(list.opaque[0].model * glm::vec4(0, 1, 0, 0));
    // The model stretches the cylinder's unit y axis over the whole segment, here 5 long, while
    // its x column carries the line's width.
    EXPECT_NEAR(glm::distance(axis, glm::vec3(3, 4, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(extent(list.opaque[0]).x, 0.1f, 1e-5f);
    line.setEnabled(false);
    EXPECT_TRUE(SceneDrawList::collect(w).opaque.empty());
}
