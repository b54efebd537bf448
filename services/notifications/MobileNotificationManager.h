#pragma once
// Keeps one local reminder notification alive: registers the default channel, schedules the
// reminder ten seconds after start, and on every pause or resume of the application brings a
// pending reminder forward to now, clears a delivered one from the tray, or schedules a new
// one when the last is gone. Talks only to the platform's NotificationService; its text is in
// the run's language through the platform's texts.
// Owned by its GameObject (a surviving one, so the reminder is set up once per session).
#include <string_view>

#include "platform/Component.h"
#include "platform/NotificationService.h"

namespace zg {

class MobileNotificationManager : public Component {
public:
    static constexpr std::string_view kChannelId = "default_channel";
    static constexpr std::string_view kTitle = "Zingaroo";
    // The English text, and its key in the language tables.
    static constexpr std::string_view kText = "Play 1 game, have some fun!";
    static constexpr double kDelaySeconds = 10;

    NotificationChannel defaultNotificationChannel;  // filled at Start
    int identifier = 0;  // the service's id of the reminder scheduled last

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The reminder with the given fire time (service clock), in the current language.
    static Notification reminder(double fireTime);

private:
    void sendReminder();
    NotificationService::SubscriptionId subscription_ = 0;
};

}  // namespace zg
