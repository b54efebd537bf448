/*
 * Plays a video file into an image one sprite at a time. Play opens a stream through the installed
 * back end, or a null one that gives empty frames; Update counts real time down, and when a frame
 * is due showNextFrame pulls it, wraps a looping clip and hands the pixels to the target. The end
 * of a clip or OnDisable only clears the playing flag, so a later Play of the same url rewinds the
 * open stream.
 */
#include "platform/VideoPlayer.h"

#include <filesystem>
#include <utility>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {

WorldService<VideoBackend> g_installed;

class NullVideoStream : public VideoStream {
public:
    int width() const override { return 0; }
    int height() const override { return 0; }
    double frameSeconds() const override { return 0.1; }
    bool nextFrame(Sprite::Pixels& rgba) override {
        rgba.clear();
        // The old count is tested: calls one to ten see 0 to 9 and succeed, the eleventh sees 10
        // and reports the end.
        return frame_++ < 10;
    }
    bool rewind() override {
        frame_ = 0;
        return true;
    }

private:
    int frame_ = 0;
};

}  // namespace

VideoBackend& VideoBackend::current() {
    static NullVideoBackend null;
    VideoBackend* b = g_installed.get();
    return b ? *b : null;
}

VideoBackend* VideoBackend::install(VideoBackend* backend) { return g_installed.install(backend); }

std::unique_ptr<VideoStream> NullVideoBackend::open(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) == 0) {
        Log::warning(cat("video: no file ", path));
        return nullptr;
    }
    return std::make_unique<NullVideoStream>();
}

bool VideoPlayer::Play() {
    if (!stream_ || openedUrl_ != url) {
        stream_ = VideoBackend::current().open(url);
        openedUrl_ = stream_ ? url : std::string();
        if (!stream_) {
            playing_ = false;
            return false;
        }
    } else {
        stream_->rewind();
    }
    playing_ = true;
    framesShown_ = 0;
    loops_ = 0;
    clock_ = 0;
    showNextFrame();
    return true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    stream_.reset();
    openedUrl_.clear();
}

void VideoPlayer::OnDisable() { playing_ = false; }

void VideoPlayer::Update() {
    if (!playing_ || !stream_) return;
    clock_ -= world().time().unscaledDeltaTime();
    // A long frame shows only the latest due frame; no catching up beyond a few frames.
    for (int i = 0; clock_ <= 0 && i < 4 && playing_; ++i) showNextFrame();
    // Drops what is still owed after four frames. With 0.1 s frames, a 1 s hitch takes the clock
    // from 0 to -1, four frames bring it to -0.6, and the reset makes the next frame due at the
    // next Update.
    if (clock_ < 0) clock_ = 0;
}

bool VideoPlayer::showNextFrame() {
    if (!stream_->nextFrame(scratch_)) {
        // A wrap rewinds and reads in the same call, so no update is lost between loops; a clip
        // that yields nothing even then stops.
        if (!isLooping || !stream_->rewind() || !stream_->nextFrame(scratch_)) {
            playing_ = false;
            return false;
        }
        ++loops_;
    }
    ++framesShown_;
    clock_ += stream_->frameSeconds() > 0 ? stream_->frameSeconds() : 0.1;
    if (!scratch_.empty()) {
        if (Image* img = targetImage.get())
            img->sprite =
                Sprite::fromPixels("video", stream_->width(), stream_->height(), scratch_);
    }
    return true;
}

}  // namespace zg
