#include "scenes/CharacterAnimations.h"

#include <initializer_list>
#include <string>

#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "scenes/CharacterModelKit.h"
#include "scenes/CharacterTuning.h"

namespace zg {

namespace {

using namespace tuning;

// One whole-figure pose. Every key sets every part: states switch without blending, so a part a
// clip left out would keep the pose of the state before.
struct Pose {
    float hipsRise = 0;    // metres above the rest height
    glm::vec3 hips{0.0f};  // Euler degrees
    glm::vec3 armL{0.0f};
    glm::vec3 armR{0.0f};
    glm::vec3 head{0.0f};
    glm::vec3 squash{1.0f};  // the body's stretch: below 1 on y squashes, above stretches
};

// Arms at rest hang down; a turn of -z / +z about the shoulder lifts them sideways, -x forward.
constexpr glm::vec3 kArmLUp{0, 0, -165};
constexpr glm::vec3 kArmRUp{0, 0, 165};
constexpr glm::vec3 kArmLOut{0, 0, -90};
constexpr glm::vec3 kArmROut{0, 0, 90};

struct Timed {
    float time;
    Pose pose;
};

std::shared_ptr<const AnimationClip> clip(const char* name, std::initializer_list<Timed> keys) {
    auto c = std::make_shared<AnimationClip>(name);
    for (const Timed& k : keys) {
        c->positionKey(CharacterAnimations::kHips, k.time,
                       {0, (kHipHeight + k.pose.hipsRise) * CharacterModelKit::kFigureScale, 0});
        c->scaleKey(CharacterAnimations::kHips, k.time,
                    k.pose.squash * CharacterModelKit::kFigureScale);
        c->eulerKey(CharacterAnimations::kHips, k.time, k.pose.hips);
        c->eulerKey(CharacterAnimations::kArmL, k.time, k.pose.armL);
        c->eulerKey(CharacterAnimations::kArmR, k.time, k.pose.armR);
        c->eulerKey(CharacterAnimations::kHead, k.time, k.pose.head);
    }
    return c;
}

std::shared_ptr<const AnimationClip> idleClip(const char* name) {
    const float t = kIdleSeconds;
    return clip(name,
                {{0, {}}, {t * 0.5f, {kIdleBob, {}, {0, 0, -6}, {0, 0, 6}, {4, 0, 0}}}, {t, {}}});
}

std::shared_ptr<AnimatorController> buildCharacter() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", idleClip("Idle"), true);
    c->addState("IdleIt", idleClip("IdleIt"), true);

    const float j = kJumpSeconds;
    c->addState(
        "Jump",
        clip("Jump",
             {{0, {}},
              {j * 0.2f, {-kJumpCrouch, {10, 0, 0}, {-30, 0, 0}, {-30, 0, 0}, {}, kJumpSquash}},
              {j * 0.5f, {0.1f, {}, kArmLUp, kArmRUp, {-10, 0, 0}, kJumpStretch}},
              {j, {}}}));
    c->addExitTransition("Jump", "Idle");

    const float s = kSmashSeconds;
    // The hitting arm winds up behind the head and comes over the top (keys under 180 degrees
    // apart, so each blend turns the way the swing goes).
    c->addState("Smash",
                clip("Smash",
                     {{0, {}},
                      {s * 0.25f, {0.1f, {-10, 0, 0}, {}, {150, 0, 0}, {-10, 0, 0}, kSmashStretch}},
                      {s * 0.45f, {0.1f, {0, 0, 0}, {}, {-150, 0, 0}, {0, 0, 0}}},
                      {s * 0.6f,
                       {0, {kSmashLean, 0, 0}, {-20, 0, 0}, {-60, 0, 0}, {15, 0, 0}, kSmashSquash}},
                      {s, {}}}));
    c->addExitTransition("Smash", "Idle");

    // Arms up in a V that keeps the hands outside the head's outline in the front view.
    const float w = kWinSeconds;
    const glm::vec3 vL{0, 0, -145}, vR{0, 0, 145}, vLWide{0, 0, -125}, vRWide{0, 0, 125};
    c->addState("Win",
                clip("Win", {{0, {0, {}, vL, vR, {-10, 0, 0}}},
                             {w * 0.5f, {kWinHop, {}, vLWide, vRWide, {-15, 0, 0}}},
                             {w, {0, {}, vL, vR, {-10, 0, 0}}}}),
                true);

    const float l = kLooseSeconds;
    c->addState(
        "Loose",
        clip("Loose",
             {{0, {}},
              {l * 0.4f, {-0.05f, {kLooseSlump * 0.6f, 0, 0}, {0, 0, -4}, {0, 0, 4}, {20, 0, 0}}},
              {l, {-0.1f, {kLooseSlump, 0, 0}, {-10, 0, 0}, {-10, 0, 0}, {35, 0, 0}}}}));

    // The trophy arm holds still (the cup stays upright in it); the body sways and hops and the
    // free arm waves. No full turn: the body turns from the net toward the won view and sways
    // there, so the cup and the face stay toward it.
    const float tw = kTournamentWinSeconds;
    const glm::vec3 cupArm{0, 0, -CharacterAnimations::kTrophyArmLift};
    constexpr float kCelebrateTurn = -50;
    c->addState(
        "TournamentWin",
        clip("TournamentWin",
             {{0, {0, {0, kCelebrateTurn, 0}, cupArm, vR, {-10, 0, 0}}},
              {tw * 0.25f, {kWinHop, {0, kCelebrateTurn + 18, 0}, cupArm, vRWide, {-15, 0, 0}}},
              {tw * 0.5f, {0, {0, kCelebrateTurn, 0}, cupArm, vR, {-10, 0, 0}}},
              {tw * 0.75f, {kWinHop, {0, kCelebrateTurn - 18, 0}, cupArm, vRWide, {-15, 0, 0}}},
              {tw, {0, {0, kCelebrateTurn, 0}, cupArm, vR, {-10, 0, 0}}}}),
        true);
    c->setDefaultState("Idle");
    return c;
}

std::shared_ptr<AnimatorController> buildReferee() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", idleClip("RefereeIdle"), true);
    const float r = kRefereeSignalSeconds;
    // The referee faces the court from its far side: its left arm points to the player's half.
    auto signal = [r](const char* name, glm::vec3 armL, glm::vec3 armR, glm::vec3 head) {
        return clip(name, {{0, {0, {}, armL, armR, head}},
                           {r * 0.5f,
                            {0.05f,
                             {},
                             armL + glm::vec3{0, 0, armL.z < -45 ? 15.f : 0.f},
                             armR + glm::vec3{0, 0, armR.z > 45 ? -15.f : 0.f},
                             head}},
                           {r, {0, {}, armL, armR, head}}});
    };
    c->addState("PlayerWin", signal("PlayerWin", kArmLOut, {}, {0, -30, 0}), true);
    c->addState("EnemyWin", signal("EnemyWin", {}, kArmROut, {0, 30, 0}), true);
    c->addState("MatchEnd", signal("MatchEnd", kArmLUp, kArmRUp, {-10, 0, 0}), true);
    c->setDefaultState("Idle");
    return c;
}

}  // namespace

const std::shared_ptr<AnimatorController>& CharacterAnimations::character() {
    static const std::shared_ptr<AnimatorController> c = buildCharacter();
    return c;
}

const std::shared_ptr<AnimatorController>& CharacterAnimations::referee() {
    static const std::shared_ptr<AnimatorController> c = buildReferee();
    return c;
}

}  // namespace zg
