/*
 * Draws the scene's primitive shapes with one lit, fogged shader. The constructor uploads every
 * mesh once, and draw() then sets the values shared by the whole view, sorts the items by distance
 * from the eye and sends them one by one through drawItem. Opaque items go first with depth writes
 * on, then translucent ones blended over them. The shader sources, the vertex layout in upload()
 * and the fog numbers in draw() depend on each other and must change together.
 */
#include "platform/gles/MeshPass.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/RenderSettings.h"
#include "platform/gles/PrimitiveGeometry.h"

namespace zg {
namespace {

// Works in world space so the fragment stage can measure light and fog from the eye. The normal is
// passed on without normalizing, since interpolation would change its length anyway.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Light is the sum of ambient, sky, sun and viewer fill, and may exceed 1. Fog is mixed in after
// it, with clear = 1 meaning no fog. Linear fog from 10 to 50 at distance 30 gives (50 - 30) / 40
// = 0.5; the 1e-4 floor avoids dividing by zero when start equals end. With density 0.02 at
// distance 100, exponential gives exp(-2), about 0.14, and squared gives exp(-4), about 0.02.
const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;   // density, start, end
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 color = uColor.rgb;
    vec3 toEye = uEye - vWorld;
    if (uLit) {
        vec3 n = normalize(vNormal);
        if (dot(n, toEye) < 0.0) n = -n;  // flat meshes light from either side
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        float sky = 0.5 + 0.5 * n.y;
        // A soft fill from the viewer keeps faces turned away from the sun readable.
        float fill = max(dot(n, normalize(toEye)), 0.0);
        color *= uAmbient + vec3(0.2) * sky + vec3(0.66) * diffuse + vec3(0.24) * fill;
    }
    if (uFogMode != 0) {
        float d = length(toEye);
        float clear;
        if (uFogMode == 1)
            clear = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2)
            clear = exp(-uFogParams.x * d);
        else
            clear = exp(-(uFogParams.x * d) * (uFogParams.x * d));
        color = mix(uFogColor, color, clear);
    }
    fragColor = vec4(color, uColor.a);
}
)";

}  // namespace

MeshPass::MeshPass() {
    // On failure no buffers are made, and their ids are left alone for the destructor to skip.
    if (!program_.build("mesh", kVertex, kFragment)) return;
    // The slot number is the PrimitiveMesh value, and drawItem indexes the array the same way, so
    // the enum's values must stay within these six slots.
    for (int k = 0; k < 6; ++k)
        upload(meshes_[static_cast<size_t>(k)],
               PrimitiveGeometry::build(static_cast<PrimitiveMesh>(k)));
    upload(coarseSphere_, PrimitiveGeometry::sphere(12, 6));
    upload(coarseCylinder_, PrimitiveGeometry::cylinder(10));
    // Unbinding keeps later index buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
}

void MeshPass::upload(Buffers& b, const PrimitiveGeometry& g) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    // Bound before the buffers because the vertex array records the index buffer and attribute
    // pointers; drawItem then only has to bind this one object.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(float)),
                 g.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    // Indices are 16-bit to match GL_UNSIGNED_SHORT in drawItem, so a mesh can address at most
    // 65536 vertices.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint16_t)), g.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each vertex is six floats, position then normal: a stride of 24 bytes with the normal at
    // byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    b.indexCount = static_cast<int>(g.indices.size());
}

MeshPass::~MeshPass() {
    std::vector<Buffers*> all{&coarseSphere_, &coarseCylinder_};
    for (Buffers& b : meshes_) all.push_back(&b);
    for (Buffers* p : all) {
        Buffers& b = *p;
        if (b.vao) glDeleteVertexArrays(1, &b.vao);
        if (b.vbo) glDeleteBuffers(1, &b.vbo);
        if (b.ibo) glDeleteBuffers(1, &b.ibo);
    }
}

