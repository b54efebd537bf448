/*
 * Runs the matchup scene as a chain of coroutines: Start finds the mounts and launches the first,
 * then each one waits, does its step and launches the next, until the last asks for the match
 * scene. Start has to come first because setMotors works on the joints it looked up by tag.
 * References that resolve to nothing are skipped, so a missing object loses its own effect without
 * stopping the chain.
 */
#include "tournament/TournamentScript.h"

#include "match/LerpColor.h"
#include "match/LoadScene.h"
#include "match/store/PrefKeys.h"
#include "platform/Haptics.h"
#include "platform/World.h"

namespace zg {

namespace {

Ref<HingeJoint> hingeTagged(World& w, const char* tag) {
    GameObject* o = w.findWithTag(tag);
    HingeJoint* h = o ? o->getComponent<HingeJoint>() : nullptr;
    return h ? Ref<HingeJoint>(*h) : Ref<HingeJoint>();
}

void show(const Ref<GameObject>& o) {
    if (GameObject* g = o.get()) g->setActive(true);
}

}  // namespace

// A saved 0 means haptics are on; any other value silences the tap.
void lightHapticUnlessSwitchedOff() {
    // The match controller that owns the switch lives in the match scene only; between matches
    // its saved value decides the same way.
    if (prefs::get(prefs::allowHaptic) == 0) Haptics::current().light();
}

void TournamentScript::advanceBackground() {
    if (GameObject* o = changeBackground.get())
        if (LerpColor* l = o->getComponent<LerpColor>()) l->ChangeColor();
}

void TournamentScript::setMotors(bool on) {
    for (const Ref<HingeJoint>* h : {&CurrentPlayer, &NextPlayer, &UpcomingPlayer})
        if (HingeJoint* j = h->get()) j->setUseMotor(on);
}

void TournamentScript::Start() {
    advanceBackground();
    CurrentPlayer = hingeTagged(world(), "MotorHindgeCurrent");
    NextPlayer = hingeTagged(world(), "MotorHindge");
    UpcomingPlayer = hingeTagged(world(), "MotorHindgeUpcoming");
    lightHapticUnlessSwitchedOff();
    StartCoroutine(TriggerHindgeMotor());
}

Co TournamentScript::TriggerHindgeMotor() {
    co_await WaitForSeconds(kMotorWaitSeconds);
    advanceBackground();
    setMotors(true);
    show(NextCam);
    lightHapticUnlessSwitchedOff();
    StartCoroutine(GoToNextPlayer());
}

Co TournamentScript::GoToNextPlayer() {
    co_await WaitForSeconds(kSwingSeconds);
    // The motors have been running since the previous step, so kSwingSeconds alone sets how long
    // they drive the mounts.
    setMotors(false);
    show(NextLevelName);
    show(NextEmoji);
    StartCoroutine(AutoNextScene());
}

Co TournamentScript::AutoNextScene() {
    co_await WaitForSeconds(kShowSeconds);
    show(FadeOut);
    StartCoroutine(FadeOutScreen());
}

Co TournamentScript::FadeOutScreen() {
    // Begins 2 + 0.25 + 3 = 5.25 s after Start; this last 0.4 s gives the fade time before
    // loading.
    co_await WaitForSeconds(kFadeSeconds);
    lightHapticUnlessSwitchedOff();
    if (LoadScene* l = InstantLoadScene.get()) l->InstantReload();
}

}  // namespace zg
