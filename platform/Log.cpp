#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace zg {
namespace {
std::mutex gLogMutex;
Log::Sink gSink;
LogLevel gMin = LogLevel::Info;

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
    if (level < gMin) return;
    if (gSink) {
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(gLogMutex);
    Sink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

void Log::setMinLevel(LogLevel level) {
    std::lock_guard lock(gLogMutex);
    gMin = level;
}

}  // namespace zg
