#pragma once
// The match controller: one component in the match scene (build index 0) that holds the score,
// runs each rally, awards each point and decides the match; it also holds the outcome flows, the
// difficulty levels and the smash moment. Every point is played in a fresh load of the scene, so
// an instance lives for one point; what must outlast it is in the preference store or in
// RoundManager. Other components reach the live one through _theGamemanagerInstance.
//
// Scene references are set by the scene builder; any of them may be left empty, in which case
// the steps that use it are skipped.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/WorldLocal.h"

namespace zg {

class AnalyticsManager;
class Animator;
class AudioManager;
class BallConstantForce;
class Collider;
class ConstantForce;
class CoursCollider;
class DestroyCourt;
class FollowBallSmoothly;
class HingeJoint;
class InputField;
class KickBall;
class LerpColor;
class PlayerJump;
class Rigidbody;
class Rotate;
class ShopManager;
class Slider;
class Text;
class TornamentRoaster;

class GameManager : public Component {
public:
    // --- Static and identifiers ---------------------------------------------------------------
    static WorldLocal<Ref<GameManager>> _theGamemanagerInstance;
    std::string banner = "video";
    std::string placementId = "video";
    std::string rewardVideo = "rewardedVideo";
    std::string total_matches_won = "total_matches_won";

    // --- Companions ---------------------------------------------------------------------------
    Ref<AnalyticsManager> _analyticsManager;
    Ref<CoursCollider> coursCollider;
    Ref<AudioManager> _audioManager;
    Ref<DestroyCourt> _destroyCourt;
    Ref<LerpColor> _lertpColor;
    Ref<ShopManager> _shopManager;
    Ref<TornamentRoaster> tournamentRoaster;

    // --- Saved progress mirror (each holds the store key of the same name) ---------------------
    int matchNumber = 0;
    int playerWins = 0;
    int enemyWins = 0;
    int playerTournamentPosition = 1;
    int totalEnemiesToDefeat = 1;
    int totalTournamentsWon = 0;
    int hardnessLevel = 0;
    int lossess = 0;
    int totalWins = 0;
    int totalWins1000 = 0;
    int currencyDollars = 0;
    int dollarsInThisGame = 0;
    float absoluteWins = 0;
    // Read by LoadGame, saved elsewhere.
    int totalGames = 0;
    int smatches = 0;
    int totalJumps = 0;
    int allowHaptic = 0;       // 0: haptics on
    int allowSoundEffect = 0;  // 1: sound on
    int courtIndex = 0;
    int currentGameBackgroundColor = 0;

    // --- State of the point in play -----------------------------------------------------------
    bool gameStarted = false;
    bool matchStarted = true;
    bool ballTouched = false;
    float ballTouchedTimer = 0;  // scaled seconds
    bool playerTouched = false;
    bool enemyTouched = false;
    int playerTouches = 0;
    int enemyTouches = 0;
    int fireballHitCounter = 0;
    bool smatched = false;
    float smatchTimer = 0;  // scaled seconds
    bool allowRestart = true;
    bool nextClick = false;
    bool fiveMinuteAds = false;
    int totalMatchAdsWon = 0;
    bool flippedPlay = false;  // scene setting
    bool player2Jump = false;
    bool enemy2Jump = false;
    bool allowBallSwap = true;
    bool allowBallSwapEnemy = true;
    bool newcourtset = false;
    bool extraLifeWaiting = false;  // granted before restarts were allowed; reload when they are

    // --- Difficulty values --------------------------------------------------------------------
    float ballSmootnessHardnes = 0.02f;
    float minOffsetHardness = -2.0f;
    float maxOffsetHardness = 2.0f;
    float constantForceHardness = 0.01f;
    float bouncinessBallHardness = 0.1f;

