// The on-screen word when the disk stops taking the progress, and when it takes it again.
#include <gtest/gtest.h>

#include "match/SaveNotice.h"
#include "platform/PlayerPrefs.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "support/GameBoot.h"
#include "support/TempDir.h"

using namespace zg;
using zg::test::GameBoot;

TEST(SaveNotice, SaysOnScreenInTheRunsLanguageWhenProgressIsNotSavedAndWhenItIsAgain) {
    Application::setSystemLanguage("zh");
    GameBoot g;
    test::TempDir dir;
    SqlitePrefStore store(dir.path(), SqlitePrefStore::Options{.retryFrames = 30});
    PrefStore* previous = PlayerPrefs::setStore(&store);
    g.frames(5);
    EXPECT_FALSE(g.active("saveNoticeStrip")) << "nothing to say while saving works";

    store.refuseWrites(true);  // a full disk
    PlayerPrefs::SetInt("totalJumps", 7);
    g.frames(1);
    ASSERT_TRUE(g.active("saveNoticeStrip"));
    EXPECT_EQ(g.text("saveNoticeText"), "暂时无法保存进度");
    g.wait(SaveNotice::kShowSeconds + 0.1);
    EXPECT_FALSE(g.active("saveNoticeStrip")) << "a notice, not a wall";

    store.refuseWrites(false);
    g.frames(31);  // the next write-out attempt
    EXPECT_FALSE(store.savingRefused());
    ASSERT_TRUE(g.active("saveNoticeStrip"));
    EXPECT_EQ(g.text("saveNoticeText"), "进度已重新保存");

    // A reload keeps the one notice.
    g.world.scenes().loadScene(0);
    g.frames(2);
    int notices = 0;
    for (const auto& o : g.world.objects())
        if (o->name() == "SaveNotice" && !o->destroyPending()) ++notices;
    EXPECT_EQ(notices, 1);
    PlayerPrefs::setStore(previous);
}
