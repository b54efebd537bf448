#pragma once
// Flashes the ball and splashes where it meets a wall or a character: a wall contact always
// shows, a character hit at most once per 0.075 s. Silent once the point is decided. Sits on
// the ball; owned by it.
#include <array>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

class MeshRenderer;

class BallWallsIndicator : public Component {
public:
    ObjectTemplate showWallEffect;  // wall splash, spawned with its back axis on the normal
    ObjectTemplate hitBallEffect;   // hit splash, spawned with its forward axis on the normal
    // The ball's looks as colours: index 0 the normal look, 1 the flash look.
    std::array<glm::vec4, 2> material{glm::vec4(1.0f), glm::vec4(1.0f)};
    Ref<MeshRenderer> ballMat;
    bool HitBall = true;  // a character hit may show its effect

    void OnCollisionEnter(const Collision& c) override;

    static constexpr double kFlashSeconds = 0.075;

private:
    Co NormalMat();
};

// The turn that takes unit direction `from` onto `to` (identity for a zero `to`).
glm::quat turnOnto(const glm::vec3& from, const glm::vec3& to);

}  // namespace zg
