#pragma once
// One running game per data folder: two games writing one store lose each other's progress.
// The lock is an advisory lock (flock) on "zingaroo.lock" in the folder, held for the whole run;
// the system drops it when the process ends however it ends, so a killed game never blocks the
// next start.
#include <string>

namespace zg::app {

class DataFolderLock {
public:
    enum class State { Held, InUse, Unavailable };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Unavailable: the lock file cannot be made (a read-only folder, where nothing gets written
    // anyway); the game goes on unlocked.
    State state() const { return state_; }
    // The process holding it, when InUse and it said so; 0 if unknown.
    long holder() const { return holder_; }

    static constexpr const char* kFileName = "zingaroo.lock";

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    long holder_ = 0;
};

}  // namespace zg::app
