// The durable store: what survives a reopen, when writes become visible to the disk, and what
// happens with a damaged file or a folder that cannot hold one.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace zg;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file in the folder whose name starts with the damaged-copy prefix.
std::vector<fs::path> damagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
            out.push_back(e.path());
    return out;
}

// A real store file of several pages, closed cleanly (its journal folded in).
void writeRealStore(const fs::path& dir) {
    SqlitePrefStore s(dir);
    for (int i = 0; i < 400; ++i)
        s.setString("unlockRuleText" + std::to_string(i), std::string(90, 'r'));
    s.commit();
}

}  // namespace

TEST(SqlitePrefStore, ValuesAndKindsSurviveAReopen) {
    test::TempDir dir;
    {
        SqlitePrefStore s(dir.path());
        EXPECT_TRUE(s.durable());
        EXPECT_EQ(s.file(), dir / "prefs.sqlite");
        s.setInt("totalWins", 17);
        s.setFloat("absoluteWins", 17.0f);
        s.setString("unlockType3", "Owned");
        s.setInt("gone", 1);
        s.commit();
        s.deleteKey("gone");
        s.setInt("pending", 9);  // not committed: the destructor commits it
    }
    SqlitePrefStore s(dir.path());
    EXPECT_EQ(s.getInt("totalWins"), 17);
    EXPECT_EQ(s.getFloat("absoluteWins"), 17.0f);
    EXPECT_EQ(s.getString("unlockType3"), "Owned");
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_EQ(s.getInt("pending"), 9);
    test::LogCapture log;
    EXPECT_EQ(s.getInt("unlockType3"), 0);  // the kind survived too
    EXPECT_TRUE(log.contains("\"unlockType3\""));
}

// A connection that watches another writer reads the file every time.
const SqlitePrefStore::Options kWatcher{
    .transactionPerFrame = true, .syncFull = false, .cacheReads = false};

// What a second connection finds on disk: it ends its own frame first, as the game loop would.
int onDisk(SqlitePrefStore& observer, std::string_view key) {
    observer.commit();
    return observer.hasKey(key) ? observer.getInt(key) : -1;
}

TEST(SqlitePrefStore, AFramesWritesReachTheFileTogetherAtCommit) {
    test::TempDir dir;
    SqlitePrefStore game(dir.path());
    SqlitePrefStore observer(dir.path(), kWatcher);
    game.setInt("playerWins", 2);
    game.setInt("matchNumber", 4);
    EXPECT_EQ(game.getInt("playerWins"), 2);  // the writer sees its own writes at once
    EXPECT_EQ(onDisk(observer, "playerWins"), -1);
    game.commit();
    EXPECT_EQ(onDisk(observer, "playerWins"), 2);
    EXPECT_EQ(onDisk(observer, "matchNumber"), 4);
    game.deleteAll();
    EXPECT_EQ(onDisk(observer, "matchNumber"), 4);
    game.commit();
    EXPECT_EQ(onDisk(observer, "matchNumber"), -1);
}

// The browser copies the file to IndexedDB only when this count moves.
TEST(SqlitePrefStore, CommittedChangesMoveOnlyWhenAFrameWithWritesCommits) {
    test::TempDir dir;
    SqlitePrefStore s(dir.path());
    s.setInt("playerWins", 1);
    EXPECT_EQ(s.committedChanges(), 0) << "written but not committed";
    s.commit();
    const long long written = s.committedChanges();
    EXPECT_GT(written, 0);
    EXPECT_EQ(s.getInt("playerWins"), 1);
    EXPECT_FALSE(s.hasKey("enemyWins"));
    s.commit();
    EXPECT_EQ(s.committedChanges(), written) << "a frame of reads has nothing to copy";
    s.deleteKey("playerWins");
    s.commit();
    EXPECT_GT(s.committedChanges(), written);
}

