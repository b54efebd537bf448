/*
 * Wraps engine and service calls as free functions that resolve a reference, fetch a component
 * where one is needed, and then act on it. An absent object or component ends the call quietly,
 * except that showRewardVideo tries the shared facade first and logs when there is none. The
 * functions keep no state of their own. standOnFloor builds on holdRig, so a rig it lowers is left
 * frozen.
 */
#include "match/MatchLinks.h"

#include "courtplay/GroundShadow.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Canvas.h"
#include "platform/ConstantForce.h"
#include "platform/Haptics.h"
#include "platform/HingeJoint.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderSettings.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "services/publishersdk/LumoraSDK.h"

namespace zg::links {

void show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.get()) o->setActive(shown);
}

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}

void setImageColor(const Ref<GameObject>& obj, const glm::vec4& color) {
    if (GameObject* o = obj.get())
        if (auto* img = o->getComponent<Image>()) img->color = color;
}

void setCanvasEnabled(const Ref<GameObject>& obj, bool enabled) {
    if (GameObject* o = obj.get())
        if (auto* c = o->getComponent<Canvas>()) c->setEnabled(enabled);
}

Ref<Animator> animatorOf(const Ref<GameObject>& obj) {
    GameObject* o = obj.get();
    return o ? o->getComponent<Animator>() : nullptr;
}
void play(const Ref<Animator>& animator, const std::string& state) {
    if (Animator* a = animator.get()) a->play(state);
}

void setKinematic(const Ref<Rigidbody>& body, bool kinematic) {
    if (Rigidbody* b = body.get()) b->setIsKinematic(kinematic);
}
void setConstraintsNone(const Ref<Rigidbody>& body) {
    if (Rigidbody* b = body.get()) b->setConstraints(RigidbodyConstraints::None);
}
void setConstraintsFreezeRotation(const Ref<Rigidbody>& body) {
    if (Rigidbody* b = body.get()) b->setConstraints(RigidbodyConstraints::FreezeRotation);
}
void setEnabled(const Ref<ConstantForce>& force, bool enabled) {
    if (ConstantForce* f = force.get()) f->setEnabled(enabled);
}
// The reference may name another kind of collider; the box is looked up on the same object, and
// other colliders there keep their state.
void setCourtBoxCollider(const Ref<Collider>& court, bool enabled) {
    if (Collider* c = court.get())
        if (auto* box = c->gameObject().getComponent<BoxCollider>()) box->setEnabled(enabled);
}
// Both lookups go by child path, so renaming "roundCard" or a bone on the way to "Torso" silently
// turns the tint off.
void tintRoundCard(const Ref<GameObject>& roundScreen, GameObject* winnerModel) {
    GameObject* screen = roundScreen.get();
    if (!screen || !winnerModel) return;
    Transform* card = screen->transform().find("roundCard");
    Transform* torso = winnerModel->transform().find("Armature/Hips/Torso");
    Image* image = card ? card->gameObject().getComponent<Image>() : nullptr;
    auto* shirt = torso ? torso->gameObject().getComponent<MeshRenderer>() : nullptr;
    // A little darker than the shirt, so the white text on it reads.
    if (image && shirt) image->color = {glm::vec3(shirt->color) * 0.72f, 0.9f};
}

void holdRig(const Ref<GameObject>& rig) {
    GameObject* r = rig.get();
    Rigidbody* body = r ? r->getComponent<Rigidbody>() : nullptr;
    if (!body) return;
    // The constraints stop further movement, while clearing the velocity drops the speed the body
    // had, so none is left over for when the constraints are lifted.
    body->setVelocity(glm::vec3(0));
    body->setConstraints(RigidbodyConstraints::FreezeAll);
}

// The gap is measured at the model but taken off the rig's height, which keeps the offset between
// the two. With the model at 1.5 and the floor at 0.2, the rig goes down by 1.3.
void standOnFloor(const Ref<GameObject>& rig, const Ref<GameObject>& model) {
    GameObject* r = rig.get();
    GameObject* m = model.get();
    if (!r || !m) return;
    Transform* shadow = m->transform().find("Shadow");
    auto* ground = shadow ? shadow->gameObject().getComponent<GroundShadow>() : nullptr;
    float floor = 0;
    // Without a shadow that can report a floor there is no height to aim for, so the rig is
    // neither moved nor frozen.
    if (!ground || !ground->floor(floor)) return;
    const float above = m->transform().position().y - floor;
    // The small margin ignores rounding differences, and a negative gap also returns here, so a
    // rig is never lifted.
    if (above <= 0.01f) return;
    holdRig(rig);
    r->transform().setPosition(r->transform().position() - glm::vec3(0, above, 0));
}

Ref<HingeJoint> hingeOn(GameObject* obj) { return obj ? obj->getComponent<HingeJoint>() : nullptr; }

// The fog colour is left alone; LerpColor writes it.
void setSceneFog(float start, float end) {
    RenderSettings::fog = true;
    RenderSettings::fogMode = RenderSettings::FogMode::Linear;
    RenderSettings::fogStartDistance = start;
    RenderSettings::fogEndDistance = end;
}

void haptic(Haptic kind) {
    Haptics::current().impact(kind == Haptic::Light    ? HapticImpact::Light
                              : kind == Haptic::Medium ? HapticImpact::Medium
                                                       : HapticImpact::Heavy);
}

void levelStarted(const Ref<AnalyticsManager>& a, int totalGames) {
    if (AnalyticsManager* m = a.get()) m->Track_Analytic_Level_Started(std::to_string(totalGames));
}
// The same game count is passed for both arguments.
void levelCompleted(const Ref<AnalyticsManager>& a, int totalGames) {
    if (AnalyticsManager* m = a.get())
        m->Track_Analytic_Level_Completed(std::to_string(totalGames), std::to_string(totalGames));
}
void levelFailed(const Ref<AnalyticsManager>& a, int totalGames) {
    if (AnalyticsManager* m = a.get()) m->Track_Analytic_Level_Faild(std::to_string(totalGames));
}
// A caller without its own reference still reaches the shared instance, unlike the level and
// interstitial calls, which are skipped.
void showRewardVideo(const Ref<AnalyticsManager>& a, const std::string& rewardType) {
    AnalyticsManager* m = a.get();
    if (!m) m = AnalyticsManager::_theAnalyticsInstance.get();
    if (!m) {
        Log::warning(cat("no ads facade; rewarded video \"", rewardType, "\" not requested"));
        return;
    }
    m->ShowRewardVideo(rewardType);
}
void showInterstitial(const Ref<AnalyticsManager>& a) {
    if (AnalyticsManager* m = a.get()) m->ShowIntertiStial();
}
void trackInterstitial(const Ref<AnalyticsManager>& a) {
    if (AnalyticsManager* m = a.get()) m->TrackIntertistial();
}
bool adsEnabled() { return LumoraSDK::GetInstance().IsAdsEnabled(); }

}  // namespace zg::links
