#pragma once
// Builds the court, the ball and the two rigs of the match scene: what court play works on.
// The plain court here has a floor, a scoring volume on each half and an idle ball over the
// player's half, so that an untouched ball falls in and ends the point; the characters are
// CharacterModels figures and the net, lines and stands are CourtScenery (drawn only). The objects
// are named after the controller fields that hold them; the result hands them to the match builder.
#include "platform/Handle.h"

namespace zg {

class BallConstantForce;
class Collider;
class DestroyCourt;
class ConstantForce;
class FollowBallSmoothly;
class GameObject;
class KickBall;
class PlayerJump;
class Rigidbody;
class Rotate;
class World;

struct CourtRig {
    Ref<GameObject> ballObject;
    Ref<Rigidbody> ballRB;
    Ref<ConstantForce> ballForce;
    Ref<BallConstantForce> ballConstantForce;
    Ref<Rotate> theBallRotate;
    Ref<Collider> court;
    Ref<GameObject> playerParentObject, enemyParentObject;
    Ref<FollowBallSmoothly> playerFollowBallScript, enemyFollowBallScript;
    Ref<PlayerJump> playerJumpScript;
    Ref<GameObject> PlayerAnim;
    Ref<GameObject> enemyObject, parentEnemyPlayer;
    Ref<KickBall> enemyKickBallScript;
    Ref<GameObject> refereeObject, RefereeAnim;
    Ref<GameObject> enemyField, playerField;
    Ref<GameObject> cameraTrigger, cameraTrigger2D;
    Ref<GameObject> FieldBounderiesOriginal, FieldBounderies2vs2;
    Ref<Rigidbody> player2v2rb, enemy2v2rb;
    Ref<GameObject> crowdInBackground1, crowdInBackground2, crowdInBackground1ABTEST;
    Ref<GameObject> winPlayerTrophy;
    Ref<DestroyCourt> destroyCourt;
};

class CourtBuilder {
public:
    static CourtRig build(World& w);
};

}  // namespace zg
