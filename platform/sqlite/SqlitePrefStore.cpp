/*
 * Keeps typed preferences (int, float, string) in one SQLite table and goes on from memory when
 * the file cannot be used. Reads try a per-key cache, then a prepared SELECT; writes run a
 * prepared upsert inside a per-frame transaction that commit() closes. The frame's changes are
 * also listed, so that a refused write can be replayed onto an in-memory copy, which commit()
 * later tries to write out. Opening has a fixed order: a leftover write-ahead log is judged first,
 * because SQLite would apply or delete it, then come the integrity check, schema, statements,
 * journal mode and identity stamp. Checkpoints run here or on a second thread with its own
 * connections, and each is followed by a write of page 1 so that the next log names its store.
 */
#include "platform/sqlite/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"

namespace zg {
namespace {

// The kind column holds these numbers.
static_assert(static_cast<int>(PrefKind::Int) == 0 && static_cast<int>(PrefKind::Float) == 1 &&
              static_cast<int>(PrefKind::String) == 2);

const char* kindName(PrefKind k) {
    switch (k) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    // lookup() casts the stored number without a check, so a row whose kind is 7 gets here and is
    // logged as "?".
    return "?";
}

// Only reports: the row keeps its value and kind, and a later read with the right kind still finds
// it.
void warnKind(std::string_view key, PrefKind kind, PrefKind wanted) {
    Log::warning(cat("prefs: key \"", key, "\" holds a ", kindName(kind), ", read as ",
                     kindName(wanted), "; using the fallback"));
}

// Finalizes on destruction; sqlite3_finalize accepts nullptr.
struct Stmt {
    // The prepare calls fill this in through its address. Copying is deleted because two owners
    // would finalize the same handle twice.
    sqlite3_stmt* s = nullptr;
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(s); }
};

// Leaves a statement ready for its next use, whatever path the caller takes.
struct ResetOnExit {
    // Keys and texts are bound as SQLITE_STATIC pointers into the caller's buffers, so the
    // bindings are cleared before those buffers can go away. The reset also ends the statement's
    // read; a statement that is not reset refuses new bindings.
    sqlite3_stmt* s;
    ~ResetOnExit() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

// Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
// SQLITE_CORRUPT, so the special forms of corruption count as damage too.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Binds parameter 1, the key's place in the select, upsert and erase statements. SQLITE_STATIC
// means the bytes are not copied: the key must outlive the step and the clearing of the bindings.
// The length is passed, so no terminating zero is needed.
void bindKey(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// The value column has no declared type, so SQLite stores each value in the type it was bound with
// instead of converting it. That is why the readers check both the kind number and the column's
// actual type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// Most significant byte first: 00 00 10 00 gives 4096. Widening before the shift keeps a first
// byte of 0x80 or more out of the sign bit of an int.
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// The log's running checksum over 8-byte steps, words in the byte order its magic names.
void walChecksum(const unsigned char* a, std::size_t n, bool bigEndian, std::uint32_t& s0,
                 std::uint32_t& s1) {
    auto word = [bigEndian](const unsigned char* p) {
        return bigEndian ? be32(p)
                         : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                               std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]);
    };
    // The two sums feed each other, so order counts: from 0, 0 the words 1, 2 give s0 = 1 and s1 =
    // 3, then the words 3, 4 give 7 and 14. Overflow wraps as unsigned arithmetic. A tail under 8
    // bytes would be skipped, but the callers pass 24, 8 or a page size, all multiples of 8.
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        s0 += word(a + i) + s1;
        s1 += word(a + i + 4) + s0;
    }
}

// What SQLite would take from a write-ahead log: the frames up to its last whole commit.
struct WalLog {
    std::uint32_t pageSize = 0;
    // Counted from 1: the number of the last frame that closed a commit. Later frames are not
    // included.
    int committedFrames = 0;
    std::optional<std::uint32_t> pageOneIdentity;  // application id on the last committed page 1
};

// None when the file is no log or holds no committed frame (SQLite ignores such a log).
std::optional<WalLog> readWal(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[32];
    // A file shorter than the 32-byte header, or one that cannot be opened, fails this read and
    // counts as no log.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    const std::uint32_t magic = be32(h);
    // Masking the lowest bit lets both 0x377f0682 and 0x377f0683 pass; that bit is used below to
    // choose the byte order of the checksum words.
    if ((magic & ~1u) != 0x377f0682u || be32(h + 4) != 3007000u) return std::nullopt;
    WalLog log;
    log.pageSize = be32(h + 8);
    // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 5000 & 4999 is
    // 4992 and is refused. The check also bounds the frame buffer allocated below.
    if (log.pageSize < 512 || log.pageSize > 65536 || (log.pageSize & (log.pageSize - 1)))
        return std::nullopt;
    const bool big = magic & 1;
    std::uint32_t s0 = 0, s1 = 0;
    // The header's checksum covers its first 24 bytes. The sums are not set back afterwards: each
    // frame continues from them, so a frame only matches behind the exact frames that precede it.
    walChecksum(h, 24, big, s0, s1);
    if (s0 != be32(h + 24) || s1 != be32(h + 28)) return std::nullopt;
    // One frame is a 24-byte header followed by a whole page.
    std::vector<unsigned char> frame(24 + log.pageSize);
    std::optional<std::uint32_t> pageOne;
    // A last frame that was only partly written fails the read and ends the loop, so it is never
    // counted.
    for (int n = 1;
         in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
         ++n) {
        const unsigned char* f = frame.data();
        // A frame must repeat the two salt words of the log's header. Frames left over from before
        // a restart carry older salts, so reading stops at the first of them; page number 0 is no
        // page.
        if (be32(f) == 0 || be32(f + 8) != be32(h + 16) || be32(f + 12) != be32(h + 20)) break;
        // The sum takes in the first 8 bytes of the frame header and the page, but not the salts
        // or the stored checksum itself, which is why there are two calls.
        walChecksum(f, 8, big, s0, s1);
        walChecksum(f + 24, log.pageSize, big, s0, s1);
        if (s0 != be32(f + 16) || s1 != be32(f + 20)) break;
        // Offset 68 of page 1 holds the application id, the same place readMainHeader() reads. The
        // value waits here until a commit frame follows, and a later page 1 replaces it.
        if (be32(f) == 1) pageOne = be32(f + 24 + 68);
        // A nonzero second word marks the end of a commit. If frame 2 has it and frame 3 does not,
        // the result stays at 2 frames and a page 1 seen in frame 3 is not reported.
        if (be32(f + 4) != 0) {
            log.committedFrames = n;
            log.pageOneIdentity = pageOne;
        }
    }
    if (log.committedFrames == 0) return std::nullopt;
    return log;
}

