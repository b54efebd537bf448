#pragma once
// The match's character models: figures from CharacterModelKit (body, face, anchors, shadow)
// with an Animator on the root playing CharacterAnimations and the game's PlayerStuff. The
// roster keeps opponentTemplate() as each entry's model and the match instantiates it at scene
// start. Objects are created in the given world and owned by it.
#include <string>

#include "platform/World.h"
#include "scenes/CharacterTuning.h"

namespace zg {

class GameObject;

class CharacterModels {
public:
    // A figure named `name` facing `facingYaw` degrees about the vertical axis from +z once its
    // root stands at (90, 0, 0); plays the player and opponent states.
    static GameObject& figure(World& w, const std::string& name, const tuning::CharacterLook& look,
                              float facingYaw, GameObject* parent = nullptr);

    // The player's model "PlayerAnim" on its rig, facing the net (-x), feet on the ground, with
    // the hidden "winPlayerTrophy" (a gold cup on a plinth) in its left hand, which
    // "TournamentWin" lifts beside the head.
    static GameObject& player(World& w, GameObject& rig);
    // A wardrobe model of the player in `look`, with its trophy; the shop places it on the rig.
    static GameObject& playerSkin(World& w, const tuning::CharacterLook& look);
    // A roster opponent's model facing the net (+x), with the hidden "Bandage01" / "Bandage02".
    static GameObject& opponent(World& w, const tuning::CharacterLook& look);
    // Keeps a reference to `look`, which must outlive the template (the roster's looks are
    // static).
    static ObjectTemplate opponentTemplate(const tuning::CharacterLook& look);
    // The referee's model "RefereeAnim" on its stand under `referee`, playing the referee states.
    static GameObject& referee(World& w, GameObject& referee);
};

}  // namespace zg