TEST(SqlitePrefStore, PerWriteAutocommitModeMakesEachWriteVisibleAtOnce) {
    test::TempDir dir;
    SqlitePrefStore game(dir.path(), {.transactionPerFrame = false, .syncFull = false});
    SqlitePrefStore observer(dir.path(), kWatcher);
    game.setInt("totalJumps", 1);
    EXPECT_EQ(onDisk(observer, "totalJumps"), 1);
}

TEST(SqlitePrefStore, AWriteTheFileRefusesIsHeldInMemoryAndWrittenOutOnceItTakesWrites) {
    test::TempDir dir;
    SqlitePrefStore holder(dir.path(), kWatcher);
    holder.setInt("lock", 1);  // holds the write lock until it commits
    SqlitePrefStore::Options retryEachSecondCommit;
    retryEachSecondCommit.retryFrames = 2;
    SqlitePrefStore blocked(dir.path(), retryEachSecondCommit);
    test::LogCapture log;
    EXPECT_NO_THROW(blocked.setInt("smatches", 5));
    EXPECT_NO_THROW(blocked.commit());
    EXPECT_TRUE(log.contains("refuses writes"));
    EXPECT_TRUE(blocked.holdingInMemory());
    EXPECT_EQ(blocked.getInt("smatches"), 5) << "reads give what the game last wrote";
    holder.commit();
    EXPECT_EQ(onDisk(holder, "smatches"), -1);
    blocked.setInt("smatches", 6);  // the lock is free again
    blocked.commit();
    blocked.commit();
    EXPECT_FALSE(blocked.holdingInMemory());
    EXPECT_TRUE(log.contains("takes writes again"));
    EXPECT_EQ(onDisk(holder, "smatches"), 6);
    EXPECT_EQ(onDisk(holder, "lock"), 1) << "a key it never touched keeps what the file holds";
}

// The cache answers every read as the file would: the same ops on a cached and an uncached
// store give the same reads and log lines, after each op and after a reopen.
TEST(SqlitePrefStore, CachedReadsMatchTheFileThroughWritesDeletesAndKindChanges) {
    using Op = void (*)(PrefStore&);
    const Op ops[] = {
        [](PrefStore& s) { s.setInt("2v2", 1); },
        [](PrefStore& s) { s.setFloat("volume", std::numeric_limits<float>::quiet_NaN()); },
        [](PrefStore& s) { s.setString("name", std::string("a\0b", 3)); },
        [](PrefStore& s) { s.setString("2v2", "now text"); },
        [](PrefStore& s) { s.commit(); },
        [](PrefStore& s) { s.deleteKey("name"); },
        [](PrefStore& s) { s.setFloat("volume", 0.25f); },
        [](PrefStore& s) { s.deleteAll(); },
        [](PrefStore& s) { s.setInt("2v1", -7); },
    };
    const char* keys[] = {"2v2", "2v1", "volume", "name", "never"};
    // Every read of every key, as text, with the log lines the reads wrote.
    auto readAll = [&](PrefStore& s) {
        test::LogCapture log;
        std::string out;
        for (const char* k : keys) {
            const float f = s.getFloat(k, 9.5f);
            out += cat(k, ": ", s.hasKey(k), " ", s.getInt(k, 3), " ", std::isnan(f) ? -1.0f : f,
                       " [", s.getString(k, "none"), "]\n");
        }
        for (const auto& line : log.lines) out += line + "\n";
        return out;
    };
    test::TempDir cachedDir, plainDir;
    {
        SqlitePrefStore cached(cachedDir.path());
        SqlitePrefStore plain(plainDir.path(), kWatcher);
        for (Op op : ops) {
            op(cached);
            op(plain);
            // Twice: the first read may fill the cache, the second is answered from it.
            const std::string expected = readAll(plain);
            EXPECT_EQ(readAll(cached), expected);
            EXPECT_EQ(readAll(cached), expected);
        }
    }
    SqlitePrefStore cached(cachedDir.path());
    SqlitePrefStore plain(plainDir.path(), kWatcher);
    EXPECT_EQ(readAll(cached), readAll(plain));
}

struct DamageCase {
    const char* name;
    void (*make)(const fs::path& dir);
};

class SqlitePrefStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SqlitePrefStoreDamage, IsMovedAsideKeptAndAFreshStoreStarts) {
    test::TempDir dir;
    GetParam().make(dir.path());
    const std::string original = readBytes(dir / "prefs.sqlite");

    test::LogCapture log;
    {
        SqlitePrefStore s(dir.path());
        ASSERT_TRUE(s.durable());
        ASSERT_TRUE(s.setAside().has_value());
        EXPECT_TRUE(log.contains("is damaged"));
        EXPECT_TRUE(log.contains(s.setAside()->string()));
        EXPECT_FALSE(s.hasKey("unlockRuleText1"));
        s.setInt("totalWins", 1);
        s.commit();
    }
    auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(copies[0]) == original)
        << "the set-aside copy differs from the file found";

    // The fresh store is a sound one: it reopens without being moved aside again.
    SqlitePrefStore again(dir.path());
    EXPECT_FALSE(again.setAside().has_value());
    EXPECT_EQ(again.getInt("totalWins"), 1);
    EXPECT_EQ(damagedCopies(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefStoreDamage,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const fs::path& dir) {
                                     std::string junk;
                                     for (int i = 0; i < 5000; ++i)
                                         junk += static_cast<char>((i * 131 + 7) & 0xff);
                                     writeBytes(dir / "prefs.sqlite", junk);
                                 }},
                      DamageCase{"TruncatedDatabase",
                                 [](const fs::path& dir) {
                                     writeRealStore(dir);
                                     fs::path f = dir / "prefs.sqlite";
                                     fs::resize_file(f, fs::file_size(f) / 2 + 100);
                                 }},
                      DamageCase{"OverwrittenPages",
                                 [](const fs::path& dir) {
                                     writeRealStore(dir);
                                     std::string bytes = readBytes(dir / "prefs.sqlite");
                                     for (std::size_t i = 4096 + 8; i < bytes.size(); i += 4096)
                                         bytes[i] ^= 0x5a;
                                     writeBytes(dir / "prefs.sqlite", bytes);
                                 }},
                      DamageCase{"AnotherSchema",
                                 [](const fs::path& dir) {
                                     sqlite3* db = nullptr;
                                     sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
                                     sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)",
                                                  nullptr, nullptr, nullptr);
                                     sqlite3_close(db);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, AFolderThatCannotHoldTheFileFallsBackToMemory) {
    test::TempDir dir;
    writeBytes(dir / "plain-file", "x");
    const fs::path folders[] = {dir / "plain-file" / "data",  // a file where a folder should be
                                dir / "dir-as-file"};         // a folder where the file should be
    fs::create_directories(dir / "dir-as-file" / "prefs.sqlite");
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        test::LogCapture log;
        SqlitePrefStore s(folder);
        EXPECT_FALSE(s.durable());
        EXPECT_TRUE(log.contains("cannot open"));
        s.setInt("totalWins", 3);
        s.commit();
        EXPECT_EQ(s.getInt("totalWins"), 3);
        EXPECT_TRUE(damagedCopies(dir.path()).empty());
    }
}

