#pragma once
// Reading and writing the consent record file. Writes are atomic: the bytes go to a temporary
// file beside the record, are flushed to disk, and replace the record by a rename, so a kill at
// any moment leaves either the old record or the new one, never half of one.
#include <string>

#include "services/consent/PlayerData.h"

namespace zg {

class ConsentRecordFile {
public:
    enum class Status { Ok, Missing, Unreadable };
    struct ReadResult {
        Status status = Status::Missing;
        PlayerData data;    // valid when status is Ok
        std::string error;  // why, when status is Unreadable
    };

    // "<data folder>/persistentDataPlayer.dat"
    static std::string defaultPath();

    static ReadResult read(const std::string& path);
    // Returns false with the reason in `error` when the record could not be replaced; the
    // previous record, if any, is then still in place. A file that already holds exactly this
    // record is not rewritten.
    static bool write(const std::string& path, const PlayerData& data, std::string* error);
    // Renames an unreadable record out of the way ("<path>.unreadable", then ".unreadable.1",
    // ...) so the next save starts clean and the bad bytes stay for inspection. Returns the new
    // name, or an empty string when the rename failed.
    static std::string setAside(const std::string& path);
};

}  // namespace zg
