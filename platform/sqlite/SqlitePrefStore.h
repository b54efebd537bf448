#pragma once
// The durable preference store: one SQLite file, "prefs.sqlite", in the application's data
// folder, one row per key (key, kind 0 int / 1 float / 2 string, value). The first read or
// write of a frame opens one transaction that commit() ends: a frame that wrote anything costs
// one commit, and reads after the first cost no file locking. Another connection (a debug tool)
// sees this one's writes after its commit, from its own next commit on.
//
// Durability: WAL journal with synchronous=NORMAL. When commit() returns the frame's writes are
// in the log file (handed to the OS), so a kill or crash of the game at any moment keeps every
// committed frame and leaves the file consistent; only a power cut or OS crash can lose the last
// few frames, never corrupt the file. FULL would add an fsync to every frame that writes (a jump
// writes "totalJumps" mid-rally), measured at 0.2 to 3.6 ms on a busy disk against 0.06 ms.
//
// Bad input never stops the game: a file that is not a database, is damaged, or holds another
// schema is renamed aside ("prefs.sqlite.damaged-<unix time>") and a fresh store starts; a
// folder that cannot hold the file makes the store fall back to memory (logged, nothing saved).
// A write that fails is logged and dropped.
//
// Writing a key with another kind than it holds replaces it with the new kind (logged); reading
// it with another kind gives the fallback (logged). Used on the frame loop only (no locking).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zg {

class MemoryPrefStore;

class SqlitePrefStore : public PrefStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Knobs for measuring the alternatives; the game uses the defaults.
    struct Options {
        bool transactionPerFrame = true;  // false: every write commits on its own
        bool syncFull = false;            // true: synchronous=FULL (also survives a power cut)
    };

    // Opens (or creates) folder/prefs.sqlite; creates the folder if missing.
    explicit SqlitePrefStore(const std::filesystem::path& folder);
    SqlitePrefStore(const std::filesystem::path& folder, Options options);
    // Commits what is pending.
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) override;
    float getFloat(std::string_view key, float fallback = 0.0f) override;
    std::string getString(std::string_view key, std::string_view fallback = {}) override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void commit() override;

    // False when the file could not be opened and values live in memory only.
    bool durable() const { return memory_ == nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

private:
    struct Statements;
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult tryOpen(std::string& why);
    void closeDb();
    bool moveAside(const std::string& why);
    // Steps the lookup statement onto key's row (the caller resets it); false when absent.
    bool lookup(std::string_view key, PrefKind& kind);
    // Read of key as `wanted`: the positioned lookup statement, or nullptr for the fallback.
    sqlite3_stmt* readRow(std::string_view key, PrefKind wanted);
    // The upsert statement with key and kind bound (value is parameter 3), or nullptr.
    sqlite3_stmt* beginWrite(std::string_view key, PrefKind kind);
    void finishWrite(std::string_view key);
    void exec(sqlite3_stmt* s, std::string_view what, std::string_view key);
    void begin();

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> st_;
    std::unique_ptr<MemoryPrefStore> memory_;  // only when the file could not be opened
    std::optional<std::filesystem::path> setAside_;
    bool inTransaction_ = false;
    bool commitFailing_ = false;
};

}  // namespace zg
