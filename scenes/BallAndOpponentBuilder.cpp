/*
 * Builds the ball's and the opponent's side of a match by creating objects in the world, adding
 * components and storing references in GameManager and CourtParts, which later steps read back.
 * ball() lays out the walls and volumes before the ball itself, and opponent() adds the turning
 * zones, the rig and the body. secondOpponent() reads what both of them stored, so it follows
 * them. wire() comes last, because it joins components across the finished court. Several parts
 * are left disabled, kinematic or inactive here, to be switched on during play.
 */
#include "scenes/BallAndOpponentBuilder.h"

#include "courtplay/ActivateAI.h"
#include "courtplay/BallConstantForce.h"
#include "courtplay/BallWallsIndicator.h"
#include "courtplay/ConstrainToBox.h"
#include "courtplay/EnemySmashTrigger.h"
#include "courtplay/FireBall.h"
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "courtplay/LookAtBall.h"
#include "courtplay/RandomEnemyRotation.h"
#include "courtplay/Rotate.h"
#include "courtplay/SmashPointLerp.h"
#include "match/GameManager.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/ConstantForce.h"
#include "platform/HingeJoint.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "scenes/CharacterModels.h"
#include "scenes/CourtKit.h"
#include "scenes/CourtParts.h"
#include "scenes/MatchTuning.h"

namespace zg {

namespace {

using namespace tuning;

// Makes a new material on each call, so changing one collider's bounce leaves the others as they
// are.
PhysicMaterialPtr bouncy(float b) {
    auto m = std::make_shared<PhysicMaterial>();
    m->bounciness = b;
    return m;
}

// A solid box with a mesh of the same size. `seen` affects the drawing alone: the collider is
// added either way.
GameObject& wall(World& w, const char* name, glm::vec3 center, glm::vec3 size, bool seen) {
    GameObject& o = w.createObject(name);
    o.setTag("Walls");
    o.transform().setPosition(center);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setMaterial(bouncy(walls::kBounciness));
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size, walls::kGlassColour).visible = seen;
    return o;
}

void courtVolumes(World& w, CourtParts& parts) {
    const float h = walls::kHeight;
    // The end walls are centred on kEndX and reach half a thickness beyond it. The extra thickness
    // here carries the side walls to those outer faces, which closes the corners.
    const float lengthX = walls::kEndX * 2 + walls::kThickness;
    // The near side wall stands between the camera and the court: it stops the ball unseen.
    wall(w, "WallNear", {0, h * 0.5f, -walls::kSideZ}, {lengthX, h, walls::kThickness}, false);
    wall(w, "WallFar", {0, h * 0.5f, walls::kSideZ}, {lengthX, h, walls::kThickness}, true);
    const glm::vec3 endSize{walls::kThickness, h, walls::kSideZ * 2};
    wall(w, "WallEnemyEnd", {-walls::kEndX, h * 0.5f, 0}, endSize, true);
    wall(w, "WallPlayerEnd", {walls::kEndX, h * 0.5f, 0}, endSize, true);

    GameObject& net = w.createObject("NetCollider");
    // The collider overhangs the net's depth by 0.07 at the top and at the bottom: its top edge is
    // at kNetTop + 0.07 and its bottom edge at kNetTop - kNetDepth - 0.07. Across the court it
    // reaches 0.4 past each side.
    const float netHeight = kNetDepth + 0.14f;
    net.transform().setPosition({0, kNetTop + 0.07f - netHeight * 0.5f, 0});
    auto& netBox = net.addComponent<BoxCollider>();
    netBox.setSize({walls::kNetThickness, netHeight, kCourtSize.z + 0.8f});
    netBox.setMaterial(bouncy(walls::kNetBounciness));
    net.addComponent<MeshRenderer>(PrimitiveMesh::Box, netBox.size()).visible = false;
    parts.netCollider = net;

    // Both halves share one size and mirror each other in x, the opponent's on the negative side.
    // Raising the centre by half the height stands each volume on y = 0.
    const glm::vec3 field = walls::kFieldSize;
    parts.enemyFieldArea = kit::hiddenVolume(w, "EnemyFieldArea", "EnemyField",
                                             {-walls::kFieldCenterX, field.y * 0.5f, 0}, field)
                               .gameObject();
    parts.playerFieldArea = kit::hiddenVolume(w, "PlayerFieldArea", "PlayerField",
                                              {walls::kFieldCenterX, field.y * 0.5f, 0}, field)
                                .gameObject();
    // The court's surface, as a volume the ball reaches when it touches down.
    parts.courtSurface = kit::hiddenVolume(w, "CourtSurface", "Court", {0, -0.03f, 0},
                                           {kCourtSize.x, 0.1f, kCourtSize.z})
                             .gameObject();
}

// The system runs from the start with its emission off, so it shows nothing until emissionEnabled
// is set.
ParticleSystem& trail(World& w, const char* name, GameObject& parent, glm::vec4 colour,
                      float rate) {
    GameObject& o = w.createObject(name, &parent);
    auto& p = o.addComponent<ParticleSystem>();
    p.loop = true;
    p.playOnAwake = true;
    p.emissionEnabled = false;
    p.rateOverTime = rate;
    p.startSpeed = 0.6f;
    p.startLifetime = 0.35f;
    p.startSize = 0.35f;
    p.shapeAngle = 180;
    p.startColor = colour;
    return p;
}

// A short burst that clears itself away.
ObjectTemplate splash(const char* name, glm::vec4 colour, int count) {
    // Captures by value, but `name` is only a pointer: its text must outlive the template. The
    // callers here pass string literals.
    return [name, colour, count](World& w) -> GameObject& {
        GameObject& o = w.createObject(name);
        auto& p = o.addComponent<ParticleSystem>();
        // With no steady rate, the particles come from the single emit() below.
        p.rateOverTime = 0;
        p.startSpeed = 3.0f;
        p.startLifetime = 0.3f;
        p.startSize = 0.2f;
        p.shapeAngle = 60;
        p.startColor = colour;
        p.emit(count);
        // Twice the particles' lifetime of 0.3 s, so they have faded before the object goes.
        w.destroy(o, 0.6f);
        return o;
    };
}

// A child of the ball, so it moves and turns with it. Hidden looks are inactive objects, which
// hides their children as well.
GameObject& look(World& w, const char* name, GameObject& ball, glm::vec3 size, glm::vec4 colour,
                 bool shown) {
    GameObject& o = w.createObject(name, &ball);
    o.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, size, colour);
    o.setActive(shown);
    return o;
}