// Picks the mesh, sets the per-item uniforms and issues one draw call. It relies on draw() having
// put the program in use and set the view's uniforms.
void MeshPass::drawItem(const DrawItem& item, const View& view) {
    const Buffers* b = &meshes_[static_cast<size_t>(item.mesh)];
    if (item.mesh == PrimitiveMesh::Sphere || item.mesh == PrimitiveMesh::Cylinder) {
        // Size on screen: the widest axis over the distance, through the vertical view angle.
        const glm::vec3 centre(item.model[3]);
        // The first three matrix columns are the transformed axes, so their lengths are the scale
        // along each one.
        const float across =
            std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                      glm::length(glm::vec3(item.model[2]))});
        // The floor avoids a division by zero when the eye sits at the centre; the huge size that
        // results keeps the full mesh.
        const float distance = std::max(glm::length(centre - view.eye), 1e-3f);
        // A width of 1 at distance 20, with a 60 degree view (factor 1.732) and 720 rows, gives
        // 0.05 * 1.732 * 360, about 31 pixels.
        const float pixels = across / distance * view.projection[1][1] * view.viewportHeight * 0.5f;
        if (pixels < kCoarseBelowPixels)
            b = item.mesh == PrimitiveMesh::Sphere ? &coarseSphere_ : &coarseCylinder_;
    }
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(program_.uniform("uColor"), 1, glm::value_ptr(item.color));
    glUniform1i(program_.uniform("uLit"), item.lit ? 1 : 0);
    glBindVertexArray(b->vao);
    glDrawElements(GL_TRIANGLES, b->indexCount, GL_UNSIGNED_SHORT, nullptr);
}

// The list is reordered in place, so its order after a call belongs to this view only.
void MeshPass::draw(SceneDrawList& list, const View& view) {
    if (!ready()) return;
    program_.use();
    const glm::mat4 vp = view.projection * view.view;
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(program_.uniform("uEye"), 1, glm::value_ptr(view.eye));
    const glm::vec3 light = glm::normalize(kLightDirection);
    glUniform3fv(program_.uniform("uLightDirection"), 1, glm::value_ptr(light));
    const glm::vec3 ambient =
        glm::vec3(RenderSettings::ambientLight.value()) * RenderSettings::ambientIntensity.value();
    glUniform3fv(program_.uniform("uAmbient"), 1, glm::value_ptr(ambient));
    // These numbers are the shader's uFogMode cases; 0 leaves fog off whatever mode is set.
    int fogMode = 0;
    if (RenderSettings::fog) {
        switch (RenderSettings::fogMode.value()) {
            case RenderSettings::FogMode::Linear:
                fogMode = 1;
                break;
            case RenderSettings::FogMode::Exponential:
                fogMode = 2;
                break;
            case RenderSettings::FogMode::ExponentialSquared:
                fogMode = 3;
                break;
        }
    }
    glUniform1i(program_.uniform("uFogMode"), fogMode);
    glUniform3f(program_.uniform("uFogParams"), RenderSettings::fogDensity,
                RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
    glUniform3fv(program_.uniform("uFogColor"), 1,
                 glm::value_ptr(glm::vec3(RenderSettings::fogColor.value())));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, which the shader matches by turning normals towards the
    // eye.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    auto distance = [&](const DrawItem& i) {
        return glm::length(glm::vec3(i.model[3]) - view.eye);
    };
    // Near to far, so the depth test spares the shading of what is hidden.
    std::sort(list.opaque.begin(), list.opaque.end(),
              [&](const DrawItem& a, const DrawItem& b) { return distance(a) < distance(b); });
    for (const DrawItem& item : list.opaque) drawItem(item, view);

    if (!list.translucent.empty()) {
        // Far to near, because each blend goes over what is already there. Distance is taken to
        // item centres.
        std::sort(list.translucent.begin(), list.translucent.end(),
                  [&](const DrawItem& a, const DrawItem& b) { return distance(a) > distance(b); });
        glEnable(GL_BLEND);
        // Alpha uses GL_ONE for the source so an opaque frame stays opaque: 0.3 over 1 gives 0.3 +
        // 0.7 = 1, where the colour factors would give 0.09 + 0.7 = 0.79.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Translucent items are still hidden by opaque ones, but do not hide each other through
        // the depth buffer.
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : list.translucent) drawItem(item, view);
        // Without this, the next camera's depth clear would have no effect, since glClear obeys
        // the mask.
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

}  // namespace zg
