/*
 * Takes a non-blocking exclusive lock on a file in the data folder and keeps the descriptor open
 * as long as the object lives. The holder's process id is stored in the same file for a second
 * start to read.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace zg::app {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // Opened without truncating, because the file may hold the running owner's id. O_CLOEXEC keeps
    // a program started by exec from inheriting the descriptor and with it the lock.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::warning(cat("cannot make the data folder's lock ", path, ": ", std::strerror(errno),
                         "; running without it"));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since pread and close may overwrite errno.
        const int err = errno;
        char buf[32] = {};
        // One byte stays zero to end the string; an empty file leaves the holder at 0.
        if (::pread(fd_, buf, sizeof buf - 1, 0) > 0) holder_ = std::strtol(buf, nullptr, 10);
        ::close(fd_);
        fd_ = -1;
        if (err == EWOULDBLOCK) {
            state_ = State::InUse;
        } else {
            Log::warning(
                cat("cannot lock ", path, ": ", std::strerror(err), "; running without it"));
        }
        return;
    }
    state_ = State::Held;
    // Only a hint for the message a second start prints; the lock itself is what counts.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0)
        Log::info(cat("cannot note the process id in ", path));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace zg::app