// The two facts checkLog() compares with the log. An identity of 0 means the file carries none, so
// it cannot contradict a log.
struct MainHeader {
    std::uint32_t pageSize = 0;
    std::uint32_t identity = 0;
};

// Uses plain file reads, so that no SQLite connection touches the log before checkLog() has judged
// it.
std::optional<MainHeader> readMainHeader(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[100];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    // The length of 16 takes in the zero byte that ends the magic; a view made from the literal
    // alone would stop after 15 characters.
    if (std::string_view(reinterpret_cast<const char*>(h), 16) !=
        std::string_view("SQLite format 3\0", 16))
        return std::nullopt;
    MainHeader m;
    // The size is a 16-bit number, in which 65536 does not fit; the format writes it as 1. Bytes
    // 10 00 give 4096, bytes 00 01 give 65536.
    m.pageSize = std::uint32_t(h[16]) << 8 | h[17];
    if (m.pageSize == 1) m.pageSize = 65536;
    m.identity = be32(h + 68);
    return m;
}

// A free name beside `base`: base itself, else base-1, base-2...
std::filesystem::path freeName(const std::string& base) {
    std::filesystem::path p = base;
    std::error_code ec;
    // A rename can replace an existing file, so two files set aside in the same second need
    // different names: if x.damaged-5 is taken, x.damaged-5-1 is tried next. An error from
    // exists() reads as "not there" and ends the search.
    for (int n = 1; std::filesystem::exists(p, ec); ++n) p = cat(base, "-", n);
    return p;
}

// Rows the statement yields are dropped; after a failure the reason can still be read with
// sqlite3_errmsg().
bool execSql(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// None when the statement cannot be prepared or yields no row; the callers supply their own
// default with value_or().
std::optional<int> pragmaInt(sqlite3* db, const char* sql) {
    Stmt q;
    if (sqlite3_prepare_v2(db, sql, -1, &q.s, nullptr) != SQLITE_OK ||
        sqlite3_step(q.s) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int(q.s, 0);
}

// Every row of the store into `into`, as far as it reads; false when it stopped early.
bool loadRows(sqlite3* db, MemoryPrefStore& into) {
    Stmt all;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &all.s, nullptr) !=
        SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(all.s)) == SQLITE_ROW) {
        auto k = reinterpret_cast<const char*>(sqlite3_column_text(all.s, 0));
        if (!k) continue;
        // The byte count keeps a key with a zero byte inside whole. The key is copied because
        // SQLite's pointer only lasts until the next step.
        const std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(all.s, 0)));
        switch (sqlite3_column_int(all.s, 1)) {
            case 0: {
                const sqlite3_int64 v = sqlite3_column_int64(all.s, 2);
                // Numbers beyond 32 bits are left out rather than cut down: 2147483648 is one
                // above the largest int and is not loaded.
                if (sqlite3_column_type(all.s, 2) == SQLITE_INTEGER &&
                    v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    into.setInt(key, static_cast<int>(v));
                break;
            }
            case 1:
                // SQLite stores a NaN as NULL, so NULL under the float kind is turned back into
                // one.
                into.setFloat(key, sqlite3_column_type(all.s, 2) == SQLITE_NULL
                                       ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(sqlite3_column_double(all.s, 2)));
                break;
            case 2: {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(all.s, 2));
                into.setString(
                    key, text ? std::string_view(
                                    text, static_cast<std::size_t>(sqlite3_column_bytes(all.s, 2)))
                              : std::string_view());
                break;
            }
            default:
                break;  // a kind this build does not know stays in the file only
        }
    }
    // After an error the rows read so far remain in `into`; the callers decide whether a partial
    // result is of use.
    return rc == SQLITE_DONE;
}

}  // namespace

// Prepared once in tryOpen() and reused until closeDb(). begin takes no lock by itself, while
// beginWrite takes the write lock at once; SqlitePrefStore::begin() chooses between them.
struct SqlitePrefStore::Statements {
    Stmt select, upsert, erase, eraseAll, begin, beginWrite, commit;
};

namespace {

// The game's connection waits for the checkpoint thread's short hold of the write lock (one
// sync of the new log's first page) in small steps, and for anything longer up to 0.1 s.
int frameBusyWait(void*, int tries) {
    // 50 waits of 20 microseconds make 1 ms, then 100 waits of 1 ms make about 0.1 s. Returning 0
    // ends the waiting, and the statement fails with SQLITE_BUSY.
    if (tries >= 150) return 0;
    std::this_thread::sleep_for(tries < 50 ? std::chrono::microseconds(20)
                                           : std::chrono::microseconds(1000));
    return 1;
}

}  // namespace

