// Unlocking: by rewarded video, by dollars, at random, and the debug unlocks.
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/ShopManager.h"

namespace zg {

namespace {
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }

void requestVideo(const char* rewardType) {
    GameManager* gm = gameManager();
    links::showRewardVideo(gm ? gm->_analyticsManager : Ref<AnalyticsManager>{}, rewardType);
}
}  // namespace

// --- Marking owned -----------------------------------------------------------------------------

void ShopManager::markSkinOwned(int n) {
    ShopSkinsInfo& s = skinModels[static_cast<size_t>(n)];
    s.unlockType = ShopSkinsInfo::UnlockWay::Owned;
    prefs::set(prefs::unlockType, n, "Owned");
    prefs::set(prefs::needToUnlock, n, 0);
    s.needToUnlock = false;
}
void ShopManager::markBallOwned(int n) {
    BallInfo& b = ballSkins[static_cast<size_t>(n)];
    b.unlockType = BallInfo::UnlockWay::Owned;
    prefs::set(prefs::ballSkinsunlockType, n, "Owned");
    prefs::set(prefs::ballSkinsneedToUnlock, n, 0);
    b.needToUnlock = false;
}
void ShopManager::markCustomOwned(int n) {
    CustomSkinInfo& c = customSkinModels[static_cast<size_t>(n)];
    c.unlockType = CustomSkinInfo::UnlockWay::Owned;
    prefs::set(prefs::customSkinModelsunlockType, n, "Owned");
    prefs::set(prefs::customSkinModelsneedToUnlock, n, 0);
    c.needToUnlock = false;
}
void ShopManager::markHatOwned(int n) {
    CustomHatsInfo& h = customHatsModels[static_cast<size_t>(n)];
    h.unlockType = CustomHatsInfo::UnlockWay::Owned;
    prefs::set(prefs::customHatsModelsunlockType, n, "Owned");
    prefs::set(prefs::customHatsModelsneedToUnlock, n, 0);
    h.needToUnlock = false;
}
void ShopManager::markGlassesOwned(int n) {
    CustomGlassesInfo& g = customGlassesModels[static_cast<size_t>(n)];
    g.unlockType = CustomGlassesInfo::UnlockWay::Owned;
    prefs::set(prefs::customGlassesModelsunlockType, n, "Owned");
    prefs::set(prefs::customGlassesModelsneedToUnlock, n, 0);
    g.needToUnlock = false;
}

// --- Video requests ------------------------------------------------------------------------------

void ShopManager::GorblinWatchRewardVideoToUnlock() { requestVideo("UnlockVideoWatched"); }
void ShopManager::GorblinWatchRewardVideoToUnlockCustomSkin() {
    requestVideo("UnlockCustomSkinVideoWatched");
}
void ShopManager::GorblinWatchRewardVideoToUnlockCustomSkinHat() {
    requestVideo("UnlockHatVideoWatched");
}
void ShopManager::GorblinWatchRewardVideoToUnlockCustomSkinGlasses() {
    requestVideo("UnlockGlassesVideoWatched");
}
void ShopManager::GorblinWatchRewardVideoToUnlockBall() { requestVideo("UnlockBallVideoWatched"); }

void ShopManager::GorblinWatchRewardVideoToUnlockRandomCharacter() {
    requestVideo("UnlockRandomCharacterVideoWatched");
    GameManager* gm = gameManager();
    if (!gm) return;
    gm->CloseSkinOfferPanel();
    if (AnalyticsManager* a = gm->_analyticsManager.get()) a->TrackRVSkinRandomOfferAccepted();
}

// --- Video handlers ------------------------------------------------------------------------------
// Each acts on the entry browsed when the video completes. A controller that has browsed nothing
// of the kind (a fresh scene after a reload) grants nothing.

namespace {
bool refuse(bool browsed, const char* kind) {
    if (browsed) return false;
    Log::warning(
        cat("shop: a ", kind,
            " video completed but no entry of that kind is browsed here; nothing unlocked"));
    return true;
}
}  // namespace

void ShopManager::WatchEdAdToUnlock() {
    if (refuse(browsed_[static_cast<int>(Kind::Skin)], "skin")) return;
    const int n = checked(Kind::Skin, nextCharacterSkin, skinModels.size());
    if (n < 0) return;
    markSkinOwned(n);
    currentCharaterSkin = n;
    SetupCharacter();
    SetupModels();
    SetupButtons();
    track("Skin_Unlock_RewardVideoWatched_For_Skin_" +
          skinModels[static_cast<size_t>(n)].playerName);
}

