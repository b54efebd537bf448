#pragma once
// The window and offscreen ways to run: opens the SDL window (or an offscreen surface) with the
// GL ES renderer attached to a world, runs the real-time loop, writes screenshots. A window run
// also opens the SDL2_mixer sound back end and SDL's haptics and installs them as the current
// ones. Create it before the world's set-up and destroy it after the world (it owns the GL
// context).
#include <memory>
#include <string>

namespace zg {
class GlesRenderer;
class SdlHaptics;
class SdlMixerAudio;
class SdlWindow;
class World;
}  // namespace zg

namespace zg::app {

class WindowRun {
public:
    enum class Mode { Window, Offscreen };

    // nullptr (with a warning saying why) when no display exists or the window cannot open.
    // width x height: the window's (or the offscreen surface's) size in pixels.
    static std::unique_ptr<WindowRun> open(Mode mode, int width = 1280, int height = 720);
    ~WindowRun();

    // Adds the renderer to the world and gives it the screen size.
    void attach(World& world);
    // Real time until the world quits or `frames` frames (-1 = no limit): measured frame time,
    // vsync, else paced to Application::targetFrameRate. Logs the mean frame time at the end.
    void runRealtime(World& world, long long frames);
    // Events and swap around one frame of the caller's own loop.
    void beginFrame(World& world);
    void endFrame();
    bool screenshot(const std::string& path);

private:
    WindowRun() = default;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<SdlMixerAudio> audio_;  // window runs only; offscreen runs stay silent
    std::unique_ptr<SdlHaptics> haptics_;   // window runs only
    bool shotTaken_ = false;
};

}  // namespace zg::app