// Folds the log into the main file on a thread of its own, so that the file syncs do not land in a
// frame. request() raises flags; the thread takes the request, works with the mutex released, and
// clears due_ once the log has restarted. The mutex guards the four flags, while both connections
// and stampFrames_ belong to the thread alone.
class SqlitePrefStore::Checkpointer {
public:
    Checkpointer(std::filesystem::path file, bool syncFull, std::uint32_t identity)
        : file_(std::move(file)), syncFull_(syncFull), identity_(identity) {
        // Started in the body, when the mutex, condition and flags already exist. The log target
        // is fetched on the constructing thread and installed by the worker before run().
        thread_ = std::thread([this, logTo = Log::targetForWorker()] {
            const Log::ThreadTarget log(logTo);
            run();
        });
    }
    ~Checkpointer() {
        {
            // Setting the flag under the mutex means the thread cannot miss it between testing its
            // condition and going to sleep. stop_ also ends the busy waits and the retry loop, so
            // the join need not sit them out.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void request() {
        {
            // The caller does not wait for the checkpoint. Requests made before the thread wakes
            // merge into one run; a request during a run leaves asked_ set and leads to another.
            std::lock_guard lock(mutex_);
            asked_ = true;
            due_ = true;
        }
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // Blocks until the thread is idle and the log has restarted. Five rounds bound the wait,
        // so it can return with due_ still set if no attempt got through.
        for (int round = 0; round < 5; ++round) {
            // The thread clears asked_ and sets running_ under one lock, so a request that has
            // been picked up but not finished never looks idle here.
            changed_.wait(lock, [this] { return (!asked_ && !running_) || stop_; });
            if (!due_ || stop_) return;
            asked_ = true;  // the game wrote through every attempt; it waits now
            changed_.notify_all();
        }
    }

private:
    // The thread's side of the write lock waits as long as a frame may hold it.
    static int busyWait(void* self, int tries) {
        // 20000 waits of 100 microseconds allow about 2 s, far longer than the game's side waits.
        // Stopping cuts this short, so the store can close while another connection holds the
        // lock.
        if (static_cast<Checkpointer*>(self)->stopping() || tries >= 20000) return 0;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        return 1;
    }
    // Takes the mutex, so it must not be called with it held. SQLite reaches it through
    // busyWait(), which is why run() opens and folds without the lock.
    bool stopping() {
        std::lock_guard lock(mutex_);
        return stop_;
    }
    bool open() {
        // Each connection stays on this one thread, so SQLite's own connection mutex is left off.
        // There is no create flag: the store has already made the file.
        const int rw = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file_.c_str(), &db_, rw, nullptr) != SQLITE_OK ||
            sqlite3_open_v2(file_.c_str(), &reader_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            return false;
        sqlite3_busy_handler(db_, &busyWait, this);
        sqlite3_busy_handler(reader_, &busyWait, this);
        // Its own wal hook replaces SQLite's autocheckpoint on this connection too.
        sqlite3_wal_hook(
            db_,
            [](void* frames, sqlite3*, const char*, int n) {
                *static_cast<int*>(frames) = n;
                // SQLite calls this after a commit on this connection with the number of frames
                // then in the log; foldAndRestart() reads that number.
                return SQLITE_OK;
            },
            &stampFrames_);
        // Uses the same sync level as the game's connection, since the setting belongs to a
        // connection and not to the file.
        return execSql(db_, syncFull_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    }
    void run() {
        // Opened before the lock is taken. If it fails, the thread still answers requests, so that
        // wait() does not hang.
        const bool ready = open();
        if (!ready)
            Log::error(cat("prefs: cannot open a second connection to ", file_.string(),
                           " for checkpoints (", db_ ? sqlite3_errmsg(db_) : "no memory",
                           "); the log grows until the game restarts"));
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return asked_ || stop_; });
            if (stop_) break;
            // The request is consumed before the work starts: one that arrives during the work
            // sets the flag again and is not lost.
            asked_ = false;
            running_ = true;
            lock.unlock();
            // A frame that wrote while the log was folded in keeps it from restarting: try
            // again shortly, with its few new frames.
            bool restarted = false;
            // At most 50 attempts with 2 ms between them, about 0.1 s of pauses. The first attempt
            // that restarts the log ends the loop, and so does stopping.
            for (int attempt = 0; ready && attempt < 50 && !restarted && !stopping(); ++attempt) {
                restarted = foldAndRestart();
                if (!restarted) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            lock.lock();
            // After fruitless attempts due_ stays set, which tells wait() to ask again. Without
            // connections no attempt can succeed, so it is cleared to let wait() return.
            if (restarted || !ready) due_ = false;
            running_ = false;
            changed_.notify_all();
        }
        lock.unlock();
        sqlite3_close_v2(reader_);
        sqlite3_close_v2(db_);
    }
    // Folds the log into the file, then starts the next log with the identity on page 1; false
    // when the game wrote in between, so that the log could not restart.
    bool foldAndRestart() {
        // An open read of the log as it stands keeps the game's connection from restarting it
        // after the fold: that restart would sync the log's first page inside a frame.
        if (!execSql(reader_, "BEGIN") || !execSql(reader_, "SELECT 1 FROM prefs LIMIT 1")) {
            // BEGIN may have worked where the SELECT failed; a transaction left open here would
            // make the next attempt's BEGIN fail.
            execSql(reader_, "ROLLBACK");
            return false;
        }
        // PASSIVE copies what it can without waiting for readers or writers. Its result is not
        // needed: the frame count after the stamp shows whether the whole log was folded in.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // The write lock is taken while the reader still holds its snapshot. Were the reader
        // released first, a commit by the game could get in between and restart the log itself.
        const bool locked = execSql(db_, "BEGIN IMMEDIATE");
        // The reader has to let go before the stamp, because a read on the log keeps it from
        // restarting. This comes before the check of `locked`, so that the snapshot ends on either
        // path.
        execSql(reader_, "COMMIT");
        if (!locked) return false;
        // Setting the id writes page 1 even when it holds that id already; with everything
        // folded in, this write restarts the log.
        stampFrames_ = 0;
        const bool stamped =
            execSql(db_, cat("PRAGMA application_id=", static_cast<std::int32_t>(identity_))) &&
            execSql(db_, "COMMIT");
        // Ends the transaction, so that the write lock is not kept from the game until the next
        // attempt.
        if (!stamped) execSql(db_, "ROLLBACK");
        return stamped && stampFrames_ == 1;
    }

