/*
 * Swaps the process-wide log sink for one that stores lines, and puts the earlier sink back on
 * destruction, so nested captures must end in reverse order. Tests then search the stored lines by
 * substring.
 */
#pragma once
// Collects log lines of warning level and above while alive, for checks on what was reported.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace zg::test {

class LogCapture {
public:
    LogCapture() {
        previous_ =
            Log::setSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // Counts lines, not occurrences: a line holding the text twice adds one.
    long count(std::string_view part) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        });
    }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

}  // namespace zg::test
