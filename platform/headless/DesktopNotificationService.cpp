/*
 * Keeps scheduled and delivered notifications in one map by id, saves that map after each change
 * made by a caller, and hands out those that are due when deliverDue() is called. Nothing here
 * runs on a timer, so delivery depends on that call being made repeatedly. Fire times are absolute
 * and compared with the injected clock, which may follow the system or a world's time. Delivered
 * entries stay in the map as a tray, cut to a limit by trimTray(), so that status() and
 * lastNotificationIntent() can still find them.
 */
#include "platform/headless/DesktopNotificationService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/headless/SetAside.h"

namespace zg {
namespace {
constexpr const char* kHeader = "zgnotifications 1";

// Keeps a field on one line and free of tabs, which separate fields. The backslash is doubled as
// well, so that a backslash followed by the letter t in a title does not come back as a tab.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out.push_back(c);
    }
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        const char c = s[++i];
        out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c);
    }
    return out;
}

// Gives one more field than there are tabs, empty ones included, so an entry without icons still
// has nine fields and f[0] exists for any line.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    parts.push_back(std::move(cur));
    return parts;
}
}  // namespace

double DesktopNotificationService::systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The system time is read only once; from then on the clock advances with the world's
// realtimeSinceStartup, so later changes to the system clock do not move it.
DesktopNotificationService::Clock DesktopNotificationService::worldClock(World& world) {
    const double start = systemNow();
    World* w = &world;
    // Once that world is gone (or not the current one) the clock stands at its last reading.
    auto last = std::make_shared<double>(0.0);
    // The stored pointer is followed only after it has matched the current world. The reading is
    // shared, so copies of this clock stand still at the same value.
    return [start, w, last] {
        if (World::currentOrNull() == w) *last = w->time().realtimeSinceStartup();
        return start + *last;
    };
}

DesktopNotificationService::DesktopNotificationService(std::string folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
    load();
}

// Restores the entries and the next id. A bad line is skipped and counted, and any such line makes
// the whole file go aside after reading.
void DesktopNotificationService::load() {
    std::ifstream in(filePath());
    if (!in) return;  // nothing scheduled yet
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        in.close();
        setAsideDamaged(filePath(), "not a notification list");
        return;
    }
    int lineNo = 1;
    int skipped = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        const std::vector<std::string> f = splitTabs(line);
        try {
            // Ids run up from the next one; the largest int has no successor to hand out.
            constexpr int kMaxId = std::numeric_limits<int>::max() - 1;
            if (f[0] == "next" && f.size() == 2) {
                const int next = std::stoi(f[1]);
                if (next > 0 && next <= kMaxId) {
                    // Only ever raised, so the order of the lines in the file does not matter.
                    nextId_ = std::max(nextId_, next);
                    continue;
                }
            }
            if (f[0] == "n" && f.size() == 9 && (f[2] == "S" || f[2] == "D")) {
                Entry e;
                e.n.id = std::stoi(f[1]);
                e.delivered = f[2] == "D";
                e.n.notification.fireTime = std::stod(f[3]);
                e.n.channel = unescape(f[4]);
                e.n.notification.title = unescape(f[5]);
                e.n.notification.text = unescape(f[6]);
                e.n.notification.smallIcon = unescape(f[7]);
                e.n.notification.largeIcon = unescape(f[8]);
                // Ids start at 1, since 0 in openedFrom_ means none. The upper bound leaves room
                // for the next id, id + 1, within kMaxId.
                if (e.n.id > 0 && e.n.id < kMaxId) {
                    // Keeps the next id above each one read, even if the "next" line is lost: ids
                    // 3 and 7 give 8.
                    nextId_ = std::max(nextId_, e.n.id + 1);
                    entries_[e.n.id] = std::move(e);
                    continue;
                }
            }
        } catch (const std::exception&) {
        }
        Log::warning(cat("notifications: line ", lineNo, " of ", filePath(), " skipped"));
        ++skipped;
    }
    in.close();
    if (skipped > 0) setAsideDamaged(filePath(), cat(skipped, " lines unreadable"));
    trimTray();
}

// Drops the oldest delivered entries beyond kTrayLimit and tells whether it dropped any. Scheduled
// ones are neither counted nor removed. It does not save; that is left to the caller.
bool DesktopNotificationService::trimTray() {
    std::vector<std::pair<double, int>> delivered;  // (fire time, id): oldest first once sorted
    for (const auto& [id, e] : entries_)
        if (e.delivered) delivered.emplace_back(e.n.notification.fireTime, id);
    if (delivered.size() <= static_cast<size_t>(kTrayLimit)) return false;
    std::sort(delivered.begin(), delivered.end());
    // Two entries over the limit means two passes, taking the earliest fire times, and the lower
    // id where times are equal. Adding to i avoids an unsigned subtraction.
    for (size_t i = 0; i + kTrayLimit < delivered.size(); ++i) entries_.erase(delivered[i].second);
    return true;
}

