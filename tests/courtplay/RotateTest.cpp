// Spins and turns: Rotate's fixed turn a frame, RotateSlerp's restless heading.
#include <gtest/gtest.h>

#include "courtplay/Rotate.h"
#include "courtplay/RotateSlerp.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

using namespace zg;

// Ten frames at 3 degrees make 30. The expected turn is multiplied on the right of the start
// rotation, which means about the object's own axes; on the left it would be about the parent's,
// and the tilted start tells the two apart.
TEST(Rotate, TurnsByItsSpeedsAboutItsOwnAxesEveryFrame) {
    World w;
    GameObject& o = w.createObject("spinner");
    const glm::quat start = math::euler(10, 20, 30);
    o.transform().setLocalRotation(start);
    auto& r = o.addComponent<Rotate>();
    EXPECT_EQ(glm::vec3(r.Xspeed, r.Yspeed, r.Zspeed), glm::vec3(5.0f));
    // The defaults are 5 on each axis, so X and Z have to be zeroed to leave a turn about Y alone.
    r.Xspeed = 0;
    r.Yspeed = 3;
    r.Zspeed = 0;
    for (int i = 0; i < 10; ++i) w.step(1 / 30.0);  // a frame is a frame, whatever its length
    EXPECT_LT(math::angle(o.transform().localRotation(), start * math::euler(0, 30, 0)), 0.01f);
}

TEST(RotateSlerp, SettlesOnAWholeDegreeHeadingAndKeepsDrawingWhileThePointerIsHeld) {
    World w;
    GameObject& o = w.createObject("turner");
    auto& r = o.addComponent<RotateSlerp>();
    r.speed = 1.0f;  // a turn a second
    w.step(1 / 60.0);
    const float heading = math::eulerAngles(r.targetRotation).y;
    // Euler angles may come back as 0 to 360, so a heading of -20 can read as 340; this brings it
    // back to -20 for the range check.
    const float signedHeading = heading > 180 ? heading - 360 : heading;
    EXPECT_NEAR(signedHeading, std::round(signedHeading), 1e-3f);
    EXPECT_GE(signedHeading, -30.0f);
    EXPECT_LT(signedHeading, 30.0f);
    EXPECT_TRUE(r.rotating);
    // With the frame above this makes 60, the full second that one turn takes at this speed.
    for (int i = 0; i < 59; ++i) w.step(1 / 60.0);
    EXPECT_LT(math::angle(o.transform().rotation(), r.targetRotation), 0.5f);

    w.input().queuePointerDown({1, 1});
    for (int i = 0; i < 90; ++i) {
        w.step(1 / 60.0);
        EXPECT_TRUE(r.rotating);
        // A new draw restarts the turn's clock, so while the pointer is held it never holds more
        // than the current frame. The 90 frames outlast a whole turn, which would show a clock
        // that kept running.
        EXPECT_NEAR(r.rotationTime, 1 / 60.0f, 1e-5f) << "a new turn every frame";
    }
}
