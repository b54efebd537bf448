#pragma once
// The persistent key-value preference store: int, float and string values by key; a key keeps
// its kind. Reads see every earlier write at once; commit() makes the frame's writes durable
// (the frame loop calls it at the end of every frame).
#include <string>
#include <string_view>

namespace zg {

// The numbers are saved in store files (0, 1, 2): append, never reorder.
enum class PrefKind { Int, Float, String };

class PrefStore {
public:
    virtual ~PrefStore() = default;
    // Absent keys, and keys stored with another kind (logged), read as `fallback`.
    virtual int getInt(std::string_view key, int fallback = 0) = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable. Cheap when nothing was written.
    virtual void commit() {}
    // True while writes are kept in memory only (the disk refuses them, or there is no file):
    // progress made now is lost if the game ends before the store can write again.
    virtual bool savingRefused() const { return false; }
};

}  // namespace zg
