#pragma once
// Keeps a view on a character wherever it stands: the view's object sits at `offset` from a
// point `aimHeight` above the target's root and looks at that point. The won view uses it, so
// the celebration is framed on whichever part of the court the point ended. Runs after the
// other view movers (the court drop's follow) in the frame. Without a target it stays where
// it is. Owned by its object (a camera).
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class KeepInView : public Component {
public:
    Ref<GameObject> target;
    glm::vec3 offset{0, 0, -10};  // metres, from the aim point to the view
    float aimHeight = 2.0f;
    // Metres the view looks past the aim point to its left, so the target stands right of the
    // middle (clear of a card in the middle of the screen).
    float sideShift = 0.0f;

    int executionOrder() const override { return 100; }
    void OnEnable() override { follow(); }
    void LateUpdate() override { follow(); }

private:
    void follow();
};

}  // namespace zg
