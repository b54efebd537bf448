// Behaviour both preference stores share: kinds, absent defaults, presence and deletion.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/MemoryPrefStore.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

// Each maker supplies make(), the one thing the fixture needs to run the same tests on another
// kind of store.
struct MemoryMaker {
    std::unique_ptr<PrefStore> make() { return std::make_unique<MemoryPrefStore>(); }
};

struct SqliteMaker {
    // Held by the maker so that the folder lasts as long as the store that has its file there.
    test::TempDir dir;
    std::unique_ptr<PrefStore> make() { return std::make_unique<SqlitePrefStore>(dir.path()); }
};

template <class Maker>
class PrefStoreTest : public ::testing::Test {
protected:
    // Declared before store, so it is built first and destroyed last: the SQLite store closes
    // while its folder's owner still exists.
    Maker maker;
    std::unique_ptr<PrefStore> store = maker.make();
};

using Stores = ::testing::Types<MemoryMaker, SqliteMaker>;
// Runs every TYPED_TEST below once per maker, so an expectation written here binds both stores.
TYPED_TEST_SUITE(PrefStoreTest, Stores);

}  // namespace

TYPED_TEST(PrefStoreTest, ValuesOfEachKindReadBackExactly) {
    // this-> is required because the fixture is a template and its members are not found by plain
    // name.
    PrefStore& s = *this->store;
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setInt("neg", -7);
    s.setFloat("tenth", 0.1f);
    // The smallest positive float is lost if a store rounds it or flushes it to zero.
    s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.setFloat("inf", -std::numeric_limits<float>::infinity());
    s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.setString("empty", "");
    s.setString("text", "\xE5\xAE\xA2\xE6\x9C\x8D 3_1");
    // The length is given because a plain literal would end at the NUL; all three bytes must come
    // back.
    s.setString("nul", std::string_view("a\0b", 3));

    EXPECT_EQ(s.getInt("min"), INT_MIN);
    EXPECT_EQ(s.getInt("max"), INT_MAX);
    EXPECT_EQ(s.getInt("neg"), -7);
    EXPECT_EQ(s.getFloat("tenth"), 0.1f);
    EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.getFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so an equality check would fail even on a correct read.
    EXPECT_TRUE(std::isnan(s.getFloat("nan")));
    // The fallback differs from the stored empty text, so getting \"\" shows that the key was
    // found.
    EXPECT_EQ(s.getString("empty", "fallback"), "");
    EXPECT_EQ(s.getString("text"), "\xE5\xAE\xA2\xE6\x9C\x8D 3_1");
    EXPECT_EQ(s.getString("nul"), std::string("a\0b", 3));

    s.setInt("neg", 12);  // an overwrite of the same kind
    EXPECT_EQ(s.getInt("neg"), 12);
}

TYPED_TEST(PrefStoreTest, AbsentKeysReadAsTheFallback) {
    PrefStore& s = *this->store;
    // Without a fallback argument an absent key reads as 0, 0.0 or empty text.
    EXPECT_EQ(s.getInt("absent"), 0);
    EXPECT_EQ(s.getInt("absent", 5), 5);
    EXPECT_EQ(s.getFloat("absent"), 0.0f);
    EXPECT_EQ(s.getFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(s.getString("absent"), "");
    EXPECT_EQ(s.getString("absent", "x"), "x");
    EXPECT_FALSE(s.hasKey("absent"));
    // Keys differ by every byte: no prefix or case matching.
    s.setInt("needToUnlock1", 1);
    EXPECT_FALSE(s.hasKey("needToUnlock"));
    EXPECT_FALSE(s.hasKey("needToUnlock12"));
    EXPECT_FALSE(s.hasKey("NeedToUnlock1"));
}

TYPED_TEST(PrefStoreTest, ReadingWithAnotherKindGivesTheFallbackAndNamesTheKey) {
    PrefStore& s = *this->store;
    s.setString("userName", "Lena");
    s.setInt("totalWins", 4);
    // Capturing starts after the writes, so the three lines counted below come from the three
    // wrong reads, one each.
    test::LogCapture log;
    EXPECT_EQ(s.getInt("userName", -1), -1);
    EXPECT_EQ(s.getFloat("userName", 1.5f), 1.5f);
    EXPECT_EQ(s.getString("totalWins", "none"), "none");
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.contains("\"userName\""));
    EXPECT_TRUE(log.contains("\"totalWins\""));
    // The stored value is untouched by the wrong read.
    EXPECT_EQ(s.getString("userName"), "Lena");
    EXPECT_EQ(s.getInt("totalWins"), 4);
}

TYPED_TEST(PrefStoreTest, WritingWithAnotherKindReplacesTheKindAndLogs) {
    PrefStore& s = *this->store;
    s.setInt("hardnessLevel", 3);
    test::LogCapture log;
    s.setString("hardnessLevel", "Hard");
    EXPECT_TRUE(log.contains("\"hardnessLevel\" changes kind from int to string"));
    EXPECT_EQ(s.getString("hardnessLevel"), "Hard");
    // The old int 3 is gone, not kept beside the text, so an int read now gives its fallback.
    EXPECT_EQ(s.getInt("hardnessLevel", -1), -1);
    s.setInt("hardnessLevel", 2);
    EXPECT_EQ(s.getInt("hardnessLevel"), 2);
}

TYPED_TEST(PrefStoreTest, PresenceDeleteAndDeleteAll) {
    PrefStore& s = *this->store;
    s.setString("shopItem_Cap", "");  // presence alone matters, even for an empty value
    // 0 is also what an absent int reads as, so only hasKey can tell the two apart.
    s.setInt("courtUnlocked_0", 0);
    s.setFloat("absoluteWins", 3.0f);
    EXPECT_TRUE(s.hasKey("shopItem_Cap"));
    EXPECT_TRUE(s.hasKey("courtUnlocked_0"));

    s.deleteKey("shopItem_Cap");
    // Deleting an absent key is allowed and leaves the others alone.
    s.deleteKey("never there");
    EXPECT_FALSE(s.hasKey("shopItem_Cap"));
    EXPECT_TRUE(s.hasKey("courtUnlocked_0"));
    EXPECT_EQ(s.getFloat("absoluteWins"), 3.0f);

    s.deleteAll();
    EXPECT_FALSE(s.hasKey("courtUnlocked_0"));
    EXPECT_FALSE(s.hasKey("absoluteWins"));
    EXPECT_EQ(s.getFloat("absoluteWins"), 0.0f);

    // A deleted key is free to come back with any kind, without a kind-change warning.
    test::LogCapture log;
    // This key held a float before deleteAll. Had its kind been remembered, writing text would log
    // a change of kind.
    s.setString("absoluteWins", "x");
    s.commit();
    EXPECT_EQ(s.getString("absoluteWins"), "x");
    EXPECT_TRUE(log.lines.empty());
}
