/*
 * Advances a particle effect in steps: simulate() moves and expires the living particles, then
 * walks the elapsed time through the emission cycle, and emitOver() turns each stretch into bursts
 * and rate-based spawns. All spawning, emit() included, goes through spawn(), which applies the
 * particle limit. playing_ outlasts emitting_ so that the last particles can die out.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

Random& ParticleSystem::random() {
    // Built from seed_ on first use; setRandomSeed() resets the pointer, so the next draw starts
    // the new sequence.
    if (!random_) random_ = std::make_unique<Random>(seed_);
    return *random_;
}

namespace {
constexpr float kGravity = 9.81f;
constexpr int kMaxCyclesPerStep = 16;
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) playSelf();
}

void ParticleSystem::Update() { simulate(world().time().deltaTime()); }

void ParticleSystem::playSelf() {
    // Does nothing while already emitting. After a stop, the cycle restarts from zero and
    // particles still in flight are kept.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    fresh_ = true;
}

void ParticleSystem::stopSelf(StopBehavior how) {
    emitting_ = false;
    if (how == StopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left the effect still counts as playing; simulate() ends it once they are
    // gone.
    playing_ = !particles_.empty();
}

void ParticleSystem::play() {
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        p->playSelf();
}

void ParticleSystem::stop(StopBehavior how) {
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        p->stopSelf(how);
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int n) {
    if (n <= 0) return;
    spawn(n);
}

void ParticleSystem::spawn(int n) {
    // Cuts the request to the room left: with a limit of 1000 and 990 alive, asking for 30 gives
    // 10. The inner max covers a limit lowered below the current count.
    n = std::min(n, std::max(0, maxParticles - particleCount()));
    if (n <= 0) return;
    const glm::vec3 origin = transform().position();
    const glm::quat rot = transform().rotation();
    for (int i = 0; i < n; ++i) {
        // A direction in the cone about local up.
        const float tilt = random().range(0.0f, shapeAngle) * math::kDeg2Rad;
        const float turn = random().range(0.0f, 2.0f * math::kPi);
        const glm::vec3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt),
                              std::sin(tilt) * std::sin(turn)};
        particles_.push_back(
            {origin, rot * local * startSpeed, 0.0f, startLifetime, startSize, startColor});
    }
    totalEmitted_ += n;
}

// Rate and bursts due in the cycle span [from, to).
void ParticleSystem::emitOver(float from, float to) {
    // A burst fires when its time is after from and up to to; from itself counts only while fresh_
    // is set. A burst at 0.5 that fired in a step ending at 0.5 is thus not repeated by the step
    // starting there.
    for (const Burst& b : bursts)
        if ((b.time > from || (fresh_ && b.time >= from)) && b.time <= to) {
            const long long before = totalEmitted_;
            spawn(b.count);
            // Adds what was really spawned, which the particle limit may have made less than
            // b.count.
            burstsEmitted_ += totalEmitted_ - before;
        }
    // Carries the fraction over between steps: at rate 10, a step of 0.25 s makes 2.5, so 2 spawn
    // and 0.5 stays; the next such step reaches 3.0 and spawns 3.
    rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    spawn(n);
    fresh_ = false;
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the living first, so newborns start at the emitter this frame.
    const glm::vec3 g{0.0f, -kGravity * gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        const float cycle = std::max(duration, 0.01f);
        float remaining = dt;
        // One step can cross cycle ends: looping with a 1 s cycle, 0.3 s from time 0.9 runs to
        // 1.0, then 0.2 into the next. The fresh_ test lets bursts at time 0 fire even when no
        // time is left. Time beyond the cycle cap is dropped.
        for (int cycles = 0; cycles < kMaxCyclesPerStep && (remaining > 0 || fresh_); ++cycles) {
            const float end = std::min(cycle, time_ + remaining);
            if (emissionEnabled) emitOver(time_, end);
            fresh_ = false;
            remaining -= end - time_;
            time_ = end;
            if (time_ < cycle) break;
            if (!loop) {
                emitting_ = false;
                break;
            }
            time_ = 0;
            fresh_ = true;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace zg
