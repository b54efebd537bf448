// zingaroo in the browser: the same game on the page's canvas. The data folder is loaded from
// IndexedDB first; then the world is built and stepped on the browser's animation frames.
// Module.zgScript(TEXT) runs automation-driver commands against the live world and returns what
// they print (errors as "error: line N: ..." lines), so browser tests speak the desktop's
// commands.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/AutomationDriver.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "localization/LocalizationBuilder.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/World.h"
#include "platform/WorldSystem.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"

extern "C" {  // platform/web/library.js
int zg_open_url(const char* url);
void zg_log_line(int level, const char* line);
}

using namespace zg;

namespace {

constexpr const char* kDataDir = "/data";

// Without worker threads the SDK's countdowns end here, at the start of each frame.
class SdkCountdowns : public WorldSystem {
public:
    void beginFrame(World&) override { DesktopRewardedVideo::completeDuePolled(); }
};

// The renderer as the world sees it: frames the driver runs inside one call from the page are
// never shown (the browser presents the canvas when the call returns), so only the animation
// frames draw; a screenshot still draws the world as it is.
class PageRenderer : public Renderer {
public:
    using SystemInterface = Renderer;
    explicit PageRenderer(GlesRenderer& r) : gles_(r) {}
    bool live = true;
    void render(World& world) override {
        world_ = &world;
        if (live) gles_.render(world);
    }
    glm::ivec2 frameSize() const override { return gles_.frameSize(); }
    bool saveScreenshot(const std::string& path) override {
        if (world_) gles_.render(*world_);
        return gles_.saveScreenshot(path);
    }

private:
    GlesRenderer& gles_;
    World* world_ = nullptr;
};

class WebGame {
public:
    bool start() {
        canvas_ = std::make_unique<WebCanvas>();
        if (!canvas_->isOpen()) return false;
        renderer_ = std::make_unique<GlesRenderer>(*canvas_);
        if (const char* msaa = std::getenv("ZG_MSAA"))
            Log::info(cat("renderer: multisampling ", msaa, " (a software rasteriser)"));
        if (!renderer_->ready()) {
            Log::error("the GL ES renderer cannot start on this WebGL2 context");
            return false;
        }
        audio_ = WebAudio::open();
        if (audio_) AudioBackend::setCurrent(audio_.get());
        Haptics::setCurrent(&haptics_);
        Application::setUrlOpener([](const std::string& url) {
            if (!zg_open_url(url.c_str()))
                Log::warning(cat("the browser blocked the new tab for ", url));
        });

        options_.dataDir = kDataDir;
        options_.workerThreads = false;
        options_.windowSdkExit = false;
        setup_ = std::make_unique<app::GameSetup>(options_, false);
        if (!setup_->ready()) return false;
        World& world = setup_->world();
        world.addSystem<SdkCountdowns>();
        page_ = &world.addSystem<PageRenderer>(*renderer_);
        world.input().setScreenSize(glm::vec2(canvas_->drawableSize()));
        setup_->registerGameScenes();
        world.scenes().loadScene(0);
        store_ = dynamic_cast<SqlitePrefStore*>(&setup_->store());
        if (store_) stored_ = store_->committedChanges();
        return true;
    }

    void frame() {
        World& world = setup_->world();
        const double now = web::nowMs();
        const double delta = frames_ == 0 ? 1.0 / 60.0 : (now - last_) / 1000.0;
        last_ = now;
        canvas_->pumpEvents(world);
        world.step(delta);
        afterFrames();
        if (frames_++ == 0) {
            // performance.now() counts from the page's navigation: the time to the first frame.
            const double ms = web::nowMs();
            web::setPageValue("zgFirstFrameMs", ms);
            Log::info(cat("web: first frame shown ", ms, " ms after the page was opened"));
        }
        if (world.quitRequested()) {
            Log::info("web: the game asked to quit; the page stops here");
            web::stopFrames();
            setup_->shutdown();
            afterFrames();
        }
    }

    // The driver's commands on the live world; frames it runs step on its own 1/60 s clock.
    std::string script(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out, err;
        // What the page received since the last frame (a tap on the canvas) reaches the world
        // before the commands' first frame.
        canvas_->pumpEvents(setup_->world());
        page_->live = false;
        app::AutomationDriver driver(setup_->world(), out, err, app::GameSetup::registeredKind,
                                     setup_->frameSeconds(), options_.seed);
        driver.run(in);
        page_->live = true;
        restartClock();  // the script's frames took their own time
        afterFrames();
        return out.str() + err.str();
    }

    // The next frame counts one frame's time, not the time since the last one.
    void restartClock() { last_ = web::nowMs(); }

private:
    // Frames that committed writes are copied to IndexedDB.
    void afterFrames() {
        if (!store_ || store_->committedChanges() == stored_) return;
        stored_ = store_->committedChanges();
        web::storeStorage();
    }

    app::Options options_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<GlesRenderer> renderer_;
    PageRenderer* page_ = nullptr;
    std::unique_ptr<WebAudio> audio_;
    WebHaptics haptics_;
    std::unique_ptr<app::GameSetup> setup_;
    SqlitePrefStore* store_ = nullptr;
    long long stored_ = 0;
    long long frames_ = 0;
    double last_ = 0;
};

WebGame* gGame = nullptr;

void frameCallback() { gGame->frame(); }

}  // namespace

// Exported to the page (cmake/Web.cmake lists them).
extern "C" {

// Called by the storage mount once the saved data folder is loaded.
void zg_web_start() {
    static WebGame game;
    if (!game.start()) {
        web::setPageValue("zgFailed", 1);
        Log::error("web: the game cannot start in this browser");
        return;
    }
    gGame = &game;
    web::setPageValue("zgReady", 1);
    web::runEachAnimationFrame(frameCallback);
}

// Stops (1) or restarts (0) the game's own frames; page events wait for the next frame or
// script. Lets a test put a real tap between two scripted frames.
void zg_hold(int hold) {
    if (!gGame) return;
    if (!hold) gGame->restartClock();
    web::holdFrames(hold != 0);
}

const char* zg_script(const char* text) {
    static std::string result;
    result = gGame ? gGame->script(text) : "error: the game has not started\n";
    return result.c_str();
}

}  // extern "C"

int main() {
    Log::setSink([](LogLevel level, std::string_view line) {
        const std::string s(line);
        zg_log_line(static_cast<int>(level), s.c_str());
    });
    // The assets and the font subset are packed into the page's data file at these places.
    setenv("ZINGAROO_ASSETS", "/assets", 1);
    setenv("ZG_FONT", "/assets/fonts/zingaroo-text.ttf", 1);
    web::mountStorage(kDataDir);
    return 0;  // the runtime lives on: the storage mount starts the game
}
