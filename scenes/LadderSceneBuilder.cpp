#include "scenes/LadderSceneBuilder.h"

#include <array>
#include <string>

#include "localization/LocalizationBuilder.h"
#include "match/LerpColor.h"
#include "match/LoadScene.h"
#include "match/store/PrefKeys.h"
#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/RenderSettings.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/EmojiBuilder.h"
#include "scenes/MatchTuning.h"
#include "scenes/TournamentModels.h"
#include "scenes/TournamentSprites.h"
#include "scenes/TournamentTuning.h"
#include "scenes/UiKit.h"
#include "scenes/WorldAnchor.h"
#include "tournament/EmojiTornamentManager.h"
#include "tournament/GetTournamentProgress.h"
#include "tournament/NewTournamentList.h"
#include "tournament/NewTournamentSystem.h"

namespace zg {

namespace {

using namespace tuning;
using NTS = NewTournamentSystem;

// Both face the view, turned toward each other: the player looks up the staircase.
constexpr float kPlayerYaw = -120;
constexpr float kOpponentYaw = -60;

// Where step k's stands rest so their models (at the stands' fixed offsets) stand as a pair.
glm::vec3 playerStandAt(int k) {
    return stepTop(k) + glm::vec3{0, 0, kPairGap * 0.5f} - NTS::kPlayerModelAt;
}
glm::vec3 enemyStandAt(int k) {
    return stepTop(k) - glm::vec3{0, 0, kPairGap * 0.5f} - NTS::kEnemyModelAt;
}
// From the player's stand to the centre of its pair: what the views follow.
const glm::vec3 kPairFromStand = stepTop(1) - playerStandAt(1);

GameObject& block(World& w, GameObject& parent, const std::string& name, glm::vec3 centre,
                  glm::vec3 size, glm::vec4 colour) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(centre);
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size, colour);
    return o;
}

void staircase(World& w, GameObject& root) {
    GameObject& ground = w.createObject("LadderGround", &root);
    ground.transform().setLocalPosition({0, -0.05f, -10});
    ground.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3{60, 0.1f, 60},
                                      kLadderGroundColour);
    for (int k = 1; k <= 6; ++k) {
        const glm::vec3 top = stepTop(k);
        const bool summit = k == 6;
        const glm::vec3 size{kStepTread.x + (summit ? 1.0f : 0.0f), top.y, kStepTread.z};
        block(w, root, "Step" + std::to_string(k), {top.x, top.y * 0.5f, top.z}, size,
              summit ? kSummitColour : kStepColours[k % 2]);
        // A coloured nose along the front edge of the tread shows each step's height.
        block(w, root, "StepEdge" + std::to_string(k),
              {top.x - size.x * 0.5f, top.y - 0.06f, top.z}, {0.08f, 0.12f, size.z},
              kStepEdgeColour);
    }
}

// Keys for a stand that turns about the point `pivot` of its own space: where the stand must be
// for the pivot to stay at rest + pivot + shift.
glm::vec3 about(glm::vec3 rest, glm::vec3 pivot, glm::quat q, glm::vec3 shift) {
    return rest + pivot - q * pivot + shift;
}

std::shared_ptr<AnimatorController> playerStandController(int k) {
    auto clip = std::make_shared<AnimationClip>("playerUpStairs");
    const glm::vec3 from = playerStandAt(k), to = playerStandAt(k + 1);
    clip->positionKey("", 0, from);
    clip->positionKey("", kClimbSeconds * 0.5f,
                      glm::mix(from, to, 0.5f) + glm::vec3{kClimbAside, kClimbHop, 0});
    clip->positionKey("", kClimbSeconds, to);
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", nullptr, true);
    c->addState("playerUpStairs", clip);
    return c;
}