    std::filesystem::path file_;
    bool syncFull_;
    // Copied at construction, so the thread never reads the store's own members.
    std::uint32_t identity_;
    sqlite3* db_ = nullptr;
    // Holds a read snapshot during the fold and writes nothing.
    sqlite3* reader_ = nullptr;
    int stampFrames_ = 0;  // log frames after the stamp's commit: 1 when it restarted the log
    std::mutex mutex_;
    // Serves both directions, the thread waiting for a request and wait() waiting for the result,
    // hence notify_all throughout.
    std::condition_variable changed_;
    bool asked_ = false;
    bool due_ = false;  // asked for, and the log has not restarted since
    // Set while the thread works with the mutex released.
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

SqlitePrefStore::SqlitePrefStore(const std::filesystem::path& folder)
    : SqlitePrefStore(folder, Options{}) {}

// Ends in one of these states: the file is open; recovered values are written, or held for a
// retry; the saved values are held in memory because the file refuses writes; or an empty memory
// store serves the run, with holding_ not set, so that commit() does not try to write it.
SqlitePrefStore::SqlitePrefStore(const std::filesystem::path& folder, Options options)
    : file_(folder / kFileName), options_(options) {
    std::error_code ec;
    // The error is not looked at here: if the folder cannot be made, the open below fails and is
    // reported.
    std::filesystem::create_directories(folder, ec);
    // Has to run before any connection opens, since SQLite would apply or delete the log on its
    // own.
    std::unique_ptr<MemoryPrefStore> recovered = checkLog();
    std::string why = "its log belongs to another store and stays beside it";
    // With another store's log stuck beside the file, opening for writing would apply that log to
    // this store, so the open is not tried.
    OpenResult r = foreignLogStuck_ ? OpenResult::Failed : tryOpen(why);
    if (r == OpenResult::Ok) why = "the write failed";
    // Damage gets one new start: the file is moved away and the second open creates an empty one.
    // Other failures leave the file in its place.
    if (r == OpenResult::Damaged) r = moveAside(why) ? tryOpen(why) : OpenResult::Failed;
    if (recovered) {
        // Written into the fresh file, or held in memory as a refused write would be.
        if (r != OpenResult::Ok) closeDb();
        // writeOut() takes its values from memory_ and clears it on success, so the recovered rows
        // go there first. On failure they stay, and commit() tries again later.
        memory_ = std::move(recovered);
        holding_ = true;
        retryCountdown_ = options_.retryFrames;
        const bool saved = r == OpenResult::Ok && writeOut();
        recovering_ = false;
        if (!saved)
            Log::error(cat("prefs: the recovered progress cannot be written to ", file_.string(),
                           " (", why, "); playing on with it in memory"));
        return;
    }
    if (r != OpenResult::Ok) {
        closeDb();
        std::string readWhy;
        // The file must exist for a read-only open; otherwise there is no saved progress to go on
        // from.
        if (std::filesystem::is_regular_file(file_, ec) && openReadOnly(readWhy)) {
            Log::error(cat("prefs: ", file_.string(), " cannot be written (", why,
                           "); playing on with the saved progress, but progress made now will "
                           "not be kept unless the folder takes writes again"));
        } else {
            Log::error(cat("prefs: cannot open ", file_.string(), " (", why,
                           "); progress is kept in memory only for this run"));
            memory_ = std::make_unique<MemoryPrefStore>();
        }
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    // Closes the frame's open transaction. If that fails, the changes move into memory and
    // holding_ is set, so the line below gives them a last try.
    commit();
    if (holding_ && !writeOut())
        Log::error(cat("prefs: ", file_.string(),
                       " still refuses writes; the progress held in memory is lost"));
    closeDb();
}

namespace {

// A path as an SQLite URI: everything but unreserved characters percent-encoded.
std::string fileUri(const std::filesystem::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    // The bytes are taken as unsigned, so that c >> 4 stays within 0 to 15. A space, 0x20, becomes
    // %20, and a question mark becomes %3F instead of starting the query part.
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "?" + query;
}

}  // namespace

// Loads the saved rows into memory and closes the connection again. The store then counts as
// holding, so commit() will later try to reopen the file for writing. On false, `why` has the
// reason of the last attempt.
bool SqlitePrefStore::openReadOnly(std::string& why) {
    // A WAL file in a folder that refuses writes cannot get its index; immutable reads the main
    // file alone, which holds everything up to the last checkpoint.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        // mode=ro would read the stuck foreign log along with the file; immutable ignores logs.
        if (foreignLogStuck_ && std::string_view(query) == "mode=ro") continue;
        const std::string uri = fileUri(file_, query);
        int rc =
            sqlite3_open_v2(uri.c_str(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        // A new store for each attempt, so that rows from a failed first read do not mix with the
        // second.
        auto mem = std::make_unique<MemoryPrefStore>();
        if (rc == SQLITE_OK && loadAll(*mem)) {
            closeDb();
            memory_ = std::move(mem);
            holding_ = true;
            retryCountdown_ = options_.retryFrames;
            return true;
        }
        // The open can fail without giving a handle, and then only the result code can be put into
        // words. The text is copied before closeDb() because the connection owns it.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDb();
    }
    return false;
}

// Opens, checks and prepares the file, in an order where each step relies on the one before. Any
// result but Ok leaves the connection closed and the reason in `why`. writeOut() uses it too, to
// reopen the file later in the run.
SqlitePrefStore::OpenResult SqlitePrefStore::tryOpen(std::string& why) {
    auto fail = [&](int rc, bool schemaPhase) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // An SQL error while creating the table or preparing statements means the file's prefs
        // table has another shape, for instance no kind column; that is handled like damage.
        // Elsewhere the same code is a plain failure and the file stays.
        bool damaged = isDamage(rc) || (schemaPhase && (rc & 0xff) == SQLITE_ERROR);
        closeDb();
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    };
    // NOMUTEX turns off SQLite's locking of the connection, so the store's methods must not run on
    // two threads at once. The checkpoint thread has its own connections for this reason.
    int rc =
        sqlite3_open_v2(file_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &frameBusyWait, nullptr);

    // A file cut short by a copy, or hit by a disk fault, shows here rather than mid-game.
    std::string verdict;
    {
        // The inner scope finalizes the check before the schema and journal mode are touched.
        Stmt check;
        rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check.s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.s);
        // A file that is no database fails here without a row; its code reaches isDamage() through
        // fail().
        if (rc != SQLITE_ROW) return fail(rc, false);
        auto first = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        // A sound file answers with the single row "ok". Otherwise the first row names a problem,
        // which is enough for the message.
        verdict = first ? first : "no answer";
    }
    if (verdict != "ok") {
        why = cat("integrity check: ", verdict);
        closeDb();
        return OpenResult::Damaged;
    }

    // The schema is checked before the journal mode changes, so that a file set aside keeps
    // its bytes as found.
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, true);
    st_ = std::make_unique<Statements>();
    struct {
        Stmt* stmt;
        const char* sql;
    } const prepared[] = {
        {&st_->select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&st_->upsert,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&st_->erase, "DELETE FROM prefs WHERE key = ?1"},
        {&st_->eraseAll, "DELETE FROM prefs"},
        {&st_->begin, "BEGIN"},
        {&st_->beginWrite, "BEGIN IMMEDIATE"},
        {&st_->commit, "COMMIT"},
    };
    for (const auto& p : prepared) {
        // PERSISTENT tells SQLite that the statement will be kept for long.
        rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, &p.stmt->s, nullptr);
        if (rc != SQLITE_OK) return fail(rc, true);
    }

    // WAL: a commit appends to the log, so a kill mid-commit leaves the previous state intact.
    const char* sync = options_.syncFull ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    std::string journal;
    rc = sqlite3_exec(
        db_, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &journal, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sync, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false);
    if (journal == "wal") {
        // Checkpoints are run by commit(), so that each log this store starts opens with its
        // identity on page 1; SQLite's own would start logs that do not show whose they are.
        checkpointFrames_ = pragmaInt(db_, "PRAGMA wal_autocheckpoint").value_or(1000);
        if (checkpointFrames_ <= 0) checkpointFrames_ = 1000;
        sqlite3_wal_hook(
            db_,
            [](void* self, sqlite3*, const char*, int frames) {
                // Runs inside each commit that writes to the log; commit() compares the number
                // with the limit afterwards. The hook holds a pointer to this store, so the object
                // must stay in place while the connection is open.
                static_cast<SqlitePrefStore*>(self)->walFrames_ = frames;
                return SQLITE_OK;
            },
            this);
    }
    // An id from a recovered log or an earlier open goes first, then the file's own, then a random
    // one. 0 means "none", so a drawn 0 is drawn again.
    if (identity_ == 0)
        identity_ = static_cast<std::uint32_t>(pragmaInt(db_, "PRAGMA application_id").value_or(0));
    if (identity_ == 0) {
        std::random_device seed;
        std::mt19937 draw(seed());
        while (identity_ == 0) identity_ = draw();
    }
    stampIdentity();
    // Started last: its connections expect the file to exist in WAL mode, and the id it will stamp
    // has to be settled.
    if (journal == "wal" && options_.backgroundCheckpoints)
        checkpointer_ = std::make_unique<Checkpointer>(file_, options_.syncFull, identity_);
    // Comes after the stamp, which is itself a write. The setting belongs to the connection, so
    // each new one needs it again.
    if (refuseWrites_) sqlite3_exec(db_, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    // Still safe in the rollback journal, only slower per commit.
    if (journal != "wal")
        Log::warning(cat("prefs: ", file_.string(), " stays in journal mode \"", journal, "\""));
    return OpenResult::Ok;
}

