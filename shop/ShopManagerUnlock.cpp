// Unlocking: by rewarded video, by dollars, at random, and the debug unlocks.
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopStore.h"

namespace zg {

namespace {
// Turns locked shop entries into owned ones, after a rewarded video, a dollar payment or a random
// draw, and in bulk for debugging. Browsed entries unlocked by video or dollars end in
// unlockBrowsed, which marks the record owned, makes it the current choice, runs the wardrobe
// refresh for its kind and tracks an event. On the dollar path paidFor comes first, so the balance
// is already reduced when the unlock happens. The random draw picks its own skin and follows
// similar steps by itself. Owned flags, chosen indexes and the balance are kept in preferences as
// well as in memory.
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }

// A missing game manager does not cancel the request; it goes out with an empty analytics
// reference.
void requestVideo(const char* rewardType) {
    GameManager* gm = gameManager();
    links::showRewardVideo(gm ? gm->_analyticsManager : Ref<AnalyticsManager>{}, rewardType);
}
}  // namespace

// --- Unlocking one entry ---------------------------------------------------------------------

template <class Record>
bool ShopManager::unlockBrowsed(std::vector<Record>& list, Kind kind, int browsed, int& chosen,
                                void (ShopManager::*show)(), const char* event) {
    // A negative result means the list has no usable entry, and then nothing is marked, chosen or
    // tracked.
    const int n = checked(kind, browsed, list.size());
    if (n < 0) return false;
    shopstore::markOwned(list[static_cast<size_t>(n)], n);
    // Must be set before the refresh below runs. For a ball, SelectBall stores currentBallID,
    // which is what chosen refers to here, so a late assignment would store the previous ball.
    chosen = n;
    (this->*show)();
    // A null event skips tracking, which is how the hat video handler calls it.
    if (event) track(event + displayName(list[static_cast<size_t>(n)]));
    return true;
}

// Charges the price of the browsed entry. The index is checked before pay is called, so an
// unusable index costs nothing, and false covers both that case and too small a balance.
template <class Record>
bool ShopManager::paidFor(const std::vector<Record>& list, Kind kind, int browsed) {
    const int n = checked(kind, browsed, list.size());
    return n >= 0 && pay(list[static_cast<size_t>(n)].skinCurrencyUnlock);
}

