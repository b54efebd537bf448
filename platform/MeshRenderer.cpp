/*
 * Places a unit mesh in the world from its renderer's settings and gives each primitive a
 * printable name.
 */
#include "platform/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"

namespace zg {

glm::mat4 MeshRenderer::meshToWorld() const {
    // Applied to a point from right to left: size, then center, then the object's transform, so
    // size does not stretch center.
    return glm::scale(glm::translate(transform().localToWorld(), center), size);
}

const char* primitiveMeshName(PrimitiveMesh m) {
    switch (m) {
        case PrimitiveMesh::Box:
            return "Box";
        case PrimitiveMesh::Sphere:
            return "Sphere";
        case PrimitiveMesh::Capsule:
            return "Capsule";
        case PrimitiveMesh::Cylinder:
            return "Cylinder";
        case PrimitiveMesh::Plane:
            return "Plane";
        case PrimitiveMesh::Quad:
            return "Quad";
    }
    return "?";
}

}  // namespace zg