// The order matters: the checkpoint thread is joined first, then the statements are finalized,
// then the connection closes. It can be called again on a closed store. The cache goes as well,
// since it mirrors the rows of the file that was open.
void SqlitePrefStore::closeDb() {
    checkpointer_.reset();
    st_.reset();
    // close_v2: statements still alive on a failure path are finalized later without leaking.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inTransaction_ = false;
    cache_.clear();
}

// True once the main file is out of the way, so that a fresh one can be created under its name.
// The connection closes first, so that nothing holds the file during the rename.
bool SqlitePrefStore::moveAside(const std::string& why) {
    closeDb();
    namespace fs = std::filesystem;
    const fs::path aside =
        freeName(cat(file_.string(), ".damaged-", static_cast<long long>(std::time(nullptr))));
    std::error_code ec;
    // The main file moves first: if that fails, its journals are still beside it and nothing has
    // changed.
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::error(cat("prefs: ", file_.string(), " is damaged (", why,
                       ") and cannot be moved aside: ", ec.message()));
        return false;
    }
    // The journal belongs to the damaged file: keep it with it, or it would be replayed onto the
    // fresh one. The shared-memory index is rebuilt from nothing.
    for (const char* companion : {"-wal", "-journal"}) {
        fs::path from = file_.string() + companion;
        if (fs::exists(from, ec)) fs::rename(from, aside.string() + companion, ec);
    }
    fs::remove(file_.string() + "-shm", ec);
    Log::error(cat("prefs: ", file_.string(), " is damaged (", why, "); moved aside to ",
                   aside.string(), ", starting a fresh store"));
    setAside_ = aside;
    return true;
}

// On Yes the select statement stays on the found row, and callers read the value from it. Each
// caller therefore sets up a ResetOnExit on that statement first. Error is kept apart from No, so
// that a failed read is not remembered as an absent key.
SqlitePrefStore::Found SqlitePrefStore::lookup(std::string_view key, PrefKind& kind) {
    begin(false);  // every access, read or write, starts with this lookup
    sqlite3_stmt* s = st_->select.s;
    bindKey(s, key);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        kind = static_cast<PrefKind>(sqlite3_column_int(s, 0));
        return Found::Yes;
    }
    if (rc != SQLITE_DONE) {
        Log::error(cat("prefs: reading \"", key, "\" failed: ", sqlite3_errmsg(db_)));
        return Found::Error;
    }
    return Found::No;
}

// Reads the row that lookup() stopped on, so it has to be called before the reset. None when the
// value does not fit its kind; such a row is not cached, and each read meets it in the file again.
std::optional<SqlitePrefStore::Cached> SqlitePrefStore::rowEntry(PrefKind kind) const {
    sqlite3_stmt* s = st_->select.s;
    Cached e;
    e.present = true;
    e.kind = kind;
    switch (kind) {
        case PrefKind::Int: {
            if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            e.i = static_cast<int>(v);
            return e;
        }
        case PrefKind::Float:
            e.f = sqlite3_column_type(s, 1) == SQLITE_NULL
                      ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(sqlite3_column_double(s, 1));
            return e;
        case PrefKind::String: {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            // The text is fetched before its byte count, so that the count is that of the text
            // just returned.
            if (text) e.s.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            return e;
        }
    }
    return std::nullopt;  // a kind number this build does not know
}

SqlitePrefStore::Found SqlitePrefStore::lookupAndRemember(std::string_view key, PrefKind& kind) {
    const Found found = lookup(key, kind);
    if (found == Found::No) {
        // An absent key is remembered too, so that the next read of it gets its fallback without a
        // query.
        remember(key, Cached{});
    } else if (found == Found::Yes) {
        if (auto e = rowEntry(kind)) remember(key, std::move(*e));
    }
    return found;
}

// Null when the key is absent, holds another kind or could not be read. Otherwise the result is
// the shared select statement on its row, to be used until the caller's ResetOnExit runs.
sqlite3_stmt* SqlitePrefStore::readRow(std::string_view key, PrefKind wanted) {
    PrefKind kind;
    if (lookupAndRemember(key, kind) != Found::Yes) return nullptr;
    if (kind != wanted) {
        warnKind(key, kind, wanted);
        return nullptr;
    }
    return st_->select.s;
}

// Null means "not known yet" or "caching is off", not "absent". The pointer leads into cache_ and
// must not be kept past a change of that entry.
const SqlitePrefStore::Cached* SqlitePrefStore::cached(std::string_view key) const {
    if (!options_.cacheReads) return nullptr;
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

// Two answers in one: hit false sends the caller to the file, while hit true with a null result
// means the key is known to be absent or of another kind, so the fallback applies at once.
const SqlitePrefStore::Cached* SqlitePrefStore::cachedRead(std::string_view key, PrefKind wanted,
                                                           bool& hit) const {
    const Cached* e = cached(key);
    hit = e != nullptr;
    if (!e || !e->present) return nullptr;
    if (e->kind != wanted) {
        warnKind(key, e->kind, wanted);
        return nullptr;
    }
    return e;
}

void SqlitePrefStore::remember(std::string_view key, Cached entry) {
    if (!options_.cacheReads) return;
    // Looks up first, so that a key string is built only for a new entry.
    if (auto it = cache_.find(key); it != cache_.end())
        it->second = std::move(entry);
    else
        cache_.emplace(std::string(key), std::move(entry));
}

void SqlitePrefStore::forget(std::string_view key) {
    // The entry is dropped, not marked absent; the next read asks the file and notes the absence
    // itself.
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
}

int SqlitePrefStore::getInt(std::string_view key, int fallback) {
    if (memory_) return memory_->getInt(key, fallback);
    bool hit;
    if (const Cached* e = cachedRead(key, PrefKind::Int, hit); hit) return e ? e->i : fallback;
    // Set up before readRow(), so the statement is reset on each return below.
    ResetOnExit reset{st_->select.s};
    sqlite3_stmt* s = readRow(key, PrefKind::Int);
    if (!s) return fallback;
    sqlite3_int64 v = sqlite3_column_int64(s, 1);
    // The type check is needed besides the range: SQLite would convert a text such as "abc" to 0.
    // A stored 3000000000 is above 2147483647 and gives the fallback.
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        Log::warning(cat("prefs: key \"", key, "\" holds no 32-bit int; using the fallback"));
        return fallback;
    }
    return static_cast<int>(v);
}