// Creates the two ends of the smash aim's sweep and, if the aim exists, sets it moving between
// them.
void aimSweep(World& w, BallConstantForce& flight, CourtParts& parts) {
    GameObject& from = w.createObject("smashPointStart");
    from.transform().setPosition(ball::kAimSweepFrom);
    GameObject& to = w.createObject("smashPointEnd");
    to.transform().setPosition(ball::kAimSweepTo);
    parts.smashPointStart = from;
    parts.smashPointEnd = to;
    // The aim has to be in `parts` by now. Without it the two markers are still stored, but
    // flight.smashPoint is left unset.
    if (GameObject* aim = parts.playerSmashPoint.get()) {
        auto& sweep = aim->addComponent<SmashPointLerp>();
        sweep.startMarker = from;
        sweep.endMarker = to;
        sweep.speed = 1;
        sweep.journeyLength = ball::kAimSweepSeconds;
        sweep.loop = true;
        flight.smashPoint = *aim;
    }
}

}  // namespace

// Leaves the ball at rest: the body is kinematic, and both the constant force and the flight
// component are disabled. The gm fields filled at the end are how the later builders find the
// ball, its body and its flight.
void BallAndOpponentBuilder::ball(World& w, GameManager& gm, CourtParts& parts) {
    courtVolumes(w, parts);

    GameObject& ball = w.createObject("ballObject");
    ball.setTag("Ball");
    ball.transform().setPosition(kBallStart);
    auto& sphere = ball.addComponent<SphereCollider>();
    sphere.setRadius(kBallRadius);
    sphere.setMaterial(bouncy(kBallBounciness));
    auto& body = ball.addComponent<Rigidbody>();
    body.setMass(ball::kMass);
    body.setIsKinematic(true);  // idle until the rally starts
    body.setContinuous(true);   // a smash would carry it through the net in one step
    auto& force = ball.addComponent<ConstantForce>();
    force.setForce(ball::kStartPush);
    force.setEnabled(false);

    // The body of the ball is always drawn; the looks sit on it.
    auto& skin = ball.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(kBallRadius * 2),
                                                 kBallColour);
    // A flattened sphere, 1.02 times the ball's width in x and y but 0.3 in z. It rises above the
    // skin only within about 0.06 radii of the middle plane, so it reads as a stripe round the
    // ball.
    GameObject& normal =
        look(w, "normalBall", ball, glm::vec3{1.02f, 1.02f, 0.3f} * (kBallRadius * 2),
             kBallStripeColour, true);
    // A diameter of 2.08 radii against the skin's 2 puts this look just outside the skin, so that
    // it covers the skin when shown instead of flickering against it.
    GameObject& fire =
        look(w, "fireBall", ball, glm::vec3(kBallRadius * 2.08f), ball::kFireColour, false);
    GameObject& laser =
        look(w, "laserBall", ball, glm::vec3(kBallRadius * 2.08f), ball::kLaserColour, false);
    // The smashed looks glow: unlit, with a faint halo of flame round the fire ball.
    for (GameObject* hot : {&fire, &laser}) hot->getComponent<MeshRenderer>()->lit = false;
    // Parented to the fire look and not to the ball, so the halo appears and disappears with it.
    GameObject& halo = w.createObject("fireHalo", &fire);
    halo.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(kBallRadius * 3.0f),
                                    glm::vec4(1.0f, 0.78f, 0.22f, 0.35f))
        .lit = false;

    auto& flight = ball.addComponent<BallConstantForce>();
    flight.setEnabled(false);
    flight.ball = body;
    flight.smashStrenght = ball::kSmashStrenght;
    flight.normalBall = normal;
    flight.fireBall = fire;
    flight.laserBall = laser;
    flight.fireEffect = trail(w, "fireEffect", ball, ball::kFireColour, 60);
    flight.stunnedEffect = trail(w, "stunnedEffect", ball, {1.0f, 0.95f, 0.3f, 1.0f}, 20);
    flight.maxSpeedEffect = trail(w, "maxSpeedEffect", ball, {1, 1, 1, 0.6f}, 30);
    flight.smashGroundEffect = splash("smashGroundEffect", kCourtColour, 30);
    flight.moneyEffect = splash("moneyEffect", {0.3f, 0.85f, 0.3f, 1.0f}, 20);
    GameObject& groundSpot = w.createObject("smashGroundParent");
    groundSpot.transform().setPosition({-6.0f, 0.05f, 0});
    flight.smashGroundParent = groundSpot;

    auto& walls = ball.addComponent<BallWallsIndicator>();
    // The multiplier leaves the red, green and blue alone and raises the alpha eightfold, so that
    // the splash stands out against the faint glass: an alpha of 0.1 would become 0.8.
    walls.showWallEffect =
        splash("showWallEffect", walls::kGlassColour * glm::vec4(1, 1, 1, 8), 12);
    walls.hitBallEffect = splash("hitBallEffect", {1, 1, 1, 1}, 12);
    walls.material = {kBallColour, ball::kFlashColour};
    walls.ballMat = skin;
    // Shares the flight's trail and does not make a second one, so both components act on the same
    // particles.
    ball.addComponent<FireBall>().fireEffect = flight.fireEffect;
    ball.addComponent<ActivateAI>();

    // Its own body keeps the approach volume's contacts off the ball's handlers.
    GameObject& approach = w.createObject("KickBallVolume", &ball);
    approach.setTag("KickBall");
    approach.addComponent<Rigidbody>().setIsKinematic(true);
    auto& reach = approach.addComponent<SphereCollider>();
    reach.setRadius(ball::kApproachRadius);
    // A trigger reports the overlap without pushing anything, so the ball's path is not disturbed
    // by its own approach volume.
    reach.setIsTrigger(true);
    approach.addComponent<MeshRenderer>(PrimitiveMesh::Sphere).visible = false;

    auto& spin = ball.addComponent<Rotate>();
    spin.Xspeed = kIdleBallSpinPerFrame.x;
    spin.Yspeed = kIdleBallSpinPerFrame.y;
    spin.Zspeed = kIdleBallSpinPerFrame.z;
    gm.ballObject = ball;
    gm.ballRB = body;
    gm.ballForce = force;
    gm.ballConstantForce = flight;
    gm.theBallRotate = spin;
}

