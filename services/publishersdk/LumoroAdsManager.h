#pragma once
// The publisher-SDK ads component: starts the SDK, puts up the banner once the SDK reports a
// successful start with ads enabled, shows interstitials for the ads facade, opens the privacy
// policy and the customer-service dialog, and handles the back key. Lives on a scene object it
// marks to survive scene loads; talks to the SDK only through LumoraSDK.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "services/publishersdk/UserInfo.h"

namespace zg {

class Button;

class LumoroAdsManager : public Component {
public:
    static constexpr const char* kContactTitle = "客服信息";

    bool initialized = false;
    bool adsEnabled = false;
    UserInfo userInfo;
    std::string contactInformation;
    // Panel controls, bound in the scene to the operations below; the contact one is hidden
    // when the SDK has no contact text.
    Ref<Button> contactInformationButton;
    // The last contact request failed: a contact entry made after the answer starts hidden.
    bool contactInformationFailed = false;
    Ref<Button> bannerAdButton;
    Ref<Button> interstitialAdButton;
    Ref<Button> videoAdButton;
    Ref<Button> moreGameButton;
    Ref<Button> privacyPolicyButton;

    // Starts the SDK; the success action runs where the SDK calls it (see LumoraSDK::Init).
    void Awake() override;
    // The back key: the SDK's own exit flow when it offers one, else the game keeps running.
    void Update() override;

    void HandleAds();
    void BannerAd();
    void InterstitialAd();
    void ExitButton();
    void CSContactInformationAPI();
    void CSContactInformationButton();
    void PrivacyPolicyButton();
    void InitializeButton();

private:
    void AfterStart();
    void ExitIfSdkOffersIt();
};

}  // namespace zg
