#pragma once
// Everything main() sets up before the first frame: the data folder, the preference store, the
// world with its systems, the desktop back ends of the phone services. Lives for the whole run.
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/desktopsdk/DesktopSdkSettings.h"

namespace zg {
class DesktopServices;
class HttpClient;
class ImageDecoder;
class VideoBackend;
class World;
class PrefStore;
}  // namespace zg

namespace zg::app {

class DataFolderLock;

class GameSetup {
public:
    // `ownServices`: the world keeps its own services, single instances and log (made current on
    // this thread), so other games can run beside it in this process, each on its own thread;
    // its log lines go to `ownLog` from the first (standard error when empty).
    GameSetup(const Options& options, bool headless, bool ownServices = false,
              Log::Sink ownLog = {});
    ~GameSetup();

    bool ready() const { return ready_; }
    // Another running game holds the data folder; nothing was opened.
    bool folderInUse() const { return folderInUse_; }
    // Exit status of a start refused because the data folder is in use.
    static constexpr int kFolderInUseStatus = 3;
    World& world() { return *world_; }
    PrefStore& store() { return *store_; }
    double frameSeconds() const { return 1.0 / 60.0; }
    void registerGameScenes();
    // Videos decode into frames (FFmpeg) only for runs that draw them: a window or offscreen.
    void decodeVideos();
    // Quit handlers, final commit.
    void shutdown();

    // The desktop SDK's behaviour for a run: its defaults for the run kind, then the
    // command line's --ads-enabled, --support-exit and the other SDK flags.
    static DesktopSdkSettings sdkSettings(const Options& options, bool headless);

    // Kind a preference key is registered with (key families by prefix).
    static std::optional<PrefKind> registeredKind(const std::string& key);

private:
    // The cross-promotion back ends this build has (app/GameSetupMedia.cpp on the desktop,
    // app/web/WebMedia.cpp in the browser, which has none).
    void installMedia(bool headless);

    Options options_;
    bool ownServices_ = false;
    bool ready_ = false;
    bool folderInUse_ = false;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<PrefStore> store_;
    std::unique_ptr<World> world_;
    std::shared_ptr<void> sdk_;
    std::unique_ptr<DesktopServices> services_;
    // Cross-promotion back ends: HTTP and icons in every run, video decoding only where frames
    // are drawn (decodeVideos; headless keeps the null player's state only).
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<ImageDecoder> images_;
    std::unique_ptr<VideoBackend> video_;
};

}  // namespace zg::app
