#pragma once
// Plays world-space particle effects when a screen's effect holder is shown: each effect moves
// to `offset` from the character `follow` (when set) and bursts `burst` particles, and stops
// emitting when the holder is hidden. The holders sit on screens, the particles fly in the
// world, over the character the moment is about. Owned by the holder.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class ParticleSystem;

class EffectOnShow : public Component {
public:
    std::vector<Ref<ParticleSystem>> effects;
    // The character the moment is about, looked up when the holder is shown (the opponent's
    // model is loaded after the scene is built).
    std::function<GameObject*()> follow;
    glm::vec3 offset{0, 5, 0};
    int burst = 30;  // per effect

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zg
