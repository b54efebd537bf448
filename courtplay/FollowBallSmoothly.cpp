/*
 * Each frame redraws the offsets when they are due, picks an aim point beside the ball and damps
 * the rig toward it, with velocity carrying the damping state between frames. Opponent rigs take
 * their tuning from the match manager, while player rigs keep their own fields.
 */
#include "courtplay/FollowBallSmoothly.h"

#include "match/GameManager.h"
#include "match/store/PrefKeys.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

namespace {
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }
}  // namespace

void FollowBallSmoothly::Start() {
    GameManager* gm = gameManager();
    // In normal play the offset starts at -1.5, so with the ball at x = 4 the rig aims for 5.5.
    offset = gm && gm->flippedPlay ? kStartOffset : -kStartOffset;
    if (!isPlayer && gm) {
        smoothTime = gm->ballSmootnessHardnes;
        offsetMin = gm->minOffsetHardness;
        offsetMax = gm->maxOffsetHardness;
    }
}

bool FollowBallSmoothly::variantMode() const {
    if (prefs::get(prefs::k2v2) == 1) return true;
    if (isPlayer) return false;
    GameManager* gm = gameManager();
    // This second case is for opponent rigs only, and only while exactly one enemy is left to
    // defeat.
    return prefs::get(prefs::k2v1) == 1 && gm && gm->totalEnemiesToDefeat == 1;
}

bool FollowBallSmoothly::answersTheBall() const {
    GameManager* gm = gameManager();
    // With no manager the flag counts as false, so the first character answers.
    if (isPlayer) return isPlayer2 == (gm && gm->player2Jump);
    return isEnemy2 == (gm && gm->enemy2Jump);
}

void FollowBallSmoothly::Update() {
    World& w = world();
    const float dt = w.time().deltaTime();
    timer += dt;
    if (w.input().pointerDown()) timerActive = true;
    // The timer also runs before the first tap, and a draw takes off just one waitTime: after 2.1
    // seconds without a tap and a waitTime of 0.5, four draws follow in successive frames.
    if (timer > waitTime && timerActive) {
        GameManager* gm = gameManager();
        // The opponent's range is read from the manager at each draw, so a change there counts
        // from the next draw on; smoothTime is read only in Start.
        const float lo = isPlayer || !gm ? offsetMin : gm->minOffsetHardness;
        const float hi = isPlayer || !gm ? offsetMax : gm->maxOffsetHardness;
        offset = w.random().range(lo, hi);
        offestAway = w.random().range(offsetMinAway, offsetMaxAway);
        timer -= waitTime;
    }

    GameObject* ball = target.get();
    if (!ball) return;
    const glm::vec3 b = ball->transform().position();
    const glm::vec3 here = transform().position();
    glm::vec3 aim{b.x - offset, here.y, b.z};
    float time = smoothTime;
    if (variantMode() && !answersTheBall()) {
        aim = {b.x - offestAway, here.y, b.z + kAwayDepth};
        time = smoothTimeAway;
    }
    transform().setPosition(math::smoothDamp(here, aim, velocity, time, dt));
}

}  // namespace zg