// Copies the values as they are at the time of the call, so `from` must be filled first; later
// changes to it do not carry over. A field added to the box choice needs a line here to reach the
// second character.
void copyBoxes(ConstrainToBox& to, const ConstrainToBox& from) {
    to.Target = from.Target;
    to.playerNormal = from.playerNormal;
    to.playerFlipped = from.playerFlipped;
    to.enemyNormal = from.enemyNormal;
    to.enemyFlipped = from.enemyFlipped;
    to.isPlayer = from.isPlayer;
    to.flippedGame = from.flippedGame;
    to.normalGame = from.normalGame;
}

namespace {

// The opponent's body under its rig `enemyRig`: rigid body, solid capsule, trigger, smash volume,
// jump dust, striking and turning; its model goes under the returned body's "parentEnemyPlayer".
GameObject& opponentBody(World& w, GameObject& enemyRig, const std::string& name,
                         GameObject& rotateBack, bool second) {
    GameObject& enemy = w.createObject(name, &enemyRig);
    enemy.setTag("Enemy");
    kit::characterBody(w, enemy, opponent::kBody, kEnemyRig.y,
                       second ? "enemyTrigger2" : "enemyTrigger");

    // Its own body keeps the smash volume's contacts off the opponent's handlers.
    GameObject& smash = w.createObject(second ? "enemySmash2" : "enemySmash", &enemy);
    smash.setTag("EnemySmashBall");
    // The constant's height is measured from the floor, while the body's origin sits at the rig's
    // height. With a rig at 1, a volume at 2.5 would get a local height of 1.5.
    smash.transform().setLocalPosition(opponent::kSmashVolume - glm::vec3(0, kEnemyRig.y, 0));
    smash.addComponent<Rigidbody>().setIsKinematic(true);
    auto& smashSphere = smash.addComponent<SphereCollider>();
    smashSphere.setRadius(opponent::kSmashRadius);
    smashSphere.setIsTrigger(true);
    smash.addComponent<MeshRenderer>(PrimitiveMesh::Sphere).visible = false;
    // Starts inactive; the trigger component below keeps the reference through which it can be
    // reached.
    smash.setActive(false);
    enemy.addComponent<EnemySmashTrigger>().enemySmash = smash;

    GameObject& dust = kit::jumpDust(w, enemy).gameObject();
    // Lowered by the rig's height so that the dust rises from the floor and not from the middle of
    // the body.
    dust.transform().setLocalPosition({0, -kEnemyRig.y, 0});

    // The second character's component is enabled from the start, but its whole rig is inactive
    // until the match shows it.
    auto& kick = enemy.addComponent<KickBall>();
    kick.setEnabled(second);  // the match switches the first character's on for the rally
    kick.thrustMin = opponent::kThrustMin;
    kick.thrustMax = opponent::kThrustMax;
    kick.isPlayer2 = second;

    auto& turn = enemy.addComponent<RandomEnemyRotation>();
    turn.from = opponent::kFrom;
    turn.to = opponent::kTo;
    turn.RotateBackTrigger = rotateBack;

    // The match places the model at a fixed local pose under parentEnemyPlayer; this turn and
    // place put its feet under the body whatever the body's heading.
    GameObject& enemyParent =
        w.createObject(second ? "parentEnemyPlayer2" : "parentEnemyPlayer", &enemy);
    const glm::quat turned = math::euler(0, opponent::kModelYaw, 0);
    enemyParent.transform().setLocalRotation(turned);
    // A model at local position p ends up at this position plus turned * p. Subtracting turned *
    // kModelInParent cancels that term and leaves (0, -kEnemyRig.y, 0), the floor under the body.
    // The cancelling holds for any yaw, but only while the model is placed at kModelInParent.
    enemyParent.transform().setLocalPosition(glm::vec3(0, -kEnemyRig.y, 0) -
                                             turned * opponent::kModelInParent);
    return enemy;
}

}  // namespace

