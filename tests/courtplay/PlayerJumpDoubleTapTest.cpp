// The alternative tap control on a bare world: a tap on the ground jumps and closes the smash
// volume, a tap in the air plays "Smash" and opens it, landing closes it; jumps are not counted.
#include <gtest/gtest.h>

#include "CourtTestKit.h"

#include "courtplay/PlayerJumpDoubleTap.h"
#include "match/GameManager.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

using namespace zg;

// No physics system is added, so the ground contacts are made by calling the trigger handlers
// directly, and thrust keeps its value until the test clears it.
TEST(PlayerJumpDoubleTap, JumpsOnTheGroundAndOpensTheSmashVolumeInTheAir) {
    MemoryPrefStore store;
    PlayerPrefs::setStore(&store);
    World w;
    auto& gm = test::idleGameManager(w);

    GameObject& model = w.createObject("PlayerAnim");
    auto& animator = model.addComponent<Animator>();
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    for (const char* s : {"Idle", "Jump", "Smash"})
        animator.addState(s, std::make_shared<AnimationClip>(s), s == std::string("Idle"));
    GameObject& rig = w.createObject("rig");
    rig.addComponent<Rigidbody>();
    auto& tap = rig.addComponent<PlayerJumpDoubleTap>();
    tap.PlayerAnim = model;
    tap.thrustMin = 300;
    // Thrust is a whole number below the upper bound, so 300 to 301 can only give 300.
    tap.thrustMax = 301;
    GameObject& smash = w.createObject("smashTrigger");
    smash.setActive(false);
    tap.smashTrigger = smash;
    GameObject& ground = w.createObject("Ground");
    ground.setTag("Ground");
    auto& groundBox = ground.addComponent<SphereCollider>();
    // The control finds the animator through PlayerAnim during this frame, so the model has to be
    // assigned before it.
    w.step(1 / 60.0);
    ASSERT_EQ(tap.anim.get(), &animator);

    // Press and release each get a frame of their own, so that every call is a separate tap.
    auto tapOnce = [&] {
        w.input().queuePointerDown({0, 0});
        w.step(1 / 60.0);
        w.input().queuePointerUp({0, 0});
        w.step(1 / 60.0);
    };
    tapOnce();
    EXPECT_EQ(tap.thrust, 300) << "grounded: a jump";
    EXPECT_EQ(animator.currentStateName(), "Jump");
    EXPECT_FALSE(smash.activeSelf());
    EXPECT_EQ(gm.totalJumps, 0) << "this control does not count jumps";

    tap.OnTriggerExit(groundBox);
    EXPECT_FALSE(tap.grounded);
    // Cleared so that a second jump would show; the 300 left by the first would hide it.
    tap.thrust = 0;
    tapOnce();
    EXPECT_EQ(tap.thrust, 0) << "in the air: no jump";
    EXPECT_EQ(animator.currentStateName(), "Smash");
    EXPECT_TRUE(smash.activeSelf());

    tap.OnTriggerEnter(groundBox);
    EXPECT_TRUE(tap.grounded);
    EXPECT_FALSE(smash.activeSelf()) << "landing closes it";
    // Both pointers are static and would outlive the world and the store, which are locals of this
    // test, so they are reset before the next test runs.
    GameManager::_theGamemanagerInstance = nullptr;
    PlayerPrefs::setStore(nullptr);
}
