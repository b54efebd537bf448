/*
 * Combines the enabled groups from an object up to its topmost parent into one value; with no
 * group the result is 1 or true.
 */
#include "platform/CanvasGroup.h"

#include "platform/GameObject.h"

namespace zg {

namespace {
template <class F>
void forEachGroup(const GameObject& obj, F&& f) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>())
            if (g->enabled()) f(*g);
}
}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject& obj) {
    // Two groups at 0.5 in the chain give 1 * 0.5 * 0.5 = 0.25.
    float a = 1.0f;
    forEachGroup(obj, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::effectiveInteractable(const GameObject& obj) {
    bool v = true;
    forEachGroup(obj, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}

bool CanvasGroup::effectiveBlocksRaycasts(const GameObject& obj) {
    bool v = true;
    forEachGroup(obj, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

}  // namespace zg
