/*
 * Runs the court drop as a chain of three steps: Update does the swap on the key press,
 * DestroyCourtDone waits and puts the speed back, and HideUpperCourt clears the old scenery. The
 * helpers skip an empty handle, so a scene may leave objects out.
 */
#include "courtplay/DestroyCourt.h"

#include "match/GameManager.h"
#include "platform/RunOnce.h"
#include "platform/World.h"

namespace zg {

namespace {

// The drop rewrites the play, so a stray X in a player's window does nothing.
bool progressKeysActive() {
    // Without a match manager the answer falls back to the input's own development key setting.
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    return gm ? gm->progressKeysActive() : World::current().input().devKeys();
}

void show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.get()) o->setActive(shown);
}

void moveTo(const Ref<GameObject>& obj, const glm::vec3& at) {
    if (GameObject* o = obj.get()) o->transform().setPosition(at);
}

}  // namespace

void DestroyCourt::Start() {
    destroyed = false;
    ballSmatchedHard = false;
}

void DestroyCourt::Update() {
    World& w = world();
    if (w.input().keyDown('X') && progressKeysActive()) {
        // Has to come before the show calls, which skip an empty handle: courts built after them
        // would stay hidden.
        if (!breakedCourt) runOnce(buildDropCourts);
        w.time().setTimeScale(kDropTimeScale);
        show(currentCourt, false);
        show(breakedCourt, true);
        show(nextCourt, true);
        show(canvasScore, false);
        moveTo(playerField, kPlayerFieldLow);
        moveTo(enemyField, kEnemyFieldLow);
        moveTo(nets, kNetsLow);
        moveTo(smashPoint, kSmashPointLow);
        StartCoroutine(DestroyCourtDone());
    }
    if (w.input().keyDown('C')) show(cameraDollyTrack, true);
}

Co DestroyCourt::DestroyCourtDone() {
    // Real time: the drop's own slow motion must not stretch it.
    co_await WaitForSecondsRealtime(kDropRealSeconds);
    // Real time passes during a pause too, so the wait above can end inside one; the speed is put
    // back only once the pause is over.
    co_await WaitUntil([this] { return !world().time().paused(); });
    world().time().setTimeScale(1);
    const glm::vec3 own = transform().position();
    // Only the height is fixed here; x and z come from this component's own object.
    moveTo(pointerFollow, {own.x, kPointerFollowLowY, own.z});
    moveTo(cameraCollider, kCameraColliderLow);
    moveTo(canvasMessage, kCanvasMessageLow);
    moveTo(canvasScore, kCanvasScoreLow);
    show(canvasScore, true);
    StartCoroutine(HideUpperCourt());
}

Co DestroyCourt::HideUpperCourt() {
    // This wait is in game time, which is why it starts after the scale is back at 1.
    co_await WaitForSeconds(kHideUpperSeconds);
    show(netsCrumbleDown, false);
    show(crowd, false);
    show(referee, false);
}

}  // namespace zg
