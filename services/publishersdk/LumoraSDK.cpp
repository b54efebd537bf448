/*
 * Each operation picks one of the cached platform objects and goes through callOn, which turns a
 * missing object into a logged no-op. Listeners for the rewarded video and the contact text are
 * wrapped: the SDK gets a wrapper that pushes onto the shared queue, and Update later runs the
 * game's own listener from there. The Init listener is passed on without a wrapper. The object
 * cache is refilled when the back end's generation changes.
 */
#include "services/publishersdk/LumoraSDK.h"

#include "platform/Log.h"
#include "platform/PlatformClassBridge.h"
#include "platform/World.h"

namespace zg {

WorldLocal<Ref<LumoraSDK>> LumoraSDK::instance;

namespace {
struct CachedObjects {
    LumoraSDK::PlatformObjects objects;
    unsigned generation = 0;
    bool fetched = false;
};

// Gets the class's shared object through its static getInstance. A missing class gives null, which
// callOn tolerates later.
PlatformObjectRef fetch(const char* className) {
    PlatformClass cls = PlatformClassBridge::findClass(className);
    if (!cls.exists()) {
        Log::error(cat("SDK class ", className, " is missing"));
        return nullptr;
    }
    return cls.callStatic<PlatformObjectRef>("getInstance");
}
}  // namespace

const LumoraSDK::PlatformObjects& LumoraSDK::platformObjects() {
    // Kept as the bridge is: per world where the world has its own back end.
    static WorldFallback<CachedObjects> kept;
    CachedObjects& cache = kept.get();
    // The flag is needed beside the generation: an unfilled cache starts at generation 0 and could
    // otherwise pass for a current one.
    if (!cache.fetched || cache.generation != PlatformClassBridge::generation()) {
        // Null results are cached too, so a missing class is looked up and logged once per
        // generation, not on every operation.
        cache.objects = {fetch(kSdkClass), fetch(kAdsClass), fetch(kNotificationClass),
                         fetch(kCsPhoneClass)};
        cache.generation = PlatformClassBridge::generation();
        cache.fetched = true;
    }
    return cache.objects;
}

LumoraSDK& LumoraSDK::GetInstance() {
    if (LumoraSDK* live = instance.get()) return *live;
    World& world = World::current();
    GameObject& obj = world.createObject("LumoraSDK");
    world.dontDestroyOnLoad(obj);
    LumoraSDK& sdk = obj.addComponent<LumoraSDK>();
    instance = sdk;
    // Fetched now so that missing classes show up in the log when the bridge is created, not at
    // the first operation.
    platformObjects();
    return sdk;
}

PlatformClassValue LumoraSDK::callOn(const PlatformObjectRef& obj, const char* what,
                                     std::string_view method, const PlatformClassArgs& args) {
    if (!obj) {
        Log::error(cat("SDK ", what, " object missing: ", method, " not called"));
        return {};
    }
    return obj->invoke(method, args);
}

void LumoraSDK::Init(std::shared_ptr<IInitListener> initListener) {
    callOn(platformObjects().sdk, "main", "init",
           {PlatformClassBridge::currentActivity(), std::move(initListener)});
}

bool LumoraSDK::ShouldUseSDKExit() {
    PlatformClassValue v = callOn(platformObjects().sdk, "main", "isSupport", {"exit"});
    // A missing object yields none, which counts as no exit support; asBool is reached only with a
    // value.
    return !v.isNone() && v.asBool("isSupport");
}

void LumoraSDK::Exit() { callOn(platformObjects().sdk, "main", "exit"); }

bool LumoraSDK::IsAdsEnabled() {
    PlatformClassValue v = callOn(platformObjects().sdk, "main", "isAdsEnabled");
    return !v.isNone() && v.asBool("isAdsEnabled");
}

void LumoraSDK::BannerAd() { callOn(platformObjects().ads, "ads", "bannerAd"); }

void LumoraSDK::InterstitialAd() { callOn(platformObjects().ads, "ads", "interstitialAd"); }

void LumoraSDK::RewardedVideoAd(std::shared_ptr<IAdsListener> listener) {
    // A null listener is replaced by one without actions, so the queued calls have an object to
    // run on.
    if (!listener) listener = std::make_shared<IAdsListener>();
    // Copying the pointer keeps `this` out of the wrapper, which the SDK may hold for longer than
    // the component lives.
    std::shared_ptr<LumoraCallbackQueue> q = queue;
    auto toMainLoop = std::make_shared<IAdsListener>(
        [q, listener] { q->push([listener] { listener->onAdsLoaded(); }); },
        [q, listener] { q->push([listener] { listener->onAdsComplete(); }); });
    callOn(platformObjects().ads, "ads", "rewardedVideoAd", {std::move(toMainLoop)});
}

void LumoraSDK::CSContactInformationAPI(std::shared_ptr<ICSPhoneUiListener> iCSPhoneUiListener) {
    auto listener =
        iCSPhoneUiListener ? std::move(iCSPhoneUiListener) : std::make_shared<ICSPhoneUiListener>();
    std::shared_ptr<LumoraCallbackQueue> q = queue;
    auto toMainLoop = std::make_shared<ICSPhoneUiListener>(
        [q, listener](std::string text) {
            // The text travels inside the queued action, since the SDK's call may have returned by
            // the time it runs.
            q->push([listener, text = std::move(text)] { listener->onSucceed(text); });
        },
        [q, listener] { q->push([listener] { listener->onFailed(); }); });
    callOn(platformObjects().sdk, "main", "CSContactInformationAPI", {std::move(toMainLoop)});
}

void LumoraSDK::CSContactInformationDialog(const std::string& title, const std::string& message) {
    callOn(platformObjects().csPhone, "customer-service", "CSContactInformationDialog",
           {title, message});
}

void LumoraSDK::PrivacyPolicy() { callOn(platformObjects().sdk, "main", "PrivacyPolicy"); }
void LumoraSDK::Login() { callOn(platformObjects().sdk, "main", "login"); }
void LumoraSDK::ExtraInterface() { callOn(platformObjects().sdk, "main", "ExtraOne"); }

void LumoraSDK::Push(std::function<void()> action) { queue->push(std::move(action)); }

// Without this step the answers for wrapped listeners would stay in the queue.
void LumoraSDK::Update() { queue->runAll(); }

}  // namespace zg