void ShopManager::WatchEdAdToUnlockCustomSkin() {
    if (refuse(browsed_[static_cast<int>(Kind::CustomModel)], "custom model")) return;
    const int n = checked(Kind::CustomModel, nextCustomCharacterSkin, customSkinModels.size());
    if (n < 0) return;
    markCustomOwned(n);
    currentCustomCharacterSkin = n;
    prefs::set(prefs::currentCustomCharacterSkin, n);
    SetupCharacter();
    SetupModels();
    SetupModelCustomCharacters();
    SelectCustomCharacter();
    track("Skin_Unlock_RewardVideoWatched_For_Custom_Skin_" +
          customSkinModels[static_cast<size_t>(n)].playerName);
    EnableHat();
    EnableGlasses();
}

void ShopManager::WatchEdAdToUnlockHat() {
    if (refuse(browsed_[static_cast<int>(Kind::Hat)], "hat")) return;
    const int n = checked(Kind::Hat, nextCustomHat, customHatsModels.size());
    if (n < 0) return;
    markHatOwned(n);
    currentCustomHat = n;
    SetupModels();
    SelectHat();
}

void ShopManager::WatchEdAdToUnlockGlasses() {
    if (refuse(browsed_[static_cast<int>(Kind::Glasses)], "glasses")) return;
    const int n = checked(Kind::Glasses, nextCustomGlasses, customGlassesModels.size());
    if (n < 0) return;
    markGlassesOwned(n);
    currentCustomGlasses = n;
    SetupModels();
    SelectGlasses();
    track("Skin_Unlock_RewardVideoWatched_For_Glasses_" +
          customGlassesModels[static_cast<size_t>(n)].glassesName);
}

void ShopManager::WatchEdAdToUnlockBall() {
    if (refuse(browsed_[static_cast<int>(Kind::Ball)], "ball")) return;
    const int n = checked(Kind::Ball, nextBallSKinID, ballSkins.size());
    if (n < 0) return;
    markBallOwned(n);
    currentBallID = n;
    SelectBall();
    SetupButtons();
    track("Ball_Unlock_RewardVideoWatched_For_Ball_" + ballSkins[static_cast<size_t>(n)].ballName);
}

void ShopManager::WathedVideoForRandomCharacterUnlock() {
    availableSkins.clear();
    for (size_t n = 0; n < skinModels.size(); ++n)
        if (prefs::get(prefs::needToUnlock, static_cast<int>(n)) == 1)
            availableSkins.push_back({static_cast<int>(n)});
    if (availableSkins.empty()) return;
    const int pick = world().random().range(0, static_cast<int>(availableSkins.size()));
    const int n = availableSkins[static_cast<size_t>(pick)].skinID;
    nextCharacterSkin = n;
    prefs::set(prefs::justUnlocked, n);
    markSkinOwned(n);
    currentCharaterSkin = n;
    prefs::set(prefs::unlockedcurrentCharaterSkin, n);
    prefs::set(prefs::unlockingNextSkingRandom, n);
    SetupCharacter();
    SetupModels();
    SetupButtons();
    track("Skin_Unlock_RewardVideoWatched_For_Random_Skin_" +
          skinModels[static_cast<size_t>(n)].playerName);
    if (GameManager* gm = gameManager()) {
        gm->CloseSkinOfferPanel();
        gm->RewardAccepted();
    }
    // The character reveal shows the won skin, then goes on to the ladder.
    world().scenes().loadSceneInBackground(2);
}

// --- Dollars -------------------------------------------------------------------------------------

bool ShopManager::pay(int price) {
    GameManager* gm = gameManager();
    const int balance = gm ? gm->currencyDollars : prefs::get(prefs::currencyDollars);
    if (balance < price) {
        links::show(noMoneyPanel, true);
        StartCoroutine(HideNoMOney());
        return false;
    }
    if (gm) gm->currencyDollars = balance - price;
    prefs::set(prefs::currencyDollars, balance - price);
    return true;
}

Co ShopManager::HideNoMOney() {
    co_await WaitForSeconds(2.0);
    links::show(noMoneyPanel, false);
}

namespace {
void refreshDollars() {
    if (GameManager* gm = gameManager()) gm->SetCurrentDollarAmoun();
}
}  // namespace

