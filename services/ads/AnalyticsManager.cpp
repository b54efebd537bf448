/*
 * Turns watched videos into rewards. ShowRewardVideo writes the reward type to the preference
 * store and hands the SDK a listener; on completion GiveRewardChina reads the type back, finds its
 * table row and runs the handler in that row's slot through grantRow. The slots live outside the
 * facade, so owners can register through static calls without holding one. Awake looks up the
 * consent objects, and Start then settles which facade stays.
 */
#include "services/ads/AnalyticsManager.h"

#include <map>

#include "match/store/PrefKeys.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/consent/Consent.h"
#include "services/consent/PersistentData.h"
#include "services/publishersdk/LumoraSDK.h"
#include "services/publishersdk/LumoroAdsManager.h"

namespace zg {

WorldLocal<Ref<AnalyticsManager>> AnalyticsManager::_theAnalyticsInstance;

namespace {
constexpr double kAdRetrySeconds = 3.0;
constexpr double kRatePromptSeconds = 3.0;

// A grant sits at its row number minus one. An empty function means that nobody has registered for
// the row.
struct HandlerSlots {
    std::array<AnalyticsManager::RewardHandler, kRewardTable.size()> grants;
    AnalyticsManager::RewardHandler hideExtraLife;
};
WorldLocal<HandlerSlots> gSlots;
HandlerSlots& slots() { return gSlots.value(); }
// Ties a callback to its owner's life. The owner is tested at the moment of the call, so f may
// capture a plain pointer to it; the false result tells the caller that nothing ran.
AnalyticsManager::RewardHandler ownedBy(Ref<Object> owner, std::function<void()> f) {
    return [owner, f = std::move(f)] {
        if (!owner) return false;
        f();
        return true;
    };
}
}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const RewardRow* AnalyticsManager::rowFor(std::string_view rewardType) {
    for (const RewardRow& r : kRewardTable)
        if (r.rewardType == rewardType) return &r;
    return nullptr;
}

bool AnalyticsManager::registerRewardHandler(std::string_view rewardType, RewardHandler handler) {
    const RewardRow* row = rowFor(rewardType);
    if (!row) {
        Log::error(cat("reward handler for unknown reward type \"", rewardType, "\" ignored"));
        return false;
    }
    // Relies on the table's numbers running from 1 in order: "UnlockBallVideoWatched" is row 5 and
    // goes to slot 4.
    slots().grants[row->number - 1] = std::move(handler);
    return true;
}

bool AnalyticsManager::registerRewardHandler(std::string_view rewardType, Ref<Object> owner,
                                             std::function<void()> grant) {
    return registerRewardHandler(rewardType, ownedBy(owner, std::move(grant)));
}

bool AnalyticsManager::registerRewardHandler(int row, Ref<Object> owner,
                                             std::function<void()> grant) {
    if (row < 1 || row > static_cast<int>(kRewardTable.size())) {
        Log::error(cat("reward handler for unknown reward row ", row, " ignored"));
        return false;
    }
    // Goes back through the type name so that the other overloads do the wrapping and storing: row
    // 9 becomes "UnlockCourt" and ends in slot 8.
    return registerRewardHandler(kRewardTable[row - 1].rewardType, owner, std::move(grant));
}

// An unknown type is passed over without a log line, unlike in registration.
void AnalyticsManager::unregisterRewardHandler(std::string_view rewardType) {
    if (const RewardRow* row = rowFor(rewardType)) slots().grants[row->number - 1] = nullptr;
}

// Drops the extra-life hider along with the nine grants, so both kinds must be registered again
// afterwards.
void AnalyticsManager::clearRewardHandlers() { slots() = {}; }

void AnalyticsManager::setExtraLifeButtonHider(Ref<Object> owner, std::function<void()> hide) {
    slots().hideExtraLife = ownedBy(owner, std::move(hide));
}

// The row must be 1 to 9, as it indexes the table and slots unchecked; callers pass a number from
// the table or the constant 8. False means that the slot was empty or its handler declined.
bool AnalyticsManager::grantRow(int row) {
    const RewardRow& r = kRewardTable[row - 1];
    auto& grant = slots().grants[row - 1];
    // Copy first: a grant may register a new handler for its own row (e.g. a scene reload).
    RewardHandler f = grant;
    if (f && f()) return true;
    Log::warning(
        cat("reward \"", r.rewardType, "\" not granted: ", r.callback, " has no live owner"));
    return false;
}

void AnalyticsManager::Awake() {
    // Looked up once. Without the object both references stay empty, which the check below treats
    // like consent not given.
    if (GameObject* gdpr = world().find("GDPRManager")) {
        persistentData = gdpr->getComponent<PersistentData>();
        consentSettingsPanel = gdpr->getComponent<Consent>();
    } else {
        Log::warning("AnalyticsManager: no \"GDPRManager\" object");
    }
    const PersistentData* record = persistentData.get();
    if (!record || !record->analyticsOn || !record->hasAccepted)
        Log::info("ga was not yet approved");
}

void AnalyticsManager::Start() {
    // The reference empties when its facade is destroyed, so a later one can take over. A
    // duplicate leaves before it claims the instance or is kept across scene loads.
    if (AnalyticsManager* live = _theAnalyticsInstance.get(); live && live != this) {
        world().destroy(gameObject());
        return;
    }
    _theAnalyticsInstance = this;
    world().dontDestroyOnLoad(gameObject());
    // A stable user name is what an analytics service would key on; made once, at first start.
    CreateUserName();
}

const PersistentData* AnalyticsManager::consentRecord() const { return persistentData.get(); }
Consent* AnalyticsManager::consentPanel() const { return consentSettingsPanel.get(); }

void AnalyticsManager::ShowRewardVideo(const std::string& rewardVideoTypeString) {
    // Stored before the SDK is asked, because the completion pays out whatever type the store
    // holds by then.
    prefs::set(prefs::rewardVideoType, rewardVideoTypeString);
    rewardVideoType = rewardVideoTypeString;
    // One loaded action serves every request; the completion is bound to this facade.
    static const std::function<void()> onLoaded = [] { Log::info("onAdsLoad"); };
    // The video can outlast this object, so the listener holds a Ref and tests it on completion
    // instead of keeping a bare this.
    auto listener = std::make_shared<IAdsListener>(onLoaded, [self = Ref<AnalyticsManager>(this),
                                                              rewardVideoTypeString] {
        if (AnalyticsManager* m = self.get())
            m->GiveRewardChina(rewardVideoTypeString);
        else
            Log::warning("rewarded video completed after the ads facade was destroyed: no reward");
    });
    LumoraSDK::GetInstance().RewardedVideoAd(std::move(listener));
}

// Example: a request stores "ExtraLifeVideoCallback", then ShowIntertiStial stores "video" before
// the first video ends. Its completion now selects row 8, not row 7.
void AnalyticsManager::GiveRewardChina(const std::string&) {
    // The store, not the request, decides: a later request or interstitial overwrote it.
    rewardVideoType = prefs::get(prefs::rewardVideoType);
    if (const RewardRow* row = rowFor(rewardVideoType)) grantRow(row->number);
    Log::info(cat("reward dispatch: placement ", placementId, ", reward type \"", rewardVideoType,
                  "\"", rowFor(rewardVideoType) ? "" : " matches no reward"));
    // Tracking follows the video, not the grant: it runs even if no row matched or the handler
    // declined.
    TrackRewardVideoShown(rewardVideoType);
}

// "video" is the type of row 8. Storing it replaces the type of any rewarded video still under
// way.
void AnalyticsManager::ShowIntertiStial() {
    prefs::set(prefs::rewardVideoType, "video");
    rewardVideoType = "video";
    ShowInterstitial();
}

void AnalyticsManager::ShowInterstitial() {
    Log::info("ShowInterstitial");
    if (LumoroAdsManager* ads = _lumoroAdsManager.get()) {
        ads->InterstitialAd();
        return;
    }
    // Same call the ads component would make; keeps the won match's advert without it.
    Log::warning("AnalyticsManager: no _lumoroAdsManager, asking the SDK bridge directly");
    LumoraSDK::GetInstance().InterstitialAd();
}

void AnalyticsManager::StartBanner() { isBannerShowing = !isBannerShowing; }
void AnalyticsManager::ToggleBannerVisibility() { isBannerShowing = !isBannerShowing; }

void AnalyticsManager::InitializeInterstitialAds() {}
void AnalyticsManager::LoadInterstitial() {}
void AnalyticsManager::InitializeRewardedAds() {}
void AnalyticsManager::LoadRewardedAd() {}
void AnalyticsManager::InitializeBannerAds() { Log::info("InitializeBannerAds"); }

void AnalyticsManager::RateGame() { StartCoroutine(OpenRatePromptAfter(kRatePromptSeconds)); }

Co AnalyticsManager::OpenRatePromptAfter(double seconds) {
    co_await WaitForSeconds(seconds);
    Application::openURL(ratePageUrl);
}

// Waits once and calls the given load method once. Taking a member pointer lets interstitial and
// rewarded loads share it; a further attempt needs another failure event.
Co AnalyticsManager::RetryAfter(double seconds, void (AnalyticsManager::*load)()) {
    co_await WaitForSeconds(seconds);
    (this->*load)();
}

void AnalyticsManager::OnInterstitialLoadedEvent(const std::string& adUnitId) {
    Log::info(cat("interstitial loaded: ", adUnitId));
}

void AnalyticsManager::OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode) {
    Log::info(cat("interstitial failed to load: ", adUnitId, " code ", errorCode));
    StartCoroutine(RetryAfter(kAdRetrySeconds, &AnalyticsManager::LoadInterstitial));
}

