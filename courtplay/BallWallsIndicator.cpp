/*
 * Answers the ball's collisions with a splash, a haptic pulse and a sound, chosen by the tag of
 * the object hit. Nothing happens until the match has started. Both kinds of contact end in
 * NormalMat, which waits briefly, then restores the ball's colour and lets character hits show
 * again.
 */
#include "courtplay/BallWallsIndicator.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include "match/AudioManager.h"
#include "match/GameManager.h"

#include "platform/MeshRenderer.h"

namespace zg {

// Builds the quaternion from the dot and cross products without computing an angle: (1 + d, a x
// b), once normalised, is the turn from a to b. From (0, 0, -1) to (1, 0, 0), d is 0 and the cross
// product is (0, -1, 0), a quarter turn of -90 degrees about y.
glm::quat turnOnto(const glm::vec3& from, const glm::vec3& to) {
    const float len = glm::length(to);
    // Written as a negated comparison so that a NaN length also gives the identity.
    if (!(len > 1e-6f)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 a = glm::normalize(from), b = to / len;
    const float d = glm::dot(a, b);
    // Near opposite directions both 1 + d and the cross product approach zero, leaving nothing to
    // normalise below.
    if (d < -0.99999f) {
        // Opposite: half a turn about any axis square to `from`.
        glm::vec3 axis = glm::cross(a, glm::vec3(1, 0, 0));
        // The x axis gives no usable cross product when `from` lies along it, so y takes over.
        if (glm::length(axis) < 1e-3f) axis = glm::cross(a, glm::vec3(0, 1, 0));
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

void BallWallsIndicator::OnCollisionEnter(const Collision& c) {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (!gm || !gm->matchStarted) return;
    GameObject* other = c.gameObject.get();
    if (!other) return;
    AudioManager* audio = gm->_audioManager.get();
    if (other->compareTag("Walls")) {
        if (MeshRenderer* r = ballMat.get()) r->color = material[1];
        if (showWallEffect)
            world().instantiate(showWallEffect, c.point, turnOnto({0, 0, -1}, c.normal));
        gm->StartLightImpactHaptic();
        if (audio) audio->PlaySoundEffect("wallBounce");
        StartCoroutine(NormalMat());
    } else if ((other->compareTag("Player") || other->compareTag("Enemy")) && HitBall) {
        if (hitBallEffect)
            world().instantiate(hitBallEffect, c.point, turnOnto({0, 0, 1}, c.normal));
        gm->StartMediumtImpactHaptic();
        HitBall = false;
        if (audio) audio->PlaySoundEffect("normalHitBall");
        // This branch leaves the colour alone; the coroutine is needed here to set HitBall again.
        StartCoroutine(NormalMat());
    }
}

Co BallWallsIndicator::NormalMat() {
    co_await WaitForSeconds(kFlashSeconds);
    HitBall = true;
    if (MeshRenderer* r = ballMat.get()) r->color = material[0];
}

}  // namespace zg
