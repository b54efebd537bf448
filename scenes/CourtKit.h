#pragma once
// Small builders the court scenes share: unseen trigger volumes (a hidden mesh keeps the renderer
// from drawing them) and the characters' jump dust.
#include <glm/glm.hpp>

namespace zg {
class BoxCollider;
class GameObject;
class ParticleSystem;
class World;
}  // namespace zg

namespace zg::kit {

// A trigger box named `name`, tagged `tag`, centred at `center` (world, or local to `parent`).
BoxCollider& hiddenVolume(World& w, const char* name, const char* tag, glm::vec3 center,
                          glm::vec3 size, GameObject* parent = nullptr);

// The puff of dust a character kicks up when it jumps: "JumpParticle" under `parent`, emitting
// only when told to.
ParticleSystem& jumpDust(World& w, GameObject& parent);

}  // namespace zg::kit