std::shared_ptr<AnimatorController> enemyStandController(int k) {
    auto clip = std::make_shared<AnimationClip>("enemyFallDown");
    const glm::vec3 rest = enemyStandAt(k);
    const glm::vec3 feet = NTS::kEnemyModelAt;
    struct Key {
        float t, tilt;
        glm::vec3 shift;
    };
    // Tips toward the view, slides off the front of the tread and lands on the ground.
    const float drop = stepTop(k).y - 0.45f;
    const Key keys[] = {{0, 0, {0, 0, 0}},
                        {0.3f, 30, {-0.2f, 0.05f, 0}},
                        {0.6f, 80, {-1.4f, 0, 0}},
                        {kFallSeconds, 95, {-2.4f, -drop, 0}}};
    for (const Key& key : keys) {
        const glm::quat q = math::euler(0, 0, key.tilt);
        clip->positionKey("", key.t, about(rest, feet, q, key.shift));
        clip->rotationKey("", key.t, q);
    }
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", nullptr, true);
    c->addState("enemyFallDown", clip);
    return c;
}

GameObject& stand(World& w, GameObject& root, const std::string& name, glm::vec3 at,
                  std::shared_ptr<AnimatorController> controller) {
    GameObject& s = w.createObject(name, &root);
    s.transform().setLocalPosition(at);
    s.addComponent<Animator>().setController(std::move(controller));
    return s;
}

// A point under a stand that UI elements follow: `up` metres over the model's feet.
GameObject& point(World& w, GameObject& standObj, const std::string& name, glm::vec3 feet,
                  float up) {
    GameObject& p = w.createObject(name, &standObj);
    p.transform().setLocalPosition(feet + glm::vec3{0, up, 0});
    return p;
}

void anchorTo(GameObject& ui, GameObject& target, glm::vec2 pixels = {0, 0}) {
    auto& a = ui.addComponent<WorldAnchor>();
    a.target = target;
    a.pixelOffset = pixels;
}

GameObject& camera(World& w, const char* name, float depth, glm::vec3 at, glm::vec3 looksAt) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(math::lookRotation(looksAt - at));
    Camera& cam = o.addComponent<Camera>();
    cam.backgroundColor = kSkyColour;
    cam.fieldOfView = kLadderFieldOfView;
    cam.depth = depth;
    return o;
}

// A bubble of three drawn faces over a step, hidden until the ladder shows it.
GameObject& bubble(World& w, GameObject& canvas, const std::string& name, GameObject& over) {
    GameObject& b = ui::card(w, canvas, name, {170, 70}, {0, 0}, {1, 1, 1, 0.92f});
    anchorTo(b, over, {0, 62});
    auto& faces = b.addComponent<EmojiTornamentManager>();
    faces.smileyEmoticons = EmojiBuilder::smileySprites();
    Ref<Image>* slots[] = {&faces.position1, &faces.position2, &faces.position3};
    for (int i = 0; i < 3; ++i) {
        GameObject& f = w.createObject(name + "Face" + std::to_string(i + 1), &b);
        RectTransform::of(f).setFixed({0.5f, 0.5f}, {52, 52}, {-54.0f + 54.0f * i, 0});
        Image& img = f.addComponent<Image>();
        img.raycastTarget = false;
        *slots[i] = img;
    }
    b.setActive(false);
    return b;
}

// The bar across the top: the flag, the share of the tournament done and the tournaments won.
void progressBar(World& w, GameObject& canvas) {
    ui::card(w, canvas, "progressCard", {600, 84}, {0, 300});
    auto& progress = canvas.addComponent<GetTournamentProgress>();
    GameObject& flag = w.createObject("countryFlag", &canvas);
    RectTransform::of(flag).setFixed({0.5f, 0.5f}, {78, 52}, {-240, 300});
    Image& flagImage = flag.addComponent<Image>();
    flagImage.raycastTarget = false;
    progress.countryFlag = flagImage;
    progress.countries = TournamentSprites::flags();

    GameObject& track =
        ui::card(w, canvas, "progressTrack", {330, 30}, {-20, 300}, {1, 1, 1, 0.35f});
    (void)track;
    GameObject& fill = w.createObject("progressBar", &canvas);
    RectTransform::of(fill).setFixed({0.5f, 0.5f}, {330, 30}, {-20, 300});
    Image& bar = fill.addComponent<Image>();
    bar.sprite = ui::roundedBox(330, 30, 15);
    bar.color = kSummitColour;
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.raycastTarget = false;
    progress.progressBar = bar;

    GameObject& cup = w.createObject("levelCup", &canvas);
    RectTransform::of(cup).setFixed({0.5f, 0.5f}, {44, 44}, {190, 300});
    Image& cupImage = cup.addComponent<Image>();
    cupImage.sprite = TournamentSprites::cup();
    cupImage.raycastTarget = false;
    Text& level = ui::label(w, canvas, "level", "0", {245, 300}, {70, 60});
    level.fontSize = 40;
    progress.level = level;
}

}  // namespace

