/*
 * Forwards preference calls to whichever store is in use at that moment. Each call goes through
 * store(), which picks the installed store or else an in-memory one that warns once when first
 * needed. Both are looked up through world-aware holders, so the result can depend on the current
 * world.
 */
#include "platform/PlayerPrefs.h"

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {

WorldService<PrefStore> gInstalled;

// Each world without a store plays on a memory store of its own.
struct Fallback {
    MemoryPrefStore memory;
    // Kept beside the store it describes, so the warning comes once per fallback rather than on
    // each read or write.
    bool logged = false;
};
WorldFallback<Fallback> gFallback;

PrefStore& fallbackStore() {
    Fallback& f = gFallback.get();
    if (!f.logged) {
        f.logged = true;
        Log::warning("prefs: no store installed; using an in-memory store, nothing is saved");
    }
    return f.memory;
}

}  // namespace

PrefStore* PlayerPrefs::setStore(PrefStore* store) { return gInstalled.install(store); }

PrefStore& PlayerPrefs::store() {
    // Looked up on each call, so an installed or removed store takes effect at the next access.
    // Values already written to the fallback are not carried over to a store installed later.
    PrefStore* s = gInstalled.get();
    return s ? *s : fallbackStore();
}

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
