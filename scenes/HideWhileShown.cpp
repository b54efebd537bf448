#include "scenes/HideWhileShown.h"

namespace zg {

void HideWhileShown::OnEnable() {
    for (const Ref<GameObject>& t : targets)
        if (GameObject* o = t.get(); o && o->activeSelf()) {
            o->setActive(false);
            hidden_.push_back(t);
        }
}

void HideWhileShown::OnDisable() {
    // Only what this screen hid comes back, and only if nothing showed it meanwhile.
    for (const Ref<GameObject>& t : hidden_)
        if (GameObject* o = t.get(); o && !o->activeSelf()) o->setActive(true);
    hidden_.clear();
}

}  // namespace zg