void ShopManager::UnlockCharacter() {
    const int n = checked(Kind::Skin, nextCharacterSkin, skinModels.size());
    if (n < 0 || !pay(skinModels[static_cast<size_t>(n)].skinCurrencyUnlock)) return;
    UnlockedSkinWithCash();
}

void ShopManager::UnlockedSkinWithCash() {
    const int n = checked(Kind::Skin, nextCharacterSkin, skinModels.size());
    if (n < 0) return;
    markSkinOwned(n);
    currentCharaterSkin = n;
    SetupCharacter();
    SetupModels();
    SetupButtons();
    track("Skin_Unlock_Paid_Cash_For_Skin_" + skinModels[static_cast<size_t>(n)].playerName);
    refreshDollars();
}

void ShopManager::UnlockBallWithDollar() {
    const int n = checked(Kind::Ball, nextBallSKinID, ballSkins.size());
    if (n < 0 || !pay(ballSkins[static_cast<size_t>(n)].skinCurrencyUnlock)) return;
    UnlockBallWithDollarFinal();
}

void ShopManager::UnlockBallWithDollarFinal() {
    const int n = checked(Kind::Ball, nextBallSKinID, ballSkins.size());
    if (n < 0) return;
    markBallOwned(n);
    currentBallID = n;
    SelectBall();
    SetupButtons();
    track("Ball_Unlock_Paid_Cash_For_Ball_" + ballSkins[static_cast<size_t>(n)].ballName);
    refreshDollars();
}

void ShopManager::UnlockHatWithDollar() {
    const int n = checked(Kind::Hat, nextCustomHat, customHatsModels.size());
    if (n < 0 || !pay(customHatsModels[static_cast<size_t>(n)].skinCurrencyUnlock)) return;
    markHatOwned(n);
    currentCustomHat = n;
    SetupModels();
    SelectHat();
    track("Hat_Unlock_Paid_Cash_For_hat_" + customHatsModels[static_cast<size_t>(n)].hatName);
    refreshDollars();
}

void ShopManager::UnlockGlasseslWithDollar() {
    const int n = checked(Kind::Glasses, nextCustomGlasses, customGlassesModels.size());
    if (n < 0 || !pay(customGlassesModels[static_cast<size_t>(n)].skinCurrencyUnlock)) return;
    markGlassesOwned(n);
    currentCustomGlasses = n;
    SetupModels();
    SelectGlasses();
    track("Glasses_Unlock_Paid_Cash_For_hat_" +
          customGlassesModels[static_cast<size_t>(n)].glassesName);
    refreshDollars();
}

// --- Debug ---------------------------------------------------------------------------------------

void ShopManager::DebugUnlock() {
    for (size_t n = 0; n < skinModels.size(); ++n) {
        nextCharacterSkin = static_cast<int>(n);
        currentCharaterSkin = static_cast<int>(n);
        AchievementUnlockCheck(static_cast<int>(n));
    }
    browsed_[static_cast<int>(Kind::Ball)] = true;
    for (size_t n = 0; n < ballSkins.size(); ++n) {
        nextBallSKinID = static_cast<int>(n);
        WatchEdAdToUnlockBall();
    }
}

void ShopManager::UnlockEverything() {
    UnlockAllBalls();
    UnlockAllSkins();
    UnlockAllCustomSkins();
}

void ShopManager::UnlockAllBalls() {
    for (size_t n = 0; n < ballSkins.size(); ++n) markBallOwned(static_cast<int>(n));
    links::show(notificationIcon, true);
    prefs::set(prefs::shopNotification, 1);
}

void ShopManager::UnlockAllSkins() {
    for (size_t n = 0; n < skinModels.size(); ++n) markSkinOwned(static_cast<int>(n));
    links::show(notificationIcon, true);
    prefs::set(prefs::shopNotification, 1);
}

void ShopManager::UnlockAllCustomSkins() {
    for (size_t n = 0; n < customSkinModels.size(); ++n) markCustomOwned(static_cast<int>(n));
    for (size_t n = 0; n < customGlassesModels.size(); ++n) markGlassesOwned(static_cast<int>(n));
    for (size_t n = 0; n < customHatsModels.size(); ++n) markHatOwned(static_cast<int>(n));
    links::show(notificationIcon, true);
    prefs::set(prefs::shopNotification, 1);
}

void ShopManager::SetupCharacterAfterRewardedVideoAd() {
    prefs::set(prefs::currentCustomCharacterSkin, prefs::get(prefs::skinreceivedfromrv));
    SetupCharacter();
}

}  // namespace zg
