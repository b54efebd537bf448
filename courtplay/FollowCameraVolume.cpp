#include "courtplay/FollowCameraVolume.h"

namespace zg {

void FollowCameraVolume::follow() {
    GameObject* v = volume.get();
    if (!v) return;
    const glm::vec3 want = viewRest + (v->transform().position() - volumeRest);
    if (transform().position() != want) transform().setPosition(want);
}

}  // namespace zg