float SqlitePrefStore::getFloat(std::string_view key, float fallback) {
    if (memory_) return memory_->getFloat(key, fallback);
    bool hit;
    if (const Cached* e = cachedRead(key, PrefKind::Float, hit); hit) return e ? e->f : fallback;
    ResetOnExit reset{st_->select.s};
    sqlite3_stmt* s = readRow(key, PrefKind::Float);
    if (!s) return fallback;
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    // setFloat() stores the float widened to a double, which is exact, so narrowing it here
    // returns the same value.
    return static_cast<float>(sqlite3_column_double(s, 1));
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view fallback) {
    if (memory_) return memory_->getString(key, fallback);
    bool hit;
    if (const Cached* e = cachedRead(key, PrefKind::String, hit); hit)
        return e ? e->s : std::string(fallback);
    ResetOnExit reset{st_->select.s};
    sqlite3_stmt* s = readRow(key, PrefKind::String);
    if (!s) return std::string(fallback);
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))
                : std::string();
}

bool SqlitePrefStore::hasKey(std::string_view key) {
    if (memory_) return memory_->hasKey(key);
    // Any kind counts as present, and an entry for an absent key answers false without a query.
    if (const Cached* e = cached(key)) return e->present;
    ResetOnExit reset{st_->select.s};
    PrefKind kind;
    return lookupAndRemember(key, kind) == Found::Yes;
}

// Does nothing when per-frame transactions are off or the open one is enough. With uncached keys,
// a read, a write and a read in one frame run BEGIN, then COMMIT and BEGIN IMMEDIATE, and the last
// read stays in the write transaction and sees the new value.
void SqlitePrefStore::begin(bool write) {
    if (!options_.transactionPerFrame || (inTransaction_ && (writing_ || !write))) return;
    if (inTransaction_) {
        // Only reads so far. Their snapshot may predate the checkpoint thread's identity stamp,
        // and a write on a stale snapshot fails: the frame's writes get a transaction of their
        // own, which holds the write lock from its start.
        ResetOnExit reset{st_->commit.s};
        sqlite3_step(st_->commit.s);
        inTransaction_ = false;
    }
    sqlite3_stmt* s = write ? st_->beginWrite.s : st_->begin.s;
    ResetOnExit reset{s};
    if (sqlite3_step(s) == SQLITE_DONE) {
        inTransaction_ = true;
        writing_ = write;
    } else {  // the call still goes through, outside a transaction
        Log::error(cat("prefs: cannot start the frame's transaction: ", sqlite3_errmsg(db_)));
    }
}

// Returns the upsert with key and kind bound; the caller binds parameter 3 and finishWrite() runs
// it. The lookup only serves the warning about a changed kind. The key's bytes must last until
// finishWrite() has stepped the statement.
sqlite3_stmt* SqlitePrefStore::beginWrite(std::string_view key, PrefKind kind) {
    begin(true);
    {
        // The scope resets the select before the upsert is used.
        ResetOnExit reset{st_->select.s};
        PrefKind old;
        if (lookup(key, old) == Found::Yes && old != kind)
            Log::warning(cat("prefs: key \"", key, "\" changes kind from ", kindName(old), " to ",
                             kindName(kind)));
    }
    sqlite3_stmt* s = st_->upsert.s;
    bindKey(s, key);
    sqlite3_bind_int(s, 2, static_cast<int>(kind));
    return s;
}

// Runs a statement that yields no rows. The error text is read before the reset at the end of the
// scope.
bool SqlitePrefStore::exec(sqlite3_stmt* s, std::string_view what, std::string_view key) {
    ResetOnExit reset{s};
    if (sqlite3_step(s) == SQLITE_DONE) return true;
    Log::error(cat("prefs: ", what, " \"", key, "\" failed: ", sqlite3_errmsg(db_)));
    return false;
}

void SqlitePrefStore::finishWrite(std::string_view key, Cached entry) {
    if (exec(st_->upsert.s, "writing", key)) {
        // The entry is copied here and moved on the next line; in the other order an emptied entry
        // would be recorded.
        record({std::string(key), entry});
        remember(key, std::move(entry));
    } else {  // SQLite may have rolled back the frame's earlier writes with it
        // The failed change was not recorded, so it is handed over separately to be applied last.
        holdInMemory(sqlite3_errmsg(db_), Change{std::string(key), std::move(entry)});
    }
}

void SqlitePrefStore::setInt(std::string_view key, int value) {
    if (memory_) return memory_->setInt(key, value);
    // The cached entry is built from the argument below, which spares reading the row back.
    sqlite3_bind_int(beginWrite(key, PrefKind::Int), 3, value);
    Cached e;
    e.present = true;
    e.kind = PrefKind::Int;
    e.i = value;
    finishWrite(key, std::move(e));
}

void SqlitePrefStore::setFloat(std::string_view key, float value) {
    if (memory_) return memory_->setFloat(key, value);
    sqlite3_bind_double(beginWrite(key, PrefKind::Float), 3, static_cast<double>(value));
    Cached e;
    e.present = true;
    e.kind = PrefKind::Float;
    // SQLite keeps a NaN as NULL, read back as a quiet NaN.
    e.f = std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value;
    finishWrite(key, std::move(e));
}

void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    if (memory_) return memory_->setString(key, value);
    // The text is not copied by SQLite; the caller's buffer has to last until finishWrite()
    // returns.
    sqlite3_bind_text(beginWrite(key, PrefKind::String), 3, value.data(),
                      static_cast<int>(value.size()), SQLITE_STATIC);
    Cached e;
    e.present = true;
    e.kind = PrefKind::String;
    e.s = std::string(value);
    finishWrite(key, std::move(e));
}

void SqlitePrefStore::deleteKey(std::string_view key) {
    if (memory_) {
        // The in-memory store can only list keys it has, so the deletion is noted here for
        // writeOut() to repeat on the file.
        if (holding_) heldDeletes_.insert(std::string(key));
        return memory_->deleteKey(key);
    }
    begin(true);
    bindKey(st_->erase.s, key);
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
    if (exec(st_->erase.s, "deleting", key)) {
        forget(key);
        record({std::string(key), std::nullopt});
    } else {
        holdInMemory(sqlite3_errmsg(db_), Change{std::string(key), std::nullopt});
    }
}

