#pragma once
// The desktop stand-in for the publisher SDK behind the platform-class bridge. It registers the
// SDK's four platform classes ("com.lumora.sdk.LumoraSDK", "com.lumora.sdk.plugin.LumoraAds",
// "com.lumora.sdk.plugin.LumoraNotification", "com.lumora.sdk.impl.LumoraDefaultCSPhone"), each
// with a static "getInstance", and behaves as DesktopSdkSettings says. Adverts and the
// customer-service dialog are scene objects (DesktopAdvertCanvas); rewarded-video completions
// and contact texts come from worker threads, like a phone SDK's.
//
// Installed once by the app; owned by the bridge. Destroying it stops and joins its threads.
#include <map>
#include <memory>
#include <string>

#include "platform/Handle.h"
#include "platform/PlatformClassBackend.h"
#include "platform/desktopsdk/DesktopSdkObject.h"
#include "platform/desktopsdk/DesktopSdkSettings.h"
#include "platform/desktopsdk/DesktopSdkWorkers.h"

namespace zg {

class DesktopAdvertCanvas;
class DesktopRewardedVideo;

class DesktopSdkBackend : public PlatformClassBackend {
public:
    explicit DesktopSdkBackend(DesktopSdkSettings settings);
    ~DesktopSdkBackend() override;

    std::string_view name() const override { return "desktop"; }
    bool hasClass(std::string_view className) const override;
    PlatformClassValue callStatic(std::string_view className, std::string_view method,
                                  const PlatformClassArgs& args) override;
    PlatformObjectRef currentActivity() override { return activity_; }

    const DesktopSdkSettings& settings() const { return settings_; }
    // The rewarded video on screen, or the last one shown (for tests and the driver).
    std::shared_ptr<DesktopRewardedVideo> lastRewardedVideo() const { return lastVideo_; }
    // Worker threads still running.
    int runningWorkers() const { return workers_.running(); }

private:
    std::shared_ptr<DesktopSdkObject> makeSdk();
    std::shared_ptr<DesktopSdkObject> makeAds();
    std::shared_ptr<DesktopSdkObject> makeCsPhone();
    std::shared_ptr<DesktopSdkObject> makeUser() const;
    // The advert canvas of the current world, or nullptr (logged) outside a running world.
    DesktopAdvertCanvas* canvas(std::string_view what);

    DesktopSdkSettings settings_;
    std::map<std::string, std::shared_ptr<DesktopSdkObject>, std::less<>> instances_;
    std::shared_ptr<DesktopSdkObject> activity_;
    std::shared_ptr<DesktopRewardedVideo> lastVideo_;
    // Declared last: destroyed first, so no worker runs while the rest goes away.
    DesktopSdkWorkers workers_;
};

// Makes a desktop back end from `settings` and installs it in the platform-class bridge.
std::shared_ptr<DesktopSdkBackend> installDesktopSdk(const DesktopSdkSettings& settings = {});

}  // namespace zg
