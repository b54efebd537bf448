/*
 * Moves its object once, at Start, onto a fixed bone path in the model that is the holder's first
 * child.
 */
#include "scenes/WornOnHead.h"

#include "platform/Log.h"

namespace zg {

void WornOnHead::Start() {
    GameObject* h = holder.get();
    if (!h || h->transform().children().empty()) return;
    Transform* hat = h->transform().children().front()->find("Armature/Hips/Head/hatsParent");
    if (!hat) {
        Log::warning("WornOnHead: the model under " + h->name() + " has no hat point");
        return;
    }
    transform().setParent(hat, false);
    transform().setLocalPosition(offset);
    // The identity rotation, w first: the prop takes on the head's own turn.
    transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    transform().setLocalScale(glm::vec3(scale));
}

}  // namespace zg
