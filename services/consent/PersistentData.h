#pragma once
// The player's privacy choices: the live consent record. Lives on the scene object
// "GDPRManager", survives scene loads and exists once (a second copy destroys its own object).
// The flags start at their scene-editor values (all off: nothing is tracked before consent),
// are read from "<data folder>/persistentDataPlayer.dat" at creation and written back whole by
// every save. The analytics hooks read analyticsOn and hasAccepted before every event.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/WorldLocal.h"
#include "services/consent/PlayerData.h"

namespace zg {

class Canvas;

class PersistentData : public Component {
public:
    // The live record; empty until the first one is created, and again once it is destroyed.
    static WorldLocal<Ref<PersistentData>> Instance;

    Ref<Canvas> canvas;  // set in the scene; not used by the code
    bool hasAccepted = false;
    bool personalisedAds = false;
    bool analyticsOn = false;

    void Awake() override;

    void SaveHasAccepted();
    void SaveAnalyticsOn();
    void SaveAnalyticsOff();
    void SavePersonal();
    void SaveNonPersonal();

    // Reads the record file into the flags, or creates it from the current flags when missing.
    // An unreadable file is logged and set aside; the flags keep their values.
    void Load();
    // Writes the three flags to the record file (atomically; a failure is logged).
    void Save();

    PlayerData toPlayerData() const { return {hasAccepted, personalisedAds, analyticsOn}; }
    // Tracking is allowed only with analytics on and the welcome window passed.
    bool trackingAllowed() const { return analyticsOn && hasAccepted; }
};

}  // namespace zg
