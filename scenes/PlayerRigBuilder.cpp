/*
 * Assembles the player's side of the match: the volumes that sense the ground and the net, the
 * smash aim points, the movement boxes for both play directions, and a rig whose components are
 * then pointed at the ball and the boxes. The main build reads gm.ballObject and
 * gm.enemyParentObject, so both must be set before it runs; it also finishes the opponent's rig,
 * because the boxes are created here. A second character borrows its boxes from the first rig and
 * so has to be built later. Character models get their smash trigger and accessory anchors through
 * a separate step.
 */
#include "scenes/PlayerRigBuilder.h"

#include "courtplay/ConstrainToBox.h"
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/PlayerJump.h"
#include "courtplay/PlayerStuff.h"
#include "match/GameManager.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "scenes/BallAndOpponentBuilder.h"
#include "scenes/CharacterModelKit.h"
#include "scenes/CharacterModels.h"
#include "scenes/CourtKit.h"
#include "scenes/CourtParts.h"
#include "scenes/MatchTuning.h"

namespace zg {

namespace {

using namespace tuning;

// Reflects a point across the net's plane at x = 0. Box sizes need no such treatment, since a box
// centred on the result is already symmetric.
glm::vec3 mirrored(glm::vec3 p) { return {-p.x, p.y, p.z}; }

// The boxes reach down to the breakable court's lower floor; the upper floor holds the rigs
// above that part while it stands.
constexpr glm::vec3 kBoxCenter =
    kMoveBoxCenter - glm::vec3(0, breakable::kMoveBoxReachBelow * 0.5f, 0);
// Size grows by the full reach while the centre drops by half of it, so the top stays put. In y:
// centre 7 - 21.025 = -14.025, size 13 + 42.05 = 55.05, giving a span from -41.55 to the original
// top of 13.5.
constexpr glm::vec3 kBoxSize = kMoveBoxSize + glm::vec3(0, breakable::kMoveBoxReachBelow, 0);

// Handles to the four movement boxes and their two holders, gathered so that both sides' rigs are
// wired to the same set.
struct Boxes {
    Ref<BoxCollider> playerNormal, playerFlipped, enemyNormal, enemyFlipped;
    Ref<GameObject> normalGame, flippedGame;
};

// Each play direction's boxes sit under its scenery holder, so only the live ones report.
Boxes movementBoxes(World& w) {
    Boxes b;
    GameObject& normal = w.createObject("normalGame");
    GameObject& flipped = w.createObject("flippedGame");
    b.playerNormal =
        kit::hiddenVolume(w, "playerNormal", "PlayerConstraint", kBoxCenter, kBoxSize, &normal);
    b.enemyNormal = kit::hiddenVolume(w, "enemyNormal", "EnemyConstraint", mirrored(kBoxCenter),
                                      kBoxSize, &normal);
    b.playerFlipped = kit::hiddenVolume(w, "playerFlipped", "PlayerConstraint",
                                        mirrored(kBoxCenter), kBoxSize, &flipped);
    b.enemyFlipped =
        kit::hiddenVolume(w, "enemyFlipped", "EnemyConstraint", kBoxCenter, kBoxSize, &flipped);
    // The flipped boxes cover the same space as the normal ones with the roles swapped, so with
    // both holders active each half would be claimed by the player and the opponent at once.
    flipped.setActive(false);
    b.normalGame = normal;
    b.flippedGame = flipped;
    return b;
}

void wireBoxes(ConstrainToBox& c, const Boxes& b, bool isPlayer) {
    c.playerNormal = b.playerNormal;
    c.playerFlipped = b.playerFlipped;
    c.enemyNormal = b.enemyNormal;
    c.enemyFlipped = b.enemyFlipped;
    c.normalGame = b.normalGame;
    c.flippedGame = b.flippedGame;
    c.isPlayer = isPlayer;
    // The starting target assumes normal play, matching the holder left active by movementBoxes.
    c.Target = isPlayer ? b.playerNormal : b.enemyNormal;
}

// The ground volume's top is at y = -0.05 and a body's reach extends 0.15 below its feet, so
// contact ends once the feet rise about 0.1. The net zones run from 0.3 to 3.0 along x on either
// side; both carry the same "NetsArea" string, so CourtParts keeps them apart by field.
void floorVolumes(World& w, CourtParts& parts) {
    parts.groundVolume =
        kit::hiddenVolume(w, "GroundVolume", "Ground", kGroundVolumeCenter, kGroundVolumeSize)
            .gameObject();
    parts.netsArea =
        kit::hiddenVolume(w, "NetsArea", "NetsArea", kNetsAreaCenter, kNetsAreaSize).gameObject();
    parts.netsAreaEnemy =
        kit::hiddenVolume(w, "NetsAreaEnemy", "NetsArea", mirrored(kNetsAreaCenter), kNetsAreaSize)
            .gameObject();
}

// Both aim points stay active, told apart by tag. With kSmashStrenght at 2.2, a ball at (1, 3.5,
// 0) aimed at (-7, 0.5, 0) gains 2.2 x (-8, -3, 0) = (-17.6, -6.6, 0) m/s.
void smashPoints(World& w, CourtParts& parts) {
    GameObject& aim = w.createObject("PlayerSmashPoint");
    aim.setTag("PlayerSmashPoint");
    aim.transform().setPosition(kPlayerSmashPoint);
    GameObject& aimFlipped = w.createObject("PlayerSmashPointFlipped");
    aimFlipped.setTag("PlayerSmashPointFlipped");
    aimFlipped.transform().setPosition(kPlayerSmashPointFlipped);
    parts.playerSmashPoint = aim;
    parts.playerSmashPointFlipped = aimFlipped;
}

// A player's rig: its body and reach, its movement constraint and ball following (both still to
// be pointed at their box and the ball) and its tap control, both switched off for the rally.
GameObject& makeRig(World& w, const char* name, const char* triggerName, glm::vec3 at) {
    GameObject& playerRig = w.createObject(name);
    playerRig.setTag("Player");
    playerRig.transform().setPosition(at);
    // The height passed is kPlayerRig.y rather than at.y, so a rig placed at another height would
    // not match it; the second character's offset has y = 0 for that reason.
    kit::characterBody(w, playerRig, player::kBody, kPlayerRig.y, triggerName);

    playerRig.addComponent<ConstrainToBox>();
    auto& follow = playerRig.addComponent<FollowBallSmoothly>();
    follow.setEnabled(false);
    follow.isPlayer = true;
    // Both offsets are negative, which puts the rig on the +x side of the ball: for a ball at x =
    // 8 it aims between 8.2 and 8.6.
    follow.offsetMin = player::kOffsetMin;
    follow.offsetMax = player::kOffsetMax;
    follow.smoothTime = player::kSmoothTime;
    auto& jump = playerRig.addComponent<PlayerJump>();
    jump.setEnabled(false);
    jump.thrustMin = player::kThrustMin;
    jump.thrustMax = player::kThrustMax;
    jump.netsThrustMin = player::kNetsThrustMin;
    jump.netsThrustMax = player::kNetsThrustMax;

    return playerRig;
}

}  // namespace

void PlayerRigBuilder::build(World& w, GameManager& gm, CourtParts& parts) {
    floorVolumes(w, parts);
    smashPoints(w, parts);
    const Boxes boxes = movementBoxes(w);

    GameObject& playerRig = makeRig(w, "playerParentObject", "playerTrigger", kPlayerRig);
    wireBoxes(*playerRig.getComponent<ConstrainToBox>(), boxes, true);
    auto& follow = *playerRig.getComponent<FollowBallSmoothly>();
    follow.target = gm.ballObject;
    auto& jump = *playerRig.getComponent<PlayerJump>();

    GameObject& model = CharacterModels::player(w, playerRig);
    gm.playerParentObject = playerRig;
    gm.playerFollowBallScript = follow;
    gm.playerJumpScript = jump;
    gm.PlayerAnim = model;
    // A model without PlayerStuff leaves gm.winPlayerTrophy as it was.
    if (auto* stuff = model.getComponent<PlayerStuff>()) gm.winPlayerTrophy = stuff->winTrophy;

    // The opponent's rig is optional, and so is each of its two components; whichever is present
    // gets wired.
    if (GameObject* enemyRig = gm.enemyParentObject.get()) {
        if (auto* c = enemyRig->getComponent<ConstrainToBox>()) wireBoxes(*c, boxes, false);
        if (auto* f = enemyRig->getComponent<FollowBallSmoothly>()) f->target = gm.ballObject;
    }
}

GameObject& PlayerRigBuilder::secondPlayer(World& w, GameManager& gm) {
    GameObject& second =
        makeRig(w, "player2v2rb", "playerTrigger2", kPlayerRig + kSecondCharacterOffset);
    // Without a first rig, or without its constraint, the second rig's boxes stay unset.
    if (GameObject* first = gm.playerParentObject.get())
        if (auto* box = first->getComponent<ConstrainToBox>())
            copyBoxes(*second.getComponent<ConstrainToBox>(), *box);
    auto& follow = *second.getComponent<FollowBallSmoothly>();
    follow.target = gm.ballObject;
    follow.isPlayer2 = true;
    // Unlike the first rig, following and jumping are enabled here at once; the inactive object
    // holds them back until it is activated.
    follow.setEnabled(true);
    auto& jump = *second.getComponent<PlayerJump>();
    jump.isPlayer2 = true;
    jump.setEnabled(true);
    // The shop dresses one model; the second character has its own.
    GameObject& model =
        CharacterModels::figure(w, "PlayerAnim2", kPlayerTeammateLook, -90, &second);
    // The rig's origin is 1.54 above the court, so lowering the model by that amount puts its feet
    // at y = 0.
    model.transform().setLocalPosition({0, -kPlayerRig.y, 0});
    model.setTag("Player");
    jump.PlayerAnim = model;
    jump.anim = model.getComponent<Animator>();
    second.getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
    second.setActive(false);
    return second;
}

// Needs "Armature" and "Armature/Hips/Head" under the model. If either is absent, PlayerStuff
// keeps only its animator, and the dust, smash trigger and anchors are not set.
void PlayerRigBuilder::addPlayerStuff(World& w, GameObject& model) {
    auto& stuff = model.addComponent<PlayerStuff>();
    stuff.playerAnimator = model.getComponent<Animator>();
    Transform* armature = model.transform().find("Armature");
    Transform* head = model.transform().find("Armature/Hips/Head");
    if (!armature || !head) return;

    stuff.jumpParticle = kit::jumpDust(w, armature->gameObject()).gameObject();

    GameObject& smash = w.createObject("SmashBallTrigger", &armature->gameObject());
    smash.setTag("SmashBall");
    // Local to the armature, so the sphere turns and moves with the figure. With radius 1.1 about
    // a height of 2.7 it covers 1.6 to 3.8 above the feet.
    smash.transform().setLocalPosition(player::kSmashVolume);
    // Its own body keeps the volume's contacts off the character's controls.
    smash.addComponent<Rigidbody>().setIsKinematic(true);
    auto& sphere = smash.addComponent<SphereCollider>();
    sphere.setRadius(player::kSmashRadius);
    sphere.setIsTrigger(true);
    // The trigger starts closed, so it reports no ball until its collider is enabled.
    sphere.setEnabled(false);
    smash.addComponent<MeshRenderer>(PrimitiveMesh::Sphere).visible = false;
    stuff.SmashBallTrigger = smash;

    // The kit's anchors; a figure made without them gets its own at the usual places.
    auto anchor = [&](const char* path, const char* name, glm::vec3 at) -> GameObject& {
        if (Transform* t = model.transform().find(path)) return t->gameObject();
        GameObject& o = w.createObject(name, &head->gameObject());
        o.transform().setLocalPosition(at);
        return o;
    };
    stuff.hatsParent = anchor(CharacterModelKit::kHatAnchor, "hatsParent",
                              CharacterModelKit::hatPoint(kPlayerLook));
    stuff.glassesParent = anchor(CharacterModelKit::kGlassesAnchor, "glassesParent",
                                 CharacterModelKit::glassesPoint(kPlayerLook));
}

}  // namespace zg
