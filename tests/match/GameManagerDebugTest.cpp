// The hidden debug mode: the keys that rewrite progress, the 10-second hold and the panel.
#include <gtest/gtest.h>

#include "MatchFixture.h"

using namespace zg;
using zg::test::MatchFixture;

namespace {

using GameManagerDebugKeys = MatchFixture;

// Saved progress a stray key would destroy.
void seedProgress(MemoryPrefStore& store) {
    store.setInt("totalWins", 1);
    store.setInt("playerWins", 1);
    store.setInt("hardnessLevel", 2);
    store.setInt("totalGames", 7);
}

TEST_F(GameManagerDebugKeys, ProgressKeysActOnlyInDebugModeOrWithDevelopmentKeys) {
    enum class Mode { Player, DevKeys, Debug };
    for (const char key : {'D', 'Y', 'I', 'O', 'W', 'E'}) {
        for (const Mode mode : {Mode::Player, Mode::DevKeys, Mode::Debug}) {
            SCOPED_TRACE(testing::Message() << key << " mode " << static_cast<int>(mode));
            store.deleteAll();
            seedProgress(store);
            if (mode == Mode::Debug) store.setInt("isDebug", 1);
            world.input().setDevKeys(mode == Mode::DevKeys);
            world.scenes().loadScene(0);
            world.step(kFrame);
            const int loadsBefore = loads;
            const int games = pref("totalGames");
            world.input().queueKeyDown(key);
            world.step(kFrame);
            const bool acted = loads != loadsBefore || pref("totalWins") != 1 ||
                               pref("playerWins") != 1 || pref("hardnessLevel") != 2 ||
                               pref("totalGames") != games ||
                               pref("isDebug") != (mode == Mode::Debug ? 1 : 0);
            EXPECT_EQ(acted, mode != Mode::Player);
        }
    }
}

}  // namespace
