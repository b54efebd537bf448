// The desktop's cross-promotion back ends: HTTP on libcurl, icons on stb_image, video on FFmpeg.
#include "app/GameSetup.h"
#include "platform/HttpClient.h"
#include "platform/ImageDecoder.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/ffmpeg/FfmpegVideoBackend.h"
#include "platform/stbimage/StbImageDecoder.h"

namespace zg::app {

void GameSetup::installMedia(bool) {
    http_ = std::make_unique<CurlHttpClient>();
    HttpClient::install(http_.get());
    world_->addSystem<HttpDeliverySystem>();
    images_ = std::make_unique<StbImageDecoder>();
    ImageDecoder::install(images_.get());
}

void GameSetup::decodeVideos() {
    if (video_) return;
    video_ = std::make_unique<FfmpegVideoBackend>();
    VideoBackend::install(video_.get());
}

}  // namespace zg::app
