#pragma once
// The match scene's ball side of court play: the ball with its flight, looks and effects and
// its approach volume ("KickBall"); the walls ("Walls") and the net's collider; the follow
// volume over each half ("EnemyField", "PlayerField"); the court's surface volume ("Court");
// the opponent's rig, body, striking and smash volume ("Enemy", "EnemySmashBall") with its
// turning zones ("RotateTo", "RotateBack"); and the referee's flag on its hinge
// ("RefereeHindge"). Objects are created in the given world and owned by it.
namespace zg {

class ConstrainToBox;
class GameObject;
class World;
class GameManager;
struct CourtParts;

class BallAndOpponentBuilder {
public:
    // The ball and the volumes it plays in; fills gm.ballObject, ballRB, ballForce,
    // ballConstantForce and theBallRotate, and the volumes of `parts`.
    static void ball(World& w, GameManager& gm, CourtParts& parts);
    // The opponent's rig; fills gm.enemyParentObject, enemyFollowBallScript, enemyObject,
    // enemyKickBallScript and parentEnemyPlayer, and the turning zones of `parts`.
    static void opponent(World& w, GameManager& gm, CourtParts& parts);
    // The opponent's second character of the two-character variants, "enemy2v2rb" under its rig
    // "enemyParentObject2", inactive until the match shows it; its model goes under its
    // "parentEnemyPlayer2". Needs the first opponent's rig wired (its movement box is shared).
    static GameObject& secondOpponent(World& w, GameManager& gm, const CourtParts& parts);
    // Links that need the whole court built: the rigs the ball switches, the referee's look
    // and flag, the net's wobble, the smash aim's sweep (its ends go into `parts`). Call last.
    static void wire(World& w, GameManager& gm, CourtParts& parts);
};

// Copies the movement boxes a rig chooses from (a second character shares the first's).
void copyBoxes(ConstrainToBox& to, const ConstrainToBox& from);

}  // namespace zg
