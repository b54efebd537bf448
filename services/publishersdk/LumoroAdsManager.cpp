/*
 * Awake starts the SDK; a successful answer stores the user, then asks whether ads are enabled
 * and, if so, requests the banner. The back key and the exit button share one path that first asks
 * the SDK for its own exit flow. The contact text is fetched separately into a field that the
 * dialog button reads. Callbacks capture a handle and check it, because an answer may arrive after
 * the component is gone.
 */
#include "services/publishersdk/LumoroAdsManager.h"

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/publishersdk/LumoraSDK.h"

namespace zg {

void LumoroAdsManager::Awake() {
    world().dontDestroyOnLoad(gameObject());
    Ref<LumoroAdsManager> self(this);
    LumoraSDK::GetInstance().Init(std::make_shared<IInitListener>(
        [self](UserInfo info) {
            LumoroAdsManager* m = self.get();
            if (!m) return;
            m->userInfo = std::move(info);
            m->initialized = true;
            m->AfterStart();
        },
        [](std::string message) { Log::warning(cat("SDK start failed: ", message)); }));
}

void LumoroAdsManager::AfterStart() {
    // The answer is kept, so HandleAds can be called again without another query; until this runs,
    // the flag is false.
    adsEnabled = LumoraSDK::GetInstance().IsAdsEnabled();
    HandleAds();
}

void LumoroAdsManager::HandleAds() {
    if (adsEnabled)
        LumoraSDK::GetInstance().BannerAd();
    else
        Log::info("Ads is not enabled");
}

void LumoroAdsManager::Update() {
    if (!world().input().backKeyDown()) return;
    Log::info("Escape key was pressed.");
    ExitIfSdkOffersIt();
}

void LumoroAdsManager::ExitIfSdkOffersIt() {
    LumoraSDK& sdk = LumoraSDK::GetInstance();
    if (sdk.ShouldUseSDKExit())
        sdk.Exit();
    else
        Log::info("Game exit");
}

void LumoroAdsManager::ExitButton() {
    Log::info("ExitButton");
    ExitIfSdkOffersIt();
}

void LumoroAdsManager::BannerAd() {
    LumoraSDK::GetInstance().BannerAd();
    Log::info("BannerAd");
}

void LumoroAdsManager::InterstitialAd() { LumoraSDK::GetInstance().InterstitialAd(); }

void LumoroAdsManager::PrivacyPolicyButton() { LumoraSDK::GetInstance().PrivacyPolicy(); }

void LumoroAdsManager::CSContactInformationAPI() {
    // Reset for each request, so an earlier failure does not outlast a later success.
    contactInformationFailed = false;
    Ref<LumoroAdsManager> self(this);
    LumoraSDK::GetInstance().CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
        [self](std::string text) {
            if (LumoroAdsManager* m = self.get()) m->contactInformation = std::move(text);
        },
        [self] {
            LumoroAdsManager* m = self.get();
            if (!m) return;
            // Recorded even when no button is bound yet; the hiding below needs an existing one.
            m->contactInformationFailed = true;
            if (Button* b = m->contactInformationButton.get()) b->gameObject().setActive(false);
        }));
}

void LumoroAdsManager::CSContactInformationButton() {
    // Until a contact answer has arrived, the message is the empty string the field starts with.
    LumoraSDK::GetInstance().CSContactInformationDialog(kContactTitle, contactInformation);
}

void LumoroAdsManager::InitializeButton() {
    Log::info("InitializeButton");
    Ref<LumoroAdsManager> self(this);
    // Unlike in Awake, success here only refreshes the user data: AfterStart is not run, so no
    // banner is requested. With no failure action, the listener's own warning is the only trace of
    // a failed start.
    LumoraSDK::GetInstance().Init(std::make_shared<IInitListener>(
        [self](UserInfo info) {
            if (LumoroAdsManager* m = self.get()) {
                m->userInfo = std::move(info);
                m->initialized = true;
            }
        },
        nullptr));
}

}  // namespace zg
