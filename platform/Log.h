#pragma once
// The platform log: plain text lines, one per message, to standard error by default.
// Tests may install a sink to capture lines. A world that keeps its own services has its own
// sink and level, set while it is current.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace zg {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);
    // What a line of this level starts with in a log file or on standard error.
    static const char* prefix(LogLevel level);

    // Replaces the sink; returns the previous one. An empty sink restores standard error.
    static Sink setSink(Sink sink);
    // Lines below this level are dropped (headless runs keep Info).
    static void setMinLevel(LogLevel level);

    // Where lines go. A world that keeps its own services has its own (the world code installs
    // the hook that finds it); every other line, worker threads' included, goes to the
    // process's.
    struct Target {
        Sink sink;
        LogLevel min = LogLevel::Info;
    };
    static void setWorldTargetHook(Target* (*hook)());

    // A worker thread started for a world that keeps its own log (a balance run's game) has no
    // world current; `targetForWorker`, called by the thread that starts it, gives what that
    // thread logs to (nothing when it logs to the process's), and a `ThreadTarget` made first
    // in the worker sends the worker's lines there.
    static std::optional<Target> targetForWorker();
    class ThreadTarget {
    public:
        explicit ThreadTarget(std::optional<Target> target);
        ~ThreadTarget();
        ThreadTarget(const ThreadTarget&) = delete;
        ThreadTarget& operator=(const ThreadTarget&) = delete;

    private:
        std::optional<Target> previous_;
    };
};

// Joins the arguments with operator<<, for building log lines.
template <class... A>
std::string cat(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
}

}  // namespace zg
