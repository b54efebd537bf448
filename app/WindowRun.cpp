/*
 * Decides whether a window run can start and, if so, has the window module create it; a null
 * result tells the caller to do without one.
 */
#include "app/WindowRun.h"

#include <chrono>
#include <cstdlib>

#include "app/BackEndModules.h"
#include "platform/Log.h"

namespace zg::app {
namespace {
// Taken during static initialization, on the steady clock so that a change of the system time
// cannot distort the measured span.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

double msSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kProcessStart)
        .count();
}

bool WindowRun::displayAvailable() {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

std::unique_ptr<WindowRun> WindowRun::open(Mode mode, int width, int height) {
    // Only Mode::Window needs a display; other modes go straight to the module.
    if (mode == Mode::Window && !displayAvailable()) {
        Log::warning("no display (DISPLAY / WAYLAND_DISPLAY unset); running headless");
        return nullptr;
    }
    std::string error;
    auto start = reinterpret_cast<OpenWindowRun>(
        modules::entry(modules::kWindow, kOpenWindowRunEntry, error));
    if (!start) {
        Log::error(error + (mode == Mode::Window ? "; running headless" : ""));
        return nullptr;
    }
    // The module's function returns a raw pointer, and ownership passes to the caller here.
    return std::unique_ptr<WindowRun>(start(mode, width, height));
}

}  // namespace zg::app