// Splits the opponent in two: the rig carries the following and the movement limits, and the body
// under it carries the collisions and the striking. The rig's ConstrainToBox is added without its
// boxes, which have to be filled before secondOpponent() copies them.
void BallAndOpponentBuilder::opponent(World& w, GameManager& gm, CourtParts& parts) {
    using namespace opponent;
    GameObject& enemyRig = w.createObject("enemyParentObject");
    enemyRig.transform().setPosition(kEnemyRig);
    enemyRig.addComponent<ConstrainToBox>();
    auto& follow = enemyRig.addComponent<FollowBallSmoothly>();
    follow.setEnabled(false);

    // Turning zones on the floor of the opponent's half: turned at the back, facing the net
    // elsewhere.
    const float zoneY = -0.25f;
    // The x size is 0 here, and each zone adds its own length. At a height of 0.4 around y =
    // -0.25, the zones span -0.45 to -0.05, just under the floor.
    const glm::vec3 zoneDepth{0, 0.4f, kCourtSize.z};
    const float backLen = kBackZoneTo - kBackZoneFrom;
    parts.rotateTo = kit::hiddenVolume(w, "RotateTo", "RotateTo",
                                       {(kBackZoneFrom + kBackZoneTo) * 0.5f, zoneY, 0},
                                       zoneDepth + glm::vec3(backLen, 0, 0))
                         .gameObject();
    // Runs from the end of the back zone to the net at x = 0. kBackZoneTo is negative, hence the
    // minus sign in the length: with a back zone from -8 to -5, RotateTo is centred on -6.5 with
    // length 3, and this one on -2.5 with length 5.
    GameObject& back =
        kit::hiddenVolume(w, "RotateBack", "RotateBack", {kBackZoneTo * 0.5f, zoneY, 0},
                          zoneDepth + glm::vec3(-kBackZoneTo, 0, 0))
            .gameObject();
    back.setActive(false);
    parts.rotateBack = back;

    GameObject& enemy = opponentBody(w, enemyRig, "enemyObject", back, false);
    gm.enemyParentObject = enemyRig;
    gm.enemyFollowBallScript = follow;
    gm.enemyObject = enemy;
    gm.enemyKickBallScript = enemy.getComponent<KickBall>();
    gm.kickBallAnimator = gm.enemyKickBallScript;
    // Found by name, so the name given in opponentBody() and this one must change together.
    gm.parentEnemyPlayer = kit::requiredChild(enemy, "parentEnemyPlayer").gameObject();
}

