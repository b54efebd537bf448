#pragma once
// Counts the hits of a rally: the ball meeting a character's body or smash volume. A burst of
// contacts with one side (a ball rolling on a head, a smash and the body under it) is one hit.
// The MatchRunner adds it to the ball of each point's scene; it lives and dies with that ball.
#include "platform/Component.h"

namespace zg::app {

class RallyHitCounter : public Component {
public:
    // Contacts with the same side closer than this (game seconds) are one hit.
    static constexpr double kSameHitSeconds = 0.3;

    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;

    int hits() const { return hits_; }

private:
    void touch(int side);

    int hits_ = 0;
    int lastSide_ = -1;  // 0 the opponent, 1 the player
    double lastAt_ = -1e9;
};

}  // namespace zg::app
