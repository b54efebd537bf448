#pragma once
// Fades and gates a user-interface subtree: alpha multiplies the drawn alpha of every graphic
// below; interactable false makes every control below non-interactable; blocksRaycasts false takes
// the subtree out of hit tests. Groups nest by multiplication / logical and. Owned by its
// GameObject.
#include "platform/Component.h"

namespace zg {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // Effective values for an object from every enabled group on it and its parents.
    static float effectiveAlpha(const GameObject& obj);
    static bool effectiveInteractable(const GameObject& obj);
    static bool effectiveBlocksRaycasts(const GameObject& obj);
};

}  // namespace zg
