#pragma once
// The analytics switch of the settings window. Shows the record's analyticsOn and writes each
// flip back to it in memory (the file follows on the next save). Owned by its GameObject.
#include "platform/WorldLocal.h"
#include "services/consent/ToggleSwitch.h"

namespace zg {

class ToggleControllerAnalytics : public ToggleSwitch {
public:
    static WorldLocal<float> t;  // animation progress shared by every analytics switch

    // Reads analyticsOn from the record into the switch.
    void CheckAnalyticsChoice();

protected:
    float& progress() override { return t; }
    void onStart() override { CheckAnalyticsChoice(); }
    void onFlipped() override;
};

}  // namespace zg
