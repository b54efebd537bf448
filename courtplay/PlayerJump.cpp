#include "courtplay/PlayerJump.h"

#include "platform/Animator.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace zg {

void PlayerJump::Update() {
    if (!world().input().pointerDown()) return;
    if (Animator* a = anim.get()) a->play("Jump");
    Rigidbody* ball = ballBody.get();
    // Only a ball still over the player's half (+x) goes back.
    if (!ball || ball->isKinematic() || ball->position().x <= 0) return;
    ball->setVelocity({returnSpeedX, returnSpeedY, 0});
}

}  // namespace zg
