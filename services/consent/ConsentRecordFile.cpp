/*
 * Keeps the consent record in one small file. read() sorts the outcome into Ok, Missing or
 * Unreadable, leaving the decision on whether the bytes form a record to PlayerData::decode().
 * write() first asks read() whether the data is already there, then writes a temporary file,
 * flushes it and renames it over the old one, so the path holds either the old record or the new
 * one. setAside() moves a file out of the way under another name.
 */
#include "services/consent/ConsentRecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/Application.h"

namespace zg {
namespace fs = std::filesystem;

namespace {
// Larger files are not records; don't read megabytes of garbage into memory.
constexpr std::streamsize kMaxRead = 4096;

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    // One write() may take fewer bytes than asked: after 6 of 10, the next round sends 4 from
    // offset 6.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure only weakens durability, never correctness.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::string ConsentRecordFile::defaultPath() {
    return Application::dataPath() + "/persistentDataPlayer.dat";
}

ConsentRecordFile::ReadResult ConsentRecordFile::read(const std::string& path) {
    ReadResult r;
    std::error_code ec;
    // A failed check also returns false here; ec tells that apart from a file that is not there.
    if (!fs::exists(path, ec)) {
        r.status = ec ? Status::Unreadable : Status::Missing;
        if (ec) r.error = ec.message();
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.status = Status::Unreadable;
        r.error = "cannot open file";
        return r;
    }
    std::vector<uint8_t> bytes;
    bytes.resize(kMaxRead);
    in.read(reinterpret_cast<char*>(bytes.data()), kMaxRead);
    // A file shorter than the buffer sets eof and fail, not bad, so the bad() test below does not
    // reject it.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        r.status = Status::Unreadable;
        r.error = "read error";
        return r;
    }
    if (auto d = PlayerData::decode(bytes, &r.error)) {
        r.status = Status::Ok;
        r.data = *d;
    } else {
        r.status = Status::Unreadable;
    }
    return r;
}

bool ConsentRecordFile::write(const std::string& path, const PlayerData& data, std::string* error) {
    // The panel saves the same record several times in a row; a flush to disk costs
    // milliseconds, so a file that already holds these bytes is left alone.
    if (const ReadResult now = read(path); now.status == Status::Ok && now.data == data)
        return true;
    const std::string tmp = path + ".tmp";
    auto failed = [&](std::string why) {
        if (error) *error = std::move(why);
        ::unlink(tmp.c_str());
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errnoText("open temporary file"));
    // Flushed before the rename, so a crash can't leave the final name on data that never reached
    // the disk.
    const bool ok = writeAll(fd, data.encode()) && ::fsync(fd) == 0;
    // Taken before close(), which may overwrite errno.
    const std::string why = ok ? std::string() : errnoText("write temporary file");
    if (::close(fd) != 0 && ok) return failed(errnoText("close temporary file"));
    if (!ok) return failed(why);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return failed(errnoText("rename"));
    syncFolder(fs::path(path).parent_path());
    return true;
}

std::string ConsentRecordFile::setAside(const std::string& path) {
    std::error_code ec;
    std::string target = path + ".unreadable";
    // Tries .unreadable, then .unreadable.1, and so on up to .unreadable.999, which is used even
    // if taken.
    for (int i = 1; fs::exists(target, ec) && i < 1000; ++i)
        target = path + ".unreadable." + std::to_string(i);
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
}

}  // namespace zg
