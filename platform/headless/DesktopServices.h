#pragma once
// The desktop back ends of the phone-only game services this layer provides, installed for one
// world: local notifications (delivered on the world's real-time clock, so headless runs see a
// reminder fire after ten virtual seconds) and the leaderboard. Both keep their files in the
// data folder. Create it after the world and destroy it after the world (app/ owns it); it
// installs the services on creation and uninstalls them on destruction.
#include <string>

#include "platform/headless/DesktopLeaderboardService.h"
#include "platform/headless/DesktopNotificationService.h"

namespace zg {

class World;

class DesktopServices {
public:
    DesktopServices(World& world, const std::string& dataFolder);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    DesktopNotificationService notifications;
    DesktopLeaderboardService leaderboard;
};

}  // namespace zg