void SqlitePrefStore::deleteAll() {
    if (memory_) {
        if (holding_) {
            heldDeleteAll_ = true;
            // Wiping everything covers the single deletions noted before it.
            heldDeletes_.clear();
        }
        return memory_->deleteAll();
    }
    begin(true);
    if (exec(st_->eraseAll.s, "deleting", "every key")) {
        cache_.clear();
        record({{}, std::nullopt, true});
    } else {
        holdInMemory(sqlite3_errmsg(db_), Change{{}, std::nullopt, true});
    }
}

void SqlitePrefStore::record(Change c) {
    // Outside a transaction the statement has already committed by itself, and there is nothing to
    // replay.
    if (inTransaction_) frameChanges_.push_back(std::move(c));
}

// With query_only set, writes on this connection fail and take the same path as a refusing disk.
// The flag is kept so that tryOpen() can apply it to a later connection.
void SqlitePrefStore::refuseWrites(bool refuse) {
    refuseWrites_ = refuse;
    if (db_)
        sqlite3_exec(db_, refuse ? "PRAGMA query_only=1" : "PRAGMA query_only=0", nullptr, nullptr,
                     nullptr);
}

bool SqlitePrefStore::loadAll(MemoryPrefStore& into) { return loadRows(db_, into); }

void SqlitePrefStore::holdInMemory(const std::string& why, std::optional<Change> failed) {
    // Applies one change and notes deletions for writeOut(), which must repeat them on the file.
    auto apply = [this](MemoryPrefStore& m, const Change& c) {
        if (c.all) {
            heldDeleteAll_ = true;
            heldDeletes_.clear();
            return m.deleteAll();
        }
        if (!c.value) {
            heldDeletes_.insert(c.key);
            return m.deleteKey(c.key);
        }
        switch (c.value->kind) {
            case PrefKind::Int:
                return m.setInt(c.key, c.value->i);
            case PrefKind::Float:
                return m.setFloat(c.key, c.value->f);
            case PrefKind::String:
                return m.setString(c.key, c.value->s);
        }
    };
    auto mem = std::make_unique<MemoryPrefStore>();
    // What the file last committed, then what this frame changed on top of it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    // If the file cannot be read through, the rows that did load are topped up from the cache,
    // which holds the keys used so far.
    if (!loadAll(*mem)) {
        for (const auto& [key, e] : cache_)
            if (e.present) apply(*mem, Change{key, e});
    }
    // Later changes win: with coins = 5 in the file, a frame that set coins to 7 and then failed
    // to delete "map" ends with coins = 7 and no "map".
    for (const Change& c : frameChanges_) apply(*mem, c);
    if (failed) apply(*mem, *failed);
    frameChanges_.clear();
    cache_.clear();
    memory_ = std::move(mem);
    holding_ = true;
    retryCountdown_ = options_.retryFrames;
    Log::error(cat("prefs: ", file_.string(), " refuses writes (", why,
                   "); playing on with the progress kept in memory, written out when the disk "
                   "takes writes again"));
}

// Writes the held state in one transaction. memory_ and the noted deletions are cleared only after
// COMMIT has succeeded, so a failed try can be repeated from the same state.
bool SqlitePrefStore::writeOut() {
    // The connection is closed after a read-only load or a failed open, so the file is opened for
    // writing again.
    if (!db_) {
        std::string why;
        if (tryOpen(why) != OpenResult::Ok) {
            closeDb();
            return false;
        }
    }
    auto run = [&](const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Autocommit being off means a transaction is still open; ROLLBACK without one would be an
    // error.
    if (!sqlite3_get_autocommit(db_)) run("ROLLBACK");
    if (!run("BEGIN IMMEDIATE")) return false;
    // Only what this store changed: keys it never touched keep what the file holds.
    bool ok = !heldDeleteAll_ || run("DELETE FROM prefs");
    // Deletions come before the upserts: a key deleted and then set again while held is in both
    // lists, and its new value has to win.
    for (const std::string& key : heldDeletes_) {
        if (!ok) break;
        bindKey(st_->erase.s, key);
        ResetOnExit reset{st_->erase.s};
        ok = sqlite3_step(st_->erase.s) == SQLITE_DONE;
    }
    sqlite3_stmt* up = st_->upsert.s;
    for (const auto& [key, value] : memory_->values()) {
        if (!ok) break;
        ResetOnExit reset{up};
        bindKey(up, key);
        // The variant's index is written as the kind, so its alternatives must stay in the order
        // of PrefKind: int 0, float 1, string 2.
        sqlite3_bind_int(up, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value))
            sqlite3_bind_int(up, 3, *i);
        else if (const float* f = std::get_if<float>(&value))
            sqlite3_bind_double(up, 3, static_cast<double>(*f));
        else
            sqlite3_bind_text(up, 3, std::get<std::string>(value).data(),
                              static_cast<int>(std::get<std::string>(value).size()), SQLITE_STATIC);
        ok = sqlite3_step(up) == SQLITE_DONE;
    }
    if (ok) ok = run("COMMIT");
    if (!ok) {
        // A refused COMMIT can leave the transaction open, and with it the write lock.
        if (!sqlite3_get_autocommit(db_)) run("ROLLBACK");
        return false;
    }
    committedChanges_ = sqlite3_total_changes64(db_);
    // From here on reads and writes go to the file again.
    memory_.reset();
    holding_ = false;
    heldDeleteAll_ = false;
    heldDeletes_.clear();
    cache_.clear();
    frameChanges_.clear();
    if (!recovering_)
        Log::warning(cat("prefs: ", file_.string(),
                         " takes writes again; the progress held in memory is saved"));
    return true;
}

// Ends the frame's transaction and starts a checkpoint when the log has grown long enough. While
// values are held in memory it only counts down: with retryFrames at 3, the third call tries to
// write them out.
void SqlitePrefStore::commit() {
    if (memory_) {
        if (holding_ && --retryCountdown_ <= 0) {
            retryCountdown_ = options_.retryFrames;
            writeOut();
        }
        return;
    }
    if (inTransaction_) {
        sqlite3_stmt* s = st_->commit.s;
        ResetOnExit reset{s};
        // The frame's changes are all in frameChanges_ at this point, so there is no separate
        // failed change to pass.
        if (sqlite3_step(s) != SQLITE_DONE)
            return holdInMemory(cat("commit failed: ", sqlite3_errmsg(db_)), std::nullopt);
        inTransaction_ = false;
        frameChanges_.clear();
        committedChanges_ = sqlite3_total_changes64(db_);
    }
    // The COMMIT above updated walFrames_ through the hook: with a limit of 1000, a commit that
    // leaves 1003 frames gets here. Setting it to 0 keeps later calls quiet until another commit
    // reports the log's length.
    if (checkpointFrames_ > 0 && walFrames_ >= checkpointFrames_) {
        walFrames_ = 0;
        if (checkpointer_) return checkpointer_->request();
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // The next write restarts the log: this one, so the new log starts with page 1.
        stampIdentity();
    }
}