    // --- Debug switches -----------------------------------------------------------------------
    bool isDebug = false;
    bool initiateDebug = false;
    float debugTimer = 0;
    glm::vec4 debugColor{1.0f};
    bool iGnoreDebugColor = false;
    int cantWin = 0, cantLose = 0, showSmile = 0, showBigEmoji = 0;
    int hideReferee = 0, hideCrowd = 0, hideCanvasScore = 0, hideCameraControll = 0;
    float cameraControllPitch = 0, cameraControllYaw = 0, cameraControllDistance = 0;
    std::string htmlValue = "#ffffff";

    // Debug panel (hidden unless debug mode is on). Captions follow the switch tables exactly.
    // The scene leaves it unbuilt and gives its builder here: ShowDebugPanel builds it the first
    // time, so a point that never opens it pays nothing for it.
    Ref<GameObject> debugPanel;
    std::function<void()> buildDebugPanel;
    Ref<Text> cantWinText, cantloseText, showSmileText, showBigEmojiText, showRefereeText;
    Ref<Text> showCrowdText, hideCanvasScoreText, hideCameraControllText;
    Ref<GameObject> judgeObject;          // the referee figure the switch hides
    Ref<GameObject> debugCameraControll;  // the touch camera control, shown by its switch
    Ref<GameObject> cameraControllCameraPivot, cameraControllMainCamera;
    Ref<Slider> cameraFieldOfViewNumber, cameraFieldOfViewNumberEnemy;  // degrees
    Ref<GameObject> debugPlayerAngledCamera, debugEnemyAngledCamera;
    Ref<Text> changedValuesAreCamra;
    Ref<InputField> spwawnEnemyID;  // opponent number typed by the tester
    Ref<Text> spawnedHeroName;
    Ref<Text> debugColorText;  // what became of the typed colour

    // --- Scene references: play -----------------------------------------------------------------
    Ref<GameObject> playerParentObject, enemyParentObject;
    Ref<GameObject> ballObject;
    Ref<Rigidbody> ballRB;
    Ref<ConstantForce> ballForce;
    Ref<BallConstantForce> ballConstantForce;
    Ref<Rotate> theBallRotate;
    Ref<FollowBallSmoothly> playerFollowBallScript, enemyFollowBallScript;
    Ref<KickBall> enemyKickBallScript;
    Ref<PlayerJump> playerJumpScript;
    Ref<KickBall> kickBallAnimator;
    Ref<GameObject> parentEnemyPlayer;
    Ref<GameObject> enemyObject;
    Ref<GameObject> refereeObject;
    Ref<GameObject> RefereeAnim;
    Ref<GameObject> PlayerAnim;
    Ref<HingeJoint> enemyPlayerHinge;
    Ref<Animator> anim, refAnim, enemyAnim;

    // Cameras and screens.
    Ref<GameObject> mainCamera, winCamera, endCamera, betweenRoundsCamera;
    Ref<GameObject> cameraTrigger, cameraTrigger2D;
    Ref<GameObject> canvasScore, canvasScoreFlipped;
    Ref<Text> textMeshPlayerScore, textMeshEnemyScore;
    Ref<Text> textMeshPlayerScoreFlipped, textMeshEnemyScoreFlipped;
    Ref<GameObject> roundScreen;
    Ref<Text> roundText, playerScoretext, enemyScoretext;
    Ref<GameObject> winScreen;
    Ref<Text> playerScoreWin, enemyScoreWin;
    Ref<GameObject> winEffects;
    Ref<Text> playerScoreLose, enemyScoreLose;
    Ref<GameObject> looseEffects;
    std::vector<std::string> randomWining, randomLose;
    Ref<Text> randomWinText, randomLoseText;
    Ref<GameObject> tutorialScreen, canvasBetweenRounds, extraRoundCanvas, tournamentCanvas;
    Ref<GameObject> pauseButton, settingsButton, shopButtonObject, difficultyButton;
    Ref<GameObject> leaderBoardButton, soundOn, soundOff;
    // Settings panel: each switch shows exactly one of its two faces. The scene leaves it unbuilt
    // and gives its builder here: ShowSettings builds it the first time.
    Ref<GameObject> settingsPanel, hapticOn, hapticOff, debugButton;
    std::function<void()> buildSettingsPanel;
    Ref<GameObject> courtsProgressionsPanel;
    Ref<GameObject> courtsButton;   // opens the courts panel; hidden during a rally
    Ref<InputField> hexColorField;  // debug panel: a colour typed as HTML text
    Ref<GameObject> FieldBounderiesOriginal, FieldBounderies2vs2;
    // The second characters and the alternative crowd are made only for a load whose keys can
    // show them; should a key change before the scene starts, these builders make them then.
    Ref<Rigidbody> player2v2rb, enemy2v2rb;
    std::function<void()> buildSecondCharacters;
    Ref<GameObject> crowdInBackground1, crowdInBackground2, crowdInBackground1ABTEST;
    std::function<void()> buildRealisticCrowd;

