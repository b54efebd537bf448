/*
 * Plays the states of an animator controller on a hierarchy of transforms. Each frame Update calls
 * advance, which takes at most one transition, moves the clock on, fires the events passed on the
 * way and writes the pose. Parameters set by other code are kept here per animator, and the
 * transitions read them. The current state, the resolved transforms and the last written pose are
 * remembered together with revision numbers, so unchanged work is not repeated.
 */
#include "platform/Animator.h"

#include <cmath>
#include <cstring>
#include <exception>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

namespace {
// Limits the rounds of event firing when a long frame meets a very short looping clip.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

AnimatorController& Animator::controller() {
    if (!controller_) controller_ = std::make_shared<AnimatorController>();
    return *controller_;
}

// Parameter values and event handlers survive the change; only the current state is dropped, and
// the new default state starts from 0 if there is one.
void Animator::setController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    current_.clear();
    stateKnown_ = false;
    if (controller_ && !controller_->defaultState().empty()) enter(controller_->defaultState(), 0);
}

AnimatorState& Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                  bool loop, float speed) {
    AnimatorState& s = controller().addState(std::move(name), std::move(clip), loop, speed);
    // Lets an animator that has no state yet begin with the controller's default one.
    if (current_.empty()) enter(controller_->defaultState(), 0);
    return s;
}

void Animator::addTriggerTransition(const std::string& trigger, const std::string& to,
                                    const std::string& from) {
    controller().addTriggerTransition(trigger, to, from);
}

bool Animator::hasState(const std::string& state) const {
    return controller_ && controller_->state(state);
}

bool Animator::play(const std::string& state, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->state(state) : nullptr;
    if (!s) {
        Log::warning(cat("animator on '", gameObject().name(), "': no state '", state,
                         "', staying in '", current_, "'"));
        return false;
    }
    // A negative time means "keep going": the state already playing is left alone, another one
    // starts at 0. Otherwise the time is a fraction, so 0.5 of a 2 second clip enters at 1 second.
    if (normalizedTime < 0 && state == current_) return true;
    const float len = s->clip ? s->clip->length() : 0.0f;
    enter(state, normalizedTime < 0 ? 0.0f : normalizedTime * len);
    return true;
}

// Writes no pose itself; the next advance does. The fresh mark makes events at the very entry time
// fire, and the remembered state is dropped because the name has changed.
void Animator::enter(const std::string& state, float time) {
    current_ = state;
    time_ = time;
    freshState_ = true;
    stateKnown_ = false;
}

// Remembers the result, even a null one, with the controller and states revision it was found
// under.
const AnimatorState* Animator::findCurrentState() const {
    if (!controller_) return nullptr;
    state_ = controller_->state(current_);
    stateController_ = controller_.get();
    stateRevision_ = controller_->statesRevision();
    stateKnown_ = true;
    return state_;
}

float Animator::currentLength() const {
    const AnimatorState* s = currentState();
    return s && s->clip ? s->clip->length() : 0.0f;
}

// Not wrapped for loops: two and a half rounds give 2.5. Without a clip it is 0.
float Animator::normalizedTime() const {
    const float len = currentLength();
    return len > 0 ? time_ / len : 0.0f;
}

