/*
 * Holds the round flag in the first instance to start, which the static reference keeps for later
 * scenes to find.
 */
#include "match/RoundManager.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

WorldLocal<Ref<RoundManager>> RoundManager::_roundManager;

void RoundManager::SetValue(int value) {
    Log::info(cat("value is ", value));
    // Stored as given; keeping to 0 or 1 is up to the caller.
    isRoundActive = value;
}

void RoundManager::Start() {
    if (!_roundManager) {
        _roundManager = this;
    } else if (_roundManager.get() != this) {
        world().destroy(gameObject());
    }
    world().dontDestroyOnLoad(gameObject());
}

void RoundManager::OnApplicationQuit() { isRoundActive = 0; }

}  // namespace zg