    // Outcome screens.
    Ref<GameObject> lostScreen, loseCanvasBackground, looseEffectsCOnfete;
    Ref<GameObject> extraLifeButoon;
    Ref<GameObject> winMatchPanel, winMatchPanelConfeti;
    Ref<GameObject> randomSkinRVButton;
    Ref<GameObject> doubleDollarPanel;
    Ref<Text> dollarsWon;
    Ref<Text> currencyDollarsText;
    Ref<GameObject> currencyDollarsObject;
    Ref<GameObject> winPlayerTrophy;
    Ref<GameObject> skinOfferAtStartCanvas, skinRewardedPanel;

    // Difficulty panel; the three buttons carry an image.
    Ref<GameObject> dificultyPanel, buttonEasy, buttonMedium, buttonHard;
    glm::vec4 bgActiveColorHardness{1.0f};
    glm::vec4 bgInactiveColorHardness{1.0f};

    // Smash moment.
    Ref<GameObject> feverModeCam, shockwave, emojiEnemyCanvas, enemyField, playerField;
    Ref<Collider> court;

    // --- Lifecycle ------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // --- Play and scoring -----------------------------------------------------------------------
    void IncreaseScore(int ID);
    void BallTouched();
    void BallNotTouched();
    void BallTouchedID(int ID);
    void StartGame();
    void StartRoundCanvas();
    void SetupRoundCamera();
    void EndGameSetup();
    void LoadGame();
    void SaveGame();
    void ResetGame();
    void RestartMatch();
    void RestartGame();
    // Debug mode: press and release of the hidden control (held 10 s), and the switch itself.
    void InitiateDebugCounter();
    void DisableDebugCounter();
    void EnableDebugCode();
    // The desktop keys that rewrite progress (D, Y, I, O, W, E, X) act only in debug mode or in
    // a run with development keys on.
    bool progressKeysActive() const;
    void ShowDebugPanel();
    void HideDebugPanel();
    void EnableCantWin();
    void EnableCantLose();
    void HideShowSmileys();
    void HideShowEmojies();
    void HideShowReferee();
    void HideShowCrowd();
    void HideShowCanvasScore();
    void HideShowCameraControll();
    void CustomCameraControllSetup();
    void ChangePlayerAngledCameraSettings();
    void DebugSwapEnemy();
    void DebugDeltePrefs();
    // A ball caught below the arena after its point was blocked by a debug switch: nothing else
    // can end that rally, so the point is played again.
    void ReplayBlockedPoint();
    void LoadNewGameAfterAds();
    void RetryButtonNextLevelCallback();
    void ReloadGameInOrderToLoadLanguages();
    void GamePaused();
    void GameUnPaused();
    void LoadCharaterEnemyPlayer();

    // --- Outcome and rewards --------------------------------------------------------------------
    void LostMatchRetryScreen();
    void ExtraLife();
    void ExtraLifeVideoWatched();
    void ExtraLifeVideoCallback(bool watched);
    void RestartGameWithAds();
    void WonTournament();
    void EndGamePlayerWon();
    void IncreaseGlobalDollars();
    void ShowIntertistialAndMoveOn();
    void PlayerWinShowInterstitialCompleteCallback();
    void WonMatchAndProgressing();
    void DoubleDollars();
    void VideoWatchedDouble(bool watched);
    void SetCurrentDollarAmoun();
    void IncreaseDollarAmount(int amount);
    void OpenSkinOfferPanelAtStart();
    void CloseSkinOfferPanel();
    void RewardAccepted();
    void SkinOfferDeclined();
    void WatchAdAndUnlockSkin();

