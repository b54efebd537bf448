/*
 * Keeps the table of scenes and at most one pending load. The load calls only record a request;
 * the frame loop collects it through takeDueLoad(), looks up its builder, and reports back through
 * setActive() and notifyLoaded(). Deferring the load this way lets game code ask for a scene from
 * inside the one about to be destroyed.
 */
#include "platform/SceneManager.h"

#include "platform/Log.h"

namespace zg {

void SceneManager::registerScene(int index, std::string name, Builder builder) {
    scenes_[index] = {std::move(name), std::move(builder)};
}

int SceneManager::indexOf(const std::string& name) const {
    for (auto& [i, e] : scenes_)
        if (e.name == name) return i;
    return -1;
}

void SceneManager::request(int index, int delay) {
    if (!scenes_.count(index)) {
        Log::error(cat("scene ", index, " is not registered; load ignored"));
        return;
    }
    // A later request replaces an earlier one not yet applied, as the last call wins.
    pending_ = Pending{index, delay};
}

void SceneManager::loadScene(int index) { request(index, 0); }
void SceneManager::loadSceneInBackground(int index) { request(index, 1); }

void SceneManager::loadScene(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) {
        Log::error(cat("scene \"", name, "\" is not registered; load ignored"));
        return;
    }
    request(i, 0);
}

void SceneManager::loadSceneInBackground(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) {
        Log::error(cat("scene \"", name, "\" is not registered; load ignored"));
        return;
    }
    request(i, 1);
}

std::string SceneManager::activeSceneName() const {
    auto it = scenes_.find(active_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

std::optional<int> SceneManager::takeDueLoad() {
    if (!pending_) return std::nullopt;
    // A background load starts with 1: the first call lowers it to 0 and returns nothing, and the
    // second returns the index.
    if (pending_->framesToWait > 0) {
        --pending_->framesToWait;
        return std::nullopt;
    }
    const int i = pending_->index;
    // Emptied before the index is handed out, so a load requested while the new scene is being
    // built is kept for a later call.
    pending_.reset();
    return i;
}

const SceneManager::Builder* SceneManager::builder(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : &it->second.builder;
}

void SceneManager::notifyLoaded(int index) {
    for (auto& f : listeners_) f(index);
}

}  // namespace zg
