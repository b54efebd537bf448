/*
 * Follows the reminder through start, pause, resume and a later session, then tests the desktop
 * record files on damaged, extreme and overlong input. The manager schedules a reminder when it
 * starts and, at each pause or resume, asks the service for its status to decide what to do.
 * DesktopNotificationService keeps the list in notifications.txt and delivers what is due when the
 * world steps or deliverDue() is called. Time comes from a clock function passed in, so a minute
 * passes without waiting, and a second service on the same folder plays the next session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "platform/World.h"
#include "platform/headless/DesktopLeaderboardService.h"
#include "platform/headless/DesktopNotificationService.h"
#include "platform/headless/DesktopServices.h"
#include "services/ServicesTestSupport.h"
#include "services/notifications/MobileNotificationManager.h"
#include "services/notifications/MobileNotificationManagerBuilder.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefStore.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MobileNotificationManagerTest : public ::testing::Test {
protected:
    MobileNotificationManagerTest() {
        // The service reads the clock field through this lambda, so adding to the field moves its
        // time. Attaching it to the world below makes each step deliver what is due.
        service = std::make_unique<DesktopNotificationService>(dir.path().string(),
                                                               [this] { return clock; });
        previous = NotificationService::install(service.get());
        world = std::make_unique<World>();
        world->attachSystem(*service);
    }
    ~MobileNotificationManagerTest() override {
        // The world holds a reference to the service as an attached system, so it goes first. The
        // global pointer is switched back next, before the service itself is destroyed with the
        // members.
        world.reset();
        NotificationService::install(previous);
    }
    // Advances the service clock and runs one frame (which delivers what is due).
    void frame(double seconds = kFrame) {
        // The clock moves before the step, so a reminder that falls due within these seconds is
        // delivered in this same frame.
        clock += seconds;
        world->step(seconds);
    }
    MobileNotificationManager& start() {
        auto* m = buildMobileNotificationManager(*world).getComponent<MobileNotificationManager>();
        // The manager does its start work in this frame; before it, no channel is registered and
        // no reminder is scheduled.
        frame();
        return *m;
    }
    NotificationStatus status(int id) const { return service->status(id); }

    test::TempDir dir;
    // In seconds. The tests work with differences, so the starting value has no meaning of its
    // own.
    double clock = 1'000'000;
    std::unique_ptr<DesktopNotificationService> service;
    NotificationService* previous = nullptr;
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(MobileNotificationManagerTest, StartRegistersTheChannelAndSchedulesTheReminder) {
    MobileNotificationManager& m = start();
    ASSERT_EQ(service->channels().count("default_channel"), 1u);
    const NotificationChannel& ch = service->channels().at("default_channel");
    EXPECT_EQ(ch.name, "Default Channel");
    EXPECT_EQ(ch.description, "For Generic notifications");
    EXPECT_EQ(ch.importance, NotificationImportance::Default);
    EXPECT_FALSE(ch.canBypassDnd || ch.canShowBadge || ch.enableLights || ch.enableVibration);
    EXPECT_EQ(ch.lockScreenVisibility, 0);
    EXPECT_EQ(status(m.identifier), NotificationStatus::Scheduled);

    // Due ten seconds after start, and not before.
    test::InfoLogCapture log;
    // The two steps bracket the due time: 9.9 s is just short of ten, and 0.2 s more makes 10.1 s.
    frame(9.9);
    EXPECT_EQ(status(m.identifier), NotificationStatus::Scheduled);
    frame(0.2);
    EXPECT_EQ(status(m.identifier), NotificationStatus::Delivered);
    EXPECT_TRUE(log.contains(
        "notification received: id " + std::to_string(m.identifier) +
        ", title Zingaroo, text Play 1 game, have some fun!, channel default_channel"));
}

TEST_F(MobileNotificationManagerTest, TheReminderSpeaksTheRunsLanguage) {
    test::ScopedPrefStore prefs;
    LocalizationManager& language = ensureLocalizationManager(*world);
    std::string shown;
    service->onNotificationReceived([&](const ReceivedNotification& r) {
        shown = r.notification.title + " / " + r.notification.text;
    });
    // The language is chosen before start() because the reminder gets its text when it is
    // scheduled; a later change would not reach this one.
    language.currentLanguageID = 0;
    MobileNotificationManager& m = start();
    frame(10.1);
    EXPECT_EQ(status(m.identifier), NotificationStatus::Delivered);
    EXPECT_EQ(shown, "Zingaroo / 来玩一局，开心一下！");

    const struct {
        int id;
        const char* text;
    } runs[] = {{1, "來玩一局，開心一下！"}, {2, "Play 1 game, have some fun!"}};
    for (const auto& run : runs) {
        language.currentLanguageID = run.id;
        // Builds the notification without sending it, so the other two languages are checked
        // without waiting another ten seconds for each.
        EXPECT_EQ(MobileNotificationManager::reminder(0).text, run.text) << run.id;
    }
}

TEST_F(MobileNotificationManagerTest, PauseAndResumeWalkTheReminderLifeCycle) {
    MobileNotificationManager& m = start();
    const int first = m.identifier;

    // Pausing within ten seconds brings the reminder forward: it fires at once.
    frame(2);
    world->sendApplicationPause(true);
    // The reminder is moved under its old id, not replaced by a second one, so the player does not
    // get two.
    EXPECT_EQ(m.identifier, first);
    // Little more than 2 s have passed since the start, so a delivery in this frame can come only
    // from the pause, not from the original ten seconds.
    frame();
    EXPECT_EQ(status(first), NotificationStatus::Delivered);

    // Resuming with the reminder shown clears it from the tray.
    world->sendApplicationPause(false);
    // Unknown means the service no longer lists the id at all, which is what makes the next pause
    // schedule a new reminder.
    EXPECT_EQ(status(first), NotificationStatus::Unknown);

    // The next pause finds nothing and schedules a new reminder ten seconds ahead.
    world->sendApplicationPause(true);
    const int second = m.identifier;
    EXPECT_NE(second, first);
    EXPECT_EQ(status(second), NotificationStatus::Scheduled);
    // Counted from the second pause: 9.5 s is too early, and 0.6 s more makes 10.1 s.
    frame(9.5);
    EXPECT_EQ(status(second), NotificationStatus::Scheduled);
    frame(0.6);
    EXPECT_EQ(status(second), NotificationStatus::Delivered);
}

TEST_F(MobileNotificationManagerTest, UnavailableStatusChangesNothing) {
    MobileNotificationManager& m = start();
    service->statusQueriesSupported = false;
    // The file is compared byte for byte, which would also reveal a reminder that was cancelled
    // and sent again with the same status. The lambda closes the stream before the pauses begin.
    const std::string before = [&] {
        std::ifstream in(service->filePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (bool paused : {true, false, true}) world->sendApplicationPause(paused);
    std::ifstream in(service->filePath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    // Queries must work again before the last check, or the answer would be Unavailable whatever
    // the reminder's state.
    service->statusQueriesSupported = true;
    EXPECT_EQ(status(m.identifier), NotificationStatus::Scheduled);  // still ten seconds out
}

TEST_F(MobileNotificationManagerTest, NoServiceMeansUnavailableAndNothingHappens) {
    NotificationService::install(nullptr);
    MobileNotificationManager& m = start();
    EXPECT_EQ(NotificationService::current().status(m.identifier), NotificationStatus::Unavailable);
    world->sendApplicationPause(true);
    // The id keeps its zero because no service accepted a reminder, and the pause leaves it that
    // way.
    EXPECT_EQ(m.identifier, 0);
}

TEST_F(MobileNotificationManagerTest, ScheduledReminderFiresInTheNextSessionAndOpensTheGame) {
    const int id = start().identifier;
    world.reset();

    // The game was closed for a minute; the reminder is still on file and fires at once.
    clock += 60;
    // Reads the list that the first session left on disk. It shares the fixture's clock, now 60 s
    // on, so the ten-second reminder is overdue but stays Scheduled until deliverDue() runs.
    DesktopNotificationService next(dir.path().string(), [this] { return clock; });
    EXPECT_EQ(next.status(id), NotificationStatus::Scheduled);
    EXPECT_EQ(next.deliverDue(), 1);
    EXPECT_EQ(next.status(id), NotificationStatus::Delivered);

    // Marks the reminder as the one the game was launched from. This comes before the new manager
    // is built, because the manager looks for it when it starts.
    next.setOpenedFrom(id);
    NotificationService::install(&next);
    test::InfoLogCapture log;
    World w;
    buildMobileNotificationManager(w);
    w.step(kFrame);
    EXPECT_EQ(log.count("App was opened with notification!"), 1);
    // next is a local object, so the fixture's service is put back before next is destroyed.
    NotificationService::install(service.get());
}

TEST(DesktopNotificationService, DamagedListIsSkippedLineByLine) {
    test::TempDir dir;
    {
        std::ofstream out(dir / "notifications.txt");
        // The first entry is whole, and its text holds a backslash and a t rather than a real tab,
        // because tabs separate the fields. The last two lines are too damaged to read and must
        // not cost the good entry.
        out << "zgnotifications 1\nnext\t5\n"
               "n\t3\tS\t100.000\tdefault_channel\tT\tline\\twith tab\ts\tl\n"
               "n\tx\tS\tnot a time\n"
               "garbage\n";
    }
    DesktopNotificationService s(dir.path().string(), [] { return 50.0; });
    EXPECT_EQ(s.status(3), NotificationStatus::Scheduled);
    Notification n;
    n.fireTime = 10;
    // The file says the next id is 5 although the highest one listed is 3. The stored counter
    // wins, so an id that was used and removed does not come back.
    EXPECT_GE(s.sendNotification(n, "default_channel"), 5);  // ids never reused
    ReceivedNotification got;
    s.onNotificationReceived([&](const ReceivedNotification& r) {
        if (r.id == 3) got = r;
    });
    EXPECT_EQ(s.deliverDue(), 1);  // the new one; id 3 is due at 100
    // At time 200 the entry due at 100 is delivered, which finally shows its text with the escaped
    // tab turned back into a real one.
    DesktopNotificationService later(dir.path().string(), [] { return 200.0; });
    later.onNotificationReceived([&](const ReceivedNotification& r) {
        if (r.id == 3) got = r;
    });
    later.deliverDue();
    EXPECT_EQ(got.notification.text, "line\twith tab");
}

TEST(DesktopServices, ReminderFiresAfterTenSecondsOfTheWorldsClock) {
    test::TempDir dir;
    auto world = std::make_unique<World>();
    DesktopServices services(*world, dir.path().string());  // outlives the world, as in the game
    auto& m = *buildMobileNotificationManager(*world).getComponent<MobileNotificationManager>();
    test::InfoLogCapture log;
    // 595 frames are 9.92 s, still short of ten; the ten frames that follow bring it to 605, or
    // 10.08 s.
    for (int i = 0; i < 60 * 10 - 5; ++i) world->step(kFrame);
    EXPECT_EQ(services.notifications.status(m.identifier), NotificationStatus::Scheduled);
    for (int i = 0; i < 10; ++i) world->step(kFrame);
    EXPECT_EQ(services.notifications.status(m.identifier), NotificationStatus::Delivered);
    EXPECT_TRUE(
        log.contains("delivered on default_channel: Zingaroo / Play 1 game, have some fun!"));
    // A reload of the scene does not bring a second manager.
    EXPECT_EQ(&buildMobileNotificationManager(*world), &m.gameObject());
    // services is declared after world and would be destroyed first at the end of the scope.
    // Resetting the world here keeps the order the services need.
    world.reset();
}

// A damaged record is set aside before the next write replaces it: a best score of 500 written
// by a newer or broken build is still on disk to look at.
TEST(DesktopRecordFiles, ADamagedFileIsSetAsideNotOverwritten) {
    // Three kinds of damage: a header with another version number, a good header with one bad
    // line, and no header at all. In the second case the good lines are still read, yet the file
    // is set aside all the same.
    const struct {
        const char* file;
        std::string content;
        std::function<void(const std::string&)> openAndWrite;
    } cases[] = {
        {"leaderboard.txt", "zgleaderboard 2\ntotal_matches_won\t500\n",
         [](const std::string& dir) {
             DesktopLeaderboardService s(dir);
             s.reportScore(3, "total_matches_won");
         }},
        {"leaderboard.txt", "zgleaderboard 1\ntotal_matches_won\t500\nbroken\n",
         [](const std::string& dir) {
             DesktopLeaderboardService s(dir);
             EXPECT_EQ(s.bestScore("total_matches_won"), 500) << "good lines still read";
             s.reportScore(3, "other");
         }},
        {"notifications.txt", "garbage\nn\t3\tS\t100\n",
         [](const std::string& dir) {
             DesktopNotificationService s(dir, [] { return 0.0; });
             s.sendNotification(Notification{}, "default_channel");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        test::TempDir dir;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before a service opens the file.
        std::ofstream(dir / c.file) << c.content;
        test::LogCapture log;
        c.openAndWrite(dir.path().string());
        std::vector<std::filesystem::path> aside;
        // The rest of the name after ".damaged-" is not known here, so the copy is found by its
        // prefix. Exactly one copy must exist, holding the original bytes.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind(std::string(c.file) + ".damaged-", 0) == 0)
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content);
        EXPECT_TRUE(log.contains("moved aside"));
        EXPECT_TRUE(std::filesystem::exists(dir / c.file)) << "a fresh file was written";
    }
}

// The largest int as an id or as the next id used to overflow when the next id was handed out.
TEST(DesktopNotificationService, IdsAtTheTopOfTheRangeDoNotOverflow) {
    // The lists reach the top in three ways: the counter is already there, a listed id is there so
    // the one after it would not fit, or the counter is one below.
    for (const char* list : {"zgnotifications 1\nnext\t2147483647\n",
                             "zgnotifications 1\nn\t2147483647\tS\t100.000\tc\tT\tt\ts\tl\n",
                             "zgnotifications 1\nnext\t2147483646\n"}) {
        SCOPED_TRACE(list);
        test::TempDir dir;
        std::ofstream(dir / "notifications.txt") << list;
        DesktopNotificationService s(dir.path().string(), [] { return 0.0; });
        const int a = s.sendNotification(Notification{}, "c");
        // Two sends are needed for the third list: the first can take 2147483646, and the trouble
        // starts when the second takes 2147483647 and a next id has to be worked out.
        const int b = s.sendNotification(Notification{}, "c");
        EXPECT_GT(a, 0);
        EXPECT_GT(b, 0);
        EXPECT_NE(a, b);
    }
}

TEST(DesktopNotificationService, TheTrayKeepsOnlyTheMostRecentDeliveredReminders) {
    // Every start sends a reminder; after many sessions the list must not hold them all.
    test::TempDir dir;
    // Ten more than the limit, so exactly the ten oldest must be dropped.
    const int total = DesktopNotificationService::kTrayLimit + 10;
    std::vector<int> ids;
    {
        DesktopNotificationService s(dir.path().string(), [] { return 1000.0; });
        for (int i = 0; i < total; ++i) {
            Notification n;
            n.fireTime = 100 + i;  // the first sent is the oldest
            ids.push_back(s.sendNotification(n, "default_channel"));
        }
        Notification pending;
        // Due at 5000 with the clock at 1000, so it stays scheduled. It shows that trimming
        // touches delivered entries and leaves waiting ones alone, however full the tray is.
        pending.fireTime = 5000;
        ids.push_back(s.sendNotification(pending, "default_channel"));
        // The count covers all that were delivered in this call, including the ten that the tray
        // then drops.
        EXPECT_EQ(s.deliverDue(), total);
    }
    // The first service is gone by now, so these answers come from the file and show that the
    // trimmed list is what was saved.
    DesktopNotificationService reopened(dir.path().string(), [] { return 1000.0; });
    for (int i = 0; i < total; ++i)
        EXPECT_EQ(reopened.status(ids[i]),
                  i < 10 ? NotificationStatus::Unknown : NotificationStatus::Delivered)
            << i;
    EXPECT_EQ(reopened.status(ids.back()), NotificationStatus::Scheduled);

    // A list written before the limit existed is trimmed when read.
    std::ofstream(dir / "notifications.txt", std::ios::app)
        << "n\t900\tD\t1.000\tdefault_channel\tZingaroo\tt\ts\tl\n";
    // The appended entry was delivered at time 1, earlier than all the others, and puts the list
    // one over the limit, so it is the one that goes.
    DesktopNotificationService old(dir.path().string(), [] { return 1000.0; });
    EXPECT_EQ(old.status(900), NotificationStatus::Unknown);
    EXPECT_EQ(old.status(ids.back()), NotificationStatus::Scheduled);
}
