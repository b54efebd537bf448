/*
 * Swaps process-wide application state for the length of a scope: the constructors install a
 * replacement and the destructors undo it, so guards of the same kind must end in reverse order of
 * creation. One points the data path at a temporary folder, the other collects log lines in a
 * vector that tests search.
 */
#pragma once
// Shared fixtures of the services tests: a fresh data folder installed as the application's,
// and a capture of every log line (info included) while alive.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace zg::test {

class ScopedDataPath {
public:
    // dir is declared before previous_, so the folder exists first; the old path is read before
    // the body replaces it.
    ScopedDataPath() : previous_(Application::dataPath()) {
        Application::setDataPath(dir.path().string());
    }
    ~ScopedDataPath() { Application::setDataPath(previous_); }
    ScopedDataPath(const ScopedDataPath&) = delete;
    ScopedDataPath& operator=(const ScopedDataPath&) = delete;

    std::string file(const std::string& name) const { return (dir / name).string(); }
    TempDir dir;

private:
    std::string previous_;
};

class InfoLogCapture {
public:
    InfoLogCapture() {
        // The sink holds this object's address, which is why copying is deleted.
        previous_ = Log::setSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        Log::setMinLevel(LogLevel::Info);
    }
    ~InfoLogCapture() {
        // Sets Warning outright; the earlier level is not saved.
        Log::setMinLevel(LogLevel::Warning);
        Log::setSink(std::move(previous_));
    }
    InfoLogCapture(const InfoLogCapture&) = delete;
    InfoLogCapture& operator=(const InfoLogCapture&) = delete;

    int count(std::string_view exact) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), exact));
    }
    bool contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void clear() { lines.clear(); }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

}  // namespace zg::test
