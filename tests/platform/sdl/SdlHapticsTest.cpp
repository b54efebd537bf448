#include <gtest/gtest.h>

#include "platform/sdl/SdlHaptics.h"

using namespace zg;

// These machines have no motor: impacts are logged and counted, never lost, and the three
// strengths are distinct rumbles for a device that has one.
TEST(SdlHaptics, WithoutADeviceImpactsAreLoggedAndClosingUninstalls) {
    auto haptics = SdlHaptics::open();
    ASSERT_NE(haptics, nullptr);
    if (haptics->hasDevice()) GTEST_SKIP() << "a haptic device is attached here";
    Haptics::setCurrent(haptics.get());
    Haptics::current().light();
    Haptics::current().heavy();
    EXPECT_EQ(haptics->impacts(),
              (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Heavy}));
    haptics.reset();
    EXPECT_EQ(dynamic_cast<SdlHaptics*>(&Haptics::current()), nullptr);

    const auto l = SdlHaptics::pulseFor(HapticImpact::Light);
    const auto m = SdlHaptics::pulseFor(HapticImpact::Medium);
    const auto h = SdlHaptics::pulseFor(HapticImpact::Heavy);
    EXPECT_LT(l.strength, m.strength);
    EXPECT_LT(m.strength, h.strength);
    EXPECT_LE(h.strength, 1.0f);
    EXPECT_LT(l.milliseconds, h.milliseconds);
}
