/*
 * Generates the vertices and triangle indices of the unit shapes from formulas. build picks a
 * shape's function, which appends corners through vertex and joins the returned indices with face
 * or, for the cylinder's caps, directly. Vertices are shared only where the normal is the same, so
 * hard edges have separate copies for each side.
 */
#include "platform/gles/PrimitiveGeometry.h"

#include <cmath>

#include <glm/glm.hpp>

namespace zg {

uint16_t PrimitiveGeometry::vertex(float x, float y, float z, float nx, float ny, float nz) {
    // The index is taken before the insert, so it names the new vertex. Indices have 16 bits: a
    // mesh of more than 65536 vertices would wrap round to its first ones.
    const auto index = static_cast<uint16_t>(vertexCount());
    vertices.insert(vertices.end(), {x, y, z, nx, ny, nz});
    return index;
}

void PrimitiveGeometry::face(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    // The corners must follow the outline in order, because the quad is split along the diagonal
    // from a to c.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

PrimitiveGeometry PrimitiveGeometry::build(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
            return box();
        case PrimitiveMesh::Sphere:
        case PrimitiveMesh::Capsule:
            return sphere();
        case PrimitiveMesh::Cylinder:
            return cylinder();
        case PrimitiveMesh::Plane:
            return plane();
        case PrimitiveMesh::Quad:
            return quad();
    }
    // Reached only by a value outside the listed kinds, which is drawn as a box.
    return box();
}

PrimitiveGeometry PrimitiveGeometry::box() {
    PrimitiveGeometry g;
    // Each face: its normal axis n and two in-plane axes u, v.
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, or the cross product below would be zero and the face would
        // collapse; the faces along y therefore take x instead of y.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        uint16_t idx[4];
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            // For n = (0, 0, 1), u is (0, 1, 0) and v is (-1, 0, 0), so corner 0 is (0.5, -0.5,
            // 0.5).
            const glm::vec3 p = 0.5f * (n + su[k] * u + sv[k] * v);
            idx[k] = g.vertex(p.x, p.y, p.z, n.x, n.y, n.z);
        }
        g.face(idx[0], idx[1], idx[2], idx[3]);
    }
    return g;
}

PrimitiveGeometry PrimitiveGeometry::sphere(int slices, int stacks) {
    PrimitiveGeometry g;
    const float pi = 3.14159265358979f;
    for (int i = 0; i <= stacks; ++i) {
        const float phi = pi * i / stacks;  // 0 at the top
        // The last column repeats the first one's position, so a face can join j to j + 1 without
        // wrapping. The defaults give 13 rows of 25, 325 vertices.
        for (int j = 0; j <= slices; ++j) {
            const float theta = 2 * pi * j / slices;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            g.vertex(0.5f * n.x, 0.5f * n.y, 0.5f * n.z, n.x, n.y, n.z);
        }
    }
    const int row = slices + 1;
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            // With 25 vertices to a row, i = 1 and j = 2 give a = 27 and the face 27, 28, 53, 52.
            // At the poles a whole row lies on one point, so one triangle of each face there has
            // no area.
            const auto a = static_cast<uint16_t>(i * row + j);
            g.face(a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + row + 1),
                   static_cast<uint16_t>(a + row));
        }
    return g;
}

PrimitiveGeometry PrimitiveGeometry::cylinder(int slices) {
    PrimitiveGeometry g;
    const float pi = 3.14159265358979f;
    // Side vertices come in pairs, top at 2 * j and bottom at 2 * j + 1; the indices below rely on
    // this order.
    for (int j = 0; j <= slices; ++j) {
        const float t = 2 * pi * j / slices;
        const float c = std::cos(t), s = std::sin(t);
        g.vertex(0.5f * c, 0.5f, 0.5f * s, c, 0, s);
        g.vertex(0.5f * c, -0.5f, 0.5f * s, c, 0, s);
    }
    for (int j = 0; j < slices; ++j) {
        const auto a = static_cast<uint16_t>(2 * j);
        g.face(a, static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 3),
               static_cast<uint16_t>(a + 1));
    }
    // The caps need their own rim vertices, as their normals point along y and the side's point
    // outwards; y * 2 turns 0.5 or -0.5 into 1 or -1.
    for (const float y : {0.5f, -0.5f}) {
        const uint16_t centre = g.vertex(0, y, 0, 0, y * 2, 0);
        const auto first = static_cast<uint16_t>(g.vertexCount());
        for (int j = 0; j <= slices; ++j) {
            const float t = 2 * pi * j / slices;
            g.vertex(0.5f * std::cos(t), y, 0.5f * std::sin(t), 0, y * 2, 0);
        }
        // A fan round the centre; the rim's repeated last vertex closes it at j = slices - 1.
        for (int j = 0; j < slices; ++j)
            g.indices.insert(g.indices.end(), {centre, static_cast<uint16_t>(first + j),
                                               static_cast<uint16_t>(first + j + 1)});
    }
    return g;
}

PrimitiveGeometry PrimitiveGeometry::plane() {
    PrimitiveGeometry g;
    const uint16_t a = g.vertex(-0.5f, 0, -0.5f, 0, 1, 0), b = g.vertex(0.5f, 0, -0.5f, 0, 1, 0);
    const uint16_t c = g.vertex(0.5f, 0, 0.5f, 0, 1, 0), d = g.vertex(-0.5f, 0, 0.5f, 0, 1, 0);
    g.face(a, b, c, d);
    return g;
}

PrimitiveGeometry PrimitiveGeometry::quad() {
    PrimitiveGeometry g;
    const uint16_t a = g.vertex(-0.5f, -0.5f, 0, 0, 0, -1), b = g.vertex(0.5f, -0.5f, 0, 0, 0, -1);
    const uint16_t c = g.vertex(0.5f, 0.5f, 0, 0, 0, -1), d = g.vertex(-0.5f, 0.5f, 0, 0, 0, -1);
    g.face(a, b, c, d);
    return g;
}

}  // namespace zg
