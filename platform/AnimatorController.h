#pragma once
// What an animator can play: named states (a clip, a loop flag and a speed), parameters with
// defaults, and transitions between states. Built in code by a model's template and shared by every
// animator of that model (std::shared_ptr). Changing it while animators use it is allowed: they
// read it each frame.
//
// Transitions switch at once (no blending). One fires when its source matches (empty = any state
// other than the target), every condition holds, and, with hasExitTime, the state has reached
// exitTime (normalized). Trigger conditions consume their trigger when the transition fires.
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"

namespace zg {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds the pose
    bool loop = false;
    float speed = 1.0f;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::Trigger;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
};

class AnimatorController {
public:
    // The first state added is the default (entry) state. Re-adding a name replaces it. The
    // returned state's name is its key: rename a state by adding it under the new name.
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                            bool loop = false, float speed = 1.0f);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }
    const AnimatorState* state(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    // Moves on whenever a state is added or replaced: a state found before may have moved.
    unsigned statesRevision() const { return statesRevision_; }

    void addParameter(AnimatorParameter p);
    const AnimatorParameter* parameter(const std::string& name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // The general form; the parameters its conditions name are declared (as triggers, or floats
    // for comparisons, or bools for If / IfNot) unless declared already.
    void addTransition(AnimatorTransition t);
    // "trigger X -> state Y", from any state (or from `from`).
    void addTriggerTransition(const std::string& trigger, const std::string& to,
                              const std::string& from = "");
    // When `from` reaches its end (normalized time 1), go to `to`.
    void addExitTransition(const std::string& from, const std::string& to, float exitTime = 1.0f);
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    void declare(const std::string& name, AnimatorParameterType type);
    std::vector<AnimatorState> states_;
    unsigned statesRevision_ = 0;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace zg
