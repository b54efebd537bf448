#pragma once
// The 3D pass: draws a SceneDrawList with one flat-colour shader (a directional light, a fill from
// the viewer, ambient light and fog from RenderSettings): opaque items first, then the translucent
// ones far to near without depth writes. Holds the GPU copies of the unit primitives; needs a
// current GL ES 3.0 context for its whole life. Owned by GlesRenderer.
#include <array>

#include <glm/glm.hpp>

#include "platform/gles/GlesProgram.h"
#include "platform/gles/SceneDrawList.h"

namespace zg {
struct PrimitiveGeometry;
}

namespace zg {

class MeshPass {
public:
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 eye{0.0f};
        float viewportHeight = 720.0f;  // pixels, to pick a mesh's detail
    };
    // Spheres and cylinders smaller than this on screen (pixels across) use fewer triangles.
    static constexpr float kCoarseBelowPixels = 48.0f;
    // Direction the light travels (from above, behind a camera that looks along +z).
    static constexpr glm::vec3 kLightDirection{0.35f, -1.0f, 0.55f};

    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool ready() const { return program_.id() != 0; }
    void draw(SceneDrawList& list, const View& view);

private:
    struct Buffers {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    void upload(Buffers& b, const PrimitiveGeometry& g);
    void drawItem(const DrawItem& item, const View& view);

    GlesProgram program_;
    std::array<Buffers, 6> meshes_{};  // by PrimitiveMesh
    Buffers coarseSphere_, coarseCylinder_;
};

}  // namespace zg
