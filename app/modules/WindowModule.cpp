// The window module: SDL's window (or its offscreen driver), the GL ES renderer, SDL2_mixer sound
// and SDL haptics behind app::WindowRun. Built as a shared module that resolves the engine from
// the executable, so its SDL and GL libraries are mapped only by runs that draw.
#include <chrono>
#include <thread>

#include "app/WindowRun.h"
#include "platform/Application.h"
#include "platform/AudioBackend.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace zg::app {
namespace {

class SdlWindowRun final : public WindowRun {
public:
    static std::unique_ptr<SdlWindowRun> open(Mode mode, int width, int height);
    ~SdlWindowRun() override;

    void attach(World& world) override;
    void runRealtime(World& world, long long frames) override;
    void beginFrame(World& world) override { window_->pumpEvents(world); }
    void endFrame() override { window_->swap(); }
    bool screenshot(const std::string& path) override;

private:
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<SdlMixerAudio> audio_;  // window runs only; offscreen runs stay silent
    std::unique_ptr<SdlHaptics> haptics_;   // window runs only
    bool shotTaken_ = false;
};

std::unique_ptr<SdlWindowRun> SdlWindowRun::open(Mode mode, int width, int height) {
    auto run = std::make_unique<SdlWindowRun>();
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

SdlWindowRun::~SdlWindowRun() {
    audio_.reset();     // uninstalls itself
    haptics_.reset();   // so does this
    renderer_.reset();  // its GL objects go before the context
    window_.reset();
}

void SdlWindowRun::attach(World& world) {
    world.attachSystem(*renderer_);
    world.input().setScreenSize(glm::vec2(window_->drawableSize()));
}

void SdlWindowRun::runRealtime(World& world, long long frames) {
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
            Log::info(cat("window: first frame shown ", msSinceProcessStart(), " ms after start"));
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        const int fps = Application::targetFrameRate();
        if (!window_->vsync() && fps > 0 && spent < 1.0 / fps)
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / fps - spent));
    }
    if (done > 0)
        Log::info(cat("window: ", done, " frames, ", busy / done * 1000.0,
                      " ms of work per frame on average"));
}

bool SdlWindowRun::screenshot(const std::string& path) {
    if (!shotTaken_) {
        renderer_->finish();
        Log::info(cat("offscreen: first frame drawn ", msSinceProcessStart(), " ms after start"));
        shotTaken_ = true;
    }
    return renderer_->saveScreenshot(path);
}

}  // namespace
}  // namespace zg::app

extern "C" zg::app::WindowRun* zg_open_window_run(zg::app::WindowRun::Mode mode, int width,
                                                  int height) {
    return zg::app::SdlWindowRun::open(mode, width, height).release();
}
