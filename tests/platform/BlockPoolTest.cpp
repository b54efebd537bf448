// Scene objects and components live in reused blocks: a handle of a destroyed one must stay
// empty when a new one moves into its memory, and blocks may be freed on another thread than
// the one that made them, with every thread's kept blocks going back to the heap as it ends.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {
namespace {

struct Tagged : Component {
    std::string tag;
    int hits = 0;
    Ref<GameObject> partner;
    void Update() override { ++hits; }
};

TEST(BlockPool, AHandleOfADestroyedObjectNeverReachesTheObjectInItsOldBlock) {
    World w;
    GameObject& old = w.createObject("old");
    Tagged& oldPart = old.addComponent<Tagged>();
    const Ref<GameObject> oldRef(old);
    const Ref<Tagged> oldPartRef(oldPart);
    const void* oldBlock = &old;
    const void* oldPartBlock = &oldPart;
    const Object::Id oldId = old.id();
    w.destroy(old);
    w.step(1.0 / 60);

    GameObject& fresh = w.createObject("fresh");
    Tagged& freshPart = fresh.addComponent<Tagged>();
    freshPart.tag = "fresh";
    if constexpr (blockpool::kEnabled) {
        // The worst case for a handle: same memory and same registry slot, only the generation
        // tells them apart.
        ASSERT_EQ(static_cast<const void*>(&fresh), oldBlock);
        ASSERT_EQ(static_cast<const void*>(&freshPart), oldPartBlock);
    }
    ASSERT_EQ(fresh.id().index, oldId.index);
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldPartRef);
    EXPECT_EQ(oldRef.get(), nullptr);
    EXPECT_THROW((void)oldPartRef->tag, EmptyHandleError);
    EXPECT_EQ(Ref<Tagged>(freshPart)->tag, "fresh");
    EXPECT_EQ(fresh.getComponent<Tagged>(), &freshPart);
}

// Builds and tears down scenes of objects with components, children and strings, checking each
// object reads back what it was given.
int playScenes(World& w, int scenes, int objects) {
    int faults = 0;
    for (int s = 0; s < scenes; ++s) {
        std::vector<Ref<Tagged>> parts;
        GameObject& root = w.createObject("root");
        for (int i = 0; i < objects; ++i) {
            GameObject& o = w.createObject("object with a long name " + std::to_string(i), &root);
            Tagged& t = o.addComponent<Tagged>();
            t.tag = "scene " + std::to_string(s) + " part " + std::to_string(i);
            t.partner = &root;
            if (i % 3 == 0) w.createObject("child", &o).addComponent<Tagged>();
            parts.emplace_back(t);
        }
        w.step(1.0 / 60);
        w.step(1.0 / 60);
        for (int i = 0; i < objects; ++i) {
            const Tagged* t = parts[i].get();
            if (!t || t->tag != "scene " + std::to_string(s) + " part " + std::to_string(i) ||
                t->hits != 2 || t->partner.get() != &root)
                ++faults;
        }
        w.destroy(root);
        w.step(1.0 / 60);
        for (auto& p : parts)
            if (p) ++faults;
    }
    return faults;
}

TEST(BlockPool, WorldsOnThreadsReuseBlocksFreedAnywhereAndGiveThemBackWhenTheThreadsEnd) {
    const std::size_t heapBefore = blockpool::heapBlocks();
    std::atomic<int> faults{0};

    // A world made and played on one thread, destroyed on another.
    std::unique_ptr<World> handed;
    std::thread maker([&] {
        handed = std::make_unique<World>();
        faults += playScenes(*handed, 1, 40);
        handed->createObject("left over").addComponent<Tagged>();
    });
    maker.join();

    std::atomic<bool> checked{false};
    std::thread taker([&] {
        const std::size_t keptBefore = blockpool::keptBytes();
        handed.reset();
        if constexpr (blockpool::kEnabled) {
            EXPECT_GT(blockpool::keptBytes(), keptBefore) << "blocks freed here stay here";
        }
        // A new world on this thread builds from those blocks.
        World again;
        const std::size_t heapAfterFree = blockpool::heapBlocks();
        again.createObject("left over").addComponent<Tagged>();
        if constexpr (blockpool::kEnabled) {
            EXPECT_EQ(blockpool::heapBlocks(), heapAfterFree);
        }
        checked = true;
        faults += playScenes(again, 3, 40);
    });
    // Then two more threads play their own worlds beside it.
    std::vector<std::thread> others;
    for (int t = 0; t < 2; ++t)
        others.emplace_back([&] {
            while (!checked) std::this_thread::yield();
            World w;
            faults += playScenes(w, 20, 60);
        });
    taker.join();
    for (auto& t : others) t.join();

    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(blockpool::heapBlocks(), heapBefore) << "an ended thread kept blocks";
}

}  // namespace
}  // namespace zg
