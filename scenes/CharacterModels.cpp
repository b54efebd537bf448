#include "scenes/CharacterModels.h"

#include "courtplay/PlayerStuff.h"
#include "courtplay/UnhideBandages.h"
#include "platform/Animator.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "scenes/CharacterAnimations.h"
#include "scenes/CharacterModelKit.h"
#include "scenes/CourtKit.h"
#include "scenes/MatchTuning.h"
#include "scenes/PlayerRigBuilder.h"

namespace zg {

namespace {

using namespace tuning;

GameObject& node(World& w, const char* name, GameObject& parent, glm::vec3 localPos) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(localPos);
    return o;
}

MeshRenderer& mesh(GameObject& o, PrimitiveMesh kind, glm::vec3 size, glm::vec4 colour) {
    return o.addComponent<MeshRenderer>(kind, size, colour);
}

// The cup the player lifts on winning a tournament, in metres, from the grip on its stem: a
// gold bowl with a rim and two ear handles, a stem with a knot, a foot and a dark plinth.
constexpr glm::vec4 kTrophyShade{0.78f, 0.55f, 0.08f, 1.0f};
constexpr glm::vec4 kPlinthColour{0.22f, 0.16f, 0.12f, 1.0f};
constexpr float kTrophyScale = 1.3f;  // a little larger than life, to read in the won view

void trophyPart(World& w, GameObject& trophy, const char* name, PrimitiveMesh kind, glm::vec3 at,
                glm::vec3 size, glm::vec4 colour, float tilt = 0) {
    GameObject& part = node(w, name, trophy, at);
    if (tilt != 0) part.transform().setLocalEulerAngles({0, 0, tilt});
    mesh(part, kind, size, colour);
}

GameObject& trophyInHand(World& w, GameObject& model) {
    GameObject& shoulder = kit::requiredChild(model, "Armature/Hips/ArmL").gameObject();
    // Held by the stem in the raised hand, turned back upright against the arm's lift.
    GameObject& trophy = node(w, "winPlayerTrophy", shoulder, {0, -kArmLength - 0.02f, 0});
    trophy.transform().setLocalEulerAngles({0, 0, CharacterAnimations::kTrophyArmLift});
    trophy.transform().setLocalScale(glm::vec3(kTrophyScale));
    trophyPart(w, trophy, "TrophyPlinth", PrimitiveMesh::Box, {0, -0.36f, 0}, {0.46f, 0.14f, 0.46f},
               kPlinthColour);
    trophyPart(w, trophy, "TrophyFoot", PrimitiveMesh::Cylinder, {0, -0.26f, 0},
               {0.36f, 0.07f, 0.36f}, kTrophyShade);
    trophyPart(w, trophy, "TrophyStem", PrimitiveMesh::Cylinder, {0, -0.08f, 0},
               {0.1f, 0.32f, 0.1f}, kTrophyColour);
    trophyPart(w, trophy, "TrophyKnot", PrimitiveMesh::Sphere, {0, 0.06f, 0}, glm::vec3(0.18f),
               kTrophyShade);
    trophyPart(w, trophy, "TrophyBowl", PrimitiveMesh::Sphere, {0, 0.3f, 0}, {0.62f, 0.5f, 0.62f},
               kTrophyColour);
    trophyPart(w, trophy, "TrophyRim", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.64f, 0.22f, 0.64f},
               kTrophyColour);
    trophyPart(w, trophy, "TrophyLip", PrimitiveMesh::Cylinder, {0, 0.62f, 0},
               {0.68f, 0.04f, 0.68f}, kTrophyShade);
    for (float side : {-1.0f, 1.0f}) {
        // Each handle is an ear of three thin bars: out from the rim, down, and back to the bowl.
        const bool left = side < 0;
        trophyPart(w, trophy, left ? "TrophyHandleTopL" : "TrophyHandleTopR",
                   PrimitiveMesh::Capsule, {side * 0.38f, 0.52f, 0}, {0.06f, 0.2f, 0.06f},
                   kTrophyColour, 90);
        trophyPart(w, trophy, left ? "TrophyHandleL" : "TrophyHandleR", PrimitiveMesh::Capsule,
                   {side * 0.46f, 0.4f, 0}, {0.06f, 0.28f, 0.06f}, kTrophyColour, side * -12);
        trophyPart(w, trophy, left ? "TrophyHandleLowL" : "TrophyHandleLowR",
                   PrimitiveMesh::Capsule, {side * 0.36f, 0.26f, 0}, {0.06f, 0.22f, 0.06f},
                   kTrophyColour, side * 60);
    }
    return trophy;
}

}  // namespace

