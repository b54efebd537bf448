#include "courtplay/FollowCameraVolume.h"

#include <algorithm>

#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace zg {

namespace {

bool held(const GameObject& o) {
    const Rigidbody* body = o.getComponent<Rigidbody>();
    if (!body) return false;
    return body->isKinematic() || (body->constraints() & RigidbodyConstraints::FreezePositionY) ==
                                      RigidbodyConstraints::FreezePositionY;
}

}  // namespace

float FollowCameraVolume::fallOffset(float lowest) {
    if (!watching_ || hung_ >= longestHang) {
        watching_ = false;
        return lowest;
    }
    float sum = 0;
    int n = 0;
    for (const Ref<GameObject>& p : play) {
        const GameObject* o = p.get();
        if (!o || !o->activeInHierarchy() || held(*o)) continue;
        sum += o->transform().position().y;
        ++n;
    }
    lowest_ = n ? std::min(lowest_, sum / n - playRestHeight) : lowest;
    // Landed (or nothing falling): from now on the view stays with the volume.
    if (lowest_ <= lowest) watching_ = false;
    return std::max(lowest, lowest_);
}

void FollowCameraVolume::LateUpdate() {
    hung_ += world().time().deltaTime();
    follow();
}

void FollowCameraVolume::follow() {
    GameObject* v = volume.get();
    if (!v) return;
    glm::vec3 moved = v->transform().position() - volumeRest;
    if (moved.y < 0 && !play.empty()) {
        moved.y = fallOffset(moved.y);
    } else {
        // Only a view that saw the play upstairs follows its fall; one shown later cuts straight
        // to the floor below.
        hung_ = 0;
        lowest_ = 0;
        watching_ = moved.y >= 0 && gameObject().activeInHierarchy();
    }
    const glm::vec3 want = viewRest + moved;
    if (transform().position() != want) transform().setPosition(want);
}

}  // namespace zg
