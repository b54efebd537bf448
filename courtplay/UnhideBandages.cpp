/*
 * Walks the subtree depth first and goes on below a match, so nested bandages are found too; the
 * root's own name is not tested.
 */
#include "courtplay/UnhideBandages.h"

#include "platform/GameObject.h"

namespace zg {

void UnhideBandages::showBandagesUnder(GameObject& root) {
    for (Transform* c : root.transform().children()) {
        GameObject& child = c->gameObject();
        if (child.name() == "Bandage01" || child.name() == "Bandage02") child.setActive(true);
        showBandagesUnder(child);
    }
}

void UnhideBandages::ShowBandage() { showBandagesUnder(gameObject()); }

}  // namespace zg
