#pragma once
// How the desktop stand-in for the publisher SDK behaves. A plain record filled from the
// command line by the app (its flags in brackets) and copied into the back end at install.
#include <string>

namespace zg {

struct DesktopSdkSettings {
    // isAdsEnabled's answer [--ads-enabled 0|1].
    bool adsEnabled = true;
    // isSupport("exit"): the SDK offers its own exit flow [--support-exit 0|1].
    bool supportsExit = false;
    // init answers onInitializeFailed instead of onInitialized [--sdk-init-fails 0|1].
    bool initFails = false;
    // Real-time seconds a rewarded video runs before onAdsComplete [--rewarded-seconds S].
    double rewardedSeconds = 5.0;
    // CSContactInformationAPI's answer; empty answers onFailed [--contact-text TEXT].
    std::string contactText = "客服邮箱：support@zingaroo.example";
    // The page PrivacyPolicy opens [--privacy-url URL].
    std::string privacyUrl = "https://zingaroo.example/privacy";
    // False where the process may not start threads (the browser build): countdowns end on the
    // main thread in DesktopRewardedVideo::completeDuePolled and contact texts answer at once.
    bool workerThreads = true;
    // The user record init reports.
    std::string userId = "desktop-0001";
    std::string userName = "player";
    std::string userToken = "desktop-token";
};

}  // namespace zg