// Repeats the first opponent's set-up for a second character, borrowing its movement boxes and its
// RotateBack zone. Unlike the first, it gets its model here.
GameObject& BallAndOpponentBuilder::secondOpponent(World& w, GameManager& gm,
                                                   const CourtParts& parts) {
    using namespace opponent;
    GameObject& enemyRig = w.createObject("enemyParentObject2");
    // The offset's x is negated to mirror it onto the opponent's half: an offset of (1, 0, 2) is
    // applied as (-1, 0, 2).
    enemyRig.transform().setPosition(kEnemyRig + kSecondCharacterOffset * glm::vec3(-1, 1, 1));
    auto& box = enemyRig.addComponent<ConstrainToBox>();
    // Without a first rig, the new box keeps its default fields.
    if (GameObject* first = gm.enemyParentObject.get())
        if (auto* firstBox = first->getComponent<ConstrainToBox>()) copyBoxes(box, *firstBox);
    auto& follow = enemyRig.addComponent<FollowBallSmoothly>();
    follow.target = gm.ballObject;
    follow.isEnemy2 = true;
    GameObject& enemy = opponentBody(w, enemyRig, "enemy2v2rb",
                                     kit::required(parts.rotateBack, "RotateBack"), true);
    // Contacts and forces cannot shift or tip this body; it moves when its rig's transform does.
    enemy.getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
    // Its own model at the pose the match gives the first opponent's.
    GameObject& model = CharacterModels::opponent(w, tuning::kOpponentTeammateLook);
    model.transform().setParent(&kit::requiredChild(enemy, "parentEnemyPlayer2"), false);
    // Must stay the same constant that opponentBody() cancels in the parent's position, or the
    // feet leave the floor.
    model.transform().setLocalPosition(kModelInParent);
    model.transform().setLocalEulerAngles({90, 0, 0});
    enemy.getComponent<KickBall>()->EnemyAnim = model;
    enemyRig.setActive(false);
    return enemy;
}

