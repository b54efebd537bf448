#pragma once
// The match controller's calls into engine and service pieces that other parts of the game own
// (physics bodies, animators, haptics, ads, analytics, the publisher SDK). Keeping them in one
// place keeps GameManager readable and gives each call one safe behaviour for an empty
// reference: it is skipped.
#include <string>

#include <glm/glm.hpp>

#include "platform/Handle.h"

namespace zg {

class AnalyticsManager;
class Animator;
class Collider;
class ConstantForce;
class GameObject;
class HingeJoint;
class Image;
class Rigidbody;
class Text;

namespace links {

// Whether a reference names a live object; works while T is only declared.
template <class T>
bool alive(const Ref<T>& r) {
    return Object::lookup(r.id()) != nullptr;
}

// Shows or hides a scene object; an empty reference is skipped.
void show(const Ref<GameObject>& obj, bool shown);
// Switches a component on or off; an empty reference is skipped. T must be complete here.
template <class T>
void enable(const Ref<T>& c, bool on) {
    if (T* p = c.get()) p->setEnabled(on);
}

void setText(const Ref<Text>& label, const std::string& text);
void setImageColor(const Ref<GameObject>& obj, const glm::vec4& color);
void setCanvasEnabled(const Ref<GameObject>& obj, bool enabled);

// The animator on the object itself; empty when it has none.
Ref<Animator> animatorOf(const Ref<GameObject>& obj);
// Enters a state (the current one continues; an unknown one is logged and ignored).
void play(const Ref<Animator>& animator, const std::string& state);

void setKinematic(const Ref<Rigidbody>& body, bool kinematic);
// None, or every rotation axis frozen with position free.
void setConstraintsNone(const Ref<Rigidbody>& body);
void setConstraintsFreezeRotation(const Ref<Rigidbody>& body);
void setEnabled(const Ref<ConstantForce>& force, bool enabled);
// The box collider on the court's object, switched on or off.
void setCourtBoxCollider(const Ref<Collider>& court, bool enabled);
// Tints the card "roundCard" under `roundScreen` in the shirt colour of `winnerModel`, the
// character that won the point.
void tintRoundCard(const Ref<GameObject>& roundScreen, GameObject* winnerModel);
// Holds a character's rig where it is: the finish switches the court off under it.
void holdRig(const Ref<GameObject>& rig);
// Puts a held rig back down so its model stands on the floor it last stood on (the model's
// shadow knows it); a rig on the floor or below it stays.
void standOnFloor(const Ref<GameObject>& rig, const Ref<GameObject>& model);
Ref<HingeJoint> hingeOn(GameObject* obj);

// Linear scene fog between two distances (metres), in the colour the scene set.
void setSceneFog(float start, float end);

enum class Haptic { Light, Medium, Heavy };
// One impact on the process's haptics back end.
void haptic(Haptic kind);

// Ads and analytics.
void levelStarted(const Ref<AnalyticsManager>& a, int totalGames);
void levelCompleted(const Ref<AnalyticsManager>& a, int totalGames);
void levelFailed(const Ref<AnalyticsManager>& a, int totalGames);
void showRewardVideo(const Ref<AnalyticsManager>& a, const std::string& rewardType);
void showInterstitial(const Ref<AnalyticsManager>& a);
void trackInterstitial(const Ref<AnalyticsManager>& a);
// Whether the publisher SDK serves ads.
bool adsEnabled();

}  // namespace links
}  // namespace zg
