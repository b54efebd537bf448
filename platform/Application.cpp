/*
 * Answers application-wide questions from one of two places, chosen by app() on each call: the
 * process's state, or a private copy held for the current world when that world owns its services.
 * Getters and setters therefore depend on which world is current when they are called.
 */
#include "platform/Application.h"

#include "platform/Log.h"
#include "platform/World.h"

#include <memory>
#include <mutex>

namespace zg {
namespace {
struct AppState {
    std::string dataPath = ".";
    std::function<void(const std::string&)> opener;
    bool headless = true;
    std::string language = "zh";
    int targetFrameRate = 60;
};
// The process's, unless the current world keeps its own services: that one starts from a copy
// of the process's (a data folder, a language, a link opener per game).
AppState gProcess;
std::mutex gProcessMutex;
WorldLocal<std::unique_ptr<AppState>> gPerWorld;

AppState& app() {
    World* w = World::currentOrNull();
    if (!w || !w->ownsServices()) return gProcess;
    std::unique_ptr<AppState>& own = gPerWorld.in(*w);
    // The copy is taken on the world's first access, so it inherits what the process had set by
    // then; later changes to the process's state don't reach it.
    if (!own) {
        std::lock_guard lock(gProcessMutex);
        own = std::make_unique<AppState>(gProcess);
    }
    return *own;
}
}  // namespace

const std::string& Application::dataPath() { return app().dataPath; }
void Application::setDataPath(std::string path) { app().dataPath = std::move(path); }

void Application::openURL(const std::string& url) {
    // Without an opener, or after an empty one is set, the address is only logged.
    if (app().opener) {
        app().opener(url);
    } else {
        Log::info(cat("open address: ", url));
    }
}
void Application::setUrlOpener(std::function<void(const std::string&)> opener) {
    app().opener = std::move(opener);
}

void Application::quit() {
    // With no current world there is no loop to stop, and the call does nothing.
    if (World* w = World::currentOrNull()) w->requestQuit();
}

bool Application::isHeadless() { return app().headless; }
void Application::setHeadless(bool headless) { app().headless = headless; }
std::string Application::systemLanguage() { return app().language; }
void Application::setSystemLanguage(std::string code) { app().language = std::move(code); }
int Application::targetFrameRate() { return app().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { app().targetFrameRate = fps; }

}  // namespace zg
