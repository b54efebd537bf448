#pragma once
// The game's one facade for advertising. A component asks it for a rewarded video naming a
// reward type; when the publisher SDK reports the video watched to the end, the facade reads the
// most recent reward type back from the store and calls the one handler registered for it.
//
// Lives on a scene object tagged "_analyticsManager" that survives scene loads; one instance per
// process (a second live facade destroys its own object at Start). Reward handlers are
// registered by their owners (match controller, shop, courts) in a table shared by all facades:
// a handler whose owner has been destroyed, or a row nobody registered, grants nothing.
// The tracking hooks are the facade's own operations, inherited from AnalyticsHooks.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Handle.h"
#include "platform/WorldLocal.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/consent/BannerFlag.h"

namespace zg {

class Consent;
class LumoroAdsManager;
class PersistentData;

// One row of the reward table, in the order the dispatch tests them.
struct RewardRow {
    int number;                   // 1..9
    std::string_view rewardType;  // stored under "rewardVideoType" by the request
    std::string_view callback;    // the method that grants it, "Owner.Method" (for log lines)
};

inline constexpr std::array<RewardRow, 9> kRewardTable{{
    {1, "UnlockVideoWatched", "ShopManager.WatchEdAdToUnlock"},
    {2, "UnlockCustomSkinVideoWatched", "ShopManager.WatchEdAdToUnlockCustomSkin"},
    {3, "UnlockHatVideoWatched", "ShopManager.WatchEdAdToUnlockHat"},
    {4, "UnlockGlassesVideoWatched", "ShopManager.WatchEdAdToUnlockGlasses"},
    {5, "UnlockBallVideoWatched", "ShopManager.WatchEdAdToUnlockBall"},
    {6, "UnlockRandomCharacterVideoWatched", "ShopManager.WathedVideoForRandomCharacterUnlock"},
    {7, "ExtraLifeVideoCallback", "GameManager.ExtraLifeVideoWatched"},
    {8, "video", "GameManager.PlayerWinShowInterstitialCompleteCallback"},
    {9, "UnlockCourt", "CoursCollider.UnlockNewCourt"},
}};

class AnalyticsManager : public Component, public AnalyticsHooks, public BannerFlag {
public:
    // The one live facade; empty until the first facade starts, and again once it is destroyed.
    static WorldLocal<Ref<AnalyticsManager>> _theAnalyticsInstance;

    // Scene fields.
    Ref<LumoroAdsManager> _lumoroAdsManager;  // shows interstitials
    bool isBannerShowing = false;
    void flipBannerFlag() override { isBannerShowing = !isBannerShowing; }
    std::string placementId = "video";   // written to the log with each dispatch
    std::string rewardVideoType;         // mirror of the store key "rewardVideoType"
    Ref<PersistentData> persistentData;  // found on "GDPRManager" at creation
    Ref<Consent> consentSettingsPanel;   // found on "GDPRManager" at creation
    // The store page the rate prompt opens (a desktop stands in for the phone's own prompt).
    std::string ratePageUrl = "https://zingaroo.example/rate/com.zingaroo.volley";

    void Awake() override;
    void Start() override;
    // The hooks test the record found at creation; ShowConsentPanel opens the panel found then.
    const PersistentData* consentRecord() const override;
    Consent* consentPanel() const override;

    // Requests a rewarded video paying out `rewardVideoTypeString`; returns at once. The reward,
    // if any, arrives later on the main loop through the dispatch. Requests are never refused,
    // queued or cancelled: a newer request simply overwrites the stored reward type.
    void ShowRewardVideo(const std::string& rewardVideoTypeString);
    // Stores the reward type "video" and shows an interstitial (which reports nothing back).
    void ShowIntertiStial();
    void StartBanner();
    void ToggleBannerVisibility();
    // Asks the player to rate the game: waits 3 s of scaled time, then opens the rate page.
    // Nothing in the game calls it yet.
    void RateGame();

    // Ad-network set-up: no ad network is connected, so these do nothing (the banner one logs).
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();

    // --- Reward handlers (main thread only) ---------------------------------------------------
    // Grants a reward; returns false when its owner is gone (nothing was granted).
    using RewardHandler = std::function<bool()>;

    // Registers the grant for a reward type of kRewardTable (or its row number 1..9), replacing
    // any earlier handler of that row. The grant runs only while `owner` is live. Returns false,
    // with a log line, for a type or row the table does not have.
    static bool registerRewardHandler(std::string_view rewardType, Ref<Object> owner,
                                      std::function<void()> grant);
    static bool registerRewardHandler(int row, Ref<Object> owner, std::function<void()> grant);
    // For owners found at dispatch time (e.g. through a static instance field).
    static bool registerRewardHandler(std::string_view rewardType, RewardHandler handler);
    static void unregisterRewardHandler(std::string_view rewardType);
    static void clearRewardHandlers();
    // Hides the match controller's extra-life control when a rewarded video fails to display.
    static void setExtraLifeButtonHider(Ref<Object> owner, std::function<void()> hide);

    // The row a stored reward type selects (exact, case-sensitive match), or nullptr.
    static const RewardRow* rowFor(std::string_view rewardType);

private:
    void ShowInterstitial();
    // The reward dispatch; its argument is unused, the type is read back from the store.
    void GiveRewardChina(const std::string& rewardVideoTypeString);

    // Ad-network events; no source is connected to them.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);

    static bool grantRow(int row);
    Co RetryAfter(double seconds, void (AnalyticsManager::*load)());
    Co OpenRatePromptAfter(double seconds);
};

}  // namespace zg
