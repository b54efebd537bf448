#pragma once
// What the 3D pass draws this frame, gathered from a world: every drawn MeshRenderer, every live
// particle (an unlit ball that shrinks to kParticleEndSize of its size and fades out over the
// last part of its life, as a spark or a flame does), every
// LineRenderer (a tube of its width per segment), and for
// objects without one every active, enabled collider as its shape (so a scene that has physics
// but no meshes yet is still visible). Stand-in colours come from the object's tag; triggers are
// drawn faint. Capsules are split into a cylinder and two spheres. Plain data, no GL; rebuilt
// every frame by the renderer.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/MeshRenderer.h"

namespace zg {

class LineRenderer;
class ParticleSystem;
class World;

struct DrawItem {
    PrimitiveMesh mesh;  // never Capsule
    glm::mat4 model;     // unit primitive -> world
    glm::vec4 color;
    bool lit = true;
};

struct SceneDrawList {
    static constexpr float kTriggerAlpha = 0.18f;
    // A particle keeps its colour for the first half of its life, then fades to nothing.
    static constexpr float kParticleFadeOver = 2.0f;
    static constexpr float kParticleEndSize = 0.4f;

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> translucent;  // alpha < 1, unsorted

    static SceneDrawList collect(World& world);
    // Stand-in colour for a collider on an object with this tag (the name varies untagged ones).
    static glm::vec4 colourForTag(std::string_view tag, std::string_view name);

    void add(const DrawItem& item);
    void addParticles(const ParticleSystem& ps);
    void addLine(const LineRenderer& line);
    // A capsule of diameter `diameter` and total height `height` along the local y axis of `base`.
    void addCapsule(const glm::mat4& base, glm::vec3 diameter, float height, glm::vec4 color,
                    bool lit);
};

}  // namespace zg