// What the wardrobe redoes once an entry of each kind is unlocked and chosen.
void ShopManager::wearUnlockedSkin() {
    // SetupCharacter wears nextCharacterSkin, not currentCharaterSkin, so both must name the
    // unlocked skin by now.
    SetupCharacter();
    SetupModels();
    SetupButtons();
}
void ShopManager::wearUnlockedCustomModel() {
    // Stored first because SetupCharacter reads the custom model's index back from preferences
    // when skin 0 is browsed; otherwise it would place the previously worn model.
    prefs::set(prefs::currentCustomCharacterSkin, currentCustomCharacterSkin);
    SetupCharacter();
    SetupModels();
    SetupModelCustomCharacters();
    SelectCustomCharacter();
}
// SelectHat stores the browsed hat and redraws the controls, so no separate SetupButtons call is
// needed.
void ShopManager::chooseUnlockedHat() {
    SetupModels();
    SelectHat();
}
void ShopManager::chooseUnlockedGlasses() {
    SetupModels();
    SelectGlasses();
}
void ShopManager::wearUnlockedBall() {
    // Stores currentBallID and then loads it back through LoadBall, which shows the model.
    SelectBall();
    SetupButtons();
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

// The request goes out even without a game manager; only closing the offer panel and tracking the
// acceptance need one. The acceptance is tracked at the request, before the video has been
// watched.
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

bool ShopManager::refused(Kind kind) const {
    // One flag per kind, set by the wardrobe's Next methods. The browsed index alone could not
    // tell, since 0 is also a real entry.
    if (browsed_[static_cast<int>(kind)]) return false;
    Log::warning(
        cat("shop: a ", kindName(kind),
            " video completed but no entry of that kind is browsed here; nothing unlocked"));
    return true;
}

void ShopManager::WatchEdAdToUnlock() {
    if (refused(Kind::Skin)) return;
    unlockBrowsed(skinModels, Kind::Skin, nextCharacterSkin, currentCharaterSkin,
                  &ShopManager::wearUnlockedSkin, "Skin_Unlock_RewardVideoWatched_For_Skin_");
}

void ShopManager::WatchEdAdToUnlockCustomSkin() {
    if (refused(Kind::CustomModel)) return;
    // On success the refresh can put a new character object on stage, so the stored hat and
    // glasses are put on again afterwards. On failure the character keeps what it has on.
    if (!unlockBrowsed(customSkinModels, Kind::CustomModel, nextCustomCharacterSkin,
                       currentCustomCharacterSkin, &ShopManager::wearUnlockedCustomModel,
                       "Skin_Unlock_RewardVideoWatched_For_Custom_Skin_"))
        return;
    EnableHat();
    EnableGlasses();
}

void ShopManager::WatchEdAdToUnlockHat() {
    if (refused(Kind::Hat)) return;
    unlockBrowsed(customHatsModels, Kind::Hat, nextCustomHat, currentCustomHat,
                  &ShopManager::chooseUnlockedHat, nullptr);
}

void ShopManager::WatchEdAdToUnlockGlasses() {
    if (refused(Kind::Glasses)) return;
    unlockBrowsed(customGlassesModels, Kind::Glasses, nextCustomGlasses, currentCustomGlasses,
                  &ShopManager::chooseUnlockedGlasses,
                  "Skin_Unlock_RewardVideoWatched_For_Glasses_");
}

void ShopManager::WatchEdAdToUnlockBall() {
    if (refused(Kind::Ball)) return;
    unlockBrowsed(ballSkins, Kind::Ball, nextBallSKinID, currentBallID,
                  &ShopManager::wearUnlockedBall, "Ball_Unlock_RewardVideoWatched_For_Ball_");
}

// Draws from the skins still locked in preferences, so it needs no browsed entry and skips the
// refused test. With none left it returns before any change, panel call or scene load.
void ShopManager::WathedVideoForRandomCharacterUnlock() {
    availableSkins.clear();
    for (size_t n = 0; n < skinModels.size(); ++n)
        if (prefs::get(prefs::needToUnlock, static_cast<int>(n)) == 1)
            availableSkins.push_back({static_cast<int>(n)});
    if (availableSkins.empty()) return;
    // The pick is a position in availableSkins, not a skin index. With skins 2, 5 and 9 locked, a
    // pick of 1 gives skin 5.
    const int pick = world().random().range(0, static_cast<int>(availableSkins.size()));
    const int n = availableSkins[static_cast<size_t>(pick)].skinID;
    // wearUnlockedSkin goes through SetupCharacter, which reads this index; without it the skin
    // last browsed would be worn instead of the won one.
    nextCharacterSkin = n;
    prefs::set(prefs::justUnlocked, n);
    shopstore::markOwned(skinModels[static_cast<size_t>(n)], n);
    currentCharaterSkin = n;
    prefs::set(prefs::unlockedcurrentCharaterSkin, n);
    prefs::set(prefs::unlockingNextSkingRandom, n);
    wearUnlockedSkin();
    track("Skin_Unlock_RewardVideoWatched_For_Random_Skin_" +
          skinModels[static_cast<size_t>(n)].playerName);
    // Without a game manager the skin is still granted and the scene still loads.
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
    // The game manager's balance takes precedence while it exists; the stored one serves
    // otherwise.
    const int balance = gm ? gm->currencyDollars : prefs::get(prefs::currencyDollars);
    // A price equal to the balance is accepted: 500 dollars buy an entry at 500 and leave 0, while
    // a price of 501 shows the panel and changes nothing.
    if (balance < price) {
        links::show(noMoneyPanel, true);
        StartCoroutine(HideNoMOney());
        return false;
    }
    // Both copies get the same new balance, since the next call may read either one.
    if (gm) gm->currencyDollars = balance - price;
    prefs::set(prefs::currencyDollars, balance - price);
    return true;
}

// Runs as a coroutine so that pay can return at once while the panel stays up for two seconds.
Co ShopManager::HideNoMOney() {
    co_await WaitForSeconds(2.0);
    links::show(noMoneyPanel, false);
}

namespace {
// pay changes only the numbers, so the dollar paths call this once the unlock has succeeded.
void refreshDollars() {
    if (GameManager* gm = gameManager()) gm->SetCurrentDollarAmoun();
}
}  // namespace

void ShopManager::UnlockCharacter() {
    if (paidFor(skinModels, Kind::Skin, nextCharacterSkin)) UnlockedSkinWithCash();
}

// Takes no money itself: UnlockCharacter calls it only after paidFor has succeeded. Both steps use
// nextCharacterSkin, so it must not change between them.
void ShopManager::UnlockedSkinWithCash() {
    if (unlockBrowsed(skinModels, Kind::Skin, nextCharacterSkin, currentCharaterSkin,
                      &ShopManager::wearUnlockedSkin, "Skin_Unlock_Paid_Cash_For_Skin_"))
        refreshDollars();
}

void ShopManager::UnlockBallWithDollar() {
    if (paidFor(ballSkins, Kind::Ball, nextBallSKinID)) UnlockBallWithDollarFinal();
}

// As with skins, the payment has to be made before this is called.
void ShopManager::UnlockBallWithDollarFinal() {
    if (unlockBrowsed(ballSkins, Kind::Ball, nextBallSKinID, currentBallID,
                      &ShopManager::wearUnlockedBall, "Ball_Unlock_Paid_Cash_For_Ball_"))
        refreshDollars();
}

void ShopManager::UnlockHatWithDollar() {
    // The order of the two conditions matters: a refused payment stops here, before the hat is
    // marked owned.
    if (paidFor(customHatsModels, Kind::Hat, nextCustomHat) &&
        unlockBrowsed(customHatsModels, Kind::Hat, nextCustomHat, currentCustomHat,
                      &ShopManager::chooseUnlockedHat, "Hat_Unlock_Paid_Cash_For_hat_"))
        refreshDollars();
}

void ShopManager::UnlockGlasseslWithDollar() {
    if (paidFor(customGlassesModels, Kind::Glasses, nextCustomGlasses) &&
        unlockBrowsed(customGlassesModels, Kind::Glasses, nextCustomGlasses, currentCustomGlasses,
                      &ShopManager::chooseUnlockedGlasses, "Glasses_Unlock_Paid_Cash_For_hat_"))
        refreshDollars();
}

// --- Debug ---------------------------------------------------------------------------------------

void ShopManager::DebugUnlock() {
    for (size_t n = 0; n < skinModels.size(); ++n) {
        nextCharacterSkin = static_cast<int>(n);
        currentCharaterSkin = static_cast<int>(n);
        AchievementUnlockCheck(static_cast<int>(n));
    }
    // Without this flag the video handler called below would refuse each ball when none had been
    // browsed.
    browsed_[static_cast<int>(Kind::Ball)] = true;
    for (size_t n = 0; n < ballSkins.size(); ++n) {
        nextBallSKinID = static_cast<int>(n);
        // Each ball goes through the full video unlock, including its event and refresh, so the
        // last ball in the list ends up as the worn and stored one.
        WatchEdAdToUnlockBall();
    }
}

void ShopManager::UnlockEverything() {
    UnlockAllBalls();
    UnlockAllSkins();
    UnlockAllCustomSkins();
}

// Unlike the single unlocks, the bulk ones set no current or browsed index here and place no model
// themselves.
void ShopManager::UnlockAllBalls() {
    shopstore::markAllOwned(ballSkins);
    showBadge();
}

void ShopManager::UnlockAllSkins() {
    shopstore::markAllOwned(skinModels);
    showBadge();
}

void ShopManager::UnlockAllCustomSkins() {
    shopstore::markAllOwned(customSkinModels);
    shopstore::markAllOwned(customGlassesModels);
    shopstore::markAllOwned(customHatsModels);
    showBadge();
}

void ShopManager::SetupCharacterAfterRewardedVideoAd() {
    // SetupCharacter reads this preference when skin 0 is browsed, so the received model has to be
    // stored before the call.
    prefs::set(prefs::currentCustomCharacterSkin, prefs::get(prefs::skinreceivedfromrv));
    SetupCharacter();
}

}  // namespace zg
