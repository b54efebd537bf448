#pragma once
// The device's local-notification service: channels, notifications scheduled for a fire time,
// their status, in-place updates, cancelling, an event for each notification delivered while the
// game runs, and the notification the application was opened from.
//
// Times are seconds since the Unix epoch on the service's own clock (now()), so a fire time
// survives a restart. One service is installed per process (install()); without one a null
// service answers every status as Unavailable and does nothing else. Back ends: the desktop one
// in platform/headless/DesktopNotificationService.h; a phone back end would wrap the system's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zg {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

const char* toString(NotificationStatus s);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long long> vibrationPattern;  // milliseconds; empty for none
    int lockScreenVisibility = 0;             // 0 private, 1 public, -1 secret
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // resource names of the application package
    std::string largeIcon;
    double fireTime = 0;  // seconds since the epoch, service clock
};

// A notification as the service reports it back.
struct ReceivedNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

class NotificationService {
public:
    using ReceivedHandler = std::function<void(const ReceivedNotification&)>;
    using SubscriptionId = int;

    virtual ~NotificationService() = default;

    // The service's clock, seconds since the epoch.
    virtual double now() const = 0;
    // Registers (or replaces) a channel; notifications name it by id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules a notification on a channel; returns its id (0 when nothing was scheduled).
    virtual int sendNotification(const Notification& n, const std::string& channelId) = 0;
    virtual NotificationStatus status(int id) const = 0;
    // Replaces a scheduled notification's content and fire time, keeping its id.
    virtual void updateScheduledNotification(int id, const Notification& n,
                                             const std::string& channelId) = 0;
    // Unschedules a notification, or removes it from the tray once delivered.
    virtual void cancelNotification(int id) = 0;

    // Called for each notification delivered while the game runs, on the main loop.
    virtual SubscriptionId onNotificationReceived(ReceivedHandler handler) = 0;
    virtual void removeReceivedHandler(SubscriptionId id) = 0;
    // The notification the player opened the application from, if any.
    virtual std::optional<ReceivedNotification> lastNotificationIntent() const = 0;

    // The installed service, or the null one. Not owned; must outlive its use.
    static NotificationService& current();
    // nullptr goes back to the null service. Returns the previous installed one (or nullptr).
    static NotificationService* install(NotificationService* service);
};

}  // namespace zg
