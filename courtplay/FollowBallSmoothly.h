#pragma once
// Carries a character rig under the ball in the horizontal plane; the rig's height is left to
// physics. The rig aims at x = ball x − `offset` (a positive offset keeps it on the −x side of
// the ball), redrawn every `waitTime` seconds from the point's first tap on; in the
// two-character games the character not answering the ball hangs back. World units are metres,
// times are seconds of game time. On each rig; the match and the ball's field volumes switch it
// on and off. Holds the ball by handle and owns nothing.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class FollowBallSmoothly : public Component {
public:
    Ref<GameObject> target;  // the ball; its transform is followed
    float smoothTime = 0.3f;
    glm::vec3 velocity{0.0f};
    float offset = 0.0f;
    float offsetMin = -2.0f, offsetMax = 2.0f;
    float timer = 0.0f;
    float waitTime = 0.5f;
    bool timerActive = false;
    bool isPlayer = false;
    bool isPlayer2 = false;
    float offestAway = 1.8f;
    float offsetMinAway = -2.0f, offsetMaxAway = 2.0f;
    float smoothTimeAway = 0.1f;
    bool isEnemy = false;
    bool isEnemy2 = false;

    static constexpr float kStartOffset = 1.5f;  // toward −x in flipped play, +x otherwise
    static constexpr float kAwayDepth = 5.0f;    // how far toward +z a waiting character stands

    void Start() override;
    void Update() override;

private:
    bool variantMode() const;
    bool answersTheBall() const;
};

}  // namespace zg