void DesktopNotificationService::store() const {
    std::ostringstream out;
    out << kHeader << "\nnext\t" << nextId_ << '\n';
    char time[64];
    for (const auto& [id, e] : entries_) {
        // Fire times are saved to the millisecond: 12.34567 is read back as 12.346.
        std::snprintf(time, sizeof time, "%.3f", e.n.notification.fireTime);
        const Notification& n = e.n.notification;
        out << "n\t" << id << '\t' << (e.delivered ? 'D' : 'S') << '\t' << time << '\t'
            << escape(e.n.channel) << '\t' << escape(n.title) << '\t' << escape(n.text) << '\t'
            << escape(n.smallIcon) << '\t' << escape(n.largeIcon) << '\n';
    }
    // The list goes to a temporary file that replaces the real one only when fully written, so an
    // error here leaves the earlier list on disk.
    const std::string tmp = filePath() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        f << out.str();
        f.flush();
        if (!f) {
            Log::error(cat("notifications: cannot write ", tmp));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, filePath(), ec);
    if (ec) Log::error(cat("notifications: cannot replace ", filePath(), ": ", ec.message()));
}

void DesktopNotificationService::registerChannel(const NotificationChannel& channel) {
    // Channels are held in memory only and must be registered again in each run; the same id
    // replaces its earlier channel.
    channels_[channel.id] = channel;
    Log::info(cat("notification channel registered: ", channel.id));
}

int DesktopNotificationService::sendNotification(const Notification& n,
                                                 const std::string& channelId) {
    // An unknown channel only causes a warning; the notification is scheduled all the same.
    if (!channels_.count(channelId))
        Log::warning(cat("notification sent on unregistered channel ", channelId));
    // Stops at the same bound load() enforces, so every id handed out can be read back.
    if (nextId_ >= std::numeric_limits<int>::max() - 1) {
        Log::warning("notifications: ids used up; starting again from 1");
        // After the restart, ids still in the map are passed over: with 1 and 2 taken, the next is
        // 3.
        nextId_ = 1;
        while (entries_.count(nextId_)) ++nextId_;
    }
    const int id = nextId_++;
    entries_[id] = Entry{{id, channelId, n}, false};
    store();
    Log::info(cat("notification ", id, " scheduled in ", n.fireTime - now(), " s: ", n.title));
    return id;
}

NotificationStatus DesktopNotificationService::status(int id) const {
    // Lets the service act like a platform that cannot answer, whatever the map holds.
    if (!statusQueriesSupported) return NotificationStatus::Unavailable;
    auto it = entries_.find(id);
    if (it == entries_.end()) return NotificationStatus::Unknown;
    return it->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void DesktopNotificationService::updateScheduledNotification(int id, const Notification& n,
                                                             const std::string& channelId) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        Log::warning(cat("notification ", id, " cannot be updated: not scheduled"));
        return;
    }
    // Also puts an already delivered entry back to scheduled, so it will be delivered again at its
    // new time.
    it->second = Entry{{id, channelId, n}, false};
    store();
    Log::info(cat("notification ", id, " rescheduled in ", n.fireTime - now(), " s"));
}

void DesktopNotificationService::cancelNotification(int id) {
    // Removes scheduled and delivered entries alike; an unknown id returns without rewriting the
    // file.
    if (entries_.erase(id) == 0) return;
    store();
    Log::info(cat("notification ", id, " cancelled"));
}

NotificationService::SubscriptionId DesktopNotificationService::onNotificationReceived(
    ReceivedHandler handler) {
    // The id is advanced only on return, so the key stored here is the one the caller gets.
    handlers_[nextHandler_] = std::move(handler);
    return nextHandler_++;
}

void DesktopNotificationService::removeReceivedHandler(SubscriptionId id) { handlers_.erase(id); }

std::optional<ReceivedNotification> DesktopNotificationService::lastNotificationIntent() const {
    if (openedFrom_ == 0) return std::nullopt;
    auto it = entries_.find(openedFrom_);
    // The entry may have been cancelled, trimmed or rescheduled since, and then there is no intent
    // to report.
    if (it == entries_.end() || !it->second.delivered) return std::nullopt;
    return it->second.n;
}

// Marks what is due, saves, and only then tells the presenter and the handlers, in order of id and
// not of fire time. A fire time equal to now counts as due.
int DesktopNotificationService::deliverDue() {
    const double t = now();
    std::vector<ReceivedNotification> due;
    for (auto& [id, e] : entries_) {
        if (e.delivered || e.n.notification.fireTime > t) continue;
        e.delivered = true;
        // Copied out of the map, because trimTray() may drop the entry and a handler may cancel or
        // send while the loop below runs.
        due.push_back(e.n);
    }
    if (due.empty()) return 0;
    trimTray();
    // Saved before any handler runs, so a run that ends inside one does not deliver the same
    // notification again next time.
    store();
    for (const ReceivedNotification& r : due) {
        Log::info(cat("notification ", r.id, " delivered on ", r.channel, ": ",
                      r.notification.title, " / ", r.notification.text));
        if (presenter) presenter(r);
        // Copied: a handler may subscribe or unsubscribe while it runs.
        const auto handlers = handlers_;
        // Works on the copy made for this notification: a handler removed meanwhile still gets
        // this one, and one added starts with the next.
        for (const auto& [hid, h] : handlers) h(r);
    }
    return static_cast<int>(due.size());
}

}  // namespace zg
