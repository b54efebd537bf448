#pragma once
// A bot that plays like a person, through the same input path: it taps the pointer when the ball
// comes down over its half (with a reaction delay and a chance to miss that grow as skill falls)
// and presses the prompts and menu controls a player would, after a short look at each.
// Serves demos, balance runs and soak tests. A system of the world it is added to.
#include <string>

#include <glm/glm.hpp>

#include "platform/Random.h"
#include "platform/WorldSystem.h"

namespace zg {
class GameObject;
}

namespace zg::app {

class Autoplayer : public WorldSystem {
public:
    // skill 1: quick and sure; 0: slow and often late.
    // Draws from its own source so the bot never shifts the game's own random draws.
    Autoplayer(float skill, uint32_t seed);
    void beginFrame(World& world) override;

    int taps() const { return taps_; }
    int presses() const { return presses_; }

private:
    bool pressPrompt(World& world);
    void playRally(World& world);
    void pressAt(World& world, glm::vec2 screen);

    float skill_;
    Random random_;
    double promptSeenAt_ = -1;   // real time the current prompt appeared
    std::string prompt_;
    double reactAt_ = -1;        // real time the planned tap fires
    double lastTapAt_ = -1;
    bool releasePending_ = false;
    int taps_ = 0, presses_ = 0;
};

}  // namespace zg::app
