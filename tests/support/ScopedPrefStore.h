#pragma once
// Installs a fresh in-memory preference store for a test's lifetime and restores the previous
// one after, so tests never see each other's saved values.
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"

namespace zg::test {

class ScopedPrefStore {
public:
    ScopedPrefStore() : previous_(PlayerPrefs::setStore(&store)) {}
    ~ScopedPrefStore() { PlayerPrefs::setStore(previous_); }
    ScopedPrefStore(const ScopedPrefStore&) = delete;
    ScopedPrefStore& operator=(const ScopedPrefStore&) = delete;

    MemoryPrefStore store;

private:
    PrefStore* previous_;
};

}  // namespace zg::test
