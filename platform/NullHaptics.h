#pragma once
// The haptics back end for machines without a vibration motor: logs each impact and counts them.
#include <vector>

#include "platform/Haptics.h"

namespace zg {

class NullHaptics : public Haptics {
public:
    void impact(HapticImpact strength) override;
    const std::vector<HapticImpact>& impacts() const { return impacts_; }
    void clear() { impacts_.clear(); }

private:
    std::vector<HapticImpact> impacts_;
};

}  // namespace zg