// Returns at once when there is no ball, so the flag and the net's wobble are skipped too. The
// other links are made one by one where both ends exist, which is why the player's rig, the
// referee and the net must be in gm and `parts` before this call.
void BallAndOpponentBuilder::wire(World& w, GameManager& gm, CourtParts& parts) {
    GameObject* ballObj = gm.ballObject.get();
    if (!ballObj) return;
    if (auto* ai = ballObj->getComponent<ActivateAI>()) {
        ai->enemy = gm.enemyParentObject;
        ai->player = gm.playerParentObject;
    }
    auto* flight = ballObj->getComponent<BallConstantForce>();
    if (flight) {
        flight->enemyKickBallScript = gm.enemyKickBallScript;
        aimSweep(w, *flight, parts);
    }
    if (GameObject* ref = gm.refereeObject.get())
        if (auto* lookAt = ref->getComponent<LookAtBall>()) lookAt->target = gm.ballObject;

    GameObject& flag = w.createObject("RefereeHindge");
    flag.setTag("RefereeHindge");
    flag.transform().setPosition(referee::kFlagPivot);
    auto& flagBody = flag.addComponent<Rigidbody>();
    // With no gravity the flag does not drop by its own weight, and the angular drag makes a swing
    // die down.
    flagBody.setUseGravity(false);
    flagBody.setAngularDrag(4);
    auto& hinge = flag.addComponent<HingeJoint>();
    hinge.setAxis({0, 0, 1});
    hinge.setMotor({referee::kFlagSpin, referee::kFlagTorque, false});
    GameObject& stick = w.createObject("RefereeFlag", &flag);
    // Half the stick's length of 0.8, which puts its foot on the pivot. The cloth spans heights
    // 0.51 to 0.79, just under the tip, and runs from the stick's centre line out to x = 0.4.
    stick.transform().setLocalPosition({0, 0.4f, 0});
    stick.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3{0.06f, 0.8f, 0.06f},
                                     kNetPostColour);
    GameObject& cloth = w.createObject("RefereeFlagCloth", &flag);
    cloth.transform().setLocalPosition({0.2f, 0.65f, 0});
    cloth.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3{0.4f, 0.28f, 0.03f},
                                     referee::kFlagColour);

    // The net wobbles when smashed through.
    if (GameObject* net = parts.net.get()) {
        auto still = std::make_shared<AnimationClip>("netIdle");
        // A key sets the mesh's whole local position, so both clips repeat the same resting
        // height; a different one would make the net jump when the state changes.
        still->positionKey("NetMesh", 0, {0, kNetTop - kNetDepth * 0.5f, 0});
        auto wobble = std::make_shared<AnimationClip>("netVobble");
        const float y = kNetTop - kNetDepth * 0.5f;
        // Sideways offsets along x, 0.08 s apart: the net is at 0.18 after 0.08 s, at -0.14 after
        // 0.16 s and back at 0 after 0.4 s. Starting and ending at 0 joins the wobble to the idle
        // pose without a step.
        const float swing[] = {0, 0.18f, -0.14f, 0.09f, -0.05f, 0};
        for (int i = 0; i < 6; ++i) wobble->positionKey("NetMesh", i * 0.08f, {swing[i], y, 0});
        auto& anim = net->addComponent<Animator>();
        anim.addState("Idle", still, true);
        anim.addState("netVobble", wobble);
        // Brings the net back to rest once the wobble has played, ready for the next smash.
        anim.controller().addExitTransition("netVobble", "Idle");
        if (flight) flight->NetsAnim = *net;
    }
}

}  // namespace zg
