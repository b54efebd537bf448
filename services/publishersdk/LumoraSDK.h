#pragma once
// The bridge to the publisher SDK. Holds the SDK's platform-side objects, turns each operation
// into a platform-class call on them, wraps the game's listeners in ones the SDK can call, and
// runs the queued SDK callbacks on the main loop in its frame step.
//
// One instance, created by GetInstance() on first use on its own surviving scene object
// "LumoraSDK"; it lives until the process ends (or its world does). Its platform objects are
// fetched once per installed platform-class back end. Main thread only, except Push().
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/PlatformClassValue.h"
#include "platform/WorldLocal.h"
#include "services/publishersdk/IAdsListener.h"
#include "services/publishersdk/ICSPhoneUiListener.h"
#include "services/publishersdk/IInitListener.h"
#include "services/publishersdk/LumoraCallbackQueue.h"

namespace zg {

class LumoraSDK : public Component {
public:
    static constexpr const char* kSdkClass = "com.lumora.sdk.LumoraSDK";
    static constexpr const char* kAdsClass = "com.lumora.sdk.plugin.LumoraAds";
    static constexpr const char* kNotificationClass = "com.lumora.sdk.plugin.LumoraNotification";
    static constexpr const char* kCsPhoneClass = "com.lumora.sdk.impl.LumoraDefaultCSPhone";

    // The one bridge; empty until the first GetInstance().
    static WorldLocal<Ref<LumoraSDK>> instance;
    static LumoraSDK& GetInstance();

    // SDK callbacks waiting for the main loop; shared with the listeners handed to the SDK.
    std::shared_ptr<LumoraCallbackQueue> queue = std::make_shared<LumoraCallbackQueue>();

    // The listener goes to the SDK unchanged: its actions run on the thread the SDK calls them
    // from. The desktop SDK calls them on the main thread; a back end that calls them from
    // another thread must queue them too.
    void Init(std::shared_ptr<IInitListener> initListener);
    bool ShouldUseSDKExit();
    void Exit();
    bool IsAdsEnabled();
    void BannerAd();
    void InterstitialAd();
    // The listener's actions run on the main loop, in the frame step after the SDK calls them.
    void RewardedVideoAd(std::shared_ptr<IAdsListener> listener);
    void CSContactInformationAPI(std::shared_ptr<ICSPhoneUiListener> iCSPhoneUiListener);
    void CSContactInformationDialog(const std::string& title, const std::string& message);
    void PrivacyPolicy();
    void Login();
    void ExtraInterface();
    // Any thread: runs `action` in the bridge's next frame step.
    void Push(std::function<void()> action);

    // Runs the queued callbacks; also while the time scale is 0.
    void Update() override;

    // The four platform objects, for tests and logs (null when the back end lacks a class).
    struct PlatformObjects {
        PlatformObjectRef sdk, ads, notification, csPhone;
    };
    static const PlatformObjects& platformObjects();

private:
    // Calls `method` on a platform object; a missing object logs and gives none.
    static PlatformClassValue callOn(const PlatformObjectRef& obj, const char* what,
                                     std::string_view method, const PlatformClassArgs& args = {});
};

}  // namespace zg
