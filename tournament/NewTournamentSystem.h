#pragma once
// The ladder scene's controller. Shown after every won match: the player's model stands on a
// staircase of five opponents from the roster, the beaten ones slumped, and climbs one step; the
// visit then loads the match scene for the next opponent (4.25 s, or 4.5 s at a tournament's
// start). Everything comes from the saved ladder keys; only the 200-win reset writes progress.
//
// Step k (1 at the bottom) holds roster entry first + k - 1. A step whose entry would be below 0
// stays empty, as a short tournament uses the top steps only; an entry past the roster's end
// wraps to its start, where the roster restarts. A saved position outside 1..6 is clamped.
#include <array>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "tournament/FollowCamera.h"

namespace zg {

class NewTournamentList;

class NewTournamentSystem : public Component {
public:
    std::vector<ObjectTemplate> skinModels;  // the player's models, by "currentCharaterSkin"
    Ref<GameObject> DefeatedEnemyPlayerController;
    Ref<Animator> animDefeatedEnemyPlayerController;
    Ref<GameObject> PlayerAnimController;
    Ref<Animator> animPlayerController;
    Ref<FollowCamera> currentCamera, inBetweenCamera;
    Ref<GameObject> inBetweenCameraObject;
    Ref<GameObject> hitEnemyParticle, EnemyAnim;    // not used
    Ref<Animator> animEnemy;                        // not used
    Ref<GameObject> playerCharacter, staticCamera;  // not used
    Ref<GameObject> CanvasTournamentDefeated;
    Ref<GameObject> CanvasTournamentNext;
    Ref<GameObject> changeBackground;  // carries LerpColor
    Ref<GameObject> startCam;
    Ref<NewTournamentList> newTournamentList;
    Ref<GameObject> playerParent1, playerParent2, playerParent3, playerParent4, playerParent5;
    Ref<GameObject> enemyParent1, enemyParent2, enemyParent3, enemyParent4, enemyParent5;
    Ref<GameObject> thePlayerParent;
    int tournamentPosition = 0;
    int totalWins = 0;
    int spawningStartNumber = 0;
    Ref<GameObject> emojiCanvasEnemy1, emojiCanvasEnemy2, emojiCanvasEnemy3, emojiCanvasEnemy4,
        emojiCanvasEnemy5;
    Ref<GameObject> canvasNextEnemy1, canvasNextEnemy2, canvasNextEnemy3, canvasNextEnemy4,
        canvasNextEnemy5;
    Ref<Text> enemyName1, enemyName2, enemyName3, enemyName4, enemyName5;
    Ref<Animator> theCharacterAnimator;
    Ref<GameObject> showCanvas, nextEmojiCanvas;

    // Where the models stand on their stands (metres, the stand's space) and how they are turned.
    static constexpr glm::vec3 kPlayerModelAt{0.53f, 0.0f, -7.77f};
    static constexpr glm::vec3 kEnemyModelAt{0.55f, 0.0f, -6.0f};
    static constexpr glm::vec3 kModelScale{-1.0f, 1.0f, 1.0f};
    static constexpr float kModelTurn = 90.0f;    // degrees about the vertical axis
    static constexpr float kBeatenTurn = -60.0f;  // the beaten stand, until the climb

    static constexpr float kStartCamSeconds = 1.0f;
    static constexpr float kMoveUpSeconds = 1.5f;
    static constexpr float kNextEnemySeconds = 0.75f;
    static constexpr float kLoadLevelSeconds = 2.0f;

    void Start() override;
    void Update() override;

    // The climb: the beaten opponent falls, the player's stand climbs one step, then the next
    // opponent is announced and the match scene loads. Once a visit: after the development key
    // climbed at once, the timed climb does not run it again.
    void MoveUpstairs();

    // The spawned models on steps 1..5 (empty where a step stays empty) and the player's.
    const std::array<Ref<GameObject>, 5>& stepModels() const { return stepModels_; }
    const Ref<GameObject>& playerModel() const { return playerModel_; }
    // The roster index step k (1..5) shows for a bottom index `first` and a roster of `size`
    // entries: -1 for an empty step.
    static int stepEntry(int first, int k, int size);

private:
    Co StartCamOff();
    Co MoveUp();
    Co NextEnemy();
    Co LoadLevel();
    void climb();
    static void turnStand(GameObject& stand, float degrees, const glm::vec3& rest,
                          const glm::vec3& modelAt);
    void advanceBackground();

    std::array<Ref<GameObject>, 5> stepModels_;
    Ref<GameObject> playerModel_;
    Ref<GameObject> shownMarker_;  // the badge shown at the start, on the player's step
    int beatenStep_ = 0;           // 1..5, 0 at a tournament's start
    bool climbed_ = false;
    // Where the two stands of this visit rest, so a turn keeps their model on its step.
    glm::vec3 playerStandRest_{0.0f}, defeatedStandRest_{0.0f};
};

}  // namespace zg
