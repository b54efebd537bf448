#pragma once
// A trigger volume far around and below the court that catches a ball which got out of the
// arena (a very fast ball can slip past a wall): the point goes as if the ball had landed on the
// half it left from, so a rally can never hang. Each load of the match scene awards at most once.
#include "platform/Component.h"

namespace zg {

class BallOutOfPlay : public Component {
public:
    bool scored = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zg
