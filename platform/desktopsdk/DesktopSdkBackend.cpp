/*
 * Answers the game's calls to the publisher SDK from method tables built once in the constructor.
 * callStatic hands out a registered object for getInstance, and calls on that object run the
 * lambda defined under the method's name. Those lambdas read settings_ at the time of the call and
 * reach the screen through canvas(), which needs a current world. Listeners are called on the
 * calling thread, except that contact texts and the end of a rewarded video come from workers_
 * when settings_.workerThreads is set.
 */
#include "platform/desktopsdk/DesktopSdkBackend.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlatformClassBridge.h"
#include "platform/World.h"
#include "platform/desktopsdk/DesktopAdvertCanvas.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"

namespace zg {
namespace {
// The listener argument of a call, or nullptr (logged).
PlatformProxyRef listenerArg(const PlatformClassArgs& args, size_t index, std::string_view method) {
    // The order matters: the index is checked before the argument is read, and its kind before it
    // is taken as a proxy. A null proxy counts as no listener.
    if (index >= args.size() || !args[index].holds<PlatformProxyRef>() || !args[index].asProxy()) {
        Log::error(cat("desktop SDK: ", method, " called without a listener"));
        return nullptr;
    }
    return args[index].asProxy();
}

// A missing argument becomes an empty string and is not logged here.
std::string stringArg(const PlatformClassArgs& args, size_t index, std::string_view method) {
    return index < args.size() ? args[index].asString(method) : std::string();
}
}  // namespace

// The lambdas in the SDK, advert and customer-service objects capture this, while callers can hold
// on to those objects, so methods may be invoked only while the back end lives.
DesktopSdkBackend::DesktopSdkBackend(DesktopSdkSettings settings)
    : settings_(std::move(settings)),
      activity_(std::make_shared<DesktopSdkObject>("com.lumora.engine.DesktopActivity")) {
    instances_["com.lumora.sdk.LumoraSDK"] = makeSdk();
    instances_["com.lumora.sdk.plugin.LumoraAds"] = makeAds();
    // No methods are defined on this object: hasClass and getInstance work, but invoking a method
    // gives a warning and an empty value.
    instances_["com.lumora.sdk.plugin.LumoraNotification"] =
        std::make_shared<DesktopSdkObject>("com.lumora.sdk.plugin.LumoraNotification");
    instances_["com.lumora.sdk.impl.LumoraDefaultCSPhone"] = makeCsPhone();
}

DesktopSdkBackend::~DesktopSdkBackend() = default;

bool DesktopSdkBackend::hasClass(std::string_view className) const {
    return instances_.find(className) != instances_.end();
}

PlatformClassValue DesktopSdkBackend::callStatic(std::string_view className,
                                                 std::string_view method,
                                                 const PlatformClassArgs&) {
    auto it = instances_.find(className);
    if (it == instances_.end()) {
        Log::error(cat("desktop SDK: no class ", className));
        return {};
    }
    if (method != "getInstance") {
        Log::warning(cat("desktop SDK: ", className, " has no static method ", method));
        return {};
    }
    // The same shared object is returned each time, and the arguments of getInstance are ignored.
    return PlatformObjectRef(it->second);
}

DesktopAdvertCanvas* DesktopSdkBackend::canvas(std::string_view what) {
    World* w = World::currentOrNull();
    if (!w) {
        Log::error(cat("desktop SDK: ", what, " needs a running world"));
        return nullptr;
    }
    // Fetched for each call and not stored, so an advert lands in the world that is current at
    // that moment.
    return &DesktopAdvertCanvas::ensure(*w);
}

// The values are copied into the lambdas, so a user record the game keeps does not depend on the
// back end.
std::shared_ptr<DesktopSdkObject> DesktopSdkBackend::makeUser() const {
    auto user = std::make_shared<DesktopSdkObject>("com.lumora.sdk.UserInfo");
    user->define("getUserId", [id = settings_.userId](auto&) { return PlatformClassValue(id); });
    user->define("getUserName", [n = settings_.userName](auto&) { return PlatformClassValue(n); });
    user->define("getUserToken",
                 [t = settings_.userToken](auto&) { return PlatformClassValue(t); });
    return user;
}

std::shared_ptr<DesktopSdkObject> DesktopSdkBackend::makeSdk() {
    auto sdk = std::make_shared<DesktopSdkObject>("com.lumora.sdk.LumoraSDK");
    // Answers on the calling thread, as the game's start-up expects of this SDK.
    sdk->define("init", [this](const PlatformClassArgs& args) {
        // The listener is the second argument; the first is not read. Without a listener neither
        // answer is given.
        PlatformProxyRef listener = listenerArg(args, 1, "init");
        if (!listener) return PlatformClassValue();
        if (settings_.initFails)
            listener->call("onInitializeFailed", "desktop SDK start refused by settings");
        else
            listener->call("onInitialized", PlatformObjectRef(makeUser()));
        return PlatformClassValue();
    });
    sdk->define("isSupport", [this](const PlatformClassArgs& args) {
        return PlatformClassValue(stringArg(args, 0, "isSupport") == "exit" &&
                                  settings_.supportsExit);
    });
    // Its exit flow asks first; the back key again while it asks dismisses it, as on a phone.
    sdk->define("exit", [this](auto&) {
        DesktopAdvertCanvas* c = canvas("exit");
        if (!c) return PlatformClassValue();
        // The dialog's own state decides, so no separate flag has to be kept in step with it.
        if (c->exitDialogShowing()) {
            c->closeExitDialog();
            Log::info("desktop SDK: exit cancelled");
        } else {
            // Quitting is left to the dialog's callback, which captures nothing and so does not
            // rely on this back end.
            c->showExitDialog([] {
                Log::info("desktop SDK: exit");
                Application::quit();
            });
        }
        return PlatformClassValue();
    });
    // Only reports the setting: the methods in makeAds do not consult it, so holding adverts back
    // is up to the caller.
    sdk->define("isAdsEnabled", [this](auto&) { return PlatformClassValue(settings_.adsEnabled); });
    sdk->define("CSContactInformationAPI", [this](const PlatformClassArgs& args) {
        PlatformProxyRef listener = listenerArg(args, 0, "CSContactInformationAPI");
        if (!listener) return PlatformClassValue();
        // Listener and text are captured by value, so the worker does not touch settings_ from its
        // own thread.
        auto answer = [listener, text = settings_.contactText](std::stop_token stop) {
            if (stop.stop_requested()) return;
            if (text.empty())
                listener->call("onFailed");
            else
                listener->call("onSucceed", text);
        };
        // Without workers the same lambda runs right here. A default-constructed stop_token never
        // reports a stop, so the check at its start lets it through.
        if (settings_.workerThreads)
            workers_.run(answer);
        else
            answer(std::stop_token());  // the bridge still delivers it in its frame step
        return PlatformClassValue();
    });
    sdk->define("PrivacyPolicy", [this](auto&) {
        Application::openURL(settings_.privacyUrl);
        return PlatformClassValue();
    });
    sdk->define("login", [](auto&) {
        Log::info("desktop SDK: login");
        return PlatformClassValue();
    });
    sdk->define("ExtraOne", [](auto&) {
        Log::info("desktop SDK: ExtraOne");
        return PlatformClassValue();
    });
    return sdk;
}

std::shared_ptr<DesktopSdkObject> DesktopSdkBackend::makeAds() {
    auto ads = std::make_shared<DesktopSdkObject>("com.lumora.sdk.plugin.LumoraAds");
    ads->define("bannerAd", [this](auto&) {
        if (DesktopAdvertCanvas* c = canvas("bannerAd")) c->showBanner();
        return PlatformClassValue();
    });
    ads->define("interstitialAd", [this](auto&) {
        if (DesktopAdvertCanvas* c = canvas("interstitialAd")) c->showInterstitial();
        return PlatformClassValue();
    });
    ads->define("rewardedVideoAd", [this](const PlatformClassArgs& args) {
        PlatformProxyRef listener = listenerArg(args, 0, "rewardedVideoAd");
        if (!listener) return PlatformClassValue();
        DesktopAdvertCanvas* c = canvas("rewardedVideoAd");
        if (!c) return PlatformClassValue();
        // Sent only once both the listener and the canvas are there, so no advert is reported as
        // loaded when there is nowhere to show it.
        listener->call("onAdsLoaded");
        // polled is the opposite of workerThreads, so a video is ended either by a worker or by
        // completeDuePolled, not by both. The deadline is fixed here: with 5.0 seconds, the time
        // the worker takes to start already counts.
        auto video = DesktopRewardedVideo::create(settings_.rewardedSeconds, listener,
                                                  !settings_.workerThreads);
        c->showRewarded(video);
        // Replaces the previous video and keeps this one alive after the canvas and the worker let
        // go.
        lastVideo_ = video;
        if (settings_.workerThreads)
            workers_.run([video](std::stop_token stop) { video->runCountdown(stop); });
        return PlatformClassValue();
    });
    return ads;
}

std::shared_ptr<DesktopSdkObject> DesktopSdkBackend::makeCsPhone() {
    auto cs = std::make_shared<DesktopSdkObject>("com.lumora.sdk.impl.LumoraDefaultCSPhone");
    cs->define("CSContactInformationDialog", [this](const PlatformClassArgs& args) {
        // Without a world the dialog is skipped. The two arguments are passed on in order, and a
        // missing one does not stop the dialog.
        if (DesktopAdvertCanvas* c = canvas("CSContactInformationDialog"))
            c->showDialog(stringArg(args, 0, "CSContactInformationDialog"),
                          stringArg(args, 1, "CSContactInformationDialog"));
        return PlatformClassValue();
    });
    return cs;
}

// The returned pointer shares ownership, so the worker threads are stopped and joined only when
// the last holder lets go.
std::shared_ptr<DesktopSdkBackend> installDesktopSdk(const DesktopSdkSettings& settings) {
    auto backend = std::make_shared<DesktopSdkBackend>(settings);
    PlatformClassBridge::install(backend);
    return backend;
}

}  // namespace zg
