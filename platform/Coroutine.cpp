/*
 * Builds the wait records that a routine leaves in its promise when it suspends, and ends a
 * routine that throws. The time-based waits store an absolute clock value, so a current world must
 * exist when they are created.
 */
#include "platform/Coroutine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

// Rethrows just to learn the type of the error. Nothing escapes to whoever resumed the routine; it
// goes on to its final suspend and counts as done.
void Co::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(cat("timed sequence stopped by an error: ", e.what()));
    } catch (...) {
        Log::error("timed sequence stopped by an unknown error");
    }
}

WaitAwaiter WaitForSeconds(double seconds) {
    WaitState w;
    w.kind = WaitKind::ScaledSeconds;
    // The deadline is fixed at the call: 2 seconds asked for at time 12.5 end at 14.5.
    w.until = World::current().time().time() + seconds;
    w.frame = World::current().time().frameCount();
    return {std::move(w)};
}

WaitAwaiter WaitForSecondsRealtime(double seconds) {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.until = World::current().time().realtimeSinceStartup() + seconds;
    w.frame = World::current().time().frameCount();
    return {std::move(w)};
}

WaitAwaiter NextFrame() {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    w.frame = World::current().time().frameCount();
    return {std::move(w)};
}

// The predicate is stored, not tried here, so whatever it captures must outlive the wait.
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.predicate = std::move(predicate);
    w.frame = World::current().time().frameCount();
    return {std::move(w)};
}

}  // namespace zg
