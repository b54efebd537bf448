#pragma once
// Plays an AnimatorController's states on the object's transform and its children. Each frame
// (late in the frame handlers, so a play() from any Update shows this frame) it checks the
// transitions, advances the state's time by deltaTime * speed() * state speed (real time when
// unscaledTime) and writes the clip's pose. Scaled time 0 holds the pose.
//
// stateTime() is seconds played in the current state; normalizedTime() is stateTime / clip length
// and keeps growing past 1 (its whole part counts the loops; a non-looping clip holds its last
// pose). Parameters are stored by name; setting one the controller does not declare logs a warning
// once and stores it anyway. Triggers stay set until a transition consumes them or resetTrigger.
// Animation events call the function registered under their name (a missing one logs once).
// Owned by its GameObject; shares its controller.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace zg {

class Animator : public Component {
public:
    bool unscaledTime = false;

    // The controller, created empty on first use.
    AnimatorController& controller();
    const std::shared_ptr<AnimatorController>& sharedController() const { return controller_; }
    // Switches controller; the current state becomes its default state at time 0.
    void setController(std::shared_ptr<AnimatorController> c);
    // Shortcuts on controller().
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                            bool loop = false, float speed = 1.0f);
    void addTriggerTransition(const std::string& trigger, const std::string& to,
                              const std::string& from = "");

    // Enters a state. normalizedTime < 0: from the start, unless it is the current state, which
    // then continues. An unknown state logs a warning and keeps the current one; returns false.
    bool play(const std::string& state, float normalizedTime = -1.0f);
    bool Play(const std::string& state, float normalizedTime = -1.0f) {
        return play(state, normalizedTime);
    }
    bool hasState(const std::string& state) const;

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    const std::string& currentStateName() const { return current_; }
    bool isInState(const std::string& state) const { return current_ == state; }
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // The current state's clip length in seconds (0 without a clip).
    float currentLength() const;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getTrigger(const std::string& name) const;
    void setBool(const std::string& name, bool v);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float v);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int v);
    int getInteger(const std::string& name) const;
    void SetTrigger(const std::string& name) { setTrigger(name); }
    void ResetTrigger(const std::string& name) { resetTrigger(name); }
    void SetBool(const std::string& name, bool v) { setBool(name, v); }
    void SetFloat(const std::string& name, float v) { setFloat(name, v); }
    void SetInteger(const std::string& name, int v) { setInteger(name, v); }

    // Registers the function an animation event names.
    void setEventHandler(const std::string& function, std::function<void()> f);

    // Advances by dt seconds (already scaled) and applies the pose; Update calls it.
    void advance(float dt);
    int executionOrder() const override { return 1000; }
    void Update() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value& param(const std::string& name, AnimatorParameterType type);
    const Value* find(const std::string& name) const;
    void enter(const std::string& state, float time);
    bool conditionHolds(const AnimatorCondition& c) const;
    void runTransitions();
    void fireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom);
    float clipTime(const AnimatorState& s, float t) const;
    // The current state, looked up by name again only after enter() or when the controller's
    // states change.
    const AnimatorState* currentState() const {
        if (stateKnown_ && controller_ && stateController_ == controller_.get() &&
            stateRevision_ == controller_->statesRevision())
            return state_;
        return findCurrentState();
    }
    const AnimatorState* findCurrentState() const;
    // True when writing the clip's pose at clip time t would change nothing: the last pose
    // written was this clip's at t and no target's local values moved since.
    bool holdsPose(const AnimationClip& clip, float t) const;
    void notePose(const AnimationClip& clip, float t);

    std::shared_ptr<AnimatorController> controller_;
    std::string current_;
    float time_ = 0;
    float speed_ = 1.0f;
    bool freshState_ = true;  // events at the state's first time still fire
    std::map<std::string, Value> params_;
    std::set<std::string> warned_;
    std::map<std::string, std::function<void()>> handlers_;
    // The shown clip's targets, found again when the clip or the world's hierarchy changes;
    // holding the clip keeps its address from naming another clip.
    std::shared_ptr<const AnimationClip> targetsClip_;
    unsigned long long targetsRevision_ = 0;
    std::vector<Transform*> targets_;
    mutable const AnimatorState* state_ = nullptr;
    mutable const AnimatorController* stateController_ = nullptr;
    mutable unsigned stateRevision_ = 0;
    mutable bool stateKnown_ = false;
    // The pose written last onto targets_ (forgotten when they are found again).
    struct Written {
        bool valid = false;
        unsigned clipRevision = 0;
        float time = 0;
        std::vector<unsigned> localRevisions;  // per target, 0 where none
    };
    Written written_;
};

}  // namespace zg
