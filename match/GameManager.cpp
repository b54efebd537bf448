// Match play and scoring: scene start, the rally, points, the score store and restarts.
#include "match/GameManager.h"

#include "courtplay/BallConstantForce.h"
#include "courtplay/ConstrainToBox.h"
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KeepInView.h"
#include "courtplay/KickBall.h"
#include "courtplay/LookAtBall.h"
#include "courtplay/PlayerJump.h"
#include "courtplay/RandomEnemyRotation.h"
#include "courtplay/Rotate.h"
#include "localization/LocalizationManager.h"
#include "match/AudioManager.h"
#include "match/EmojiManager.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/RoundManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Rigidbody.h"
#include "platform/RunOnce.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/RandomCourt.h"
#include "shop/ShopManager.h"
#include "tournament/TornamentRoaster.h"

namespace zg {

// Plays one point of a match from scene load to scene reload. Start restores the progress from the
// preference store and lays out the court, startRally frees the ball and the controls, and Update
// turns a ball held too long into a point. IncreaseScore counts the point, saves it and then
// chooses between match lost, match won and next round; the next round reloads the scene after two
// seconds. The score therefore passes between loads through the store, and the mark that a match
// is under way passes through RoundManager. matchStarted guards the point: IncreaseScore clears it
// at its end, so later calls return early.
WorldLocal<Ref<GameManager>> GameManager::_theGamemanagerInstance;

void GameManager::Awake() {
    // Every point is a fresh load; a slow-motion finish, a drop or a pause cut short by the
    // reload must not carry its time scale into it.
    world().time().setPaused(false);
    setTimeScale(1);
    currentGameBackgroundColor = prefs::get(prefs::currentGameBackgroundColor);
    if (GameObject* a = world().findWithTag("_analyticsManager"))
        _analyticsManager = a->getComponent<AnalyticsManager>();
}

void GameManager::Start() {
    useShopCharacter();
    // useShopCharacter returns early when the shop has no model or the model is already in use, so
    // the animator is looked up here for those cases too.
    anim = links::animatorOf(PlayerAnim);
    refAnim = links::animatorOf(RefereeAnim);
    enemyPlayerHinge = links::hingeOn(world().findWithTag("EnemyPlayerHinge"));

    if (!_theGamemanagerInstance) {
        _theGamemanagerInstance = this;
    } else if (_theGamemanagerInstance.get() != this) {
        world().destroy(gameObject());
    }
    // Only the instance that holds the slot registers, so a duplicate does not take the reward
    // callbacks away from it.
    if (_theGamemanagerInstance.get() == this) registerRewardCallbacks();

    // Must come before the count below: totalGames starts at 0 in a new instance, and raising it
    // unread would overwrite the stored total with 1. SaveGame does not write this key, so it is
    // stored here.
    LoadGame();
    totalGames += 1;
    prefs::set(prefs::totalGames, totalGames);
    matchStarted = true;
    // IncreaseScore saves the deciding point as well, so a finished match is still in the store at
    // the next load. A stored 3:1 is found here and becomes 0:0 before anything is drawn.
    if (playerWins > 2 || enemyWins > 2) ResetGame();

    // After 200 wins the ladder starts again from position 2 with one opponent left; totalWins1000
    // and absoluteWins keep counting. The four keys are stored before the restart because the new
    // load reads only the store, and allowRestart is set because RestartGame does nothing without
    // it.
    if (totalWins >= 200) {
        playerTournamentPosition = 2;
        totalEnemiesToDefeat = 1;
        totalTournamentsWon = 0;
        totalWins = 0;
        prefs::set(prefs::playerTournamentPosition, playerTournamentPosition);
        prefs::set(prefs::totalEnemiesToDefeat, totalEnemiesToDefeat);
        prefs::set(prefs::totalTournamentsWon, totalTournamentsWon);
        prefs::set(prefs::totalWins, totalWins);
        allowRestart = true;
        RestartGame();
    }

    if (auto* rc = getComponent<RandomCourt>()) rc->NewCourt(courtIndex);
    if (courtIndex != 0) links::setSceneFog(55, 135);

    links::show(difficultyButton, true);
    // From here on canvasScore means the board of the layout in play, so
    // showCanvasScoreUnlessHidden needs no check of flippedPlay.
    if (flippedPlay) canvasScore = canvasScoreFlipped;
    showScoreOverlay();

    ballTouched = false;
    links::show(mainCamera, true);
    links::show(winCamera, false);
    links::show(endCamera, false);
    links::show(tournamentCanvas, false);
    fireballHitCounter = 0;

    LoadHardness();

    // Any nonzero stored value counts as on. Reducing it to 0 or 1 makes exactly one of the two
    // tests below true, so one button face shows and the other is hidden.
    allowSoundEffect = allowSoundEffect != 0 ? 1 : 0;
    links::show(soundOn, allowSoundEffect == 1);
    links::show(soundOff, allowSoundEffect == 0);

    fiveMinuteAds = false;
    if (prefs::get(prefs::k5matchAds) == 1) {
        totalMatchAdsWon = prefs::get(prefs::totalMatchAdsWon);
        // Holds for counts up to 5: a stored 5 still gives true, a stored 6 gives false. The count
        // is read only when the k5matchAds key is 1.
        fiveMinuteAds = totalMatchAdsWon < 6;
    }
    if (prefs::get(prefs::realisticCrowd) == 1) {
        if (!crowdInBackground1ABTEST) runOnce(buildRealisticCrowd);
        links::show(crowdInBackground1, false);
        links::show(crowdInBackground2, false);
        links::show(crowdInBackground1ABTEST, true);
    }
    if (prefs::get(prefs::leaderBoard) == 1) links::show(leaderBoardButton, true);

    // Swaps the field boundaries and brings in the extra characters: with true one on each side,
    // with false only the opponent's. If both keys below apply, the second call just repeats the
    // opponent's part.
    auto twoCharacterCourt = [&](bool bothSides) {
        links::show(FieldBounderiesOriginal, false);
        links::show(FieldBounderies2vs2, true);
        // The second characters wait off the court (inactive) until a variant calls them in.
        auto callIn = [](const Ref<Rigidbody>& rb) {
            if (Rigidbody* b = rb.get()) b->transform().root().gameObject().setActive(true);
        };
        // One builder makes both extra characters, so the opponent's body alone tells whether they
        // exist already.
        if (!enemy2v2rb) runOnce(buildSecondCharacters);
        if (bothSides) {
            callIn(player2v2rb);
            // The old constraints are cleared before rotation is frozen, so the body can move
            // along the court without tipping over.
            links::setConstraintsNone(player2v2rb);
            links::setConstraintsFreezeRotation(player2v2rb);
        }
        callIn(enemy2v2rb);
        links::setConstraintsNone(enemy2v2rb);
        links::setConstraintsFreezeRotation(enemy2v2rb);
    };
    if (prefs::get(prefs::k2v2) == 1) twoCharacterCourt(true);
    if (prefs::get(prefs::k2v1) == 1 && totalEnemiesToDefeat == 1) twoCharacterCourt(false);

    links::show(shopButtonObject, true);
    // An active round means this load continues a match. startRally sets the mark on the first
    // rally; the end of a match, RestartMatch and quitting clear it. This runs after the main
    // camera was shown above, because SetupRoundCamera hides it again.
    if (RoundManager* rm = RoundManager::_roundManager.get(); rm && rm->isRoundActive == 1)
        SetupRoundCamera();
    if (prefs::get(prefs::isDebug) == 1) isDebug = true;
    if (isDebug) applyDebugSwitches();
    nextClick = false;

    // Moves the set-up to the other side for flipped play: movement boxes, follow offsets, rig
    // poses and the ball's starting place. The extra characters exist only in some variants, so
    // each reference is checked first.
    if (flippedPlay) {
        // The second characters keep to the same halves as the first ones.
        for (const Ref<Rigidbody>* extra : {&player2v2rb, &enemy2v2rb})
            if (Rigidbody* b = extra->get())
                if (auto* box = b->transform().root().gameObject().getComponent<ConstrainToBox>())
                    box->FlipPlay();
        if (GameObject* rig = playerParentObject.get()) {
            if (auto* box = rig->getComponent<ConstrainToBox>()) box->FlipPlay();
            if (auto* follow = rig->getComponent<FollowBallSmoothly>()) {
                follow->offsetMin = 0.5f;
                follow->offsetMax = 2.0f;
            }
            rig->transform().setEulerAngles({0, -120, 0});
            rig->transform().setPosition({-14.5f, 1.54f, 0});
        }
        if (GameObject* rig = enemyParentObject.get()) {
            if (auto* box = rig->getComponent<ConstrainToBox>()) box->FlipPlay();
            if (auto* follow = rig->getComponent<FollowBallSmoothly>()) {
                follow->offsetMin = 1.0f;
                follow->offsetMax = -2.0f;
            }
            rig->transform().setEulerAngles({0, 0, 0});
        }
        if (GameObject* ball = ballObject.get()) {
            ball->setActive(false);
            ball->transform().setPosition({-13.0f, 21.28f, 0.06f});
            ball->setActive(true);
        }
    }
    OpenSkinOfferPanelAtStart();
}

void GameManager::registerRewardCallbacks() {
    // Each grant runs only while this controller is live; the next scene's controller replaces it.
    Ref<Object> self(this);
    // The lambdas capture a bare this pointer, so self has to go along with each registration to
    // show whether this controller still exists.
    AnalyticsManager::registerRewardHandler("ExtraLifeVideoCallback", self,
                                            [this] { ExtraLifeVideoWatched(); });
    AnalyticsManager::registerRewardHandler(
        "video", self, [this] { PlayerWinShowInterstitialCompleteCallback(); });
    AnalyticsManager::setExtraLifeButtonHider(self,
                                              [this] { links::show(extraLifeButoon, false); });
}

// The debug step runs even when no point is open; the timers below do not. They count scaled time,
// so at the smash scale of 0.15 the two-second limit lasts about 13.3 real seconds.
void GameManager::Update() {
    debugStep();
    if (!matchStarted) return;
    const float dt = world().time().deltaTime();
    // BallTouched starts this count and BallNotTouched cancels it. At the limit the side that held
    // the ball loses the point, hence 0 for playerTouched and 1 for enemyTouched. If cantLose
    // blocks the first call, matchStarted stays set and the second can still score.
    if (ballTouched) {
        ballTouchedTimer += dt;
        if (ballTouchedTimer >= kBallStuckSeconds) {
            ballTouchedTimer = 0;
            ballTouched = false;
            // Both flags set: the opponent's point comes first and closes the point.
            if (playerTouched) IncreaseScore(0);
            if (enemyTouched) IncreaseScore(1);
        }
    }
    if (smatched) {
        smatchTimer += dt;
        if (smatchTimer >= kSmashCooldownSeconds) {
            smatched = false;
            smatchTimer = 0;
        }
    }
}

// Only the round mark is cleared; the score stays in the store as last saved.
void GameManager::OnApplicationQuit() {
    if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 0;
}

// --- Saved state -------------------------------------------------------------------------------

void GameManager::LoadGame() {
    // SaveGame writes most of these fields back as a group. A field added there must be read here
    // as well, or the next save would replace its stored value with the default from the header.
    matchNumber = prefs::get(prefs::matchNumber);
    playerWins = prefs::get(prefs::playerWins);
    enemyWins = prefs::get(prefs::enemyWins);
    totalGames = prefs::get(prefs::totalGames);
    playerTournamentPosition = prefs::get(prefs::playerTournamentPosition);
    totalEnemiesToDefeat = prefs::get(prefs::totalEnemiesToDefeat);
    totalTournamentsWon = prefs::get(prefs::totalTournamentsWon);
    hardnessLevel = prefs::get(prefs::hardnessLevel);
    lossess = prefs::get(prefs::lossess);
    totalWins = prefs::get(prefs::totalWins);
    totalWins1000 = prefs::get(prefs::totalWins1000);
    absoluteWins = prefs::get(prefs::absoluteWins);
    smatches = prefs::get(prefs::smatches);
    totalJumps = prefs::get(prefs::totalJumps);
    currencyDollars = prefs::get(prefs::currencyDollars);
    dollarsInThisGame = prefs::get(prefs::dollarsInThisGame);
    allowHaptic = prefs::get(prefs::allowHaptic);
    allowSoundEffect = prefs::get(prefs::allowSoundEffect);
    courtIndex = prefs::get(prefs::courtIndex);
    if (hardnessLevel < 0) hardnessLevel = 0;  // used as 0, not written back

    // Position 0 is taken to mean that no ladder has begun. The newTournament key decides which
    // starting pair is used, and the pair is saved at once so that later loads read it back.
    if (playerTournamentPosition == 0) {
        const bool fresh = prefs::get(prefs::newTournament) == 1;
        const rules::LadderPair start = rules::firstLadder(fresh);
        playerTournamentPosition = start.position;
        totalEnemiesToDefeat = start.opponents;
        SaveGame();
    }
}

// Leaves out totalGames, smatches, totalJumps and the settings. Those are stored on their own, and
// writing them here could put an older copy over a newer value.
void GameManager::SaveGame() {
    prefs::set(prefs::matchNumber, matchNumber);
    prefs::set(prefs::playerWins, playerWins);
    prefs::set(prefs::enemyWins, enemyWins);
    prefs::set(prefs::playerTournamentPosition, playerTournamentPosition);
    prefs::set(prefs::totalEnemiesToDefeat, totalEnemiesToDefeat);
    prefs::set(prefs::totalTournamentsWon, totalTournamentsWon);
    prefs::set(prefs::hardnessLevel, hardnessLevel);
    prefs::set(prefs::lossess, lossess);
    prefs::set(prefs::totalWins, totalWins);
    prefs::set(prefs::totalWins1000, totalWins1000);
    prefs::set(prefs::currencyDollars, currencyDollars);
    prefs::set(prefs::dollarsInThisGame, dollarsInThisGame);
    prefs::set(prefs::absoluteWins, absoluteWins);
}

// Clears the current match only. The ladder, the win totals and the difficulty are written back
// with the values they hold, so LoadGame must have run before this.
void GameManager::ResetGame() {
    matchNumber = playerWins = enemyWins = 0;
    playerTouches = enemyTouches = 0;
    dollarsInThisGame = 0;
    SaveGame();
}

// --- The opponent ------------------------------------------------------------------------------

void GameManager::LoadCharaterEnemyPlayer() {
    tournamentRoaster = getComponent<TornamentRoaster>();
    TornamentRoaster* roster = tournamentRoaster.get();
    if (!roster || roster->tournamentModels.empty()) {
        Log::warning("GameManager: no roster of opponents; no opponent model loaded");
        return;
    }
    // A count below 0 only comes from a damaged store; it starts the roster over too.
    if (totalWins < 0 || totalWins >= static_cast<int>(roster->tournamentModels.size())) {
        totalWins = 0;
        playerTournamentPosition = 3;
        totalEnemiesToDefeat = 2;
        SaveGame();
    }
    const TornamentSpace& entry = *roster->entry(totalWins);
    if (!entry.enemyModel) {
        Log::warning(cat("GameManager: roster entry ", totalWins, " has no model"));
        return;
    }
    GameObject& model = world().instantiate(entry.enemyModel, parentEnemyPlayer.get());
    // The model is already a child of parentEnemyPlayer, so this pose is relative to that rig and
    // follows it.
    model.transform().setLocalPosition({-6.32f, -0.91f, -2.57f});
    model.transform().setLocalEulerAngles({90, 0, 0});
    model.transform().setLocalScale({1, 1, 1});
    model.setActive(true);
    // KickBall keeps the reference to the loaded model; opponentReaction and the round card get
    // the opponent's model from there.
    if (KickBall* kick = kickBallAnimator.get()) kick->EnemyAnim = model;
}

// --- Starting a rally --------------------------------------------------------------------------

void GameManager::StartGame() { startRally(true); }
void GameManager::StartRoundCanvas() { startRally(false); }

void GameManager::useShopCharacter() {
    // The shop dresses the player (at its start, and again in the wardrobe): its model is the
    // one in play, and the one the won view frames.
    if (!_shopManager || !_shopManager->currentCharacter) return;
    if (PlayerAnim == _shopManager->currentCharacter) return;
    PlayerAnim = _shopManager->currentCharacter;
    anim = links::animatorOf(PlayerAnim);
    if (GameObject* win = winCamera.get())
        if (auto* keep = win->getComponent<KeepInView>()) keep->target = PlayerAnim;
}

// Starts play for both entry points: StartGame opens a match, StartRoundCanvas continues one from
// the between-rounds view. The first rally also marks the round active, clears the match earnings
// and uses a different camera trigger.
void GameManager::startRally(bool firstRally) {
    // gameStarted makes a second press harmless, and matchStarted keeps a new rally from starting
    // between a scored point and the reload.
    if (gameStarted || !matchStarted) return;
    if (firstRally) {
        if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 1;
    }
    links::setEnabled(ballForce, true);
    links::enable(ballConstantForce, true);
    links::enable(theBallRotate, false);
    gameStarted = true;
    // A kinematic body ignores forces, so the ball responds to the forces enabled above only after
    // this.
    links::setKinematic(ballRB, false);
    links::enable(playerFollowBallScript, true);
    links::enable(enemyFollowBallScript, true);
    links::enable(enemyKickBallScript, true);
    links::enable(playerJumpScript, true);
    if (PlayerJump* jump = playerJumpScript.get(); jump && _shopManager) {
        // The wardrobe may have put another model on the rig since the jump control started.
        if (_shopManager->currentCharacter && jump->PlayerAnim != _shopManager->currentCharacter) {
            jump->PlayerAnim = _shopManager->currentCharacter;
            jump->takeModelParts();
        }
        useShopCharacter();
        jump->anim = _shopManager->currentAnimator;
    }
    if (firstRally) {
        // Cleared only here, so the earnings carry over the later rallies of the match. The store
        // receives the zero with the next SaveGame.
        dollarsInThisGame = 0;
        links::show(cameraTrigger, true);
    } else {
        links::show(cameraTrigger2D, true);
    }
    links::show(tutorialScreen, false);
    links::show(settingsButton, false);
    // The shop and the courts are for between rallies: browsing replaces the player's model.
    links::show(shopButtonObject, false);
    links::show(courtsButton, false);
    links::show(pauseButton, true);
    showCanvasScoreUnlessHidden();
    if (!firstRally) links::show(canvasBetweenRounds, false);
    links::levelStarted(_analyticsManager, totalGames);
}

void GameManager::showCanvasScoreUnlessHidden() {
    // The switch counts only in debug mode; outside it, a hideCanvasScore left at 1 has no effect.
    if (!(isDebug && hideCanvasScore != 0)) links::show(canvasScore, true);
}

void GameManager::SetupRoundCamera() {
    links::show(mainCamera, false);
    links::show(betweenRoundsCamera, true);
    links::setCanvasEnabled(canvasBetweenRounds, true);
    links::show(tutorialScreen, false);
    links::show(pauseButton, false);
    showCanvasScoreUnlessHidden();
    // The key works once: it is set back to 0 as soon as the panel is shown, so the next load does
    // not show it again.
    if (prefs::get(prefs::extraPanel) == 1) {
        links::show(extraRoundCanvas, true);
        prefs::set(prefs::extraPanel, 0);
    }
}

void GameManager::showScoreOverlay() {
    links::setText(flippedPlay ? textMeshPlayerScoreFlipped : textMeshPlayerScore,
                   std::to_string(playerWins));
    links::setText(flippedPlay ? textMeshEnemyScoreFlipped : textMeshEnemyScore,
                   std::to_string(enemyWins));
}

// --- Touches -----------------------------------------------------------------------------------

void GameManager::BallTouched() {
    // Each call restarts the count. A touch at 0 s followed by another at 1.5 s gives the point at
    // 3.5 s, not at 2 s.
    ballTouched = true;
    ballTouchedTimer = 0;
}

void GameManager::BallNotTouched() {
    ballTouched = false;
    ballTouchedTimer = 0;
}

void GameManager::BallTouchedID(int ID) {
    // A nonzero ID is the player, 0 the opponent. References let one piece of code serve both
    // sides: a touch extends its own side's run and ends the other's.
    int& mine = ID != 0 ? playerTouches : enemyTouches;
    int& other = ID != 0 ? enemyTouches : playerTouches;
    mine += 1;
    other = 0;
    // Four touches in a row do nothing; the fifth shows an emoticon and starts the run again from
    // 0. ShowEmoticons gets 0 for the player and 1 for the opponent, as it does when IncreaseScore
    // awards a point.
    if (mine > 4) {
        mine = 0;
        if (auto* emoji = getComponent<EmojiManager>()) emoji->ShowEmoticons(ID == 0 ? 1 : 0);
    }
}

// --- Awarding a point --------------------------------------------------------------------------

void GameManager::playPlayer(const char* state) {
    // The shop can replace the player's model during the scene, which leaves the old animator
    // dead. It is then taken again from the current character, so the reaction plays on the
    // visible model.
    if (!links::alive(anim) && _shopManager && _shopManager->currentCharacter) {
        PlayerAnim = _shopManager->currentCharacter;
        anim = links::animatorOf(PlayerAnim);
    }
    links::play(anim, state);
}

// Start turns the player's rig to -120 degrees in flipped play; this undoes that turn for the
// losing pose.
void GameManager::turnFlippedRigBack() {
    if (!flippedPlay) return;
    if (GameObject* rig = playerParentObject.get()) rig->transform().setEulerAngles({0, 0, 0});
}

void GameManager::opponentReaction(const char* state) {
    GameObject* enemy = enemyObject.get();
    if (!enemy) return;
    // The random turning is switched off before the rotation is reset, since it could otherwise
    // turn the opponent away again during the reaction.
    if (auto* turn = enemy->getComponent<RandomEnemyRotation>()) turn->setEnabled(false);
    enemy->transform().setEulerAngles({0, 0, 0});
    KickBall* kick = enemy->getComponent<KickBall>();
    // The opponent's own KickBall is preferred and kickBallAnimator is the fallback. The animator
    // is looked up at each reaction because the model is loaded at run time.
    if (!kick) kick = kickBallAnimator.get();
    if (kick) enemyAnim = links::animatorOf(kick->EnemyAnim);
    links::play(enemyAnim, state);
}

void GameManager::refereeReaction(const char* state) {
    if (GameObject* ref = refereeObject.get()) {
        // Following the ball has to stop first, or it could override the fixed pose set below.
        if (auto* look = ref->getComponent<LookAtBall>()) look->setEnabled(false);
        ref->transform().setEulerAngles({0, -180, 0});
    }
    links::play(refAnim, state);
}

// A nonzero ID gives the player the point, 0 the opponent. At 2:1, a call with 1 raises
// matchNumber from 3 to 4 and playerWins to 3, saves, and takes the match-won branch.
void GameManager::IncreaseScore(int ID) {
    if (!matchStarted) return;
    // Returns before anything changes, so a blocked point leaves the score, the ball force and
    // matchStarted as they were and the rally stays open.
    if (isDebug && ((ID == 1 && cantWin == 1) || (ID == 0 && cantLose == 1))) return;

    matchNumber += 1;
    links::setEnabled(ballForce, false);
    auto* emoji = getComponent<EmojiManager>();
    auto* audio = _audioManager.get();
    Random& random = world().random();

    if (ID != 0) {
        playerWins += 1;
        // A failing report is logged and dropped, so the player's point is still shown, saved and
        // checked for the end of the match.
        try {
            links::levelCompleted(_analyticsManager, totalGames);
        } catch (const std::exception& e) {
            Log::warning(cat("level-completed report failed: ", e.what()));
        }
        if (emoji) emoji->ShowEmoticons(0);
        // An empty list has no entry to index, so the label then keeps its text.
        if (!randomWining.empty())
            links::setText(
                randomWinText,
                randomWining[static_cast<size_t>(random.range(0, int(randomWining.size())))]);
        if (playerWins != 3) playPlayer("Win");
        if (audio) audio->PlaySoundEffect("matchWinSound");
        opponentReaction("Loose");
        refereeReaction("PlayerWin");
    } else {
        enemyWins += 1;
        links::levelFailed(_analyticsManager, totalGames);
        if (emoji) emoji->ShowEmoticons(1);
        if (!randomLose.empty())
            links::setText(
                randomLoseText,
                randomLose[static_cast<size_t>(random.range(0, int(randomLose.size())))]);
        playPlayer("Loose");
        turnFlippedRigBack();
        opponentReaction("Win");
        refereeReaction("EnemyWin");
        if (audio) audio->PlaySoundEffect("matchWinSound");
    }
    // Saved before the outcome is handled, because the next load takes the score from the store.
    // Counters raised in the branches below come after this and are therefore stored one by one.
    SaveGame();

    RoundManager* rm = RoundManager::_roundManager.get();
    // An exact comparison is enough: Start resets a score above 2, and each call raises one side
    // by one, so a side reaches 3 before it can pass it.
    if (enemyWins == 3) {
        links::setText(playerScoreLose, std::to_string(playerWins));
        links::setText(enemyScoreLose, std::to_string(enemyWins));
        links::levelFailed(_analyticsManager, totalGames);
        links::show(mainCamera, false);
        links::show(winCamera, false);
        links::show(endCamera, true);
        links::show(looseEffects, true);
        playPlayer("Loose");
        turnFlippedRigBack();
        lossess += 1;
        refereeReaction("EnemyWin");
        prefs::set(prefs::lossess, lossess);
        // From here RestartGame does nothing until allowRestart is set again.
        allowRestart = false;
        if (rm) rm->isRoundActive = 0;
        LostMatchRetryScreen();
    } else if (playerWins == 3) {
        if (rm) rm->isRoundActive = 0;
        // This total also selects the next opponent in LoadCharaterEnemyPlayer, so a won match
        // moves the roster on by one.
        totalWins += 1;
        prefs::set(prefs::totalWins, totalWins);
        totalWins1000 += 1;
        prefs::set(prefs::totalWins1000, totalWins1000);
        absoluteWins += 1.0f;
        prefs::set(prefs::absoluteWins, absoluteWins);
        wonMatch();
    } else {
        links::show(roundScreen, true);
        KickBall* kick = kickBallAnimator.get();
        links::tintRoundCard(roundScreen,
                             ID != 0 ? PlayerAnim.get() : (kick ? kick->EnemyAnim.get() : nullptr));
        // The card is written at run time, so its word is looked up in the player's language.
        const LocalizationManager* loc = LocalizationManager::Instance();
        std::string word = loc ? loc->GetText("Round") : std::string();
        // Without a localization manager, or with an empty or undefined entry, the English word is
        // used so that the card never shows a bare number.
        if (word.empty() || word == LocalizationManager::kUndefined) word = "Round";
        // matchNumber was already raised above, so the card names the point just played: the first
        // one reads 1.
        links::setText(roundText, word + " " + std::to_string(matchNumber));
        links::setText(playerScoretext, std::to_string(playerWins));
        links::setText(enemyScoretext, std::to_string(enemyWins));
        EndGameSetup();
    }
    showScoreOverlay();
    // Cleared last, on every outcome. It stops the timers in Update and makes further calls return
    // at the top.
    matchStarted = false;
}

// Reverses the control switches of startRally. It leaves the ball's body alone; its force was
// already switched off in IncreaseScore.
void GameManager::stopControls() {
    gameStarted = false;
    links::enable(playerFollowBallScript, false);
    links::enable(enemyFollowBallScript, false);
    links::enable(enemyKickBallScript, false);
    links::enable(playerJumpScript, false);
}

void GameManager::EndGameSetup() {
    stopControls();
    StartCoroutine(LoadNewLevel());
}

Co GameManager::LoadNewLevel() {
    co_await WaitForSeconds(2.0);
    // Scene 0 is the match scene itself, so this load begins the next point with the saved score.
    world().scenes().loadScene(0);
}

// --- Restarts and pause ------------------------------------------------------------------------

void GameManager::setTimeScale(float s) { world().time().setTimeScale(s); }
void GameManager::loadMatchScene() { world().scenes().loadScene(0); }

// The cleared score must be saved before the load, since Start reads it from the store. With the
// round mark at 0, the new load opens on the normal start view instead of the between-rounds
// camera.
void GameManager::RestartMatch() {
    setTimeScale(1);
    ResetGame();
    if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 0;
    loadMatchScene();
}

void GameManager::RestartGame() {
    if (allowRestart) loadMatchScene();
}

// Unlike RestartGame this ignores allowRestart, and it leaves the score alone; if the match was
// already decided, Start clears it.
void GameManager::LoadNewGameAfterAds() {
    setTimeScale(1);
    loadMatchScene();
}

void GameManager::RetryButtonNextLevelCallback() { LoadNewGameAfterAds(); }
void GameManager::ReloadGameInOrderToLoadLanguages() { loadMatchScene(); }
// The pause keeps the scale it interrupts (a slow-motion finish resumes slowed).
void GameManager::GamePaused() { world().time().setPaused(true); }
void GameManager::GameUnPaused() { world().time().setPaused(false); }

// Steps through 0 to 12 and wraps: 11 gives 12, and 12 gives 0. The result is stored at once
// because Awake reads it back on the next load.
void GameManager::IncreaseGameBackgroundColor() {
    currentGameBackgroundColor =
        currentGameBackgroundColor + 1 > 12 ? 0 : currentGameBackgroundColor + 1;
    prefs::set(prefs::currentGameBackgroundColor, currentGameBackgroundColor);
}

}  // namespace zg
