/*
 * Keeps an animator's states, parameters and transitions in vectors that are searched by name from
 * the front. Adding a state under a known name overwrites it in place, so names stay unique, and
 * moves a revision on so that Animator looks its cached state pointer up again. Both transition
 * shortcuts go through addTransition, which first declares the parameters that the conditions use.
 */
#include "platform/AnimatorController.h"

namespace zg {

AnimatorState& AnimatorController::addState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip, bool loop,
                                            float speed) {
    // Must run before name is moved below. A default set earlier with setDefaultState is kept.
    if (defaultState_.empty()) defaultState_ = name;
    ++statesRevision_;
    for (AnimatorState& s : states_)
        if (s.name == name) {
            s = {std::move(name), std::move(clip), loop, speed};
            return s;
        }
    // Growing the vector may move every state, so references and pointers from earlier calls don't
    // outlast this one.
    states_.push_back({std::move(name), std::move(clip), loop, speed});
    return states_.back();
}

const AnimatorState* AnimatorController::state(const std::string& name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void AnimatorController::addParameter(AnimatorParameter p) {
    for (AnimatorParameter& q : parameters_)
        if (q.name == p.name) {
            q = std::move(p);
            return;
        }
    parameters_.push_back(std::move(p));
}

const AnimatorParameter* AnimatorController::parameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void AnimatorController::declare(const std::string& name, AnimatorParameterType type) {
    // The first declaration wins: a parameter already added as Int stays Int when a Greater
    // condition names it.
    if (!parameter(name)) parameters_.push_back({name, type, 0, 0, false});
}

void AnimatorController::addTransition(AnimatorTransition t) {
    using Mode = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : t.conditions) {
        switch (c.mode) {
            case Mode::Trigger:
                declare(c.parameter, AnimatorParameterType::Trigger);
                break;
            case Mode::If:
            case Mode::IfNot:
                declare(c.parameter, AnimatorParameterType::Bool);
                break;
            // Greater, Less, Equals and NotEqual land here.
            default:
                declare(c.parameter, AnimatorParameterType::Float);
                break;
        }
    }
    transitions_.push_back(std::move(t));
}

void AnimatorController::addTriggerTransition(const std::string& trigger, const std::string& to,
                                              const std::string& from) {
    addTransition({from, to, {{AnimatorCondition::Mode::Trigger, trigger, 0}}, false, 1.0f});
}

void AnimatorController::addExitTransition(const std::string& from, const std::string& to,
                                           float exitTime) {
    addTransition({from, to, {}, true, exitTime});
}

}  // namespace zg
