// What each world keeps to itself: its handles, its single-instance values and, once it keeps its
// own services, the installed ones; and which world is current on a thread.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"
#include "platform/desktopsdk/DesktopSdkWorkers.h"

namespace zg {
namespace {

TEST(WorldState, AHandleResolvesInItsOwnWorldOnlyAndDiesWithIt) {
    auto a = std::make_unique<World>();
    Ref<GameObject> inA = a->createObject("a");
    World b;  // now current; its first object takes the same slot number as a's
    GameObject& bObj = b.createObject("b");
    ASSERT_EQ(bObj.id().index, inA.id().index);
    ASSERT_TRUE(inA);
    EXPECT_EQ(inA->name(), "a");
    EXPECT_EQ(&inA->world(), a.get());

    a.reset();
    EXPECT_FALSE(inA) << "a handle of a destroyed world must not find the other world's object";
    EXPECT_EQ(World::currentOrNull(), &b);

    // A new world in the freed table slot does not revive the old handles either.
    World c;
    c.createObject("c");
    EXPECT_FALSE(inA);
}

TEST(WorldState, CurrentWorldFollowsScopesStepsAndDestruction) {
    auto a = std::make_unique<World>();
    EXPECT_EQ(World::currentOrNull(), a.get());
    {
        World b;
        EXPECT_EQ(World::currentOrNull(), &b);
        {
            World::Scope scope(*a);
            EXPECT_EQ(World::currentOrNull(), a.get());
        }
        EXPECT_EQ(World::currentOrNull(), &b);
    }
    EXPECT_EQ(World::currentOrNull(), a.get()) << "the world made before comes back";

    // A thread starts with no world; one made there is current there only.
    World* seen = a.get();
    std::thread([&] {
        seen = World::currentOrNull();
        World mine;
        EXPECT_EQ(World::currentOrNull(), &mine);
    }).join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(World::currentOrNull(), a.get());
    a.reset();
    EXPECT_EQ(World::currentOrNull(), nullptr);
}

TEST(WorldState, LocalValuesAndOwnServicesArePerWorld) {
    static WorldLocal<int> counter{7};
    MemoryPrefStore processStore, ownStore;
    PrefStore* const before = PlayerPrefs::setStore(&processStore);  // no world yet: the process's

    World shared;
    World own;
    own.keepOwnServices();
    PlayerPrefs::setStore(&ownStore);  // `own` is current
    counter = 1;
    {
        World::Scope scope(shared);
        EXPECT_EQ(counter.value(), 7) << "every world starts from the initial value";
        EXPECT_EQ(&PlayerPrefs::store(), &processStore);
        PlayerPrefs::SetInt("k", 1);
    }
    EXPECT_EQ(counter.value(), 1);
    EXPECT_EQ(&PlayerPrefs::store(), &ownStore);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));

    PlayerPrefs::setStore(nullptr);
    {
        World::Scope scope(shared);
        PlayerPrefs::setStore(before);
    }
}

// A balance run's game keeps its own log file: the threads its services start log there too,
// not into the process's standard error.
TEST(WorldState, WorkerThreadsLogWhereTheWorldThatStartedThemLogs) {
    ASSERT_EQ(World::currentOrNull(), nullptr);
    std::mutex m;
    std::vector<std::string> processLines, ownLines;
    auto into = [&m](std::vector<std::string>& lines) {
        return [&m, &lines](LogLevel, std::string_view line) {
            std::lock_guard lock(m);
            lines.emplace_back(line);
        };
    };
    Log::Sink before = Log::setSink(into(processLines));
    {
        World own;
        own.keepOwnServices();
        Log::setSink(into(ownLines));
        {
            DesktopSdkWorkers workers;
            workers.run([](std::stop_token) { Log::warning("the world's worker"); });
        }
        std::thread([] { Log::warning("a thread started bare"); }).join();
    }
    {
        DesktopSdkWorkers workers;
        workers.run([](std::stop_token) { Log::warning("a worker of no world"); });
    }
    Log::setSink(std::move(before));
    EXPECT_EQ(ownLines, std::vector<std::string>{"the world's worker"});
    EXPECT_EQ(processLines,
              (std::vector<std::string>{"a thread started bare", "a worker of no world"}));
}

}  // namespace
}  // namespace zg
