// GameManager: the settings panel's switches and the menu controls.
#include <cmath>

#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/RunOnce.h"
#include "services/ads/AnalyticsManager.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "shop/RandomCourt.h"

namespace zg {

// Drives the settings panel and the menu controls around it. The panel is built at its first
// opening, after which it is only shown and hidden, with the debug button giving way to it in
// debug mode. A switch flips its field between 0 and 1, saves it and then shows the face that
// matches, so field, store and picture change together. The court, leaderboard and privacy
// controls pass their work on to other components.
void GameManager::ShowSettings() {
    if (!settingsPanel && runOnce(buildSettingsPanel)) {
        // The sound faces as the start set them; only the panel's switch changes them since.
        links::show(soundOn, allowSoundEffect == 1);
        links::show(soundOff, allowSoundEffect == 0);
    }
    links::show(settingsPanel, true);
    links::show(hapticOn, allowHaptic == 0);
    links::show(hapticOff, allowHaptic != 0);
    if (isDebug) links::show(debugButton, false);
}

void GameManager::HideSettings() {
    links::show(settingsButton, true);
    links::show(settingsPanel, false);
    // EnableDebugCode() calls this after flipping isDebug, so on leaving debug mode the button
    // stays hidden.
    if (isDebug) links::show(debugButton, true);
}

void GameManager::SetupSoundEffects() {
    // Any value other than 0 becomes 0, so an odd stored number is back to 0 or 1 after one press.
    allowSoundEffect = allowSoundEffect == 0 ? 1 : 0;
    prefs::set(prefs::allowSoundEffect, allowSoundEffect);
    links::show(soundOn, allowSoundEffect == 1);
    links::show(soundOff, allowSoundEffect == 0);
}

// Note the sense: 0 is haptics on.
void GameManager::SetupHeptic() {
    allowHaptic = allowHaptic == 0 ? 1 : 0;
    prefs::set(prefs::allowHaptic, allowHaptic);
    // After the flip a value of 0 shows the "on" face, the reverse of the sound switch.
    links::show(hapticOn, allowHaptic == 0);
    links::show(hapticOff, allowHaptic == 1);
}

void GameManager::ShowLeaderBoard() {
    // The score is sent before the board is opened, so that the request to show it follows the
    // latest report.
    LeaderboardManager::ReportScore(rules::leaderboardScore(absoluteWins), total_matches_won);
    LeaderboardManager::ShowLeaderboard();
}

void GameManager::OpenConsentPanel() {
    Log::info("opening consent pannel");
    AnalyticsManager* analytics = _analyticsManager.get();
    // A missing manager and a missing ads component both end up as null here, so the one check
    // below covers them.
    LumoroAdsManager* ads = analytics ? analytics->_lumoroAdsManager.get() : nullptr;
    if (!ads) {
        Log::warning("no publisher ads component; the privacy policy stays closed");
        return;
    }
    ads->PrivacyPolicyButton();
}

void GameManager::SetNewCourt(int courtNumber) {
    newcourtset = true;
    courtIndex = courtNumber;
    // Saved whether or not a RandomCourt component is there to change the court now.
    prefs::set(prefs::courtIndex, courtIndex);
    if (auto* rc = getComponent<RandomCourt>()) rc->NewCourt(courtIndex);
    // Court 0 leaves the fog as it stands; the other courts share one pair of distances.
    if (courtIndex != 0) links::setSceneFog(55, 135);
}

// Courts change only between rallies: the panel over a rally would play the point behind it.
void GameManager::ShowCourtsPanel() {
    if (gameStarted) return;
    links::show(courtsProgressionsPanel, true);
}

void GameManager::HideCourtsPanel() {
    links::show(courtsProgressionsPanel, false);
    // The flag is raised by SetNewCourt() and lasts until the panel is closed.
    newcourtset = false;
}

void GameManager::ShowGDPRSettings() {}
void GameManager::ShowShop() {}
void GameManager::ShowCrossPromoGorblin() {}
void GameManager::HideCrossPromoGorblin() {}
void GameManager::OpenNotificationPanel() {}
void GameManager::EnablePushNotifications() {}
void GameManager::ChangeCourt() {}
void GameManager::CanvasRecordingHide() {}
void GameManager::CanvasRecordingShow() {}
void GameManager::CheckGDPRSettings() {}
void GameManager::SwapPlayerPosition() {}
void GameManager::IncreaseCourtIndex() {}
void GameManager::DebugDisableCameraFollow() {}
void GameManager::ShareGame() {}
void GameManager::SocialLogin() {}
void GameManager::ShowAnalyticsPanel() {}

}  // namespace zg
