#pragma once
// Builders for the unseen volumes the court scenes are made of: trigger boxes that a hidden mesh
// keeps the renderer from drawing.
#include <glm/glm.hpp>

namespace zg {
class BoxCollider;
class GameObject;
class World;
}  // namespace zg

namespace zg::kit {

// A trigger box named `name`, tagged `tag`, centred at `center` (world, or local to `parent`).
BoxCollider& hiddenVolume(World& w, const char* name, const char* tag, glm::vec3 center,
                          glm::vec3 size, GameObject* parent = nullptr);

}  // namespace zg::kit
