#include "platform/Application.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace zg {
namespace {
struct AppState {
    std::string dataPath = ".";
    std::function<void(const std::string&)> opener;
    bool headless = true;
    std::string language = "zh";
    int targetFrameRate = 60;
};
AppState& app() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& Application::dataPath() { return app().dataPath; }
void Application::setDataPath(std::string path) { app().dataPath = std::move(path); }

void Application::openURL(const std::string& url) {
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
    if (World* w = World::currentOrNull()) w->requestQuit();
}

bool Application::isHeadless() { return app().headless; }
void Application::setHeadless(bool headless) { app().headless = headless; }
std::string Application::systemLanguage() { return app().language; }
void Application::setSystemLanguage(std::string code) { app().language = std::move(code); }
int Application::targetFrameRate() { return app().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { app().targetFrameRate = fps; }

}  // namespace zg
