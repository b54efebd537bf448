/*
 * Sends each log line to one target, a sink with a minimum level, chosen anew on every call from
 * the calling thread's situation. One mutex guards the choice, the settings and the output, so
 * lines from several threads do not interleave.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace zg {
namespace {
std::mutex gLogMutex;
Log::Target gProcess;
// Set by the world code when it is linked in (the fuzz targets build this file alone).
using TargetHook = Log::Target* (*)();
constinit TargetHook gWorldTarget = nullptr;

// A worker's borrowed target (Log::ThreadTarget); empty on every other thread.
thread_local std::optional<Log::Target> tWorkerTarget;

// Call with gLogMutex held. The current world's target wins over a worker's borrowed one, and the
// process target comes last.
Log::Target& target() {
    if (gWorldTarget)
        if (Log::Target* t = gWorldTarget()) return *t;
    if (tWorkerTarget) return *tWorkerTarget;
    return gProcess;
}

}  // namespace

const char* Log::prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(gLogMutex);
    const Target& t = target();
    if (level < t.min) return;
    if (t.sink) {
        // Runs with the mutex held, and the mutex is not recursive, so a sink must not log or
        // change log settings itself.
        t.sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(gLogMutex);
    Target& t = target();
    Sink old = std::move(t.sink);
    t.sink = std::move(sink);
    return old;
}

void Log::setWorldTargetHook(Target* (*hook)()) {
    std::lock_guard lock(gLogMutex);
    gWorldTarget = hook;
}

std::optional<Log::Target> Log::targetForWorker() {
    std::lock_guard lock(gLogMutex);
    Target& t = target();
    if (&t == &gProcess) return std::nullopt;
    // Returns a copy, so a sink or level set later on the original does not reach the worker.
    return t;
}

Log::ThreadTarget::ThreadTarget(std::optional<Target> target) {
    std::lock_guard lock(gLogMutex);
    previous_ = std::exchange(tWorkerTarget, std::move(target));
}

// Must run on the thread that made the object, since tWorkerTarget is per thread.
Log::ThreadTarget::~ThreadTarget() {
    std::lock_guard lock(gLogMutex);
    tWorkerTarget = std::move(previous_);
}

void Log::setMinLevel(LogLevel level) {
    std::lock_guard lock(gLogMutex);
    target().min = level;
}

}  // namespace zg
