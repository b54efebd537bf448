// The smash moment: counting smash hits, the slow-motion finish with its haptic burst, and the
// jump and haptic calls of other components.
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "match/AudioManager.h"
#include "match/CameraShake.h"
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/World.h"

namespace zg {

namespace {
// Every descendant, inactive ones included.
void showBandages(GameObject& obj) {
    for (Transform* c : obj.transform().children()) {
        GameObject& child = c->gameObject();
        if (child.name() == "Bandage01" || child.name() == "Bandage02") child.setActive(true);
        showBandages(child);
    }
}
}  // namespace

void GameManager::SmatchHitEffect() {
    if (smatched) return;
    smatched = true;
    IncreaseSmathesCount();
    CameraShake::shakeAll(world());
    const int n = fireballHitCounter;
    fireballHitCounter = n + 1;
    if (n == 0) {
        if (GameObject* enemy = enemyObject.get()) showBandages(*enemy);
        if (AudioManager* audio = _audioManager.get()) audio->PlaySoundEffect("smatchBall");
    } else if (n == 1) {
        slowMotionFinish(true);
    }
}

void GameManager::InitiateSmatch() { slowMotionFinish(false); }

void GameManager::slowMotionFinish(bool withShockwave) {
    setTimeScale(kSmashTimeScale);
    links::show(feverModeCam, true);
    links::setConstraintsNone(ballRB);
    if (withShockwave) links::show(shockwave, true);
    links::show(emojiEnemyCanvas, false);
    links::show(enemyField, false);
    links::show(playerField, false);
    links::setCourtBoxCollider(court, false);
    // The court goes from under the characters too: they hold still rather than fall through.
    links::holdRig(playerParentObject);
    links::holdRig(enemyParentObject);
    links::enable(enemyFollowBallScript, false);
    links::enable(enemyKickBallScript, false);
    if (AudioManager* audio = _audioManager.get()) audio->PlaySoundEffect("superSmatchBall");
    if (allowHaptic == 0)
        StartCoroutine(Heptic01());
    else
        StartCoroutine(TimeScaleDone());
}

Co GameManager::hapticLink(int index) {
    co_await WaitForSecondsRealtime(kHapticGapRealSeconds);
    // Haptics switched off meanwhile end the pulses, never the finish: it must give time back.
    if (allowHaptic != 0) {
        StartCoroutine(TimeScaleDone());
        co_return;
    }
    links::haptic(links::Haptic::Heavy);
    switch (index) {
        case 1:
            StartCoroutine(Heptic02());
            break;
        case 2:
            StartCoroutine(Heptic03());
            break;
        case 3:
            StartCoroutine(Heptic04());
            break;
        case 4:
            StartCoroutine(Heptic05());
            break;
        case 5:
            StartCoroutine(Heptic06());
            break;
        default:
            StartCoroutine(TimeScaleDone());
            break;
    }
}

Co GameManager::Heptic01() { return hapticLink(1); }
Co GameManager::Heptic02() { return hapticLink(2); }
Co GameManager::Heptic03() { return hapticLink(3); }
Co GameManager::Heptic04() { return hapticLink(4); }
Co GameManager::Heptic05() { return hapticLink(5); }
Co GameManager::Heptic06() { return hapticLink(6); }

Co GameManager::TimeScaleDone() {
    co_await WaitForSecondsRealtime(kFinishRealSeconds);
    // Only the unpause control resumes play: the point is not played behind the pause panel.
    co_await WaitUntil([this] { return !world().time().paused(); });
    links::show(feverModeCam, false);
    setTimeScale(1);
    IncreaseScore(1);
    // Blocked by a debug switch, the point would leave the ball lying under the switched-off
    // court with nothing to end the rally.
    ReplayBlockedPoint();
}

void GameManager::IncreaseSmathesCount() {
    smatches += 1;
    prefs::set(prefs::smatches, smatches);
}

void GameManager::IncreaseJumps() {
    totalJumps += 1;
    prefs::set(prefs::totalJumps, totalJumps);
}

void GameManager::StartLightImpactHaptic() {
    if (allowHaptic == 0) links::haptic(links::Haptic::Light);
}
void GameManager::StartMediumtImpactHaptic() {
    if (allowHaptic == 0) links::haptic(links::Haptic::Medium);
}
void GameManager::StartHeavyImpactHaptic() {
    if (allowHaptic == 0) links::haptic(links::Haptic::Heavy);
}

}  // namespace zg