void AnalyticsManager::InterstitialFailedToDisplayEvent(const std::string& adUnitId,
                                                        int errorCode) {
    Log::info(cat("interstitial failed to display: ", adUnitId, " code ", errorCode));
}

// Grants row 8 directly, whatever reward type the store holds at that moment.
void AnalyticsManager::OnInterstitialDismissedEvent(const std::string&) { grantRow(8); }

void AnalyticsManager::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
    Log::info(cat("rewarded ad loaded: ", adUnitId));
}

void AnalyticsManager::OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode) {
    Log::info(cat("rewarded ad failed to load: ", adUnitId, " code ", errorCode));
    StartCoroutine(RetryAfter(kAdRetrySeconds, &AnalyticsManager::LoadRewardedAd));
}

// Acts for the extra-life reward alone, judged by the stored type as in the dispatch. The hider is
// copied before the call, so replacing it from within does not disturb the one running.
void AnalyticsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    rewardVideoType = prefs::get(prefs::rewardVideoType);
    if (rewardVideoType != "ExtraLifeVideoCallback") return;
    RewardHandler hide = slots().hideExtraLife;
    if (!hide || !hide()) Log::warning("extra-life control not hidden: no match controller");
}

void AnalyticsManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
    Log::info(cat("rewarded ad displayed: ", adUnitId));
}

void AnalyticsManager::OnRewardedAdClickedEvent(const std::string& adUnitId) {
    Log::info(cat("rewarded ad clicked: ", adUnitId));
}

void AnalyticsManager::OnRewardedAdDismissedEvent(const std::string& adUnitId) {
    Log::info(cat("rewarded ad dismissed: ", adUnitId));
}

}  // namespace zg
