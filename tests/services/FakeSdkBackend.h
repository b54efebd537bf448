/*
 * Answers class lookups with DesktopSdkObject instances whose methods are lambdas defined in the
 * constructor. Code under test calls getInstance on a class name, receives the matching object
 * from objectFor() and calls methods on it; the lambdas append to the public vectors, which the
 * test reads or uses to call back. The lambdas hold a plain this pointer, so the backend must
 * outlive calls on the objects it handed out.
 */
#pragma once
// A scripted publisher SDK for tests: it registers the four platform classes, records each call
// and keeps the listeners it is handed, so a test decides when (and from which thread) the SDK
// calls back.
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformClassBackend.h"
#include "platform/PlatformClassProxy.h"
#include "platform/desktopsdk/DesktopSdkObject.h"

namespace zg::test {

class FakeSdkBackend : public PlatformClassBackend {
public:
    // Both switches are read at each call, so a test may change them after the backend is
    // installed.
    bool adsEnabled = true;
    bool supportsExit = false;
    // Not a full trace: isSupport and isAdsEnabled leave no entry, and the contact dialog is
    // recorded in dialogs instead.
    std::vector<std::string> calls;                  // "object.method", in call order
    std::vector<PlatformProxyRef> adsListeners;      // rewardedVideoAd
    std::vector<PlatformProxyRef> contactListeners;  // CSContactInformationAPI
    std::vector<PlatformProxyRef> initListeners;     // init
    std::vector<std::string> dialogs;                // "title|message"

    FakeSdkBackend() {
        sdk_->define("init", [this](const PlatformClassArgs& a) {
            calls.push_back("sdk.init");
            // init takes its listener as the second argument; the ads and contact calls take
            // theirs as the first.
            initListeners.push_back(a.at(1).asProxy());
            return PlatformClassValue();
        });
        sdk_->define("isSupport", [this](const PlatformClassArgs& a) {
            // Any feature other than "exit" is reported as unsupported, whatever supportsExit
            // says.
            return PlatformClassValue(a.at(0).asString() == "exit" && supportsExit);
        });
        sdk_->define("isAdsEnabled", [this](auto&) { return PlatformClassValue(adsEnabled); });
        sdk_->define("exit", record("sdk.exit"));
        sdk_->define("PrivacyPolicy", record("sdk.PrivacyPolicy"));
        sdk_->define("CSContactInformationAPI", [this](const PlatformClassArgs& a) {
            calls.push_back("sdk.CSContactInformationAPI");
            contactListeners.push_back(a.at(0).asProxy());
            return PlatformClassValue();
        });
        ads_->define("bannerAd", record("ads.bannerAd"));
        ads_->define("interstitialAd", record("ads.interstitialAd"));
        ads_->define("rewardedVideoAd", [this](const PlatformClassArgs& a) {
            calls.push_back("ads.rewardedVideoAd");
            // The listener is stored and not called, so the video stays unfinished until the test
            // calls onAdsComplete on it. Entry i belongs to request i.
            adsListeners.push_back(a.at(0).asProxy());
            return PlatformClassValue();
        });
        cs_->define("CSContactInformationDialog", [this](const PlatformClassArgs& a) {
            dialogs.push_back(a.at(0).asString() + "|" + a.at(1).asString());
            return PlatformClassValue();
        });
    }

    std::string_view name() const override { return "fake"; }
    // Uses the same lookup as callStatic, so the two cannot disagree about which classes exist.
    bool hasClass(std::string_view c) const override { return objectFor(c) != nullptr; }
    PlatformClassValue callStatic(std::string_view c, std::string_view method,
                                  const PlatformClassArgs&) override {
        if (method != "getInstance") return {};
        return objectFor(c);
    }
    PlatformObjectRef currentActivity() override { return activity_; }

private:
    // The name is captured by value because the returned method runs long after this call has
    // ended. Its arguments are ignored.
    DesktopSdkObject::Method record(std::string what) {
        return [this, what](auto&) {
            calls.push_back(what);
            return PlatformClassValue();
        };
    }
    PlatformObjectRef objectFor(std::string_view c) const {
        if (c == "com.lumora.sdk.LumoraSDK") return sdk_;
        if (c == "com.lumora.sdk.plugin.LumoraAds") return ads_;
        if (c == "com.lumora.sdk.plugin.LumoraNotification") return notification_;
        if (c == "com.lumora.sdk.impl.LumoraDefaultCSPhone") return cs_;
        return nullptr;
    }
    std::shared_ptr<DesktopSdkObject> sdk_ = std::make_shared<DesktopSdkObject>("sdk");
    std::shared_ptr<DesktopSdkObject> ads_ = std::make_shared<DesktopSdkObject>("ads");
    // Defines no methods, like activity_: it exists so that the class can be found.
    std::shared_ptr<DesktopSdkObject> notification_ =
        std::make_shared<DesktopSdkObject>("notification");
    std::shared_ptr<DesktopSdkObject> cs_ = std::make_shared<DesktopSdkObject>("cs");
    std::shared_ptr<DesktopSdkObject> activity_ = std::make_shared<DesktopSdkObject>("activity");
};

}  // namespace zg::test
