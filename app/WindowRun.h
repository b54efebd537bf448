#pragma once
// The window and offscreen ways to run: an SDL window (or an offscreen surface) with the GL ES
// renderer attached to a world, the real-time loop, screenshots. A window run also opens the
// SDL2_mixer sound back end and SDL's haptics and installs them as the current ones. The
// implementation lives in the window module (app/modules/WindowModule.cpp), loaded by open(), so
// headless runs never map SDL or GL. Create it before the world's set-up and destroy it after the
// world (it owns the GL context).
#include <memory>
#include <string>

namespace zg {
class World;
}  // namespace zg

namespace zg::app {

class WindowRun {
public:
    enum class Mode { Window, Offscreen };

    // nullptr (with a warning or error saying why) when no display exists, the window module
    // cannot be loaded or the window cannot open. width x height: the window's (or the offscreen
    // surface's) size in pixels.
    static std::unique_ptr<WindowRun> open(Mode mode, int width = 1280, int height = 720);
    // A display server to open a window on (DISPLAY or WAYLAND_DISPLAY set).
    static bool displayAvailable();
    virtual ~WindowRun() = default;

    // Adds the renderer to the world and gives it the screen size.
    virtual void attach(World& world) = 0;
    // Real time until the world quits or `frames` frames (-1 = no limit): measured frame time,
    // vsync, else paced to Application::targetFrameRate. Logs the mean frame time at the end.
    virtual void runRealtime(World& world, long long frames) = 0;
    // Events and swap around one frame of the caller's own loop.
    virtual void beginFrame(World& world) = 0;
    virtual void endFrame() = 0;
    virtual bool screenshot(const std::string& path) = 0;
};

// Milliseconds since the executable's statics were initialised (its start, near enough).
double msSinceProcessStart();

// The window module's entry point: a run already open, or nullptr (logged).
using OpenWindowRun = WindowRun* (*)(WindowRun::Mode mode, int width, int height);
inline constexpr const char* kOpenWindowRunEntry = "zg_open_window_run";

}  // namespace zg::app
