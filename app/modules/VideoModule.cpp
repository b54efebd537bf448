// The video module: cross-promotion clips decoded with FFmpeg, opened only by runs that draw.
#include "platform/ffmpeg/FfmpegVideoBackend.h"

extern "C" zg::VideoBackend* zg_make_video_backend() { return new zg::FfmpegVideoBackend(); }
