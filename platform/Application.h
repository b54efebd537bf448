#pragma once
// Process-wide application services: the data folder, opening an address, quitting, the
// system language and the frame-rate request. Back ends install the hooks at start-up.
#include <functional>
#include <string>

namespace zg {

class Application {
public:
    // Folder for the store, the consent record and caches (created by the app at start-up).
    static const std::string& dataPath();
    static void setDataPath(std::string path);

    // Opens an address in the system's browser; headless runs log it.
    static void openURL(const std::string& url);
    static void setUrlOpener(std::function<void(const std::string&)> opener);

    // Asks the frame loop to stop after the current frame.
    static void quit();

    static bool isHeadless();
    static void setHeadless(bool headless);

    // Two-letter language code of the system ("zh", "en", ...).
    static std::string systemLanguage();
    static void setSystemLanguage(std::string code);

    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace zg
