#include "platform/PlayerPrefs.h"

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"

namespace zg {
namespace {

PrefStore* gInstalled = nullptr;

PrefStore& fallbackStore() {
    static MemoryPrefStore memory;
    static bool logged = false;
    if (!logged) {
        logged = true;
        Log::warning("prefs: no store installed; using an in-memory store, nothing is saved");
    }
    return memory;
}

}  // namespace

PrefStore* PlayerPrefs::setStore(PrefStore* store) {
    PrefStore* old = gInstalled;
    gInstalled = store;
    return old;
}

PrefStore& PlayerPrefs::store() { return gInstalled ? *gInstalled : fallbackStore(); }

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return store().getInt(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { store().setInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return store().getFloat(key, fallback);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().setFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return store().getString(key, fallback);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) { return store().hasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().deleteKey(key); }
void PlayerPrefs::DeleteAll() { store().deleteAll(); }
void PlayerPrefs::Save() { store().commit(); }

}  // namespace zg
