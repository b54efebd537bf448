#pragma once
// The static facade game code reads and writes saved progress through. It forwards to the
// installed PrefStore; with none installed it uses a process-wide MemoryPrefStore (logged once).
// Game code should prefer the typed key register in match/store/PrefKeys.h over raw strings.
#include <string>
#include <string_view>

namespace zg {

class PrefStore;

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Makes every write so far durable (PrefCommitSystem calls this at the end of each frame).
    static void Save();

    // Installs the store every call above uses; not owned, must outlive its use. nullptr goes
    // back to the process-wide memory store. Returns the previously installed store (or nullptr).
    static PrefStore* setStore(PrefStore* store);
    // The store in use: the installed one, or the process-wide memory store.
    static PrefStore& store();
};

}  // namespace zg