void SqlitePrefStore::waitForCheckpoints() {
    // Returns at once when checkpoints run inside commit().
    if (checkpointer_) checkpointer_->wait();
}

// Called with no transaction open, so the write commits by itself.
void SqlitePrefStore::stampIdentity() {
    // Setting the id writes page 1 even when it holds that id already. Where the disk refuses
    // the write the log has nothing new to show, so the failure is of no consequence.
    execSql(db_, cat("PRAGMA application_id=", static_cast<std::int32_t>(identity_)));
}

// Judges a leftover log from its bytes. Returns values only when the main file is empty and rows
// were recovered from the log; null means the constructor goes on to the file, unless
// foreignLogStuck_ was set.
std::unique_ptr<MemoryPrefStore> SqlitePrefStore::checkLog() {
    namespace fs = std::filesystem;
    const fs::path wal = file_.string() + "-wal";
    std::error_code ec;
    if (!fs::is_regular_file(wal, ec) || fs::file_size(wal, ec) == 0) return nullptr;
    const std::optional<WalLog> log = readWal(wal);
    if (!log) return nullptr;  // SQLite discards a log without a whole commit itself
    const bool emptyMain = !fs::exists(file_, ec) || fs::file_size(file_, ec) == 0;
    if (emptyMain) return recoverFromLog(log->pageSize, log->committedFrames);

    const std::optional<MainHeader> main = readMainHeader(file_);
    if (!main) return nullptr;  // a damaged file: the integrity check sets both aside
    std::string why;
    // Different page sizes show that the two do not belong together. Ids count only when both
    // sides have one: a file with id 0, or a log without a committed page 1, is left to SQLite.
    if (main->pageSize != log->pageSize)
        why = cat("its pages are ", log->pageSize, " bytes, the store's ", main->pageSize);
    else if (main->identity != 0 && log->pageOneIdentity && *log->pageOneIdentity != main->identity)
        why = cat("it carries store id ", *log->pageOneIdentity, ", this file store id ",
                  main->identity);
    if (why.empty()) return nullptr;
    const fs::path aside =
        freeName(cat(wal.string(), ".foreign-", static_cast<long long>(std::time(nullptr))));
    fs::rename(wal, aside, ec);
    if (ec) {
        Log::error(cat("prefs: ", wal.string(), " is not this store's log (", why,
                       ") and cannot be moved aside (", ec.message(), "); reading ", file_.string(),
                       " without it, progress made now will not be kept"));
        // Makes the constructor skip the writable open and openReadOnly() skip the mode that would
        // read this log.
        foreignLogStuck_ = true;
        return nullptr;
    }
    fs::remove(file_.string() + "-shm", ec);  // the index of that log
    Log::error(cat("prefs: ", wal.string(), " is not this store's log (", why, "); moved aside to ",
                   aside.string(), ", opening ", file_.string(), " as it was last saved"));
    setAside_ = aside;
    return nullptr;
}

// Sets the empty file and its log aside, then lets SQLite read a copy of the log over a scratch
// database. Null when the pair cannot be moved or no row came back; the constructor then opens the
// store without recovered values.
std::unique_ptr<MemoryPrefStore> SqlitePrefStore::recoverFromLog(std::uint32_t pageSize,
                                                                 int frames) {
    namespace fs = std::filesystem;
    // SQLite deletes a log it finds beside an empty file: the pair goes aside before it looks.
    const fs::path aside =
        freeName(cat(file_.string(), ".damaged-", static_cast<long long>(std::time(nullptr))));
    std::error_code ec;
    if (fs::exists(file_, ec)) fs::rename(file_, aside, ec);
    // The log goes along under the same base name, and only if the main file's move worked.
    if (!ec) fs::rename(file_.string() + "-wal", aside.string() + "-wal", ec);
    if (ec) {
        Log::error(cat("prefs: ", file_.string(), " is empty beside its log of ", frames,
                       " saved frames, and they cannot be moved aside (", ec.message(), ")"));
        return nullptr;
    }
    fs::remove(file_.string() + "-shm", ec);
    setAside_ = aside;

    // A stand-in main file of the log's page size and this schema takes the log's pages over
    // its own; pages the log never held read as damage, so only whole rows come back.
    const fs::path scratch = file_.string() + ".recovering";
    auto clear = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
    };
    // Removes scratch files that an interrupted recovery may have left; the second call below
    // removes this run's own.
    clear();
    auto mem = std::make_unique<MemoryPrefStore>();
    bool whole = false;
    sqlite3* db = nullptr;
    // The page size is set before the table is created, since it is fixed once the database has
    // content, and it has to equal the log's for the pages to fit.
    if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK &&
        execSql(db, cat("PRAGMA page_size=", pageSize)) && execSql(db, kSchema) &&
        execSql(db, "PRAGMA journal_mode=WAL")) {
        // Closing the last connection folds in and removes the scratch database's own log, which
        // frees the name for the copied one. The index is removed so that SQLite rebuilds it from
        // that copy.
        sqlite3_close_v2(db);
        db = nullptr;
        fs::remove(scratch.string() + "-shm", ec);
        // Copied, not moved, so that the log set aside keeps its bytes whatever SQLite does to the
        // scratch files.
        fs::copy_file(aside.string() + "-wal", scratch.string() + "-wal",
                      fs::copy_options::overwrite_existing, ec);
        if (!ec &&
            sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            whole = loadRows(db, *mem);
            if (whole) {
                // All rows can read well while other pages are damaged, so the structure is
                // checked too. The outcome only changes the message; the loaded rows are kept
                // either way.
                Stmt check;
                const unsigned char* verdict = nullptr;
                if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.s, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_step(check.s) == SQLITE_ROW)
                    verdict = sqlite3_column_text(check.s, 0);
                whole = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
            }
            // Taken from the log's page 1 if it held one, so that the fresh file goes on under the
            // same id. A 0 makes tryOpen() draw a new one.
            identity_ =
                static_cast<std::uint32_t>(pragmaInt(db, "PRAGMA application_id").value_or(0));
        }
    }
    if (db) sqlite3_close_v2(db);
    clear();
    const std::size_t rows = mem->values().size();
    Log::error(cat("prefs: ", file_.string(), " is empty beside its log of ", frames,
                   " saved frames; both moved aside to ", aside.string(), ", ", rows,
                   " saved values recovered from the log",
                   whole ? "" : " (the log did not hold the whole store: the rest is lost)"));
    if (rows == 0) return nullptr;
    // Keeps writeOut() from reporting that the file takes writes again; the constructor clears it
    // after the first try.
    recovering_ = true;
    return mem;
}

}  // namespace zg
