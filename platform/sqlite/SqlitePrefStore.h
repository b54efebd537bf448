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
//
// A disk that refuses writes never costs progress or play. A file that can be read but not
// written (a read-only folder or mount) is opened read-only and its values are played on in
// memory. A write or commit that fails (a full disk) moves every value, the frame's writes
// included, into memory. Either way the game reads back what it last wrote, the fault is logged
// once, and every `retryFrames` commits the store tries to write the whole state out; once that
// works the file is the store again.
//
// Checkpoints (folding the log back into the file) sync the log and the file, milliseconds on a
// busy disk, so they run on a thread of their own with its own connections; the frame's commit
// only asks for one. That thread also writes the store's identity onto page 1 as the first
// frame of each new log, so the log's restart (and its one sync) is never a frame's either. In
// the browser, which has no threads, the commit that passes the log's size runs them inline.
//
// Writing a key with another kind than it holds replaces it with the new kind (logged); reading
// it with another kind gives the fallback (logged). Used on the frame loop only (no locking).
//
// Reads are cached: a key read or written once is answered from memory after that (the rigs
// read the same keys every frame), so the game's connection must be the file's only writer.
// Writes still go to SQLite in the frame's transaction; a write that fails, a delete and a
// commit that SQLite rolled back drop what the cache held. A connection that watches another
// writer (a debug tool, a test) turns the cache off.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zg {

class MemoryPrefStore;

class SqlitePrefStore : public PrefStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

#ifdef __EMSCRIPTEN__
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif

    // Knobs for measuring the alternatives; the game uses the defaults.
    struct Options {
        bool transactionPerFrame = true;  // false: every write commits on its own
        bool syncFull = false;            // true: synchronous=FULL (also survives a power cut)
        bool cacheReads = true;           // false: every read goes to the file (another writer)
        int retryFrames = 120;            // commits between write-out attempts while refused
        bool backgroundCheckpoints = kThreadsAvailable;  // false: the commit runs them itself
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
    bool savingRefused() const override { return memory_ != nullptr; }

    // False while values live in memory only (no file, or one that refuses writes).
    bool durable() const { return memory_ == nullptr; }
    // True while the file refuses writes and memory holds progress it lacks.
    bool holdingInMemory() const { return holding_; }
    // Makes the connection refuse writes as a read-only disk would (tools and tests).
    void refuseWrites(bool refuse);
    const std::filesystem::path& file() const { return file_; }
    // Rows changed by the commits so far: a file copied elsewhere (the browser's IndexedDB)
    // needs copying again when this moves.
    long long committedChanges() const { return committedChanges_; }
    // Until no checkpoint is asked for or running, with the log restarted if one was due (tools
    // and tests; the game never waits for one).
    void waitForCheckpoints();
    // Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

private:
    struct Statements;
    class Checkpointer;
    enum class OpenResult { Ok, Damaged, Failed };
    // What the file holds for a key, as last read or written; absent keys are cached too.
    struct Cached {
        bool present = false;
        PrefKind kind = PrefKind::Int;
        int i = 0;
        float f = 0;
        std::string s;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view k) const {
            return std::hash<std::string_view>{}(k);
        }
    };
    using Cache = std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>>;

    // A change made since the last commit, replayed into memory if the commit fails.
    struct Change {
        std::string key;
        std::optional<Cached> value;  // none: deleted
        bool all = false;             // every key deleted
    };

    OpenResult tryOpen(std::string& why);
    bool openReadOnly(std::string& why);
    // Every row of the file into `into`; false when the file cannot be read.
    bool loadAll(MemoryPrefStore& into);
    // From now on memory holds the values; `failed` is the change the disk just refused.
    void holdInMemory(const std::string& why, std::optional<Change> failed);
    // Writes memory's state as the whole file in one transaction; true when it is there.
    bool writeOut();
    // Before SQLite opens the pair: a log beside an empty file is recovered from (its rows, or
    // nullptr), a log of another store is set aside.
    std::unique_ptr<MemoryPrefStore> checkLog();
    std::unique_ptr<MemoryPrefStore> recoverFromLog(std::uint32_t pageSize, int frames);
    // Writes the store's identity onto page 1, so the current log carries it.
    void stampIdentity();
    void record(Change c);
    void closeDb();
    bool moveAside(const std::string& why);
    enum class Found { Yes, No, Error };
    // Steps the lookup statement onto key's row (the caller resets it).
    Found lookup(std::string_view key, PrefKind& kind);
    // The positioned row as a cache entry; none when its value would be logged as bad.
    std::optional<Cached> rowEntry(PrefKind kind) const;
    // lookup, then what it found (absence included) goes into the cache.
    Found lookupAndRemember(std::string_view key, PrefKind& kind);
    // Read of key as `wanted`: the positioned lookup statement, or nullptr for the fallback.
    sqlite3_stmt* readRow(std::string_view key, PrefKind wanted);
    // The upsert statement with key and kind bound (value is parameter 3), or nullptr.
    sqlite3_stmt* beginWrite(std::string_view key, PrefKind kind);
    // Runs the bound upsert and records `entry` as what the file now holds.
    void finishWrite(std::string_view key, Cached entry);
    // False when the statement failed (logged).
    bool exec(sqlite3_stmt* s, std::string_view what, std::string_view key);
    // The frame's transaction; a write one takes the write lock at once.
    void begin(bool write);
    // The cached entry for key, or nullptr when it must be read from the file.
    const Cached* cached(std::string_view key) const;
    // A cached read as `wanted`: nullptr for a miss or the fallback (logged as a file read
    // would be), else the entry.
    const Cached* cachedRead(std::string_view key, PrefKind wanted, bool& hit) const;
    void remember(std::string_view key, Cached entry);
    void forget(std::string_view key);

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> st_;
    std::unique_ptr<Checkpointer> checkpointer_;
    std::unique_ptr<MemoryPrefStore> memory_;  // only when the file could not be opened
    std::optional<std::filesystem::path> setAside_;
    bool inTransaction_ = false;
    bool writing_ = false;  // the frame's transaction holds the write lock
    bool holding_ = false;
    bool refuseWrites_ = false;
    bool foreignLogStuck_ = false;  // another store's log that could not be moved aside
    bool recovering_ = false;       // memory holds rows recovered from a log
    std::uint32_t identity_ = 0;    // the file's application id, random per store
    int checkpointFrames_ = 0;
    int walFrames_ = 0;
    int retryCountdown_ = 0;
    std::vector<Change> frameChanges_;
    std::set<std::string> heldDeletes_;  // deleted while held in memory
    bool heldDeleteAll_ = false;
    long long committedChanges_ = 0;
    Cache cache_;
};

}  // namespace zg
