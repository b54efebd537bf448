// What each world keeps to itself: its handles, its single-instance values and, once it keeps its
// own services, the installed ones; and which world is current on a thread.
#include <gtest/gtest.h>

#include <thread>

#include "platform/GameObject.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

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

}  // namespace
}  // namespace zg
