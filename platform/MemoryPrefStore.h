#pragma once
// An in-memory preference store: same kind rules as the persistent one, nothing survives the
// process. Used by unit tests and as the fallback when no durable store can be opened.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "PrefStore.h"

namespace zg {

class MemoryPrefStore : public PrefStore {
public:
    int getInt(std::string_view key, int fallback = 0) override;
    float getFloat(std::string_view key, float fallback = 0.0f) override;
    std::string getString(std::string_view key, std::string_view fallback = {}) override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    // Number of keys held (for tests and debug tools).
    std::size_t size() const { return values_.size(); }

    using Value = std::variant<int, float, std::string>;
    // Every key with its value (variant index = PrefKind), in key order.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    void put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace zg
