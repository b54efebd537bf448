#pragma once
// A bot that plays like a person, through the same input path: it queues pointer presses on the
// world's input, which the frame loop takes into its snapshot as it would a finger's.
// In a rally it taps so that the jump meets the ball as it comes within reach, and at the net
// (where a tap also smashes) so that the smash volume meets it. Skill (0..1) sets how late it
// sees the ball (reaction delay) and how far its tap drifts from the right moment (aim error).
// Between points and matches it presses the prompts a player presses, after a short look at
// each; it declines extra-life videos unless told to watch them.
// A system of the world it is added to; it lives as long as that world.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Random.h"
#include "platform/UiQuery.h"
#include "platform/WorldSystem.h"

namespace zg {
class GameObject;
}

namespace zg::app {

class Autoplayer : public WorldSystem {
public:
    // One pointer event the bot queued, with the frame it was queued for: enough to replay the
    // bot's input exactly.
    struct Press {
        long long frame;
        bool down;
        glm::vec2 position;
    };

    // skill 1: quick and sure; 0: slow and often late.
    // Draws from its own source so the bot never shifts the game's own random draws.
    Autoplayer(float skill, uint32_t seed, bool watchVideos = false);
    void beginFrame(World& world) override;

    float skill() const { return skill_; }
    void setSkill(float skill);
    // A switched-off bot queues nothing (a release it owes is still sent).
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    int taps() const { return taps_; }
    int presses() const { return presses_; }
    // Keeps every queued event in `presses()` order (off by default: a long run would grow it).
    void setRecording(bool on) { recording_ = on; }
    const std::vector<Press>& recorded() const { return recorded_; }

    // Seconds the bot waits, at most, after seeing the ball before it can act; and the largest
    // drift of its tap from the right moment, in seconds, either way.
    double reactionDelay() const;
    double aimError() const;

private:
    bool pressPrompt(World& world);
    void playRally(World& world);
    void queue(World& world, bool down, glm::vec2 screen);

    float skill_;
    bool watchVideos_;
    bool enabled_ = true;
    Random random_;
    double promptSeenAt_ = -1;  // real time the current prompt appeared
    std::string prompt_;
    UiQuery::FirstShownControl prompts_;
    bool planned_ = false;     // a tap is planned for the ball now coming
    double tapAt_ = -1;        // game time the planned tap fires
    double lastTapAt_ = -1e9;  // game time of the last tap
    bool releasePending_ = false;
    glm::vec2 lastPress_{0.0f};
    float lastBallVy_ = 0;
    bool haveLastBall_ = false;
    int taps_ = 0, presses_ = 0;
    bool recording_ = false;
    std::vector<Press> recorded_;
};

}  // namespace zg::app