void LadderSceneBuilder::build(World& w) {
    ensureLocalizationManager(w);
    RenderSettings::reset();
    RenderSettings::fogColor = kSkyColour;
    // Read before the progress bar's start clears it: the visit after a won tournament offers
    // the trophy room.
    const bool afterTournament = prefs::get(prefs::aftetTournament) == 1;

    GameObject& controller = w.createObject("NewTournamentSystem");
    NTS& ladder = controller.addComponent<NTS>();
    auto& list = controller.addComponent<NewTournamentList>();
    list.newtournamentModels = TournamentModels::roster(kOpponentYaw);
    ladder.newTournamentList = list;
    ladder.skinModels = TournamentModels::playerSkins(kPlayerYaw);

    GameObject& stairs = w.createObject("Staircase");
    staircase(w, stairs);
    std::array<Ref<GameObject>*, 5> players = {&ladder.playerParent1, &ladder.playerParent2,
                                               &ladder.playerParent3, &ladder.playerParent4,
                                               &ladder.playerParent5};
    std::array<Ref<GameObject>*, 5> enemies = {&ladder.enemyParent1, &ladder.enemyParent2,
                                               &ladder.enemyParent3, &ladder.enemyParent4,
                                               &ladder.enemyParent5};
    std::array<GameObject*, 5> enemyStands{};
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        *players[k - 1] =
            stand(w, stairs, "playerParent" + n, playerStandAt(k), playerStandController(k));
        GameObject& e =
            stand(w, stairs, "enemyParent" + n, enemyStandAt(k), enemyStandController(k));
        *enemies[k - 1] = e;
        enemyStands[k - 1] = &e;
    }

    // Views: the opening one over the whole staircase, then the in-between one close on the
    // pair, or the current one (both follow the player's stand).
    const glm::vec3 pair = stepTop(1);
    GameObject& current =
        camera(w, "currentCamera", 0, pair + kCurrentViewFromPair, pair + kCurrentViewLooksAt);
    current.setTag("MainCamera");
    auto& currentFollow = current.addComponent<FollowCamera>();
    currentFollow.offset = kPairFromStand + kCurrentViewFromPair;
    ladder.currentCamera = currentFollow;
    GameObject& between = camera(w, "inBetweenCameraObject", 1, pair + kInBetweenViewFromPair,
                                 pair + kInBetweenViewLooksAt);
    between.setTag("MainCamera");
    auto& betweenFollow = between.addComponent<FollowCamera>();
    betweenFollow.offset = kPairFromStand + kInBetweenViewFromPair;
    betweenFollow.setEnabled(false);
    ladder.inBetweenCamera = betweenFollow;
    ladder.inBetweenCameraObject = between;
    GameObject& start = camera(w, "startCam", 2, kStartViewAt, kStartViewLooksAt);
    start.setTag("MainCamera");
    ladder.startCam = start;
    auto& lerp = current.addComponent<LerpColor>();
    lerp.theColors.assign(std::begin(kBackdropPalette), std::end(kBackdropPalette));
    lerp.speed = kBackdropBlendSpeed;
    lerp.sharedCameras = {between.getComponent<Camera>(), start.getComponent<Camera>()};
    ladder.changeBackground = current;

    // Labels, markers and bubbles over the steps.
    GameObject& canvas = ui::rootCanvas(w, "LadderCanvas");
    std::array<Ref<Text>*, 5> names = {&ladder.enemyName1, &ladder.enemyName2, &ladder.enemyName3,
                                       &ladder.enemyName4, &ladder.enemyName5};
    std::array<Ref<GameObject>*, 5> markers = {&ladder.canvasNextEnemy1, &ladder.canvasNextEnemy2,
                                               &ladder.canvasNextEnemy3, &ladder.canvasNextEnemy4,
                                               &ladder.canvasNextEnemy5};
    std::array<Ref<GameObject>*, 5> bubbles = {&ladder.emojiCanvasEnemy1, &ladder.emojiCanvasEnemy2,
                                               &ladder.emojiCanvasEnemy3, &ladder.emojiCanvasEnemy4,
                                               &ladder.emojiCanvasEnemy5};
    for (int k = 1; k <= 5; ++k) {
        GameObject& e = *enemyStands[k - 1];
        const std::string n = std::to_string(k);
        const std::string reversed = std::to_string(6 - k);  // names and markers count down
        GameObject& head = point(w, e, "namePoint" + n, NTS::kEnemyModelAt, 4.3f);
        Text& name = ui::label(w, canvas, "enemyName" + reversed, "", {0, 0}, {240, 48});
        name.fontSize = 30;
        name.keepOnScreen = true;  // the steps run off the view's sides
        anchorTo(name.gameObject(), head);
        *names[6 - k - 1] = name;

        // On the step between the pair, not on a stand that turns or falls.
        GameObject& vsAt = point(w, stairs, "markerPoint" + n, stepTop(k), 1.45f);
        GameObject& marker =
            ui::card(w, canvas, "canvasNextEnemy" + reversed, {84, 56}, {0, 0}, kMarkerColour);
        anchorTo(marker, vsAt);
        marker.getComponent<WorldAnchor>()->worldWidth = kBadgeWidth;
        Text& vs = ui::staticLabel(w, marker, "canvasNextEnemy" + reversed + "Text", "VS", {0, 0},
                                   {84, 56});
        vs.fontSize = 34;
        vs.fontStyle = FontStyle::Bold;
        marker.setActive(false);
        *markers[6 - k - 1] = marker;

        *bubbles[k - 1] = bubble(w, canvas, "emojiCanvasEnemy" + n, head);
    }

    // Overlays: the beaten opponent announced at the start, the summit reached after the climb
    // from the tournament's last step (the markers announce the next opponent otherwise).
    GameObject& defeated = ui::card(w, canvas, "CanvasTournamentDefeated", {560, 80},
                                    {0, kLadderCardY}, {0.75f, 0.12f, 0.12f, 0.88f});
    ui::staticLabel(w, defeated, "defeatedText", "Opponent defeated!", {0, 0}, {540, 70}).fontSize =
        40;
    ladder.CanvasTournamentDefeated = defeated;
    GameObject& champion = ui::card(w, canvas, "CanvasTournamentNext", {560, 80}, {0, kLadderCardY},
                                    {0.85f, 0.60f, 0.05f, 0.9f});
    ui::staticLabel(w, champion, "championText", "Tournament won!", {0, 0}, {540, 70}).fontSize =
        40;
    champion.setActive(false);
    ladder.CanvasTournamentNext = champion;

    progressBar(w, canvas);

    // Controls: the matchup (guarded for 1.5 s by LoadScene) and, after a won tournament, the
    // trophy room.
    auto& loader = canvas.addComponent<LoadScene>();
    Ref<LoadScene> loaderRef(loader);
    ui::button(w, canvas, "Reload", "Matchup",
               [loaderRef] {
                   if (LoadScene* l = loaderRef.get()) l->Reload();
               },
               {-170, kControlRowY});
    if (afterTournament) {
        Ref<NTS> ladderRef(ladder);
        ui::button(w, canvas, "ShowTrophyRoom", "Trophy room",
                   [ladderRef] {
                       if (NTS* l = ladderRef.get()) l->world().scenes().loadScene(4);
                   },
                   {170, kControlRowY});
    }
}

}  // namespace zg
