#pragma once
// Hides other objects while its own object shows, and shows again those it hid when its object
// hides or goes with its scene. For a screen that leaves the game visible behind it (a showroom,
// a translucent card) but must not have another screen's controls or bubbles show through.
// Owned by its GameObject; the targets are only referred to.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class HideWhileShown : public Component {
public:
    std::vector<Ref<GameObject>> targets;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> hidden_;
};

}  // namespace zg