    // --- Difficulty -----------------------------------------------------------------------------
    void LoadHardness();
    void SetDificulty(int hardness);
    void LoadDificultyPanel();
    void IncreaseHardness();
    void ABTestBallSpeed();

    // --- Smash moment ---------------------------------------------------------------------------
    void SmatchHitEffect();
    void InitiateSmatch();
    void IncreaseSmathesCount();
    void IncreaseJumps();

    // --- Settings panel and menu controls
    // ---------------------------------------------------------
    void ShowSettings();
    void HideSettings();
    void SetupSoundEffects();
    void SetupHeptic();
    void ShowLeaderBoard();
    void OpenConsentPanel();
    // Stores court `courtNumber` as equipped and switches its scenery (and fog) on.
    void SetNewCourt(int courtNumber);
    void ShowCourtsPanel();
    void HideCourtsPanel();
    // Bound to controls of other editions; they do nothing in this one.
    void ShowGDPRSettings();
    void ShowShop();
    void ShowCrossPromoGorblin();
    void HideCrossPromoGorblin();
    void OpenNotificationPanel();
    void EnablePushNotifications();
    void ChangeCourt();
    void CanvasRecordingHide();
    void CanvasRecordingShow();
    void CheckGDPRSettings();
    void SwapPlayerPosition();
    void IncreaseCourtIndex();
    void DebugDisableCameraFollow();
    void ShareGame();           // social sharing
    void SocialLogin();         // social login
    void ShowAnalyticsPanel();  // an analytics panel

    // --- Background colour -----------------------------------------------------------------------
    void IncreaseGameBackgroundColor();
    // Debug panel: take the colour typed in hexColorField, make the debug colour the backdrop,
    // and switch between the debug colour and the palette.
    void ChangeColor();
    void SetBackgroundColor();
    void IgnoreDebugColor();
    void StartLightImpactHaptic();
    void StartMediumtImpactHaptic();
    void StartHeavyImpactHaptic();

    // Seconds the rules count on (scaled unless said).
    static constexpr float kBallStuckSeconds = 2.0f;
    static constexpr float kSmashCooldownSeconds = 1.5f;
    static constexpr float kSmashTimeScale = 0.15f;
    static constexpr double kFinishRealSeconds = 1.5;      // real time
    static constexpr double kHapticGapRealSeconds = 0.05;  // real time

private:
    // Timed sequences.
    Co LoadNewLevel();
    Co LostScreen();
    Co LostScreenTimer();
    Co ShowWinMatchPanel();
    Co ShowMatchupScreen();
    Co WonTournamentChampionship();
    Co ShowMatchupScreenAfter2s();
    Co Heptic01();
    Co Heptic02();
    Co Heptic03();
    Co Heptic04();
    Co Heptic05();
    Co Heptic06();
    Co TimeScaleDone();

    void startRally(bool firstRally);
    void useShopCharacter();
    void wonMatch();
    void stopControls();
    void slowMotionFinish(bool withShockwave);
    // One pulse of the burst, then the next link of the chain (or the finish after the sixth).
    Co hapticLink(int index);
    void opponentReaction(const char* state);
    void refereeReaction(const char* state);
    void playPlayer(const char* state);
    void turnFlippedRigBack();
    void showScoreOverlay();
    void showCanvasScoreUnlessHidden();
    void applyDebugSwitches();
    // The panel's sliders, field-of-view text and switch captions as debug mode sets them up.
    void showDebugPanelSetUp();
    void showRosterEntry();
    void showDebugColour(bool parsed);
    // The hidden debug hold and the desktop debug keys (D, Y, I, O, W, E), read each frame.
    void debugStep();
    void registerRewardCallbacks();
    void loadMatchScene();
    void setTimeScale(float s);
};

}  // namespace zg
