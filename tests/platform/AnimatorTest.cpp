#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 0.1;  // coarse frames keep the expected times exact enough

class AnimatorTest : public ::testing::Test {
protected:
    World world;
    GameObject& model = world.createObject("Model");
    GameObject& body = world.createObject("Body", &model);
    GameObject& arm = world.createObject("Arm", &body);
    Animator& anim = model.addComponent<Animator>();

    void SetUp() override {
        auto idle = std::make_shared<AnimationClip>("Idle");
        idle->positionKey("Body", 0, {0, 0, 0}).positionKey("Body", 1, {0, 1, 0});
        auto jump = std::make_shared<AnimationClip>("Jump");
        jump->positionKey("Body/Arm", 0, {0, 0, 0})
            .positionKey("Body/Arm", 2, {4, 0, 0})
            .eulerKey("Body/Arm", 0, {0, 0, 0})
            .eulerKey("Body/Arm", 2, {0, 90, 0})
            .event(1.0f, "OnApex");
        anim.addState("Idle", idle, true);
        anim.addState("Jump", jump, false, 2.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
};

TEST_F(AnimatorTest, APartReplacedOrRenamedIsTheOneAnimatedFromTheNextFrame) {
    frames(2);
    EXPECT_GT(body.transform().localPosition().y, 0.0f);
    // The model is dressed in a new body: the old one goes, one of the same name takes its place.
    world.destroy(body);
    frames(1);
    GameObject& dressed = world.createObject("Body", &model);
    frames(2);
    EXPECT_GT(dressed.transform().localPosition().y, 0.0f);
    // Renamed away, it is no longer the part the clip names.
    dressed.setName("Spare");
    dressed.transform().setLocalPosition({0, 0, 0});
    frames(2);
    EXPECT_EQ(dressed.transform().localPosition().y, 0.0f);
    // Another part moved under the model with that name is.
    GameObject& other = world.createObject("Body");
    other.transform().setParent(&model.transform(), false);
    frames(2);
    EXPECT_GT(other.transform().localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, PlaysStatesWithSpeedAndInterpolatesChildKeys) {
    EXPECT_EQ(anim.currentStateName(), "Idle");
    frames(5);
    EXPECT_NEAR(body.transform().localPosition().y, 0.5f, 1e-4f);
    frames(7);  // loops: 1.2 s is 0.2 into the second cycle
    EXPECT_NEAR(anim.normalizedTime(), 1.2f, 1e-4f);
    EXPECT_NEAR(body.transform().localPosition().y, 0.2f, 1e-4f);

    ASSERT_TRUE(anim.play("Jump"));
    anim.setSpeed(0.5f);  // times the state's own 2x: one clip second per real second
    frames(5);
    EXPECT_NEAR(anim.stateTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(anim.normalizedTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(arm.transform().localEulerAngles().y, 22.5f, 1e-2f);

    // Playing the current state again continues; an explicit time restarts there.
    anim.play("Jump");
    EXPECT_NEAR(anim.stateTime(), 0.5f, 1e-4f);
    anim.play("Jump", 0.5f);
    EXPECT_NEAR(anim.stateTime(), 1.0f, 1e-4f);
    frames(20);  // a non-looping clip holds its last pose
    EXPECT_NEAR(arm.transform().localPosition().x, 4.0f, 1e-4f);
    EXPECT_GT(anim.normalizedTime(), 1.0f);

    world.time().setTimeScale(0);
    const float held = anim.stateTime();
    frames(3);
    EXPECT_EQ(anim.stateTime(), held);
}

// A clip held at its end (or a paused game) writes the same pose every frame, so the animator
// skips writing it; anything that would make the write matter must bring it back.
TEST_F(AnimatorTest, AHeldPoseIsWrittenAgainOnceAnythingMovesIt) {
    auto pose = std::make_shared<AnimationClip>("Pose");
    pose->positionKey("Body/Arm", 0, {0, 0, 0})
        .positionKey("Body/Arm", 1, {2, 0, 0})
        .eulerKey("Body/Arm", 0, {0, 0, 0})
        .eulerKey("Body/Arm", 1, {0, 40, 0})
        .scaleKey("Body", 1, {1, 3, 1});
    anim.addState("Pose", pose);
    const struct {
        const char* what;
        std::function<void(Transform& armT)> change;
        glm::vec3 armAt;  // where the arm must stand the frame after
    } cases[] = {
        {"arm moved by a script",
         [](Transform& a) {
             a.setLocalPosition({9, 9, 9});
         },
         {2, 0, 0}},
        {"arm turned by a script",
         [](Transform& a) { a.setLocalRotation(glm::quat(1, 0, 0, 0)); },
         {2, 0, 0}},
        {"body scaled by a script",
         [](Transform& a) {
             a.parent()->setLocalScale({1, 1, 1});
         },
         {2, 0, 0}},
        {"a key of the clip replaced",
         [&pose](Transform&) {
             pose->positionKey("Body/Arm", 1, {5, 0, 0});
         },
         {5, 0, 0}},
        {"the state given another clip",
         [this](Transform&) {
             auto other = std::make_shared<AnimationClip>("Other");
             other->positionKey("Body/Arm", 0, {0, 7, 0});
             anim.addState("Pose", other);
         },
         {0, 7, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pose->positionKey("Body/Arm", 1, {2, 0, 0});
        anim.addState("Pose", pose);
        body.transform().setLocalScale({1, 1, 1});
        ASSERT_TRUE(anim.play("Pose", 0));
        frames(15);  // past the end: the pose is held
        ASSERT_EQ(arm.transform().localPosition(), glm::vec3(2, 0, 0));
        const glm::quat held = arm.transform().localRotation();
        c.change(arm.transform());
        frames(1);
        EXPECT_EQ(arm.transform().localPosition(), c.armAt);
        EXPECT_EQ(body.transform().localScale().y, 3.0f);  // no clip since undid the stretch
        if (c.armAt == glm::vec3(2, 0, 0)) {
            EXPECT_EQ(arm.transform().localRotation(), held);
        }
    }
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsTheCurrentOne) {
    std::vector<std::string> warnings;
    auto old = Log::setSink([&](LogLevel l, std::string_view line) {
        if (l == LogLevel::Warning) warnings.emplace_back(line);
    });
    frames(2);
    EXPECT_FALSE(anim.play("Dance"));
    Log::setSink(old);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_NEAR(anim.stateTime(), 0.2f, 1e-4f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Dance"), std::string::npos);
}

TEST_F(AnimatorTest, TriggersFollowTransitionsAndEventsCallHandlers) {
    anim.addTriggerTransition("Jumped", "Jump");
    anim.controller().addExitTransition("Jump", "Idle");
    int apex = 0;
    anim.setEventHandler("OnApex", [&] { ++apex; });
    int warnings = 0;
    auto old =
        Log::setSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    anim.setFloat("speed", 3.5f);  // undeclared: warned once, stored anyway
    anim.setFloat("speed", 3.5f);
    anim.setInteger("hits", 2);
    anim.setBool("grounded", true);
    anim.setTrigger("Jumped");  // declared by its transition
    anim.resetTrigger("Jumped");
    Log::setSink(old);
    EXPECT_EQ(warnings, 3);
    EXPECT_FLOAT_EQ(anim.getFloat("speed"), 3.5f);
    EXPECT_EQ(anim.getInteger("hits"), 2);
    EXPECT_TRUE(anim.getBool("grounded"));

    anim.setTrigger("Jumped");
    EXPECT_TRUE(anim.getTrigger("Jumped"));
    frames(1);
    EXPECT_EQ(anim.currentStateName(), "Jump");
    EXPECT_FALSE(anim.getTrigger("Jumped"));  // consumed
    frames(5);                                // 1.2 clip seconds: past the event at 1.0
    EXPECT_EQ(apex, 1);
    frames(5);  // past the end: back to idle on the next check
    frames(1);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(apex, 1);
}

}  // namespace
