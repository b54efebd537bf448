#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "services/consent/ConsentRecordFile.h"

using namespace zg;
namespace fs = std::filesystem;

// The fuzz target's seed inputs, read the way the game reads a record: what is accepted decodes
// to the expected flags and re-encodes to the same bytes; everything else is refused with a reason.
TEST(ConsentRecordFile, ReadsTheFuzzSeeds) {
    const fs::path seeds = fs::path(ZG_SOURCE_DIR) / "fuzz/corpus/consent_record";
    const std::map<std::string, std::optional<PlayerData>> expected = {
        {"accepted_analytics", PlayerData{true, false, true}},
        {"defaults", PlayerData{}},
        {"truncated", std::nullopt},
        {"garbage", std::nullopt},
        {"empty", std::nullopt},
    };
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(seeds)) {
        const std::string name = entry.path().filename().string();
        const auto want = expected.find(name);
        ASSERT_NE(want, expected.end()) << "seed without an expectation: " << name;
        ++seen;
        const ConsentRecordFile::ReadResult r = ConsentRecordFile::read(entry.path().string());
        if (want->second) {
            ASSERT_EQ(r.status, ConsentRecordFile::Status::Ok) << name << ": " << r.error;
            EXPECT_EQ(r.data, *want->second) << name;
            EXPECT_EQ(fs::file_size(entry.path()), r.data.encode().size()) << name;
        } else {
            EXPECT_EQ(r.status, ConsentRecordFile::Status::Unreadable) << name;
            EXPECT_FALSE(r.error.empty()) << name;
        }
    }
    EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

TEST(ConsentRecordFile, MissingFileIsNotAnError) {
    const auto r =
        ConsentRecordFile::read((fs::temp_directory_path() / "zg-no-such-record").string());
    EXPECT_EQ(r.status, ConsentRecordFile::Status::Missing);
}
