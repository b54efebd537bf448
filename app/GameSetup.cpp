#include "app/GameSetup.h"

#include "app/DataFolderLock.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "localization/AssetPaths.h"
#include "localization/LocalizationBuilder.h"
#include "localization/SystemLanguage.h"
#include "match/store/PrefKeys.h"
#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/HttpClient.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefCommitSystem.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"
#include "platform/desktopsdk/DesktopSdkBackend.h"
#include "platform/headless/DesktopServices.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "scenes/SceneRegistry.h"
#include "services/crosspromo/CrossPromo.h"

namespace zg::app {
namespace {

// Headless runs count the SDK's real-time countdowns on the world's virtual real-time clock.
class VirtualSdkClock : public WorldSystem {
public:
    void beginFrame(World& w) override {
        DesktopRewardedVideo::advanceVirtualClock(w.time().realtimeSinceStartup());
    }
};

}  // namespace

DesktopSdkSettings GameSetup::sdkSettings(const Options& o, bool headless) {
    DesktopSdkSettings s;
    s.workerThreads = o.workerThreads;
    // A player in a window expects the exit control to close the game; headless and offscreen
    // runs (tests, automation) keep the plain "Game exit" line unless asked.
    s.supportsExit = !headless && o.windowSdkExit;
    for (size_t i = 0; i + 1 < o.sdkArgs.size(); i += 2) {
        const std::string& flag = o.sdkArgs[i];
        const std::string& v = o.sdkArgs[i + 1];
        if (flag == "--ads-enabled") s.adsEnabled = v != "0";
        if (flag == "--support-exit") s.supportsExit = v != "0";
        if (flag == "--sdk-init-fails") s.initFails = v != "0";
        if (flag == "--contact-text") s.contactText = v;
        if (flag == "--privacy-url") s.privacyUrl = v;
        if (flag == "--rewarded-seconds") {
            try {
                s.rewardedSeconds = std::stod(v);
            } catch (const std::exception&) {
                Log::warning(cat("--rewarded-seconds \"", v, "\" is not a number; using ",
                                 s.rewardedSeconds));
            }
        }
    }
    return s;
}

GameSetup::GameSetup(const Options& options, bool headless, bool ownServices, Log::Sink ownLog)
    : options_(options), ownServices_(ownServices) {
    if (ownServices) {
        // Made first, so everything below is installed into it.
        world_ = std::make_unique<World>();
        world_->keepOwnServices();
        Log::setSink(std::move(ownLog));
    }
    Log::setMinLevel(LogLevel::Info);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) Log::error(cat("cannot create data folder ", options.dataDir, ": ", ec.message()));
    lock_ = std::make_unique<DataFolderLock>(options.dataDir);
    if (lock_->state() == DataFolderLock::State::InUse) {
        folderInUse_ = true;
        const long pid = lock_->holder();
        Log::error(cat("the data folder ", options.dataDir, " is in use by another running game",
                       pid > 0 ? cat(" (process ", pid, ")") : std::string(),
                       "; two games on one folder would lose progress"));
        return;
    }
    Application::setDataPath(options.dataDir);
    Application::setHeadless(headless);
    Application::setSystemLanguage(SystemLanguage::fromEnvironment());

    store_ = std::make_unique<SqlitePrefStore>(options.dataDir);
    PlayerPrefs::setStore(store_.get());

    if (!world_) world_ = std::make_unique<World>();
    world_->random().seed(options.seed);
    world_->cosmeticRandom().seed(options.seed ^ 0x5eed0000u);
    world_->addSystem<BulletPhysics>();
    world_->addSystem<PrefCommitSystem>();
    EventSystem::ensure(*world_);
    if (headless) {
        DesktopRewardedVideo::useVirtualClock(true);
        world_->addSystem<VirtualSdkClock>();
    }
    sdk_ = installDesktopSdk(sdkSettings(options, headless));
    CrossPromoSettings& promo = CrossPromoSettings::current();
    if (!options.promoCheck.empty()) promo.linkToCheck = options.promoCheck;
    if (!options.promoSettings.empty()) promo.linkToSettings = options.promoSettings;
    if (!options.promoAds.empty()) promo.linkToAdsList = options.promoAds;
    installMedia(headless);
    services_ = std::make_unique<DesktopServices>(*world_, options.dataDir);
    Log::info(cat("zingaroo: data folder ", options.dataDir, ", seed ", options.seed,
                  headless ? ", headless" : "", ", assets ", AssetPaths::root()));
    ready_ = true;
}

GameSetup::~GameSetup() {
    world_.reset();
    services_.reset();
    // A world's own services went with it; what follows would reach another world's.
    if (ownServices_) return;
    if (&HttpClient::current() == http_.get()) HttpClient::install(nullptr);
    if (&ImageDecoder::current() == images_.get()) ImageDecoder::install(nullptr);
    if (video_ && &VideoBackend::current() == video_.get()) VideoBackend::install(nullptr);
    if (store_) PlayerPrefs::setStore(nullptr);
    store_.reset();  // the store's last write-out happens before the lock goes
}

void GameSetup::registerGameScenes() {
    // Ready before the first scene is built, so its builder can take texts in the player's
    // language (a manager made inside the scene's build would wake only when the build ends).
    ensureLocalizationManager(*world_);
    registerScenes(world_->scenes());
}

std::optional<PrefKind> GameSetup::registeredKind(const std::string& key) {
    return prefs::kindOf(key);
}

void GameSetup::shutdown() {
    if (!world_) return;
    world_->sendApplicationQuit();
    PlayerPrefs::Save();
}

}  // namespace zg::app
