/*
 * Start registers the channel, schedules a reminder and then subscribes a handler that logs
 * received notifications. The identifier kept from the last send is what a pause or resume looks
 * up to choose between rescheduling, cancelling and sending anew. The subscription taken in Start
 * is given back in OnDestroy.
 */
#include "services/notifications/MobileNotificationManager.h"

#include <string>

#include "platform/Log.h"
#include "platform/PlatformTexts.h"

namespace zg {

Notification MobileNotificationManager::reminder(double fireTime) {
    Notification n;
    n.title = kTitle;
    n.text = platformtexts::text(kText);
    n.smallIcon = "app_icon_small";
    n.largeIcon = "app_icon_large";
    n.fireTime = fireTime;
    return n;
}

void MobileNotificationManager::sendReminder() {
    NotificationService& service = NotificationService::current();
    // Fire times are absolute on the service's clock: when now() is 100, the reminder is due at
    // 110.
    identifier =
        service.sendNotification(reminder(service.now() + kDelaySeconds), std::string(kChannelId));
}

void MobileNotificationManager::Start() {
    NotificationService& service = NotificationService::current();
    defaultNotificationChannel = NotificationChannel{};
    defaultNotificationChannel.id = kChannelId;
    defaultNotificationChannel.name = "Default Channel";
    defaultNotificationChannel.description = "For Generic notifications";
    defaultNotificationChannel.importance = NotificationImportance::Default;
    defaultNotificationChannel.lockScreenVisibility = 0;  // private
    // Registered before sendReminder, which refers to this channel by its id.
    service.registerChannel(defaultNotificationChannel);

    sendReminder();

    subscription_ = service.onNotificationReceived([](const ReceivedNotification& r) {
        Log::info(cat("notification received: id ", r.id, ", title ", r.notification.title,
                      ", text ", r.notification.text, ", channel ", r.channel));
    });
    if (service.lastNotificationIntent()) Log::info("App was opened with notification!");
}

// Pause and resume are answered alike: the status alone decides.
void MobileNotificationManager::OnApplicationPause(bool) {
    NotificationService& service = NotificationService::current();
    switch (service.status(identifier)) {
        case NotificationStatus::Scheduled:
            // The update goes to the same identifier, so a later call still finds this reminder.
            // No delay is added, which makes it due at once.
            service.updateScheduledNotification(identifier, reminder(service.now()),
                                                std::string(kChannelId));
            break;
        case NotificationStatus::Delivered:
            // The identifier keeps its value here; only sendReminder assigns a new one.
            service.cancelNotification(identifier);
            break;
        case NotificationStatus::Unknown:
            sendReminder();
            break;
        case NotificationStatus::Unavailable:
            break;
    }
}

void MobileNotificationManager::OnDestroy() {
    // Zero stands for no subscription, so a destroy before Start, or a second one, removes
    // nothing.
    if (subscription_) NotificationService::current().removeReceivedHandler(subscription_);
    subscription_ = 0;
}

}  // namespace zg
