#pragma once
// A trigger volume on one court half: the ball landing in it gives the point to playerID's side.
// Each volume awards at most one point per load of the match scene.
#include "platform/Component.h"

namespace zg {

class ScorePoint : public Component {
public:
    int playerID = 0;  // scene setting: 0 the opponent wins the point here, 1 the player
    bool scored = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zg
