#pragma once
// Video playback from a file into an Image: the VideoPlayer component opens `url` through the
// installed VideoBackend when played, and on real time (a video runs on behind a pause, as on a
// phone) puts each due frame into `targetImage` as a sprite, looping if asked. The null back end
// (headless) decodes nothing: it checks the file and keeps the play and loop state on a nominal
// one-second clip. The FFmpeg back end is platform/ffmpeg/FfmpegVideoBackend.h.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sprite.h"

namespace zg {

class Image;

// One opened file. Frames are read in order; rewind() goes back to the first.
class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Seconds each frame is shown.
    virtual double frameSeconds() const = 0;
    // The next frame (RGBA, bottom row first) into `rgba`; a back end that decodes nothing
    // leaves it empty. False at the end of the file or on a decoding fault.
    virtual bool nextFrame(Sprite::Pixels& rgba) = 0;
    virtual bool rewind() = 0;
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // nullptr (logged) when the file is missing or not a video it can play.
    virtual std::unique_ptr<VideoStream> open(const std::string& path) = 0;

    // The installed back end, or the null one. Not owned; must outlive its use.
    static VideoBackend& current();
    static VideoBackend* install(VideoBackend* backend);
};

// Checks that the file exists and is not empty; plays ten empty frames a second for one second.
class NullVideoBackend : public VideoBackend {
public:
    std::unique_ptr<VideoStream> open(const std::string& path) override;
};

class VideoPlayer : public Component {
public:
    std::string url;  // a file path
    bool isLooping = false;
    Ref<Image> targetImage;

    // Opens `url` (again if it changed) and starts; false when it cannot be opened.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Frames shown since the last Play, and how often the clip went back to its start.
    long long framesShown() const { return framesShown_; }
    int loopCount() const { return loops_; }
    // The file currently open ("" when none).
    const std::string& openedUrl() const { return openedUrl_; }

    void Update() override;
    void OnDisable() override;

private:
    bool showNextFrame();

    std::unique_ptr<VideoStream> stream_;
    std::string openedUrl_;
    bool playing_ = false;
    double clock_ = 0;  // seconds until the next frame is due
    long long framesShown_ = 0;
    int loops_ = 0;
    Sprite::Pixels scratch_;
};

}  // namespace zg
