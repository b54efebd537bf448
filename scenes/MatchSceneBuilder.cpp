#include "scenes/MatchSceneBuilder.h"

#include <functional>

#include "courtplay/BallConstantForce.h"
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "courtplay/PlayerJump.h"
#include "courtplay/Rotate.h"
#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "match/AudioManager.h"
#include "match/EmojiManager.h"
#include "match/GameManager.h"
#include "match/RoundManager.h"
#include "match/ScoreSides.h"
#include "match/TargetFrameRate.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/ConstantForce.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/AudioManagerBuilder.h"
#include "scenes/CharacterModels.h"
#include "scenes/CharacterTuning.h"
#include "scenes/CourtBuilder.h"
#include "scenes/CrossPromoBuilder.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/EmojiBuilder.h"
#include "scenes/HideWhileShown.h"
#include "scenes/MatchCameras.h"
#include "scenes/MatchEffects.h"
#include "scenes/MatchTuning.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/ShopCatalogue.h"
#include "scenes/ShopScreenBuilder.h"
#include "scenes/UiKit.h"
#include "services/ads/AnalyticsManager.h"
#include "services/consent/Consent.h"
#include "services/consent/ConsentPanelBuilder.h"
#include "services/notifications/MobileNotificationManagerBuilder.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "shop/CoursCollider.h"
#include "shop/LoadSkinForPanel.h"
#include "shop/RandomCourt.h"
#include "shop/ShopManager.h"
#include "tournament/TornamentRoaster.h"

