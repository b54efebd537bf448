/*
 * Hands actions over one at a time: take moves the oldest out under the lock, and runAll calls it
 * after the lock is released.
 */
#include "services/publishersdk/LumoraCallbackQueue.h"

#include <exception>

#include "platform/Log.h"

namespace zg {

void LumoraCallbackQueue::push(Action action) {
    // An empty function is dropped here, because calling it in runAll would throw
    // std::bad_function_call.
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

bool LumoraCallbackQueue::take(Action& out) {
    std::lock_guard lock(mutex_);
    if (actions_.empty()) return false;
    out = std::move(actions_.front());
    actions_.pop_front();
    return true;
}

int LumoraCallbackQueue::runAll() {
    int ran = 0;
    Action a;
    while (take(a)) {
        ++ran;
        try {
            a();
        } catch (const std::exception& e) {
            Log::error(cat("SDK callback failed: ", e.what()));
        }
    }
    return ran;
}

size_t LumoraCallbackQueue::size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace zg
