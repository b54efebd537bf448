#pragma once
// A simple particle effect simulated on the frame clock (scaled time): particles start at the
// object's position, fly along its up axis within a cone of shapeAngle degrees at startSpeed
// (m/s), fall by gravityModifier * 9.81 m/s^2 and die after startLifetime seconds. While playing
// and emitting it spawns rateOverTime particles per second plus its bursts; emit(n) spawns at
// once whatever the state. Particles live in world space; a renderer reads particles().
// Draws come from the effect's own random source, so effects never shift the game's draws.
// play() / stop() also reach particle systems on child objects, as effects are built in layers.
// Owned by its GameObject.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Random.h"

namespace zg {

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;       // seconds
        float lifetime;  // seconds
        float size;
        glm::vec4 color;
    };
    struct Burst {
        float time;  // seconds into each cycle
        int count;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Main module.
    float duration = 1.0f;  // seconds per cycle
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    glm::vec4 startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    // Emission module.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
    // Shape.
    float shapeAngle = 25.0f;  // cone half-angle, degrees

    void Awake() override;
    void Update() override;

    void play();
    void Play() { play(); }
    void stop(StopBehavior how = StopBehavior::StopEmitting);
    void Stop() { stop(); }
    void clear();
    // Spawns n particles now (counted in totalEmitted, not in burstsEmitted).
    void emit(int n);
    void Emit(int n) { emit(n); }
    // Advances by dt seconds (Update passes the scaled frame time).
    void simulate(float dt);

    // Playing until stopped, or, for a non-looping effect, until its cycle is over and every
    // particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_ && emissionEnabled; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }  // seconds into the current cycle
    long long totalEmitted() const { return totalEmitted_; }
    long long burstsEmitted() const { return burstsEmitted_; }  // particles spawned by bursts
    void setRandomSeed(uint32_t s) {
        seed_ = s;
        random_.reset();
    }

private:
    void spawn(int n);
    void playSelf();
    void stopSelf(StopBehavior how);
    void emitOver(float from, float to);

    std::vector<Particle> particles_;
    // Made at the first emission: most systems of a scene never emit before the next load, and
    // seeding the generator is most of what building one costs.
    Random& random();
    uint32_t seed_ = 12345;
    std::unique_ptr<Random> random_;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool fresh_ = false;  // bursts at time 0 still due
    long long totalEmitted_ = 0;
    long long burstsEmitted_ = 0;
};

}  // namespace zg
