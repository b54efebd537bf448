#pragma once
// The match scene's player side of court play: the player's rig (body, trigger, controls and
// model), the floor volumes the controls feel ("Ground", "NetsArea" on both sides of the net),
// the four movement boxes with their scenery holders "normalGame" / "flippedGame", and the
// smash aim points. It also points both rigs' ball following at the ball and both movement
// constraints at their boxes. Objects are created in the given world and owned by it.
#include "platform/Handle.h"

namespace zg {

class GameObject;
class World;
class GameManager;
struct CourtParts;

class PlayerRigBuilder {
public:
    // Needs gm.ballObject and the opponent's rig (enemyParentObject) built; fills the player's
    // fields of `gm` (playerParentObject, playerFollowBallScript, playerJumpScript, PlayerAnim,
    // winPlayerTrophy), and the floor volumes and smash aim points of `parts`.
    static void build(World& w, GameManager& gm, CourtParts& parts);

    // The player's second character of the two-character variants: its rig "player2v2rb"
    // (body, controls and its own model "PlayerAnim2"), inactive until the match shows it.
    // Needs build() done (the movement box is shared).
    static GameObject& secondPlayer(World& w, GameManager& gm);

    // Adds PlayerStuff to a character model made by CharacterModels::figure, with its jump dust
    // "JumpParticle", its smash volume "SmashBallTrigger" (closed) and the hat and glasses
    // anchors on the head.
    static void addPlayerStuff(World& w, GameObject& model);
};

}  // namespace zg
