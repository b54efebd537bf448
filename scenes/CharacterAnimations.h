#pragma once
// The animation controllers of the match's character models, made in code from keyframed clips
// on the figure's parts (CharacterModels builds the parts these clips move).
//
// character(): the players' and opponents' states. "Idle" loops and is the entry state; "IdleIt"
// is the same stand for the ladder; "Jump" and "Smash" play once and go back to "Idle"; "Win",
// "TournamentWin" loop as a celebration (arms up in a V, hands clear of the head; the tournament
// win sways and lifts the trophy in the left hand); "Loose" bows once and holds.
// referee(): "Idle", and the loops "PlayerWin" (points to the player's side), "EnemyWin" (points
// to the opponent's side) and "MatchEnd" (both arms up).
//
// Both are built once per process and shared by every animator that plays them.
#include <memory>

namespace zg {

class AnimatorController;

class CharacterAnimations {
public:
    // Paths of the animated parts below a model's root.
    static constexpr const char* kHips = "Armature/Hips";
    static constexpr const char* kArmL = "Armature/Hips/ArmL";
    static constexpr const char* kArmR = "Armature/Hips/ArmR";
    static constexpr const char* kHead = "Armature/Hips/Head";
    // Degrees the left arm stays lifted sideways (a turn of -kTrophyArmLift about z) in
    // "TournamentWin", holding the trophy up beside the head; the trophy turns back by as much
    // to stand upright in the hand.
    static constexpr float kTrophyArmLift = 150.0f;

    static const std::shared_ptr<AnimatorController>& character();
    static const std::shared_ptr<AnimatorController>& referee();
};

}  // namespace zg
