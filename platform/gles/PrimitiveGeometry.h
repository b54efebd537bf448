#pragma once
// Vertex data of the unit primitives the renderer draws: centred on the origin, extent 1 per
// axis (a box of side 1, a sphere of diameter 1, a cylinder of diameter 1 and height 1 along y,
// a plane of side 1 in y = 0 facing +y, a quad of side 1 in z = 0 facing -z). Capsules are drawn
// as a cylinder and two spheres. Plain data, no GL; built once by the renderer.
#include <cstdint>
#include <vector>

#include "platform/MeshRenderer.h"

namespace zg {

struct PrimitiveGeometry {
    std::vector<float> vertices;    // x y z nx ny nz per vertex
    std::vector<uint16_t> indices;  // triangles

    size_t vertexCount() const { return vertices.size() / 6; }

    // The unit primitive for a mesh kind; Capsule gives the sphere (see above).
    static PrimitiveGeometry build(PrimitiveMesh mesh);
    static PrimitiveGeometry box();
    static PrimitiveGeometry sphere(int slices = 24, int stacks = 12);
    static PrimitiveGeometry cylinder(int slices = 24);
    static PrimitiveGeometry plane();
    static PrimitiveGeometry quad();

private:
    uint16_t vertex(float x, float y, float z, float nx, float ny, float nz);
    void face(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
};

}  // namespace zg
