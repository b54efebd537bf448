/*
 * Ties the desktop notification and leaderboard back ends to one world, making them the current
 * services for as long as this object lives.
 */
#include "platform/headless/DesktopServices.h"

#include "platform/World.h"

namespace zg {

DesktopServices::DesktopServices(World& world, const std::string& dataFolder)
    : notifications(dataFolder, DesktopNotificationService::worldClock(world)),
      leaderboard(dataFolder) {
    world.attachSystem(notifications);
    NotificationService::install(&notifications);
    LeaderboardService::install(&leaderboard);
}

DesktopServices::~DesktopServices() {
    // Only its own services are uninstalled; one installed since by other code stays current.
    if (&NotificationService::current() == &notifications) NotificationService::install(nullptr);
    if (&LeaderboardService::current() == &leaderboard) LeaderboardService::install(nullptr);
}

}  // namespace zg
