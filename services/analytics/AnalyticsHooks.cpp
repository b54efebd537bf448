/*
 * Answers the game's analytics calls with a consent test, parses campaign values out of an install
 * link and makes up a user name once. The gated hooks ignore their arguments and end in
 * trackingAllowed(), which reads the record from the virtual consentRecord(), so an override there
 * changes the answer for all of them. The link getters share readCampaignValue(), which takes its
 * matches from campaignValues() and writes one field. CreateUserName() works apart from both and
 * keeps its result in the preference store, whose userIDset flag stops a second run.
 */
#include "services/analytics/AnalyticsHooks.h"

#include <regex>

#include "match/store/PrefKeys.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "services/consent/Consent.h"
#include "services/consent/PersistentData.h"

namespace zg {

const PersistentData* AnalyticsHooks::consentRecord() const {
    return PersistentData::Instance.get();
}

// Starts from consentRecord(), so an override of that also moves where the panel is looked for.
// Null means either no record or no Consent on the record's object.
Consent* AnalyticsHooks::consentPanel() const {
    const PersistentData* record = consentRecord();
    return record ? record->gameObject().getComponent<Consent>() : nullptr;
}

void AnalyticsHooks::ShowConsentPanel() {
    Consent* panel = consentPanel();
    if (!panel) {
        Log::warning("consent panel not found; privacy settings not shown");
        return;
    }
    panel->ClickOnSettings();
    Log::info("consent settings panel shown");
}

// A missing record counts as a refusal, so calls made before one exists are logged and turned
// down.
bool AnalyticsHooks::trackingAllowed() const {
    const PersistentData* record = consentRecord();
    if (record && record->trackingAllowed()) return true;
    Log::info(kRefusal);
    return false;
}

// Once allowed, a hook is where an analytics service would be called; none is connected.
void AnalyticsHooks::Track_Analytic_Level_Started(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic_Level_Completed(const std::string&, const std::string&) {
    trackingAllowed();
}
void AnalyticsHooks::Track_Analytic_Level_Faild(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::TrackIntertistial() { trackingAllowed(); }
void AnalyticsHooks::TrackRewardVideoShown(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::TrackCustomEvent(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic_InApp_Curency_Added(const std::string&, float,
                                                        const std::string&, const std::string&) {
    trackingAllowed();
}
void AnalyticsHooks::Track_Analytic_InApp_Curency_Sinked(const std::string&, float,
                                                         const std::string&, const std::string&) {
    trackingAllowed();
}
void AnalyticsHooks::Track_Analytic_Skin_Bougth(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic_Skin_Selected(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic_Watched_Advertising(const std::string&) { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Failed_Watc_Advertising(const std::string&) {
    trackingAllowed();
}
void AnalyticsHooks::Track_Analytic__Enabled_PushNotifications() { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Declined_PushNotifications() { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Disabled_Audio() { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Enabled_Audio() { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Clicked_Rate() { trackingAllowed(); }
void AnalyticsHooks::Track_Analytic__Declined_Rate() { trackingAllowed(); }

std::string AnalyticsHooks::escapeRegex(std::string_view s) {
    static constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{})";
    std::string out;
    // Room for the worst case, in which each character gets a backslash; "a.b" becomes "a\.b",
    // four characters in a reserve of six.
    out.reserve(s.size() * 2);
    for (char c : s) {
        if (kSpecial.find(c) != std::string_view::npos) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> AnalyticsHooks::campaignValues(std::string_view key,
                                                        const std::string& text) {
    // The lazy group stops at the first "&" after the key; a greedy one would run on to the last.
    // In "utm_medium=banner&utm_campaign=launch&" the key utm_medium yields "banner".
    const std::regex re(escapeRegex(std::string(key) + "=") + "(.*?)&");
    std::vector<std::string> values;
    // The iterator keeps referring to both text and re, so neither may be a temporary that ends
    // before the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        values.push_back((*it)[1].str());
    return values;
}

void AnalyticsHooks::readCampaignValue(std::string_view key, const std::string& text,
                                       std::string& field) {
    for (std::string& v : campaignValues(key, text)) {
        // Logged first because the move on the next line gives the string's contents away.
        Log::info(v);
        field = std::move(v);
    }
}

void AnalyticsHooks::GetSource() { readCampaignValue("utm_source", url, utm_source); }
void AnalyticsHooks::GetMedium() { readCampaignValue("utm_medium", url, utm_medium); }
// The campaign may close the link, so give it the "&" the expression ends on.
void AnalyticsHooks::GetCampaign() { readCampaignValue("utm_campaign", url + "&", utm_campaign); }

void AnalyticsHooks::CreateUserName() {
    if (World* w = World::currentOrNull()) {
        CreateUserName(w->random());
    } else {
        Random fallback;
        CreateUserName(fallback);
    }
}

void AnalyticsHooks::CreateUserName(Random& draws) {
    if (prefs::get(prefs::userIDset) != 0) return;
    // The upper bound is exclusive in both draws: the length is at most 23, and an index into the
    // 36 glyphs runs from 0 to 35.
    const int length = draws.range(5, 24);
    for (int i = 0; i < length; ++i)
        random.push_back(
            glyphs[static_cast<size_t>(draws.range(0, static_cast<int>(glyphs.size())))]);
    // Appends to the prefix already in the field: "zguser" with the suffix "k3x9a" is stored as
    // "zguserk3x9a".
    userName += random;
    Log::info(cat("user name: ", userName));
    prefs::set(prefs::userIDset, 1);
    prefs::set(prefs::userName, userName);
}

}  // namespace zg
