#pragma once
// A world with the surviving cross-promotion object as the match scene builds it, the libcurl
// client and the stb icon decoder installed and a fresh data folder (unless one is given: a
// second run of the game). The test owns the preference store (a ScopedPrefStore).
// Frames run on the virtual clock; the HTTP worker runs on real time, so `settle` steps until
// no request has been pending for 1.5 s of game time (longer than any poll wait).
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/stbimage/StbImageDecoder.h"
#include "scenes/CrossPromoBuilder.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/CrossPromoCache.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/GameList.h"
#include "support/PromoServer.h"
#include "support/ScopedPrefStore.h"
#include "support/TempDir.h"

namespace zg::test {

struct PromoGame {
    std::string name;
    int priority = 1;
    std::vector<std::string> videos;  // addresses
    std::string icon;
    std::string store = "https://play.example.test/store";
};

inline std::string adsDocument(const std::vector<PromoGame>& games) {
    nlohmann::json a = nlohmann::json::array();
    for (const PromoGame& g : games)
        a.push_back({{"appName", g.name},
                     {"linkToIcon", g.icon},
                     {"linkToGoogleStore", g.store},
                     {"linkToAppleStore", "https://apps.example.test/" + std::to_string(a.size())},
                     {"linksToVideo", g.videos},
                     {"priority", g.priority}});
    return a.dump();
}

inline std::string settingsDocument(const std::string& version) {
    return nlohmann::json::array({{{"key", "version"}, {"value", version}}}).dump();
}

class PromoWorld {
public:
    // The data folder may be shared by two worlds in a row (a second run of the game).
    explicit PromoWorld(PromoServer& server, const std::filesystem::path& data = {})
        : server_(server), previousData_(Application::dataPath()) {
        Application::setDataPath(data.empty() ? dir_.path().string() : data.string());
        previousHttp_ = HttpClient::install(&http_);
        previousImages_ = ImageDecoder::install(&images_);
        previousOpener_ = [](const std::string&) {};
        Application::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        HttpLimits doc, video, icon;
        doc.totalTimeoutSeconds = video.totalTimeoutSeconds = icon.totalTimeoutSeconds = 1.0;
        doc.connectTimeoutSeconds = video.connectTimeoutSeconds = icon.connectTimeoutSeconds = 1.0;
        doc.maxBytes = 16 * 1024;
        video.maxBytes = 64 * 1024;
        icon.maxBytes = 16 * 1024;
        crosspromo::setLimits(doc, video, icon);
        world.addSystem<HttpDeliverySystem>();
        world.instantiate([](World& w) -> GameObject& { return buildCrossPromo(w); });
        cp = world.findObjectOfType<CrossPromo>(true);
        list = world.findObjectOfType<GameList>(true);
        cp->linkToCheck = server.url("/check");
        cp->linkToSettings = server.url("/settings.json");
        cp->linkToAdsList = server.url("/ads.json");
        server.set("/check", Route{200, "ok", "text/plain"});
    }
    ~PromoWorld() {
        HttpClient::install(previousHttp_);
        ImageDecoder::install(previousImages_);
        Application::setUrlOpener(nullptr);
        crosspromo::resetLimits();
        Application::setDataPath(previousData_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
    // Steps until nothing has been pending for 90 frames in a row (at most 15 s of real time).
    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int idle = 0;
        while (idle < 90 && std::chrono::steady_clock::now() < until) {
            world.step(1.0 / 60.0);
            idle = http_.pendingCount() == 0 ? idle + 1 : 0;
            if (idle == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // What the settings panel's "More games" entry does.
    void open() { world.findObjectOfType<CrossPromoView>(true)->Open(); }

    bool shown(const char* name) const {
        const GameObject* o = world.findIncludingInactive(name);
        return o && o->activeSelf();
    }
    std::string adText() const { return cp->adTextTMP ? cp->adTextTMP->text : std::string(); }
    VideoPlayer& player() const { return *cp->videoPlayer; }

    // Every file under the data folder: all inside the cache folder, none a partial file.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> out;
        const auto cache = std::filesystem::path(crosspromo::cacheFolder());
        for (const auto& e :
             std::filesystem::recursive_directory_iterator(Application::dataPath())) {
            if (!e.is_regular_file()) continue;
            const bool inCache = e.path().parent_path() == cache;
            if (!inCache || e.path().string().find(".part") != std::string::npos)
                out.push_back(e.path().string());
        }
        return out;
    }
    size_t cachedFiles() const {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(crosspromo::cacheFolder()))
            n += e.is_regular_file();
        return n;
    }

    World world;
    CrossPromo* cp = nullptr;
    GameList* list = nullptr;
    std::vector<std::string> opened;

private:
    PromoServer& server_;
    TempDir dir_;
    std::string previousData_;
    CurlHttpClient http_;
    StbImageDecoder images_;
    HttpClient* previousHttp_ = nullptr;
    ImageDecoder* previousImages_ = nullptr;
    std::function<void(const std::string&)> previousOpener_;
};

}  // namespace zg::test
