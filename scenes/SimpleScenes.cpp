#include "scenes/SimpleScenes.h"

#include "localization/LocalizationBuilder.h"

#include "match/LoadNewSceneAfterDoubleReward.h"
#include "match/LoadScene.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/CharacterModels.h"
#include "scenes/CharacterTuning.h"
#include "scenes/LadderStandIn.h"
#include "scenes/UiKit.h"

namespace zg {

namespace {

// The stand-in's look: the next opponent on a podium under a warm sky, seen from the front
// and to the right of the card.
constexpr glm::vec4 kLadderSky{0.98f, 0.80f, 0.52f, 1.0f};
constexpr glm::vec4 kPodiumColour{0.20f, 0.32f, 0.62f, 1.0f};
constexpr glm::vec3 kLadderCameraAt{6.0f, 2.4f, -7.0f};
constexpr glm::vec3 kLadderCameraLooksAt{-2.2f, 1.2f, -1.6f};
constexpr float kOpponentTurn = 40.0f;  // degrees about y

// The roster entry the next match loads (the one numbered by the won matches), or nullptr past
// the roster's end.
const tuning::CharacterLook* nextOpponent() {
    const int wins = prefs::get(prefs::totalWins);
    if (wins < 0 || wins >= static_cast<int>(tuning::kOpponentLooks.size())) return nullptr;
    return &tuning::kOpponentLooks[static_cast<size_t>(wins)];
}

}  // namespace

void SimpleScenes::buildLadder(World& w) {
    ensureLocalizationManager(w);
    GameObject& view = w.createObject("LadderCamera");
    view.transform().setPosition(kLadderCameraAt);
    view.transform().setRotation(math::lookRotation(kLadderCameraLooksAt - kLadderCameraAt));
    Camera& cam = view.addComponent<Camera>();
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    cam.backgroundColor = kLadderSky;
    cam.fieldOfView = 40.0f;

    GameObject& podium = w.createObject("LadderPodium");
    podium.transform().setPosition({0, -0.15f, 0});
    podium.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{3.0f, 0.3f, 3.0f},
                                      kPodiumColour);
    const tuning::CharacterLook* next = nextOpponent();
    if (next) {
        // Turned from its net-facing heading toward the view.
        GameObject& stand = w.createObject("LadderOpponent");
        stand.transform().setEulerAngles({0, kOpponentTurn, 0});
        GameObject& model = CharacterModels::opponent(w, *next);
        model.transform().setParent(&stand.transform(), false);
        if (auto* anim = model.getComponent<Animator>()) anim->Play("IdleIt");
    }

    GameObject& canvas = ui::rootCanvas(w, "LadderCanvas");
    ui::card(w, canvas, "ladderCard", {440, 420}, {-330, 0});
    ui::staticLabel(w, canvas, "ladderText", "Next opponent", {-330, 130}, {400, 70});
    ui::label(w, canvas, "ladderOpponentName", next ? next->name : "", {-330, 30}, {400, 70});
    auto& standIn = w.createObject("LadderStandIn").addComponent<LadderStandIn>();
    Ref<LadderStandIn> ref(standIn);
    ui::button(w, canvas, "Continue", "Continue",
               [ref] {
                   if (LadderStandIn* s = ref.get()) s->Continue();
               },
               {-330, -110});
}

void SimpleScenes::buildReload(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "ReloadCanvas");
    auto& loader = canvas.addComponent<LoadScene>();
    Ref<LoadScene> ref(loader);
    ui::button(w, canvas, "InstantReload", "Play", [ref] {
        if (LoadScene* l = ref.get()) l->InstantReload();
    });
    ui::button(w, canvas, "Reload", "Again",
               [ref] {
                   if (LoadScene* l = ref.get()) l->Reload();
               },
               {0, -120});
}

void SimpleScenes::buildDoubleReward(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "DoubleRewardCanvas");
    Text& amount = ui::label(w, canvas, "dollarAmount", "$ 0");
    auto& next = canvas.addComponent<LoadNewSceneAfterDoubleReward>();
    next.sceneID = 1;
    next.dollarAmount = amount;
}

}  // namespace zg
