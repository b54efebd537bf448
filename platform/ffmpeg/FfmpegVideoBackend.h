#pragma once
// VideoBackend on FFmpeg: libavformat reads the file, libavcodec decodes its first video stream,
// libswscale turns each frame into RGBA. Only MP4 files are read; frames over kMaxPixels are
// refused.
#include "platform/VideoPlayer.h"

namespace zg {

class FfmpegVideoBackend : public VideoBackend {
public:
    static constexpr int kMaxPixels = 1920 * 1080;
    std::unique_ptr<VideoStream> open(const std::string& path) override;
};

}  // namespace zg
