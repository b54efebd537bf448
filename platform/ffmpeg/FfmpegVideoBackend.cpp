/*
 * Decodes the video stream of an MP4 file into RGBA pixels, one frame per nextFrame call. open
 * prepares reader, decoder and frame size and must succeed before frames are asked for. nextFrame
 * takes a frame from the decoder, feeding it through sendPacket until one comes out, and convert
 * writes it as sprite pixels. flushed_ records that the decoder has been told the file is over;
 * rewind resets both so playback can start again.
 */
#include "platform/ffmpeg/FfmpegVideoBackend.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "platform/Log.h"

namespace zg {
namespace {

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

class FfmpegStream : public VideoStream {
public:
    // Also runs after an open that stopped half-way: the pointers start out null, and these calls
    // accept that.
    ~FfmpegStream() override {
        sws_freeContext(sws_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
    }

    bool open(const std::string& path) {
        // Only the MP4 reader: a cached file is played as what it claims to be, nothing else.
        const AVInputFormat* mp4 = av_find_input_format("mp4");
        int rc = avformat_open_input(&format_, path.c_str(), mp4, nullptr);
        if (rc < 0) return fail(cat("cannot open ", path, ": ", avError(rc)));
        rc = avformat_find_stream_info(format_, nullptr);
        if (rc < 0) return fail(cat("no stream info in ", path, ": ", avError(rc)));
        const AVCodec* decoder = nullptr;
        // Picks the stream and a decoder for it in one call; a negative index means there is none.
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) return fail(cat("no video stream in ", path));
        AVStream* st = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0)
            return fail("cannot set up the decoder");
        rc = avcodec_open2(codec_, decoder, nullptr);
        if (rc < 0) return fail(cat("cannot open the decoder: ", avError(rc)));
        width_ = codec_->width;
        height_ = codec_->height;
        // Multiplied as long long so that large sizes cannot overflow int. 1920x1080 gives 2073600
        // and passes; 1921x1080 gives 2074680 and is refused.
        if (width_ <= 0 || height_ <= 0 ||
            static_cast<long long>(width_) * height_ > FfmpegVideoBackend::kMaxPixels)
            return fail(cat("frame size ", width_, "x", height_, " refused"));
        const AVRational rate = av_guess_frame_rate(format_, st, nullptr);
        // The inverse of the frame rate: 30000/1001 gives about 0.0334 seconds. An unknown rate
        // gives 0.1, and so does one slower than a frame a second: 1/2 would be 2 seconds.
        frameSeconds_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0.1;
        if (frameSeconds_ <= 0 || frameSeconds_ > 1) frameSeconds_ = 0.1;
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        return frame_ && packet_;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    double frameSeconds() const override { return frameSeconds_; }

    // False means the end or an error; only the log tells them apart. EAGAIN means the decoder
    // needs more input, which leads to sendPacket, unless the file is already used up.
    bool nextFrame(Sprite::Pixels& rgba) override {
        for (;;) {
            const int rc = avcodec_receive_frame(codec_, frame_);
            if (rc == 0) return convert(rgba);
            if (rc == AVERROR_EOF) return false;
            if (rc != AVERROR(EAGAIN)) return fail(cat("decoding: ", avError(rc)));
            if (flushed_) return false;
            if (!sendPacket()) return false;
        }
    }

    bool rewind() override {
        // The second way of seeking is tried only if the first fails.
        if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
            avformat_seek_file(format_, stream_, 0, 0, 0, 0) < 0)
            return fail("cannot go back to the start");
        // Drops frames left from the old position and takes the decoder out of its drained state;
        // otherwise it would go on reporting the end.
        avcodec_flush_buffers(codec_);
        flushed_ = false;
        return true;
    }

private:
    bool sendPacket() {
        for (;;) {
            const int rc = av_read_frame(format_, packet_);
            // Any negative result, a read error included, is taken as the end.
            if (rc < 0) {
                // End of file: drain the frames the decoder still holds.
                flushed_ = true;
                // A null packet starts draining: the decoder gives out its remaining frames, then
                // AVERROR_EOF.
                avcodec_send_packet(codec_, nullptr);
                return true;
            }
            // Packets of other streams, such as sound, are skipped, but still have to be released.
            if (packet_->stream_index != stream_) {
                av_packet_unref(packet_);
                continue;
            }
            const int sent = avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
            if (sent < 0 && sent != AVERROR(EAGAIN)) return fail(cat("packet: ", avError(sent)));
            return true;
        }
    }

    bool convert(Sprite::Pixels& rgba) {
        // width() and height() report the size found at open, so a frame of another size is not
        // passed on.
        if (frame_->width != width_ || frame_->height != height_) {
            av_frame_unref(frame_);
            return fail("frame size changed inside the file");
        }
        // Reuses the context while its parameters stay the same and replaces it when the pixel
        // format changes.
        sws_ = sws_getCachedContext(sws_, width_, height_,
                                    static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws_) {
            av_frame_unref(frame_);
            return fail("no colour conversion for this pixel format");
        }
        const size_t row = static_cast<size_t>(width_) * 4;
        rgba.resize(row * height_);
        // Written bottom row first, as sprites keep it: start at the last row, step backwards.
        uint8_t* dst[4] = {rgba.data() + row * (height_ - 1), nullptr, nullptr, nullptr};
        // For a 2x3 frame a row is 8 bytes: writing starts at byte 16 and the stride of -8 leads
        // to bytes 8 and 0.
        int dstStride[4] = {-static_cast<int>(row), 0, 0, 0};
        sws_scale(sws_, frame_->data, frame_->linesize, 0, height_, dst, dstStride);
        av_frame_unref(frame_);
        return true;
    }

    // Returns false so that callers can log and give up in one statement.
    bool fail(const std::string& what) {
        Log::warning(cat("video: ", what));
        return false;
    }

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    double frameSeconds_ = 0.1;
    bool flushed_ = false;
};

}  // namespace

std::unique_ptr<VideoStream> FfmpegVideoBackend::open(const std::string& path) {
    // This level applies to FFmpeg in the whole process, not just this stream.
    av_log_set_level(AV_LOG_ERROR);
    auto s = std::make_unique<FfmpegStream>();
    if (!s->open(path)) return nullptr;
    return s;
}

}  // namespace zg
