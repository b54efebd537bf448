// The desktop's cross-promotion back ends: icons on stb_image in the executable; HTTP (libcurl)
// and video (FFmpeg) in modules opened when first needed, so runs that never fetch or draw a
// clip never map those libraries.
#include "app/BackEndModules.h"
#include "app/GameSetup.h"
#include "platform/HttpClient.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/stbimage/StbImageDecoder.h"

namespace zg::app {
namespace {

// Opens the network module at the first request; without it every request fails as the null
// client's do, after one error line naming the module.
class ModuleHttpClient : public HttpClient {
public:
    std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits) override {
        return client().get(url, limits);
    }
    void deliver() override {
        if (real_ || failed_) client().deliver();
    }

private:
    HttpClient& client() {
        if (real_) return *real_;
        if (failed_) return null_;
        std::string error;
        using Make = HttpClient* (*)();
        if (auto make = reinterpret_cast<Make>(
                modules::entry(modules::kNet, "zg_make_http_client", error))) {
            real_.reset(make());
            return *real_;
        }
        Log::error(error + "; no network");
        failed_ = true;
        return null_;
    }

    std::unique_ptr<HttpClient> real_;
    NullHttpClient null_;
    bool failed_ = false;
};

}  // namespace

void GameSetup::installMedia(bool) {
    http_ = std::make_unique<ModuleHttpClient>();
    HttpClient::install(http_.get());
    world_->addSystem<HttpDeliverySystem>();
    images_ = std::make_unique<StbImageDecoder>();
    ImageDecoder::install(images_.get());
}

void GameSetup::decodeVideos() {
    if (video_) return;
    std::string error;
    using Make = VideoBackend* (*)();
    auto make =
        reinterpret_cast<Make>(modules::entry(modules::kVideo, "zg_make_video_backend", error));
    if (!make) {
        Log::error(error + "; cross-promotion clips play as blank frames");
        return;
    }
    video_.reset(make());
    VideoBackend::install(video_.get());
}

}  // namespace zg::app