const Animator::Value* Animator::find(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

// The first write creates the value from the controller's declaration, whose type wins over the
// one passed in. An undeclared name is warned about once but still stored, so it works afterwards.
Animator::Value& Animator::param(const std::string& name, AnimatorParameterType type) {
    auto it = params_.find(name);
    if (it != params_.end()) return it->second;
    Value v;
    v.type = type;
    if (const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr) {
        v.type = p->type;
        v.f = p->defaultFloat;
        v.i = p->defaultInt;
        v.b = p->defaultBool;
    } else if (warned_.insert(name).second) {
        Log::warning(
            cat("animator on '", gameObject().name(), "': parameter '", name, "' is not declared"));
    }
    return params_.emplace(name, v).first->second;
}

void Animator::setTrigger(const std::string& name) {
    param(name, AnimatorParameterType::Trigger).b = true;
}
void Animator::resetTrigger(const std::string& name) {
    param(name, AnimatorParameterType::Trigger).b = false;
}
void Animator::setBool(const std::string& name, bool v) {
    param(name, AnimatorParameterType::Bool).b = v;
}
void Animator::setFloat(const std::string& name, float v) {
    param(name, AnimatorParameterType::Float).f = v;
}
void Animator::setInteger(const std::string& name, int v) {
    param(name, AnimatorParameterType::Int).i = v;
}

// Unlike getBool it has no declared default to fall back on: a trigger never set reads false.
bool Animator::getTrigger(const std::string& name) const {
    const Value* v = find(name);
    return v && v->b;
}
bool Animator::getBool(const std::string& name) const {
    if (const Value* v = find(name)) return v->b;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p && p->defaultBool;
}
float Animator::getFloat(const std::string& name) const {
    if (const Value* v = find(name))
        return v->type == AnimatorParameterType::Int ? float(v->i) : v->f;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p ? p->defaultFloat : 0.0f;
}
int Animator::getInteger(const std::string& name) const {
    if (const Value* v = find(name))
        return v->type == AnimatorParameterType::Float ? int(v->f) : v->i;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p ? p->defaultInt : 0;
}

void Animator::setEventHandler(const std::string& function, std::function<void()> f) {
    handlers_[function] = std::move(f);
}

// Comparisons are strict and Equals is exact. They go through getFloat, which converts integer
// parameters.
bool Animator::conditionHolds(const AnimatorCondition& c) const {
    using Mode = AnimatorCondition::Mode;
    switch (c.mode) {
        case Mode::Trigger:
            return getTrigger(c.parameter);
        case Mode::If:
            return getBool(c.parameter);
        case Mode::IfNot:
            return !getBool(c.parameter);
        case Mode::Greater:
            return getFloat(c.parameter) > c.threshold;
        case Mode::Less:
            return getFloat(c.parameter) < c.threshold;
        case Mode::Equals:
            return getFloat(c.parameter) == c.threshold;
        case Mode::NotEqual:
            return getFloat(c.parameter) != c.threshold;
    }
    return false;
}

// The first transition that fits wins, so their order in the controller is their priority. The
// caller has checked that there is a controller.
void Animator::runTransitions() {
    for (const AnimatorTransition& t : controller_->transitions()) {
        bool usesTrigger = false;
        for (const AnimatorCondition& c : t.conditions)
            usesTrigger = usesTrigger || c.mode == AnimatorCondition::Mode::Trigger;
        // An any-state transition re-enters its own target only on a trigger (a one-shot).
        const bool fromOk = t.from.empty() ? (t.to != current_ || usesTrigger) : t.from == current_;
        if (!fromOk) continue;
        // As the time is not wrapped, an exit time of 0.9 on a looping clip stays met in all later
        // rounds.
        bool ok = !t.hasExitTime || normalizedTime() >= t.exitTime;
        for (const AnimatorCondition& c : t.conditions) ok = ok && conditionHolds(c);
        if (!ok) continue;
        // Moving on before the triggers are cleared leaves them set for a later transition.
        if (!controller_->state(t.to)) {
            if (warned_.insert("state:" + t.to).second)
                Log::warning(cat("animator on '", gameObject().name(),
                                 "': transition to missing state '", t.to, "'"));
            continue;
        }
        // Only the triggers of the transition taken are used up; others stay set until a
        // transition takes them or they are reset.
        for (const AnimatorCondition& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) params_[c.parameter].b = false;
        enter(t.to, 0);
        return;
    }
}

// With a length of 2, a looping state maps 5 to 1 and -0.5 to 1.5. Other states hold the first or
// last moment.
float Animator::clipTime(const AnimatorState& s, float t) const {
    const float len = s.clip ? s.clip->length() : 0.0f;
    if (len <= 0) return 0.0f;
    if (s.loop) {
        const float r = std::fmod(t, len);
        return r < 0 ? r + len : r;
    }
    return t < 0 ? 0.0f : (t > len ? len : t);
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom) {
    for (const AnimationClip::Event& e : clip.events()) {
        // The start is normally left out because the previous frame ended there and has already
        // fired its events; the end is included.
        const bool after = inclusiveFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        auto it = handlers_.find(e.function);
        if (it == handlers_.end() || !it->second) {
            if (warned_.insert("event:" + e.function).second)
                Log::warning(cat("animator on '", gameObject().name(), "': no handler for event '",
                                 e.function, "'"));
            continue;
        }
        // An exception from one handler is logged, and the remaining events still fire.
        try {
            it->second();
        } catch (const std::exception& ex) {
            Log::error(cat("animation event '", e.function, "' failed: ", ex.what()));
        }
    }
}

void Animator::advance(float dt) {
    if (!controller_) return;
    if (current_.empty() && !controller_->defaultState().empty())
        enter(controller_->defaultState(), 0);
    if (!currentState()) return;
    // Runs before the clock moves, so exit times are judged by the last frame's time and a newly
    // entered state gets this frame's step.
    runTransitions();
    const AnimatorState* state = currentState();
    const float prev = time_;
    time_ += dt * speed_ * state->speed;
    const bool fresh = freshState_;
    // Cleared before any handler runs, because a handler that calls play sets it again for the
    // next frame.
    freshState_ = false;
    if (!state->clip) return;
    // Nothing fires while time stands still or runs backwards, except in the first frame of a
    // state.
    if (!state->clip->events().empty() && (time_ > prev || fresh)) {
        // An event handler may change the controller or the state: hold what this frame plays.
        const AnimatorState st = *state;
        const std::string entered = current_;
        const float len = st.clip->length();
        if (!st.loop || len <= 0) {
            // Once the clip has ended both times are clamped to its length, so the range is empty
            // and the last event does not repeat.
            fireEvents(*st.clip, clipTime(st, prev), clipTime(st, time_), fresh);
        } else {
            const int first = static_cast<int>(std::floor(prev / len));
            const int last =
                std::min(static_cast<int>(std::floor(time_ / len)), first + kMaxLoopsPerFrame);
            // With a length of 1, going from 0.75 to 2.25 covers 0.75 to 1, a full round, then 0
            // to 0.25. Later rounds include their start so that events at 0 fire. A handler that
            // switches state ends the loop.
            for (int c = first; c <= last && current_ == entered; ++c) {
                const float lo = c == first ? prev - c * len : 0.0f;
                const float hi = c == last ? time_ - c * len : len;
                fireEvents(*st.clip, lo, hi, fresh || c != first);
            }
        }
        // An event may have switched state; show whichever state is current now.
        state = currentState();
    }
    if (state && state->clip) {
        const unsigned long long revision = world().hierarchyRevision();
        // Looks the paths up again only when the clip, the hierarchy or the number of tracks has
        // changed. The noted pose is dropped because its revisions are indexed by the old targets.
        if (targetsClip_ != state->clip || targetsRevision_ != revision ||
            targets_.size() != state->clip->tracks().size()) {
            state->clip->resolve(transform(), targets_);
            targetsClip_ = state->clip;
            targetsRevision_ = revision;
            written_.valid = false;
        }
        const float t = clipTime(*state, time_);
        // A finished clip that does not loop gives the same time each frame, so its transforms are
        // left untouched until something else moves them.
        if (!holdsPose(*state->clip, t)) {
            state->clip->apply(targets_, t);
            notePose(*state->clip, t);
        }
    }
}

// True when the same clip revision was written at bit-for-bit the same time and no target has
// changed since.
bool Animator::holdsPose(const AnimationClip& clip, float t) const {
    if (!written_.valid || written_.clipRevision != clip.revision() ||
        std::memcmp(&written_.time, &t, sizeof t) != 0)
        return false;
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i] && targets_[i]->localRevision() != written_.localRevisions[i]) return false;
    return true;
}

// Called after the pose is written, so that the clip's own writes are not taken for outside
// changes. Missing targets get 0, which holdsPose does not compare.
void Animator::notePose(const AnimationClip& clip, float t) {
    written_.valid = true;
    written_.clipRevision = clip.revision();
    written_.time = t;
    written_.localRevisions.resize(targets_.size());
    for (size_t i = 0; i < targets_.size(); ++i)
        written_.localRevisions[i] = targets_[i] ? targets_[i]->localRevision() : 0;
}

void Animator::Update() {
    const Time& t = world().time();
    // With unscaledTime set, the animation follows the unscaled clock instead of the scaled one.
    advance(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

}  // namespace zg
