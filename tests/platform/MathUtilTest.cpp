/*
 * Checks the math helpers and the seeded Random against worked numbers. Rotations are judged by
 * where they send a vector or by the angle left between two of them, with small tolerances for
 * rounding. The random test runs two generators side by side to show that a seed fixes the
 * sequence.
 */
#include <gtest/gtest.h>

#include "platform/MathUtil.h"
#include "platform/Random.h"

using namespace zg;

namespace {
void expectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MathUtil, EulerTurnsAboutZThenXThenY) {
    // (90, 0, 0): the model's up (+y) turns to +z.
    expectVec(math::euler(90, 0, 0) * glm::vec3(0, 1, 0), {0, 0, 1});
    // A heading of -120 about the vertical axis.
    expectVec(math::euler(0, -120, 0) * glm::vec3(0, 0, 1),
              {std::sin(-120 * math::kDeg2Rad), 0, std::cos(-120 * math::kDeg2Rad)});
    // z first, then x: +x turned 90 about z is +y, then 90 about x is +z.
    expectVec(math::euler(90, 0, 90) * glm::vec3(1, 0, 0), {0, 0, 1});
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 240, 0}, {300, 45, 10}, {90, 0, 0}};
    for (const glm::vec3& e : cases) {
        // Several angle triples can name one rotation, above all at x = 90, where the y and z
        // turns share an axis. So the rebuilt rotation is compared, not the angles.
        const glm::quat back = math::euler(math::eulerAngles(math::euler(e)));
        EXPECT_NEAR(math::angle(back, math::euler(e)), 0.0f, 0.05f)
            << e.x << "," << e.y << "," << e.z;
    }
}

TEST(MathUtil, ScalarHelpers) {
    // 3.5 goes up to 2 and then 1.5 back down, which leaves 0.5.
    EXPECT_FLOAT_EQ(math::pingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(math::pingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(math::lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(math::clamp(-3, 0, 5), 0);
    EXPECT_FLOAT_EQ(math::moveTowards(0, 10, 3), 3);
    // The short way round passes 360: 10 - 350 = -340, and adding 360 gives 20.
    EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
    float v = 0;
    float x = 0;
    // v carries the speed from one call to the next, so it must be the same variable throughout.
    for (int i = 0; i < 600; ++i) x = math::smoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_LE(x, 10.0f);  // never overshoots
}

TEST(MathUtil, RotateTowardsStepsByAtMostTheGivenAngle) {
    const glm::quat a = math::euler(0, 0, 0), b = math::euler(0, 90, 0);
    EXPECT_NEAR(math::angle(a, math::rotateTowards(a, b, 30)), 30.0f, 0.01f);
    // 200 exceeds the 90 degrees between them, so the turn stops at b.
    EXPECT_NEAR(math::angle(b, math::rotateTowards(a, b, 200)), 0.0f, 0.01f);
    expectVec(math::lookAtYaw({0, 0, 0}, {5, 3, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Random, RangesAndSeeds) {
    Random r(42), same(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = r.range(0, 3);
        EXPECT_EQ(n, same.range(0, 3));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);  // the upper bound is excluded
        sawLow |= n == 0;
        const float f = r.range(-2.0f, 2.0f);
        // Drawn and dropped to keep both generators at the same place in their sequences.
        same.range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(r.range(5, 5), 5);
}
