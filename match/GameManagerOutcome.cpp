// What follows a decided match: the lost screen and the extra life, the won-match sequence and
// the ladder step, the win panel and moving on, the dollars and the skin offer.
#include "match/EmojiManager.h"
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/RoundManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "shop/LoadSkinForPanel.h"
#include "shop/ShopManager.h"

namespace zg {

// --- Lost match --------------------------------------------------------------------------------

void GameManager::LostMatchRetryScreen() {
    // Controls stop at once, but the rest is staged: LostScreen() waits 2 seconds before showing
    // the screen, and LostScreenTimer() another half second before allowing a restart, 2.5 seconds
    // in all.
    stopControls();
    StartCoroutine(LostScreen());
}

Co GameManager::LostScreen() {
    co_await WaitForSeconds(2.0);
    links::show(lostScreen, true);
    links::show(loseCanvasBackground, true);
    links::show(looseEffectsCOnfete, true);
    StartCoroutine(LostScreenTimer());
}

Co GameManager::LostScreenTimer() {
    co_await WaitForSeconds(0.5);
    // From here on ExtraLifeVideoWatched() may restart by itself. If the video finished sooner it
    // left extraLifeWaiting set, and the restart it could not make happens on the next line.
    allowRestart = true;
    // An extra life granted while the screen settled continues the match now.
    if (extraLifeWaiting) RestartGame();
}

void GameManager::ExtraLife() {
    // The request goes through the live controller's facade, which outlives this scene.
    GameManager* live = _theGamemanagerInstance.get();
    // The callback is given by name, so the text must match ExtraLifeVideoCallback(). With no live
    // instance this object's own manager is used.
    links::showRewardVideo(live ? live->_analyticsManager : _analyticsManager,
                           "ExtraLifeVideoCallback");
}

void GameManager::ExtraLifeVideoWatched() {
    if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 1;
    // Takes back the lost point rather than starting afresh: enemyWins of 3 becomes 2 while
    // playerWins stays, and the touch counts start again from zero.
    matchNumber -= 1;
    enemyWins -= 1;
    playerTouches = 0;
    enemyTouches = 0;
    prefs::set(prefs::extraPanel, 1);
    // Saved before either way out, because the restart, now or later, continues from the stored
    // score.
    SaveGame();
    if (!allowRestart) {
        // Too early to reload: show the score the store now holds, and reload once allowed.
        extraLifeWaiting = true;
        links::setText(playerScoreLose, std::to_string(playerWins));
        links::setText(enemyScoreLose, std::to_string(enemyWins));
        return;
    }
    RestartGame();
}

void GameManager::ExtraLifeVideoCallback(bool watched) {
    Log::info(cat("video completed ", watched ? "True" : "False"));
    if (watched)
        ExtraLifeVideoWatched();
    else
        links::show(extraLifeButoon, false);
}

void GameManager::RestartGameWithAds() {
    // With fiveMinuteAds set the first press goes straight on; otherwise it takes a second one.
    // ShowIntertistialAndMoveOn() uses the same nextClick flag.
    if (!nextClick) {
        nextClick = true;
        if (!fiveMinuteAds) return;  // the first press only arms the control
    }
    LoadNewGameAfterAds();
}

// --- Won match ---------------------------------------------------------------------------------

void GameManager::wonMatch() {
    links::show(winScreen, true);
    links::setText(playerScoreWin, std::to_string(playerWins));
    links::setText(enemyScoreWin, std::to_string(enemyWins));
    links::levelCompleted(_analyticsManager, totalGames);
    links::show(mainCamera, false);
    links::show(winCamera, true);
    links::show(endCamera, false);
    links::show(winEffects, true);
    // Held in the air by a smash finish, the player comes down to celebrate on the floor.
    links::standOnFloor(playerParentObject, PlayerAnim);
    playPlayer("Win");
    turnFlippedRigBack();
    refereeReaction("MatchEnd");
    IncreaseGlobalDollars();
    // Must be tested before EndGamePlayerWon(), which moves playerTournamentPosition on to the
    // next match. Afterwards a 2 would mean a final still to be played, and the trophy would
    // appear one match early.
    if (playerTournamentPosition == 2) WonTournament();
    EndGamePlayerWon();
    StartCoroutine(ShowWinMatchPanel());
    IncreaseGameBackgroundColor();
}

void GameManager::WonTournament() {
    prefs::set(prefs::aftetTournament, 1);
    if (auto* emoji = getComponent<EmojiManager>()) links::show(emoji->playerEmoticon, false);
    links::show(winPlayerTrophy, true);
    // wonMatch() has already asked for "Win", so this later request is the one that marks a
    // tournament victory.
    playPlayer("TournamentWin");
}

void GameManager::EndGamePlayerWon() {
    stopControls();
    // The step is worked out from the position and the opponents left before this win. The
    // tournament count goes in at its old value and is raised only afterwards, if the step
    // completed a tournament; SaveGame() comes last so that it sees all three updated.
    const rules::LadderStep step =
        rules::ladderAfterWin({playerTournamentPosition, totalEnemiesToDefeat}, totalTournamentsWon,
                              prefs::get(prefs::newTournament) == 1);
    playerTournamentPosition = step.next.position;
    totalEnemiesToDefeat = step.next.opponents;
    if (step.completed) totalTournamentsWon += 1;
    SaveGame();
}

void GameManager::IncreaseGlobalDollars() {
    links::show(currencyDollarsObject, false);
    // A won match draws an amount and, as the game stands, pays nothing.
    IncreaseDollarAmount(world().random().range(3, 15));
}

Co GameManager::ShowWinMatchPanel() {
    co_await WaitForSeconds(2.0);
    // The offers have a fixed precedence: the random skin first, then the dollar panel, then the
    // plain win panel. The confetti follows in each case.
    if (prefs::get(prefs::randomSkinRV) == 1) {
        int locked = 0;
        if (ShopManager* shop = _shopManager.get()) {
            // This call has to come before count is read. Without a shop the number stays 0, which
            // leads to the plain win panel instead of the skin button.
            shop->IsTHereSkinForRv();
            locked = shop->count;
        }
        links::show(locked == 0 ? winMatchPanel : randomSkinRVButton, true);
    } else if (prefs::get(prefs::currencyOn) == 1) {
        links::show(doubleDollarPanel, true);
        links::setText(dollarsWon, "$ " + std::to_string(dollarsInThisGame));
    } else {
        links::show(winMatchPanel, true);
    }
    links::show(winMatchPanelConfeti, true);
}

void GameManager::ShowIntertistialAndMoveOn() {
    // True on a second press, normally after an advert was shown by the first. It goes directly to
    // the matchup without showing another.
    if (nextClick) {
        setTimeScale(1);
        StartCoroutine(ShowMatchupScreen());
        return;
    }
    nextClick = true;
    if (links::adsEnabled()) {
        // Only this combination, adverts enabled and fiveMinuteAds off, stops at the first press.
        // In the other cases a single press carries on to the callback below.
        if (!fiveMinuteAds) {
            links::showInterstitial(_analyticsManager);
            links::trackInterstitial(_analyticsManager);
            return;  // the player presses next again once the advert is gone
        }
        setTimeScale(1);
    } else {
        setTimeScale(1);
    }
    PlayerWinShowInterstitialCompleteCallback();
}

void GameManager::PlayerWinShowInterstitialCompleteCallback() {
    setTimeScale(1);
    // The position is read after the ladder step: 2 means the next match is a final.
    if (playerTournamentPosition == 2)
        StartCoroutine(WonTournamentChampionship());
    else
        WonMatchAndProgressing();
}

void GameManager::WonMatchAndProgressing() {
    setTimeScale(1);
    StartCoroutine(ShowMatchupScreen());
}

Co GameManager::ShowMatchupScreen() {
    co_await WaitForSeconds(1.0);
    world().scenes().loadScene(1);
}

Co GameManager::WonTournamentChampionship() {
    co_await WaitForSeconds(1.0);
    setTimeScale(1);
    world().scenes().loadScene(1);
}

// --- Dollars -----------------------------------------------------------------------------------

void GameManager::DoubleDollars() {
    // The whole doubled sum is added because IncreaseDollarAmount() paid nothing earlier. With 10
    // won and 100 held, dollarsInThisGame becomes 20 and the balance 120.
    dollarsInThisGame = 2 * dollarsInThisGame;
    currencyDollars += dollarsInThisGame;
    prefs::set(prefs::currencyDollars, currencyDollars);
    prefs::set(prefs::dollarsInThisGame, dollarsInThisGame);
    links::setText(currencyDollarsText, std::to_string(currencyDollars));
    StartCoroutine(ShowMatchupScreenAfter2s());
}

Co GameManager::ShowMatchupScreenAfter2s() {
    co_await WaitForSeconds(2.0);
    world().scenes().loadScene(5);
}

void GameManager::VideoWatchedDouble(bool watched) {
    Log::info(cat("video completed ", watched ? "True" : "False"));
    // A video that was not watched to the end pays nothing and moves on to scene 1 at once, while
    // DoubleDollars() waits 2 seconds and loads scene 5.
    if (watched)
        DoubleDollars();
    else
        world().scenes().loadSceneInBackground(1);
}

void GameManager::SetCurrentDollarAmoun() {
    links::setText(currencyDollarsText, std::to_string(currencyDollars));
}

// The empty body is why a won match leaves currencyDollars unchanged, whatever amount was drawn.
void GameManager::IncreaseDollarAmount(int /*amount*/) {}

// --- Skin offer --------------------------------------------------------------------------------

void GameManager::OpenSkinOfferPanelAtStart() {
    // The offer belongs to the start of a match, before matchNumber has moved from 0.
    if (matchNumber != 0) return;
    if (!rules::isSkinOfferMilestone(totalWins)) {
        // Clearing the mark away from a milestone lets the next milestone make its offer. While
        // totalWins stays on one, the mark limits the offer to a single showing.
        prefs::set(prefs::offerShownSkin, 0);
        return;
    }
    ShopManager* shop = _shopManager.get();
    if (!shop) return;
    shop->CheckIfThereAreSkinsToUnlock();
    // Read only after CheckIfThereAreSkinsToUnlock() has run. Five skins are too few and six are
    // enough; a refusal here leaves the mark unset, so the offer can still come later.
    if (shop->freeSkinsCount < 6) return;
    if (prefs::get(prefs::offerShownSkin) != 0) return;
    links::show(skinOfferAtStartCanvas, true);
    prefs::set(prefs::offerShownSkin, 1);
}

void GameManager::CloseSkinOfferPanel() { links::show(skinOfferAtStartCanvas, false); }

void GameManager::RewardAccepted() {
    if (GameObject* panel = skinRewardedPanel.get()) {
        // The skin is set up before the panel is shown, so the panel does not appear with old
        // contents.
        if (auto* load = panel->getComponentInChildren<LoadSkinForPanel>(true))
            load->SetupSkinsLaterGameLater();
    }
    links::show(skinRewardedPanel, true);
}

void GameManager::SkinOfferDeclined() {}
void GameManager::WatchAdAndUnlockSkin() {}

}  // namespace zg
