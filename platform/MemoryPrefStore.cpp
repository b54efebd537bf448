/*
 * Keeps typed preferences in an ordered map of variants. The getters go through typed(), which
 * insists on the stored kind, and the setters through put(), which lets a key change kind but
 * warns about it.
 */
#include "platform/MemoryPrefStore.h"

#include "platform/Log.h"

namespace zg {
namespace {

// The cases follow the order of the alternatives in the variant, so a change there must be made
// here too.
const char* kindName(std::size_t variantIndex) {
    switch (variantIndex) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

using ValueMap = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// Never converts: an int 3 read with getFloat() logs a warning and yields the fallback, while a
// missing key yields it silently. The pointer refers into the map, so callers copy the value out
// at once.
template <class T>
const T* typed(const ValueMap& m, std::string_view key, const char* wanted) {
    auto it = m.find(key);
    if (it == m.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    Log::warning(cat("prefs: key \"", key, "\" holds a ", kindName(it->second.index()),
                     ", read as ", wanted, "; using the fallback"));
    return nullptr;
}

}  // namespace

int MemoryPrefStore::getInt(std::string_view key, int fallback) {
    const int* v = typed<int>(values_, key, "int");
    return v ? *v : fallback;
}

float MemoryPrefStore::getFloat(std::string_view key, float fallback) {
    const float* v = typed<float>(values_, key, "float");
    return v ? *v : fallback;
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view fallback) {
    const std::string* v = typed<std::string>(values_, key, "string");
    return v ? *v : std::string(fallback);
}

// The last write wins. After setInt("a", 3), setFloat("a", 2.5) warns and stores the float, and
// getInt("a") then returns its fallback.
void MemoryPrefStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        return;
    }
    if (it->second.index() != value.index())
        Log::warning(cat("prefs: key \"", key, "\" changes kind from ",
                         kindName(it->second.index()), " to ", kindName(value.index())));
    it->second = std::move(value);
}

void MemoryPrefStore::setInt(std::string_view key, int value) { put(key, value); }
void MemoryPrefStore::setFloat(std::string_view key, float value) { put(key, value); }
void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    // The store must own its text, because the view may not outlive the call.
    put(key, std::string(value));
}

bool MemoryPrefStore::hasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::deleteAll() { values_.clear(); }

}  // namespace zg
