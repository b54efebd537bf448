/*
 * Checks how three consent flags are encoded, stored and brought back. Two tests work on the bare
 * PlayerData bytes; the others build a PersistentData component in a World through makeRecord()
 * and look at the record file with ConsentRecordFile::read(). Component and tests meet at one path
 * inside the fixture's data folder, so a test can plant bytes before the component starts or
 * inspect the file after a save. PersistentData::Instance is static, so where a test needs two
 * worlds, the first ends before the second begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/World.h"
#include "services/ServicesTestSupport.h"
#include "services/consent/ConsentRecordFile.h"
#include "services/consent/PersistentData.h"

using namespace zg;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Setting the fields inside the batch matters: the component loads its record when endBatch()
// runs, so a stored record replaces the editor values and, with no file, those values are what
// gets written. The returned reference belongs to the world and dies with it.
PersistentData& makeRecord(World& world, PlayerData editor = {}) {
    GameObject& o = world.createObject("GDPRManager");
    world.beginBatch();
    auto& pd = o.addComponent<PersistentData>();
    pd.hasAccepted = editor.hasAccepted;
    pd.personalisedAds = editor.personalisedAds;
    pd.analyticsOn = editor.analyticsOn;
    world.endBatch();
    return pd;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class PersistentDataTest : public ::testing::Test {
protected:
    test::ScopedDataPath data;
    std::string recordPath() const { return data.file("persistentDataPlayer.dat"); }
};

}  // namespace

TEST(PlayerData, EveryFlagCombinationRoundTrips) {
    // Each bit drives one flag, so 0 to 7 covers all eight combinations; bits = 5 (binary 101)
    // gives {true, false, true}.
    for (int bits = 0; bits < 8; ++bits) {
        const PlayerData d{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        const std::vector<uint8_t> bytes = d.encode();
        ASSERT_EQ(bytes.size(), PlayerData::kEncodedSize);
        std::string error;
        const auto back = PlayerData::decode(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, d);
    }
}

TEST(PlayerData, RejectsDamagedBytes) {
    const std::vector<uint8_t> good = PlayerData{true, false, true}.encode();
    // Works on a copy, so each case carries just its own damage and good stays intact for the next
    // one.
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated", {good.begin(), good.end() - 1}},
        {"trailing byte", with([](auto& b) { b.push_back(0); })},
        {"bad magic", with([](auto& b) { b[0] = 'X'; })},
        {"future version", with([](auto& b) { b[4] = 2; })},
        {"flipped flag", with([](auto& b) { b[5] ^= 2; })},
        {"unknown flag bit, checksum fixed", with([](auto& b) {
             // The checksum covers the first six bytes and sits in bytes 6 to 9, low byte first:
             // 0x12345678 would be stored as 78 56 34 12. Recomputing it leaves the unknown bit as
             // the only reason to refuse the record.
             b[5] |= 0x80;
             const uint32_t c = crc32(std::span<const uint8_t>(b).first(6));
             for (int i = 0; i < 4; ++i) b[6 + i] = static_cast<uint8_t>(c >> (8 * i));
         })},
        {"text", {'t', 'r', 'u', 'e', '\n'}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayerData::decode(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(PersistentDataTest, FreshFolderTakesEditorValuesAndWritesThem) {
    {
        World world;
        PersistentData& pd = makeRecord(world, {false, true, false});
        EXPECT_TRUE(pd.personalisedAds);
        EXPECT_FALSE(pd.hasAccepted);
    }
    const auto r = ConsentRecordFile::read(recordPath());
    ASSERT_EQ(r.status, ConsentRecordFile::Status::Ok);
    EXPECT_EQ(r.data, (PlayerData{false, true, false}));
    EXPECT_FALSE(fs::exists(recordPath() + ".tmp"));
}

TEST_F(PersistentDataTest, ChoicesSurviveARestart) {
    {
        // The first world ends with this block, so the second component can get these choices only
        // from disk. SaveNonPersonal() comes after SavePersonal() and wins, which leaves
        // personalisedAds false.
        World world;
        PersistentData& pd = makeRecord(world);
        pd.SaveHasAccepted();
        pd.SaveAnalyticsOn();
        pd.SavePersonal();
        pd.SaveNonPersonal();
    }
    World world;
    // The file wins over the editor values.
    PersistentData& pd = makeRecord(world, {false, true, false});
    EXPECT_TRUE(pd.hasAccepted);
    EXPECT_TRUE(pd.analyticsOn);
    EXPECT_FALSE(pd.personalisedAds);
    // Tracking is allowed here although personalisedAds is false.
    EXPECT_TRUE(pd.trackingAllowed());
}

TEST_F(PersistentDataTest, UnreadableRecordIsSetAsideAndTheGameRuns) {
    const std::vector<uint8_t> good = PlayerData{true, true, true}.encode();
    const std::vector<std::vector<uint8_t>> bad = {
        {good.begin(), good.begin() + 7},                       // truncated by a crash
        {'g', 'a', 'r', 'b', 'a', 'g', 'e', 0xff, 0x00, 0x13},  // garbage of the right size
        {},                                                     // empty file
    };
    for (const auto& bytes : bad) {
        writeBytes(recordPath(), bytes);
        test::InfoLogCapture log;
        World world;
        PersistentData& pd = makeRecord(world, {false, false, false});
        EXPECT_TRUE(log.contains("cannot be read"));
        // Editor values kept; nothing is tracked.
        EXPECT_FALSE(pd.hasAccepted || pd.analyticsOn || pd.personalisedAds);
        EXPECT_FALSE(fs::exists(recordPath()));
        std::ifstream aside(recordPath() + ".unreadable", std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(aside), {}), bytes);
        // The cases share one folder, so this copy and the new record below are removed, or the
        // next case would find this one's leftovers.
        fs::remove(recordPath() + ".unreadable");

        world.step(kFrame);
        EXPECT_EQ(PersistentData::Instance.get(), &pd);
        pd.SaveHasAccepted();
        EXPECT_EQ(ConsentRecordFile::read(recordPath()).status, ConsentRecordFile::Status::Ok);
        fs::remove(recordPath());
    }
}

TEST_F(PersistentDataTest, SecondCopyHidesAndDestroysItselfAndTheFirstSurvivesLoads) {
    World world;
    world.scenes().registerScene(0, "match", [](World& w) { makeRecord(w); });
    world.scenes().loadScene(0);
    world.step(kFrame);
    PersistentData* first = PersistentData::Instance.get();
    ASSERT_NE(first, nullptr);
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(PersistentData::Instance.get(), first);
    // Objects already marked dead are skipped, as they can still be in the list.
    int live = 0;
    for (const auto& o : world.objects())
        if (!o->dead() && o->name() == "GDPRManager") ++live;
    EXPECT_EQ(live, 1);
}

TEST_F(PersistentDataTest, FailedSaveKeepsThePreviousRecord) {
    World world;
    PersistentData& pd = makeRecord(world);
    // Puts {true, false, false} on disk first; the failed save below must leave exactly that,
    // without the analytics flag that was being saved.
    pd.SaveHasAccepted();
    // A folder where the temporary file should go makes the write fail before the rename.
    fs::create_directory(recordPath() + ".tmp");
    test::InfoLogCapture log;
    pd.SaveAnalyticsOn();
    EXPECT_TRUE(log.contains("consent record not saved"));
    const auto r = ConsentRecordFile::read(recordPath());
    ASSERT_EQ(r.status, ConsentRecordFile::Status::Ok);
    EXPECT_EQ(r.data, (PlayerData{true, false, false}));
}
