/*
 * Decides which notification service callers reach: current() looks up the installed one at each
 * call and falls back to a shared do-nothing object, so callers get a usable reference without a
 * null check. That object keeps no state and answers with fixed values, except that its clock
 * still runs.
 */
#include "platform/NotificationService.h"

#include <chrono>
#include "platform/WorldLocal.h"

namespace zg {
namespace {
// A device without a notification service: nothing is scheduled and nothing can be asked.
class NullNotificationService final : public NotificationService {
public:
    double now() const override {
        using namespace std::chrono;
        // The wall clock, because steady_clock has no link to the Unix epoch; duration<double>
        // keeps fractions of a second.
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    void registerChannel(const NotificationChannel&) override {}
    int sendNotification(const Notification&, const std::string&) override { return 0; }
    NotificationStatus status(int) const override { return NotificationStatus::Unavailable; }
    void updateScheduledNotification(int, const Notification&, const std::string&) override {}
    void cancelNotification(int) override {}
    // The handler is dropped, and 0 comes back for every subscription, so ids from here don't tell
    // handlers apart.
    SubscriptionId onNotificationReceived(ReceivedHandler) override { return 0; }
    void removeReceivedHandler(SubscriptionId) override {}
    std::optional<ReceivedNotification> lastNotificationIntent() const override {
        return std::nullopt;
    }
};

NullNotificationService gNull;
WorldService<NotificationService> gInstalled;
}  // namespace

const char* toString(NotificationStatus s) {
    switch (s) {
        case NotificationStatus::Unavailable:
            return "unavailable";
        case NotificationStatus::Unknown:
            return "unknown";
        case NotificationStatus::Scheduled:
            return "scheduled";
        case NotificationStatus::Delivered:
            return "delivered";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return "?";
}

NotificationService& NotificationService::current() {
    NotificationService* s = gInstalled.get();
    return s ? *s : gNull;
}

NotificationService* NotificationService::install(NotificationService* service) {
    return gInstalled.install(service);
}

}  // namespace zg
