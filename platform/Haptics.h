#pragma once
// Device vibration: short impacts of three strengths. One back end serves the process:
// setCurrent() installs one the caller keeps alive; with none installed the built-in NullHaptics
// logs each impact (no haptic device exists on desktops).
namespace zg {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void impact(HapticImpact strength) = 0;
    void light() { impact(HapticImpact::Light); }
    void medium() { impact(HapticImpact::Medium); }
    void heavy() { impact(HapticImpact::Heavy); }

    static Haptics& current();
    // nullptr restores the built-in null back end.
    static void setCurrent(Haptics* h);
};

}  // namespace zg
