#include "app/WindowRun.h"

#include <chrono>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace zg::app {
namespace {
// Set while statics are initialised, before main(): the process's start, near enough.
const auto kProcessStart = std::chrono::steady_clock::now();

double msSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kProcessStart)
        .count();
}
}  // namespace

std::unique_ptr<WindowRun> WindowRun::open(Mode mode, int width, int height) {
    if (mode == Mode::Window && !SdlWindow::displayAvailable()) {
        Log::warning("no display (DISPLAY / WAYLAND_DISPLAY unset); running headless");
        return nullptr;
    }
    std::unique_ptr<WindowRun> run(new WindowRun());
    SdlWindow::Config config;
    config.offscreen = mode == Mode::Offscreen;
    config.width = width;
    config.height = height;
    run->window_ = std::make_unique<SdlWindow>(config);
    if (!run->window_->isOpen()) {
        Log::warning(mode == Mode::Window ? "window back end unavailable; running headless"
                                          : "offscreen renderer unavailable");
        return nullptr;
    }
    GlesRenderer::Options options;
    if (config.offscreen) {
        options.onDemand = true;  // only the frames that are read get drawn
        options.samples = 4;
    }
    run->renderer_ = std::make_unique<GlesRenderer>(*run->window_, options);
    if (!run->renderer_->ready()) {
        Log::warning("GL ES renderer cannot start; running headless");
        return nullptr;
    }
    if (mode == Mode::Window) {
        run->audio_ = SdlMixerAudio::open();  // nullptr: the silent null back end stays
        if (run->audio_) AudioBackend::setCurrent(run->audio_.get());
        run->haptics_ = SdlHaptics::open();
        Haptics::setCurrent(run->haptics_.get());
    }
    return run;
}

WindowRun::~WindowRun() {
    audio_.reset();     // uninstalls itself
    haptics_.reset();   // so does this
    renderer_.reset();  // its GL objects go before the context
    window_.reset();
}

void WindowRun::attach(World& world) {
    world.attachSystem(*renderer_);
    world.input().setScreenSize(glm::vec2(window_->drawableSize()));
}

void WindowRun::beginFrame(World& world) { window_->pumpEvents(world); }
void WindowRun::endFrame() { window_->swap(); }

void WindowRun::runRealtime(World& world, long long frames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double busy = 0;  // seconds spent in frames, without pacing
    long long done = 0;
    for (; (frames < 0 || done < frames) && !world.quitRequested(); ++done) {
        beginFrame(world);
        if (world.applicationPaused()) {
            // In the background nothing runs and the time away is not the game's time.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            --done;
            continue;
        }
        const auto start = Clock::now();
        const double delta = std::chrono::duration<double>(start - last).count();
        last = start;
        world.step(done == 0 ? 1.0 / 60.0 : delta);
        busy += std::chrono::duration<double>(Clock::now() - start).count();
        endFrame();
        if (done == 0)
            Log::info(cat("window: first frame shown ", msSinceStart(), " ms after start"));
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        const int fps = Application::targetFrameRate();
        if (!window_->vsync() && fps > 0 && spent < 1.0 / fps)
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / fps - spent));
    }
    if (done > 0)
        Log::info(cat("window: ", done, " frames, ", busy / done * 1000.0,
                      " ms of work per frame on average"));
}

bool WindowRun::screenshot(const std::string& path) {
    if (!shotTaken_) {
        renderer_->finish();
        Log::info(cat("offscreen: first frame drawn ", msSinceStart(), " ms after start"));
        shotTaken_ = true;
    }
    return renderer_->saveScreenshot(path);
}

}  // namespace zg::app