// A full disk or a read-only remount while playing: every value stays readable as last written,
// the frame's writes before the failure included, and all of it reaches the file once the disk
// takes writes again.
TEST(SqlitePrefStore, AFrameRefusedMidwayKeepsItsWritesAndWritesThemOutLater) {
    test::TempDir dir;
    SqlitePrefStore::Options retry;
    retry.retryFrames = 3;
    {
        SqlitePrefStore game(dir.path(), retry);
        game.setInt("playerWins", 1);
        game.setString("gone", "x");
        game.commit();
        game.setInt("matchNumber", 2);  // reaches SQLite, then the frame is refused
        game.refuseWrites(true);
        test::LogCapture log;
        game.setInt("playerWins", 2);
        game.deleteKey("gone");
        game.commit();
        EXPECT_TRUE(game.holdingInMemory());
        EXPECT_EQ(game.getInt("matchNumber"), 2);
        EXPECT_EQ(game.getInt("playerWins"), 2);
        EXPECT_FALSE(game.hasKey("gone"));
        for (int i = 0; i < 10; ++i) game.commit();  // retries fail quietly
        EXPECT_EQ(log.count("refuses writes"), 1) << "said once";
        EXPECT_TRUE(game.holdingInMemory());
        game.refuseWrites(false);
        game.setFloat("absoluteWins", 1.5f);
        for (int i = 0; i < 3; ++i) game.commit();
        EXPECT_FALSE(game.holdingInMemory());
        game.setInt("totalWins", 4);  // the file is the store again
        game.commit();
    }
    SqlitePrefStore reopened(dir.path());
    EXPECT_TRUE(reopened.durable());
    EXPECT_EQ(reopened.getInt("playerWins"), 2);
    EXPECT_EQ(reopened.getInt("matchNumber"), 2);
    EXPECT_FLOAT_EQ(reopened.getFloat("absoluteWins"), 1.5f);
    EXPECT_EQ(reopened.getInt("totalWins"), 4);
    EXPECT_FALSE(reopened.hasKey("gone"));
}

// Another user's folder (mode 755, the file 644): the saved progress is read and played on in
// memory; nothing is written. Run as a user who cannot write there (nobody, when root).
TEST(SqlitePrefStore, AReadOnlyFolderOpensWithItsSavedProgress) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    {
        SqlitePrefStore s(data);
        s.setInt("totalWins", 7);
        s.commit();
    }
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    fs::permissions(data / "prefs.sqlite",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        int failures = 0;
        {
            SqlitePrefStore s(data);
            if (s.durable()) ++failures;
            if (s.getInt("totalWins") != 7) ++failures;
            s.setInt("totalWins", 8);
            s.commit();
            if (s.getInt("totalWins") != 8) ++failures;
        }
        _exit(failures);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the read-only run";
    SqlitePrefStore after(data);
    EXPECT_EQ(after.getInt("totalWins"), 7) << "the read-only run wrote nothing";
}

// Checkpoints on their own thread (the desktop) and run by the commit (the browser).
class SqlitePrefStoreCheckpoints : public ::testing::TestWithParam<bool> {};

TEST_P(SqlitePrefStoreCheckpoints, ALogStartedAfterACheckpointStillShowsWhoseStoreItIs) {
    test::TempDir mine, other;
    {
        SqlitePrefStore s(other.path());
        s.setInt("totalWins", 1);
    }
    SqlitePrefStore::Options options;
    options.backgroundCheckpoints = GetParam();
    SqlitePrefStore s(mine.path(), options);
    // Past the checkpoint of 1000 log frames: the log in use now was started after it.
    for (int frame = 1; frame <= 1500; ++frame) {
        s.setInt("totalJumps", frame);
        s.commit();
    }
    s.waitForCheckpoints();
    s.setInt("totalJumps", 1501);
    s.commit();
    const std::string wal = readBytes(mine / "prefs.sqlite-wal");
    ASSERT_GE(wal.size(), 32u);
    EXPECT_NE(wal.substr(12, 4), std::string(4, '\0')) << "the log never restarted";
    fs::copy_file(mine / "prefs.sqlite-wal", other / "prefs.sqlite-wal");
    EXPECT_EQ(SqlitePrefStore(mine.path(), options).getInt("totalJumps"), 1501)
        << "a second connection reads every committed frame";

    test::LogCapture log;
    SqlitePrefStore found(other.path());
    ASSERT_TRUE(found.setAside().has_value());
    EXPECT_NE(found.setAside()->filename().string().find("prefs.sqlite-wal.foreign-"),
              std::string::npos);
    EXPECT_TRUE(log.contains("is not this store's log"));
    EXPECT_EQ(found.getInt("totalWins"), 1);
    EXPECT_FALSE(found.hasKey("totalJumps"));
    EXPECT_TRUE(found.durable());
}

INSTANTIATE_TEST_SUITE_P(Modes, SqlitePrefStoreCheckpoints, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Thread" : "Inline"; });
