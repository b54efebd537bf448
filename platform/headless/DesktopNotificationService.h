#pragma once
// The desktop local-notification service. Scheduled and delivered notifications are kept in
// "<folder>/notifications.txt" (rewritten atomically on every change), so a reminder scheduled
// in one session fires in the next. As a frame-loop system it delivers due notifications at the
// start of each frame: a log line, the presenter (a desktop notification, when the window back
// end installs one) and the received handlers. Delivered notifications stay in the "tray" until
// cancelled. Owned by app/ (or a test); attach it to the world and install it as the service.
#include <functional>
#include <map>
#include <string>

#include "platform/NotificationService.h"
#include "platform/WorldSystem.h"

namespace zg {

class World;

class DesktopNotificationService final : public NotificationService, public WorldSystem {
public:
    using Clock = std::function<double()>;
    using Presenter = std::function<void(const ReceivedNotification&)>;

    // Delivered notifications the tray keeps, as a phone keeps a game's most recent ones: each
    // start sends a reminder, so without a limit the list would grow with every session.
    static constexpr int kTrayLimit = 50;

    // Wall-clock seconds since the epoch.
    static double systemNow();
    // A clock that starts at the wall clock and then follows the world's real time, so a
    // headless run on the virtual clock sees its notifications fire on virtual time. While the
    // world is not the current one (or is gone) the clock stands still.
    static Clock worldClock(World& world);

    explicit DesktopNotificationService(std::string folder, Clock clock = &systemNow);

    // Some devices cannot report a notification's status; false makes status() answer
    // Unavailable, as such a device would.
    bool statusQueriesSupported = true;
    // Shows a delivered notification (in addition to the log line); empty in headless runs.
    Presenter presenter;

    double now() const override { return clock_(); }
    void registerChannel(const NotificationChannel& channel) override;
    int sendNotification(const Notification& n, const std::string& channelId) override;
    NotificationStatus status(int id) const override;
    void updateScheduledNotification(int id, const Notification& n,
                                     const std::string& channelId) override;
    void cancelNotification(int id) override;
    SubscriptionId onNotificationReceived(ReceivedHandler handler) override;
    void removeReceivedHandler(SubscriptionId id) override;
    std::optional<ReceivedNotification> lastNotificationIntent() const override;

    // The player opened the game from notification `id`. A desktop has no way to open the game
    // from a reminder, so only tests set it.
    void setOpenedFrom(int id) { openedFrom_ = id; }
    // Delivers every scheduled notification whose fire time has come; returns how many.
    int deliverDue();
    void beginFrame(World&) override { deliverDue(); }
    // The system tray goes on while the game is away, and a reminder brought forward by the
    // pause is shown then.
    void background(World&) override { deliverDue(); }
    void applicationPause(World&, bool) override { deliverDue(); }

    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    std::string filePath() const { return folder_ + "/notifications.txt"; }

private:
    struct Entry {
        ReceivedNotification n;
        bool delivered = false;
    };
    void load();
    void store() const;
    // Drops the oldest delivered notifications beyond kTrayLimit; true when any went.
    bool trimTray();

    std::string folder_;
    Clock clock_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Entry> entries_;
    int nextId_ = 1;
    std::map<SubscriptionId, ReceivedHandler> handlers_;
    SubscriptionId nextHandler_ = 1;
    int openedFrom_ = 0;
};

}  // namespace zg
