#include "services/consent/ToggleControllerAnalytics.h"

#include "services/consent/PersistentData.h"

namespace zg {

WorldLocal<float> ToggleControllerAnalytics::t;

void ToggleControllerAnalytics::CheckAnalyticsChoice() {
    if (PersistentData* r = record()) isOn = r->analyticsOn;
    // A refresh while idle also moves the knob, so the next tap starts from what is shown.
    if (!switching) applyState();
}

void ToggleControllerAnalytics::onFlipped() {
    if (PersistentData* r = record()) r->analyticsOn = isOn;
}

}  // namespace zg
