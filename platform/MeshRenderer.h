#pragma once
// Draws a primitive mesh at its object's world transform, in one flat colour with simple lighting.
// The mesh is a unit primitive scaled to `size` (metres, before the object's own scale) and moved
// by `center` (local space, like a collider's centre), so a renderer can be sized to match the
// object's collider:
//   Box       full extents x, y, z
//   Sphere    diameters along x, y, z (an ellipsoid when they differ)
//   Capsule   diameter x / z, total height y (caps included), axis along local y
//   Cylinder  diameter x / z, height y, axis along local y
//   Plane     extents x / z, flat in local y = 0, facing +y
//   Quad      extents x / y, flat in local z = 0, facing -z (towards a camera looking along +z)
// color is RGBA 0..1; alpha below 1 is drawn blended after the opaque meshes. An object with a
// MeshRenderer is drawn by it alone: its colliders are no longer drawn as stand-ins.
// Owned by its GameObject; the renderer reads it every frame and keeps nothing of it.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveMesh m, glm::vec3 sz = glm::vec3(1.0f),
                          glm::vec4 c = glm::vec4(1.0f))
        : mesh(m), size(sz), color(c) {}

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    glm::vec4 color{1.0f};
    // Hidden meshes stay attached (and still hide the collider stand-ins) but are not drawn.
    bool visible = true;
    // Off: drawn in its colour as it stands, without light or shade (markers, shadows, lines).
    bool lit = true;

    // Drawn this frame: visible, enabled and on an active object.
    bool isDrawn() const { return visible && isActiveAndEnabled(); }
    // Unit primitive (centred on the origin, extent 1 per axis) -> world space.
    glm::mat4 meshToWorld() const;
};

const char* primitiveMeshName(PrimitiveMesh m);

}  // namespace zg