namespace zg {

namespace {

// The random-skin offers' action: the shop asks for the video and grants a character for it.
std::function<void()> randomSkinForVideo(GameManager& gm) {
    return [shop = gm._shopManager] {
        if (ShopManager* s = shop.get()) s->GorblinWatchRewardVideoToUnlockRandomCharacter();
    };
}

// Runs an operation of this scene's controller from a control.
std::function<void()> call(Ref<GameManager> gm, void (GameManager::*op)()) {
    return [gm, op] {
        if (GameManager* g = gm.get()) (g->*op)();
    };
}

// The publisher SDK's ads component starts the SDK once per creation and survives loads, so
// only the first load makes it; later loads find it.
LumoroAdsManager& lumoroAdsManager(World& w) {
    if (auto* live = w.findObjectOfType<LumoroAdsManager>(true)) return *live;
    return w.createObject("LumoroAdsManager").addComponent<LumoroAdsManager>();
}

// The menu controls down the left edge, below the privacy entry in the corner.
constexpr glm::vec2 kSideButton{150, 70};
constexpr int kPauseCanvasOrder = 20;  // over "OutcomeCanvas" (10), under the shop screens (25+)

// Objects that outlive the scene; a later load's copies remove themselves. The consent record
// comes first: the ads facade looks for it when it is created.
void survivors(World& w) {
    ensureLocalizationManager(w);
    // Its corner entry stays in play: the rally waits while the privacy settings show.
    if (auto* c = buildConsentPanel(w).getComponent<Consent>())
        if (GameObject* third = c->thirdWindow.get();
            third && !third->getComponent<HoldPlayWhileShown>())
            third->addComponent<HoldPlayWhileShown>();
    ensureSaveNotice(w);
    buildMobileNotificationManager(w);
    buildCrossPromo(w);
    w.createObject("RoundManager").addComponent<RoundManager>();
    GameObject& ads = w.createObject("AnalyticsManager");
    ads.setTag("_analyticsManager");
    ads.addComponent<AnalyticsManager>()._lumoroAdsManager = lumoroAdsManager(w);
    w.createObject("TargetFrameRate").addComponent<TargetFrameRate>();
}

// The controller and the companions on its object; the court is wired into it as it is built.
GameManager& controller(World& w) {
    GameObject& controller = w.createObject("GameManager");
    auto& roster = controller.addComponent<TornamentRoaster>();
    roster.tournamentModels.reserve(tuning::kOpponentLooks.size());
    for (const tuning::CharacterLook& look : tuning::kOpponentLooks)
        roster.tournamentModels.push_back({CharacterModels::opponentTemplate(look), look.name});
    controller.addComponent<EmojiManager>();
    controller.addComponent<RandomCourt>();
    return controller.addComponent<GameManager>();
}

// Sound, shop and court choice, the views and the effects.
void companions(World& w, GameManager& gm) {
    gm._audioManager = AudioManagerBuilder::build(w);
    GameObject& shop = w.createObject("ShopManager");
    auto& shopManager = shop.addComponent<ShopManager>();
    shopManager.currentCharacter = gm.PlayerAnim;
    shopManager.currentAnimator = gm.PlayerAnim->getComponent<Animator>();
    // The stage sits so that the wardrobe's character pose puts a model where the rig's own
    // stands: feet on the floor, facing the net.
    if (GameObject* rig = gm.playerParentObject.get()) {
        GameObject& stage = w.createObject("skinParent", rig);
        stage.transform().setLocalPosition(glm::vec3{0, -tuning::kPlayerRig.y, 0} -
                                           glm::vec3{-6.34f, -0.88f, -2.57f});
        shopManager.skinParent = stage;
    }
    shopManager.ballForceScript = gm.ballConstantForce;
    if (BallConstantForce* flight = gm.ballConstantForce.get())
        if (GameObject* ball = gm.ballObject.get(); ball && flight->normalBall && flight->fireBall)
            catalogue::fill(w, shopManager, *ball, *flight->normalBall, *flight->fireBall);
    gm._shopManager = shopManager;
    gm.coursCollider = w.createObject("CoursCollider").addComponent<CoursCollider>();
    if (auto* courts = gm.getComponent<RandomCourt>()) catalogue::courts(w, *courts);

    MatchCameras::build(w, gm);
    if (BallConstantForce* ball = gm.ballConstantForce.get())
        ball->changeBackground = gm.mainCamera;
    GameObject& fx = w.createObject("Effects");
    gm.winEffects = ui::panel(w, fx, "winEffects", false);
    gm.looseEffects = ui::panel(w, fx, "looseEffects", false);
    gm.shockwave = ui::panel(w, fx, "shockwave", false);

    // Drawn at run time, so taken in the player's language here.
    auto localized = [](std::initializer_list<const char*> keys) {
        std::vector<std::string> out;
        const LocalizationManager* loc = LocalizationManager::Instance();
        for (const char* k : keys) out.push_back(loc ? loc->GetText(k) : k);
        return out;
    };
    gm.randomWining = localized({"Nice shot!", "Great point!", "Unstoppable!"});
    gm.randomLose = localized({"So close!", "Try again!", "Keep going!"});
}

// The play screen: tutorial, score boards, the round card, the menu controls, the emoji bubble.
// The score display: a chip per side in its character's colours, the player's on `playerSide`
// (+1 right, -1 left) with "You", the opponent's with its name; each score at its chip's outer
// end. Hidden until the match shows it.
GameObject& scoreBoard(World& w, GameObject& hud, GameManager& gm, const std::string& suffix,
                       float playerSide) {
    using namespace tuning;
    GameObject& panel = ui::panel(w, hud, "canvasScore" + suffix, false);
    GameObject& board = ui::card(w, panel, "scoreBoard" + suffix, kScoreBoardSize, kScoreBoardAt);
    auto& sides = panel.addComponent<ScoreSides>();
    sides.board = RectTransform::of(board);
    sides.playerModel = gm.PlayerAnim;
    sides.opponent = gm.enemyKickBallScript;
    sides.ball = gm.ballObject;
    const glm::vec2 chip{kScoreBoardSize.x * 0.5f - 8, kScoreBoardSize.y - 12};
    auto side = [&](const std::string& who, float dir, Ref<Image>& image, Ref<Text>& name,
                    Ref<Text>& points, const char* pointsName) {
        const glm::vec2 at = kScoreBoardAt + glm::vec2(dir * (chip.x * 0.5f + 2), 0);
        GameObject& c = w.createObject(who + "Chip" + suffix, &panel);
        RectTransform::of(c).setFixed({0.5f, 0.5f}, chip, at);
        Image& img = c.addComponent<Image>();
        img.sprite = ui::roundedBox(static_cast<int>(chip.x), static_cast<int>(chip.y), 16);
        img.raycastTarget = false;
        image = img;
        points = ui::label(w, panel, pointsName + suffix, "0",
                           at + glm::vec2(dir * (chip.x * 0.5f - 40), 0), {70, chip.y});
        const glm::vec2 nameAt = at - glm::vec2(dir * 30, 0);
        Text& label = who == "player" ? ui::staticLabel(w, panel, "playerSideName" + suffix, "You",
                                                        nameAt, {chip.x - 90, chip.y})
                                      : ui::label(w, panel, "enemySideName" + suffix, "", nameAt,
                                                  {chip.x - 90, chip.y});
        label.fontSize = 28;
        name = label;
    };
    side("player", playerSide, sides.playerChip, sides.playerName, sides.playerScore,
         "textMeshPlayerScore");
    side("enemy", -playerSide, sides.enemyChip, sides.enemyName, sides.enemyScore,
         "textMeshEnemyScore");
    return panel;
}

void playScreen(World& w, GameManager& gm, Ref<GameManager> self) {
    GameObject& hud = ui::rootCanvas(w, "MatchCanvas", 0);
    GameObject& tutorial = ui::panel(w, hud, "tutorialScreen");
    ui::card(w, tutorial, "tutorialCard", {560, 110}, {0, 120});
    ui::staticLabel(w, tutorial, "tutorialText", "Tap to jump, tap at the net to smash", {0, 120},
                    {540, 100});
    ui::button(w, tutorial, "StartGame", "Play", call(self, &GameManager::StartGame));
    buildCrossPromoBanner(w, tutorial, {0, -250});
    gm.tutorialScreen = tutorial;

    GameObject& score = scoreBoard(w, hud, gm, "", +1);
    gm.textMeshPlayerScore = score.getComponent<ScoreSides>()->playerScore;
    gm.textMeshEnemyScore = score.getComponent<ScoreSides>()->enemyScore;
    gm.canvasScore = score;
    // The flipped game plays from the other half: the player's side is on the left.
    GameObject& scoreFlipped = scoreBoard(w, hud, gm, "Flipped", -1);
    gm.textMeshPlayerScoreFlipped = scoreFlipped.getComponent<ScoreSides>()->playerScore;
    gm.textMeshEnemyScoreFlipped = scoreFlipped.getComponent<ScoreSides>()->enemyScore;
    gm.canvasScoreFlipped = scoreFlipped;

    GameObject& round = ui::panel(w, hud, "roundScreen", false);
    // High on the screen, clear of the court where the ball came down; the match tints it in
    // the colours of the side that won the point.
    ui::card(w, round, "roundCard", {460, 230}, {0, 150});
    gm.roundText = ui::label(w, round, "roundText", "Round", {0, 230});
    gm.playerScoretext = ui::label(w, round, "playerScoretext", "0", {120, 165}, {80, 60});
    gm.enemyScoretext = ui::label(w, round, "enemyScoretext", "0", {-120, 165}, {80, 60});
    gm.randomWinText = ui::label(w, round, "randomWinText", "", {0, 85});
    gm.randomLoseText = ui::label(w, round, "randomLoseText", "", {0, 85});
    gm.roundScreen = round;

    GameObject& controls = ui::panel(w, hud, "MatchControls");
    Button& pause = ui::button(w, controls, "pauseButton", "II",
                               call(self, &GameManager::GamePaused), {580, 300}, {80, 80});
    pause.gameObject().setActive(false);
    gm.pauseButton = pause.gameObject();
    // Its own canvas over the between-points and outcome screens: a tap meant for Resume must
    // not reach a Next or Extra life control still standing under it.
    GameObject& pauseCanvas = ui::rootCanvas(w, "PauseCanvas", kPauseCanvasOrder);
    GameObject& pausePanel = ui::panel(w, pauseCanvas, "PausePanel", false);
    pausePanel.addComponent<Image>().color = {0.02f, 0.03f, 0.08f,
                                              0.45f};  // the game dims, taps stop
    ui::card(w, pausePanel, "pauseCard", {380, 370}, {0, -40});
    Text& pauseTitle = ui::staticLabel(w, pausePanel, "pauseTitle", "Paused", {0, 95}, {340, 70});
    pauseTitle.fontSize = 44;
    pause.onClick.addListener([p = Ref<GameObject>(pausePanel)] {
        if (GameObject* o = p.get()) o->setActive(true);
    });
    Button& resume =
        ui::button(w, pausePanel, "GameUnPaused", "Resume", call(self, &GameManager::GameUnPaused));
    resume.onClick.addListener([p = Ref<GameObject>(pausePanel)] {
        if (GameObject* o = p.get()) o->setActive(false);
    });
    ui::button(w, pausePanel, "RestartMatch", "Restart", call(self, &GameManager::RestartMatch),
               {0, -120});
    Button& settings = ui::button(w, controls, "settingsButton", "Settings",
                                  call(self, &GameManager::ShowSettings), {-550, 210}, kSideButton);
    settings.onClick.addListener([b = Ref<GameObject>(settings.gameObject())] {
        if (GameObject* o = b.get()) o->setActive(false);
    });
    gm.settingsButton = settings.gameObject();
    GameObject& shopButton =
        ui::button(w, controls, "shopButtonObject", "Shop", nullptr, {-550, 120}, kSideButton)
            .gameObject();
    shopButton.setActive(false);
    gm.shopButtonObject = shopButton;
    GameObject& diffButton =
        ui::button(w, controls, "difficultyButton", "Level",
                   call(self, &GameManager::LoadDificultyPanel), {-550, 30}, kSideButton)
            .gameObject();
    diffButton.setActive(false);
    gm.difficultyButton = diffButton;
    GameObject& board =
        ui::button(w, controls, "leaderBoardButton", "Top",
                   call(self, &GameManager::ShowLeaderBoard), {-550, -60}, kSideButton)
            .gameObject();
    board.setActive(false);
    gm.leaderBoardButton = board;
    // The corner controls keep to their edges on wider and taller screens.
    ui::pinTo(pause.gameObject(), {1, 1});
    for (GameObject* side : {&settings.gameObject(), &shopButton, &diffButton, &board})
        ui::pinTo(*side, {0, 0.5f});
    ShopScreenBuilder::buttons(w, gm, controls);
    SettingsPanelBuilder::build(w, hud, gm, lumoroAdsManager(w));
    DebugPanelBuilder::build(w, hud, gm);
    GameObject& dollars = ui::panel(w, controls, "currencyDollarsObject");
    gm.currencyDollarsText =
        ui::label(w, dollars, "currencyDollarsText", "0", {500, -300}, {160, 60});
    ui::pinTo(gm.currencyDollarsText->gameObject(), {1, 0});
    gm.currencyDollarsObject = dollars;

    GameObject& emojiCanvas = ui::panel(w, hud, "emojiEnemyCanvas");
    gm.emojiEnemyCanvas = emojiCanvas;
    EmojiBuilder::build(w, *gm.getComponent<EmojiManager>(), hud, emojiCanvas,
                        gm.ballConstantForce.get());
    // The drop's canvasMessage and canvasScore stay empty: these overlays are laid out on the
    // screen, and the drop's world positions for them would put them off it.
}

// Between points: its own canvas, switched on by the controller.
void betweenPoints(World& w, GameManager& gm, Ref<GameManager> self) {
    GameObject& between = ui::rootCanvas(w, "canvasBetweenRounds", 5);
    between.getComponent<Canvas>()->setEnabled(false);
    ui::button(w, between, "StartRoundCanvas", "Next point",
               call(self, &GameManager::StartRoundCanvas));
    gm.canvasBetweenRounds = between;
    GameObject& extra = ui::panel(w, between, "extraRoundCanvas", false);
    ui::staticLabel(w, extra, "extraRoundText", "Extra life! The match goes on", {0, 160});
    gm.extraRoundCanvas = extra;
}

// Won and lost screens with their rewards.
// The won screens stand left of the middle: the won view frames the player right of it.
constexpr float kWonColumn = -230;  // its card clear of the side controls

GameObject& outcomeScreens(World& w, GameManager& gm, Ref<GameManager> self) {
    GameObject& outcome = ui::rootCanvas(w, "OutcomeCanvas", 10);
    GameObject& win = ui::panel(w, outcome, "winScreen", false);
    // The won view frames the player, not the sides the bubbles were popped over: they would
    // only sit on the card's score and title.
    if (auto* emoji = gm.getComponent<EmojiManager>())
        win.addComponent<HideWhileShown>().targets = {emoji->playerEmoticon, emoji->enemyEmoticon};
    ui::card(w, win, "winCard", {480, 340}, {kWonColumn, 90});
    gm.playerScoreWin = ui::label(w, win, "playerScoreWin", "0", {kWonColumn + 120, 200}, {80, 60});
    gm.enemyScoreWin = ui::label(w, win, "enemyScoreWin", "0", {kWonColumn - 120, 200}, {80, 60});
    gm.winScreen = win;
    GameObject& winPanel = ui::panel(w, outcome, "winMatchPanel", false);
    ui::staticLabel(w, winPanel, "winMatchText", "You won!", {kWonColumn, 120});
    ui::button(w, winPanel, "ShowIntertistialAndMoveOn", "Next",
               call(self, &GameManager::ShowIntertistialAndMoveOn), {kWonColumn, 0});
    gm.winMatchPanel = winPanel;
    gm.winMatchPanelConfeti = ui::panel(w, outcome, "winMatchPanelConfeti", false);
    gm.randomSkinRVButton = ui::button(w, outcome, "randomSkinRVButton", "Random skin",
                                       randomSkinForVideo(gm), {kWonColumn, -200})
                                .gameObject();
    gm.randomSkinRVButton->setActive(false);
    GameObject& doublePanel = ui::panel(w, outcome, "doubleDollarPanel", false);
    gm.dollarsWon = ui::label(w, doublePanel, "dollarsWon", "$ 0", {kWonColumn, 120});
    ui::button(w, doublePanel, "DoubleDollars", "Double", call(self, &GameManager::DoubleDollars),
               {kWonColumn, 0});
    gm.doubleDollarPanel = doublePanel;

    gm.loseCanvasBackground = ui::panel(w, outcome, "loseCanvasBackground", false);
    GameObject& lost = ui::panel(w, outcome, "lostScreen", false);
    ui::card(w, lost, "lostCard", {480, 470}, {0, 40});
    Text& lostTitle = ui::staticLabel(w, lost, "lostTitle", "You lost", {0, 225}, {440, 70});
    lostTitle.fontSize = 44;
    gm.playerScoreLose = ui::label(w, lost, "playerScoreLose", "0", {120, 140}, {80, 60});
    gm.enemyScoreLose = ui::label(w, lost, "enemyScoreLose", "0", {-120, 140}, {80, 60});
    ui::button(w, lost, "RestartGameWithAds", "Restart",
               call(self, &GameManager::RestartGameWithAds), {0, 0});
    gm.extraLifeButoon = ui::button(w, lost, "extraLifeButoon", "Extra life",
                                    call(self, &GameManager::ExtraLife), {0, -120})
                             .gameObject();
    ui::videoMark(w, *gm.extraLifeButoon);
    gm.lostScreen = lost;
    gm.looseEffectsCOnfete = ui::panel(w, outcome, "looseEffectsCOnfete", false);

    return outcome;
}

// Each button's image is highlighted, its control picks the level.
void difficultyPanel(World& w, GameManager& gm, Ref<GameManager> self, GameObject& outcome) {
    GameObject& diff = ui::panel(w, outcome, "dificultyPanel", false);
    diff.addComponent<Image>().color = {0.02f, 0.03f, 0.08f, 0.55f};  // the game dims behind it
    hideMatchOverlays(diff.addComponent<HideWhileShown>(), gm);
    // Its button stays in play, so a level can be chosen mid-point; reading it must not lose one.
    diff.addComponent<HoldPlayWhileShown>();
    ui::card(w, diff, "dificultyCard", {460, 560}, {0, 15});  // clear of the banner
    Text& title = ui::staticLabel(w, diff, "dificultyTitle", "Level", {0, 240}, {300, 70});
    title.fontSize = 44;
    ui::button(w, diff, "closeDificultyPanel", "Close",
               [p = Ref<GameObject>(diff)] {
                   if (GameObject* o = p.get()) o->setActive(false);
               },
               {160, 240}, {110, 56});
    const std::pair<const char*, int> levels[] = {{"buttonEasy", tuning::kEasyLevel},
                                                  {"buttonMedium", tuning::kMediumLevel},
                                                  {"buttonHard", tuning::kHardLevel}};
    Ref<GameObject>* slots[] = {&gm.buttonEasy, &gm.buttonMedium, &gm.buttonHard};
    for (int i = 0; i < 3; ++i) {
        GameObject& holder = w.createObject(levels[i].first, &diff);
        // The holder is the highlight ring round the level's button.
        RectTransform::of(holder).setFixed({0.5f, 0.5f}, {316, 116}, {0.0f, 110.0f - 150.0f * i});
        holder.addComponent<Image>().sprite = ui::roundedBox(316, 116, 26);
        const int level = levels[i].second;
        ui::button(w, holder, "SetDificulty_" + std::to_string(level), levels[i].first + 6,
                   [self, level] {
                       if (GameManager* g = self.get()) g->SetDificulty(level);
                   },
                   {0, 0}, {300, 100});
        *slots[i] = holder;
    }
    gm.dificultyPanel = diff;
    gm.bgActiveColorHardness = tuning::kDifficultyActive;
    gm.bgInactiveColorHardness = tuning::kDifficultyInactive;
}

// The skin offer and the ladder overlay.
void skinAndLadder(World& w, GameManager& gm, Ref<GameManager> self, GameObject& outcome) {
    gm.skinOfferAtStartCanvas = ui::panel(w, outcome, "skinOfferAtStartCanvas", false);
    // The offer's accept control: a video for a random character, which the reveal then shows.
    Button& accept =
        ui::button(w, *gm.skinOfferAtStartCanvas, "GorblinWatchRewardVideoToUnlockRandomCharacter",
                   "Random skin", randomSkinForVideo(gm), {0, -130}, {320, 80});
    ui::videoMark(w, accept.gameObject());
    ui::button(w, *gm.skinOfferAtStartCanvas, "CloseSkinOfferPanel", "Later",
               call(self, &GameManager::CloseSkinOfferPanel), {0, -220}, {260, 70});
    GameObject& rewarded = ui::panel(w, outcome, "skinRewardedPanel", false);
    w.createObject("LoadSkinForPanel", &rewarded).addComponent<LoadSkinForPanel>();
    gm.skinRewardedPanel = rewarded;
    gm.tournamentCanvas = ui::panel(w, outcome, "tournamentCanvas", false);
}

}  // namespace

void MatchSceneBuilder::build(World& w) {
    survivors(w);
    GameManager& gm = controller(w);
    Ref<GameManager> self(gm);
    CourtBuilder::build(w, gm);
    companions(w, gm);
    playScreen(w, gm, self);
    betweenPoints(w, gm, self);
    GameObject& outcome = outcomeScreens(w, gm, self);
    difficultyPanel(w, gm, self, outcome);
    skinAndLadder(w, gm, self, outcome);
    MatchEffects::build(w, gm);
}

}  // namespace zg
