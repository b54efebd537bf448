#pragma once
// Small builders the court scenes share: unseen trigger volumes (a hidden mesh keeps the renderer
// from drawing them), the characters' jump dust, and look-ups of objects a builder made earlier.
#include <glm/glm.hpp>
#include <string_view>

#include "platform/Handle.h"
#include "scenes/MatchTuning.h"

namespace zg {
class BoxCollider;
class GameObject;
class ParticleSystem;
class Transform;
class World;
}  // namespace zg

namespace zg::kit {

// A trigger box named `name`, tagged `tag`, centred at `center` (world, or local to `parent`).
BoxCollider& hiddenVolume(World& w, const char* name, const char* tag, glm::vec3 center,
                          glm::vec3 size, GameObject* parent = nullptr);

// The puff of dust a character kicks up when it jumps: "JumpParticle" under `parent`, emitting
// only when told to.
ParticleSystem& jumpDust(World& w, GameObject& parent);

// A character's body on `body` (placed `rigHeight` above the court): a rigid body free only to
// rise and fall, its solid capsule and its reach trigger `reachName`, both undrawn (the model is
// what is seen).
void characterBody(World& w, GameObject& body, const tuning::BodyDef& def, float rigHeight,
                   const char* reachName);

// An object an earlier step of the build made (active or not), or a child at `path` under
// `parent`. A missing one is a fault in the builders: it throws, naming what was looked for and
// where, so the scene load's error line says which object is missing.
GameObject& required(World& w, std::string_view name);
// A part an earlier builder kept by handle; `name` is what the error names when it is missing.
GameObject& required(const Ref<GameObject>& part, std::string_view name);
Transform& requiredChild(const GameObject& parent, std::string_view path);

}  // namespace zg::kit
