#include "platform/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {
std::mutex gLogMutex;
struct Target {
    Log::Sink sink;
    LogLevel min = LogLevel::Info;
};
// A world that keeps its own services logs where it was told to (a run beside others keeps its
// own log); every other line, worker threads' included, goes to the process's.
WorldFallback<Target> gTarget;

const char* prefix(LogLevel l) {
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
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(gLogMutex);
    const Target& t = gTarget.get();
    if (level < t.min) return;
    if (t.sink) {
        t.sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(gLogMutex);
    Target& t = gTarget.get();
    Sink old = std::move(t.sink);
    t.sink = std::move(sink);
    return old;
}

void Log::setMinLevel(LogLevel level) {
    std::lock_guard lock(gLogMutex);
    gTarget.get().min = level;
}

}  // namespace zg
