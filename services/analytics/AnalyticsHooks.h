#pragma once
// The analytics half of the ads and analytics facade: the event hooks that match and shop code
// call at fixed points, the install-link campaign parser and the user-name routine.
//
// AnalyticsManager derives from this class, so the hooks are the facade's own operations
// (AnalyticsManager::_theAnalyticsInstance->Track_Analytic_Level_Started(...)). Every gated hook
// first runs the consent test: unless the consent record has both analyticsOn and hasAccepted,
// it logs "#GDPR I am not allowed to track data" and returns. When tracking is allowed it returns
// too: no analytics service is connected, so no event ever leaves the game.
#include <string>
#include <string_view>
#include <vector>

namespace zg {

class Consent;
class PersistentData;
class Random;

// Custom event texts: each prefix is followed directly by the item's catalogue name.
namespace analytics_events {
inline constexpr std::string_view kBallPlayed = "game_played_with_ball_";
inline constexpr std::string_view kSkinPlayed = "game_played_with_skin_";
inline constexpr std::string_view kCustomSkinPlayed = "game_played_with_custom_skin_";
inline constexpr std::string_view kAchievementUnlocked = "achievement_unlocked_for_skin_ID_";
inline constexpr std::string_view kRandomSkinVideoUnlock =
    "Skin_Unlock_RewardVideoWatched_For_Random_Skin_";
inline constexpr std::string_view kSkinVideoUnlock = "Skin_Unlock_RewardVideoWatched_For_Skin_";
inline constexpr std::string_view kBallVideoUnlock = "Ball_Unlock_RewardVideoWatched_For_Ball_";
inline constexpr std::string_view kCustomSkinVideoUnlock =
    "Skin_Unlock_RewardVideoWatched_For_Custom_Skin_";
inline constexpr std::string_view kGlassesVideoUnlock =
    "Skin_Unlock_RewardVideoWatched_For_Glasses_";
inline constexpr std::string_view kSkinCashUnlock = "Skin_Unlock_Paid_Cash_For_Skin_";
inline constexpr std::string_view kBallCashUnlock = "Ball_Unlock_Paid_Cash_For_Ball_";
inline constexpr std::string_view kGlassesCashUnlock = "Glasses_Unlock_Paid_Cash_For_hat_";
inline constexpr std::string_view kHatCashUnlock = "Hat_Unlock_Paid_Cash_For_hat_";
}  // namespace analytics_events

class AnalyticsHooks {
public:
    static constexpr std::string_view kRefusal = "#GDPR I am not allowed to track data";
    static constexpr std::string_view kDefaultUrl =
        "https://zingaroo.example/app/com.zingaroo.volley?utm_source=zingaroo_site"
        "&utm_medium=banner&utm_campaign=launch&hl=en";

    virtual ~AnalyticsHooks() = default;

    // Scene fields.
    std::string url{kDefaultUrl};  // the install link the campaign parser reads
    std::string utm_source;
    std::string utm_medium;
    std::string utm_campaign;
    std::string userName = "zguser";  // user-name prefix
    std::string random;               // random user-name suffix
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // The consent record the hooks test; the live PersistentData unless the owner says otherwise
    // (AnalyticsManager answers with the record it found on "GDPRManager" at creation).
    virtual const PersistentData* consentRecord() const;
    // The privacy panel ShowConsentPanel opens; the one beside the consent record unless the
    // owner says otherwise (AnalyticsManager answers with the panel it found at creation).
    virtual Consent* consentPanel() const;
    // For a settings control: opens the privacy settings window again and logs.
    void ShowConsentPanel();

    // The consent test of every gated hook: logs the refusal line and returns false unless
    // tracking is allowed.
    bool trackingAllowed() const;

    // Gated hooks.
    void Track_Analytic_Level_Started(const std::string& playerLevel);
    void Track_Analytic_Level_Completed(const std::string& level, const std::string& score);
    void Track_Analytic_Level_Faild(const std::string& level);
    void TrackIntertistial();
    void TrackRewardVideoShown(const std::string& videoAd);
    void TrackCustomEvent(const std::string& customEvent);
    void Track_Analytic_InApp_Curency_Added(const std::string& cointype, float amount,
                                            const std::string& itemType, const std::string& itemID);
    void Track_Analytic_InApp_Curency_Sinked(const std::string& currency, float amount,
                                             const std::string& contentType,
                                             const std::string& itemID);
    void Track_Analytic_Skin_Bougth(const std::string& skinName);
    void Track_Analytic_Skin_Selected(const std::string& skinName);
    void Track_Analytic_Watched_Advertising(const std::string& advertisingType);
    void Track_Analytic__Failed_Watc_Advertising(const std::string& advertisingType);
    void Track_Analytic__Enabled_PushNotifications();
    void Track_Analytic__Declined_PushNotifications();
    void Track_Analytic__Disabled_Audio();
    void Track_Analytic__Enabled_Audio();
    void Track_Analytic__Clicked_Rate();
    void Track_Analytic__Declined_Rate();

    // Hooks without a consent test (and without a body).
    void TrackRVSkinRandomOfferAccepted() {}
    void TrackRVSkinRandomOffered() {}
    void TrackRVSkinRandomOfferDeclined() {}
    void TrackCourtSelected(int /*ID*/) {}
    void TrackCourtUnlock(int /*ID*/) {}

    // Campaign parser: each reads one value out of `url` into its field (the last occurrence
    // wins; without a match the field keeps its value). The campaign is also found when it
    // stands last in the link.
    void GetSource();
    void GetMedium();
    void GetCampaign();
    // No effect: `url` keeps its scene value.
    void SetURL() {}

    // On the first start (store key "userIDset" is 0): appends 5 to 23 characters drawn from
    // `glyphs` to `random`, appends that to `userName`, logs it and stores "userIDset" = 1 and
    // "userName". Later calls do nothing. Draws from the given source (or the current world's).
    void CreateUserName();
    void CreateUserName(Random& draws);

    // Every match of `key` "=" ... "&" in `text`, in order (the key is taken literally).
    static std::vector<std::string> campaignValues(std::string_view key, const std::string& text);
    // `s` with every regular-expression metacharacter escaped.
    static std::string escapeRegex(std::string_view s);

private:
    void readCampaignValue(std::string_view key, const std::string& text, std::string& field);
};

}  // namespace zg