GameObject& CharacterModels::figure(World& w, const std::string& name, const CharacterLook& look,
                                    float facingYaw, GameObject* parent) {
    GameObject& root = CharacterModelKit::build(w, name, look, facingYaw, parent);
    Animator& animator = root.addComponent<Animator>();
    animator.setController(CharacterAnimations::character());
    PlayerRigBuilder::addPlayerStuff(w, root);
    return root;
}

GameObject& CharacterModels::player(World& w, GameObject& rig) {
    GameObject& model = figure(w, "PlayerAnim", kPlayerLook, -90, &rig);
    // Feet on the floor: the rig's centre stands above it.
    model.transform().setLocalPosition({0, -kPlayerRig.y, 0});
    model.setTag("Player");
    GameObject& trophy = trophyInHand(w, model);
    trophy.setActive(false);
    if (auto* stuff = model.getComponent<PlayerStuff>()) stuff->winTrophy = trophy;
    return model;
}

GameObject& CharacterModels::playerSkin(World& w, const CharacterLook& look) {
    GameObject& model = figure(w, "PlayerAnim", look, -90);
    model.setTag("Player");
    GameObject& trophy = trophyInHand(w, model);
    trophy.setActive(false);
    if (auto* stuff = model.getComponent<PlayerStuff>()) stuff->winTrophy = trophy;
    return model;
}

GameObject& CharacterModels::opponent(World& w, const CharacterLook& look) {
    GameObject& model = figure(w, look.name, look, 90);
    // On the head, whatever its size and height.
    GameObject& head = kit::requiredChild(model, "Armature/Hips/Head").gameObject();
    const float r = kHeadRadius * look.headScale;
    GameObject& bandages = node(w, "Bandages", head, {0, 0, 0});
    const glm::vec3 where[] = {{0, r * 0.55f, 0}, {r * 0.5f, -r * 0.2f, r * 0.7f}};
    const char* names[] = {"Bandage01", "Bandage02"};
    for (int i = 0; i < 2; ++i) {
        GameObject& b = node(w, names[i], bandages, where[i]);
        b.transform().setLocalEulerAngles({0, 0, i == 0 ? 0.0f : 35.0f});
        mesh(b, PrimitiveMesh::Box, {r * 1.6f, 0.12f, 0.25f}, kBandageColour);
        b.setActive(false);
    }
    // For an animation event or a control that puts the bandages on.
    model.addComponent<UnhideBandages>();
    return model;
}

ObjectTemplate CharacterModels::opponentTemplate(const CharacterLook& look) {
    // A pointer fits the function's own storage: the roster's hundred templates, made at every
    // load of the match scene, then allocate nothing.
    const CharacterLook* l = &look;
    return [l](World& w) -> GameObject& { return opponent(w, *l); };
}

GameObject& CharacterModels::referee(World& w, GameObject& referee) {
    GameObject& stand = node(w, "RefereeStand", referee, {0, kRefereeStandHeight * 0.5f, 0});
    mesh(stand, PrimitiveMesh::Box, kRefereeStandSize, kRefereeStandColour);
    GameObject& model = figure(w, "RefereeAnim", kRefereeLook, 0, &referee);
    model.transform().setLocalPosition({0, kRefereeStandHeight, 0});
    model.getComponent<Animator>()->setController(CharacterAnimations::referee());
    return model;
}

}  // namespace zg
