/*
 * Plays the reveal as a chain of coroutines: each waits, changes the scene and starts the next, so
 * the order holds and the waits add up to 0.25 + 1.5 + 0.8 + 0.25 + 0.5 = 3.3 s. Start holds the
 * colour cycle off until the last link turns it on.
 */
#include "tournament/RandomCharManager.h"

#include "match/LerpColor.h"

namespace zg {

namespace {

void show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

}  // namespace

// Switches only the LerpColor component, so the object carrying it stays active.
void RandomCharManager::colourCycle(bool on) {
    if (GameObject* o = MainCamColor.get())
        if (LerpColor* l = o->getComponent<LerpColor>()) l->setEnabled(on);
}

void RandomCharManager::Start() {
    colourCycle(false);
    GameObject* c = CharAnim.get();
    Animator* a = c ? c->getComponent<Animator>() : nullptr;
    // Without an Animator the reference is empty; the chain still runs to the continue button,
    // just without the animation.
    animChar = a ? Ref<Animator>(*a) : Ref<Animator>();
    StartCoroutine(Intro());
}

Co RandomCharManager::Intro() {
    co_await WaitForSeconds(0.25);
    show(RootCam, false);
    show(CharParent, false);
    StartCoroutine(RootCamDone());
}

Co RandomCharManager::RootCamDone() {
    co_await WaitForSeconds(1.5);
    show(StartCam, false);
    StartCoroutine(StartCamDone());
}

Co RandomCharManager::StartCamDone() {
    co_await WaitForSeconds(0.8);
    show(MiddleCam, false);
    StartCoroutine(CharAnimStart());
}

Co RandomCharManager::CharAnimStart() {
    co_await WaitForSeconds(0.25);
    if (Animator* a = animChar.get()) a->Play("randomChar");
    StartCoroutine(CharAppear());
}

Co RandomCharManager::CharAppear() {
    co_await WaitForSeconds(0.5);
    colourCycle(true);
    show(Confetties, true);
    show(CharPlaceholder, false);
    show(CharParent, true);
    show(Canvases, false);
    show(ContinueButton, true);
}

}  // namespace zg
