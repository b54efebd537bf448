// The page has no cross-promotion back ends: the desktop's fetch over libcurl and decode video
// with FFmpeg, neither built for the browser. The null ones stay, so the cross-promotion check
// fails quietly and nothing of it shows.
#include "app/GameSetup.h"
#include "platform/Log.h"

namespace zg::app {

void GameSetup::installMedia(bool) { Log::info("cross-promotion: off in the browser build"); }

void GameSetup::decodeVideos() {}

}  // namespace zg::app
