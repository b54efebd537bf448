#pragma once
// The GL ES 3.0 renderer: each frame (WorldSystem::render) it draws every enabled camera in
// depth order (clearing to its background colour or only its depth, then the 3D pass), then the
// user-interface canvases, into its own multisampled framebuffer; then shows the frame in the
// surface (platform/gles/GlSurface.h). A scene without a camera is drawn from a default view (and
// says so once). The last frame stays readable for screenshots until the next one. On demand
// (offscreen runs) it draws nothing per frame and draws the world it was last given when a frame is
// read or saved: a screenshot run costs one frame of drawing, not one per step. Needs the surface's
// context current for its whole life: destroy it before the surface, and (on demand) the world it
// draws must outlive its last readFrame / saveScreenshot.
#include <memory>

#include "platform/Renderer.h"
#include "platform/gles/MeshPass.h"
#include "platform/gles/OffscreenCapture.h"

namespace zg {

class Camera;
class GlSurface;
class UiPass;

class GlesRenderer : public Renderer {
public:
    using SystemInterface = Renderer;
    static constexpr glm::vec4 kDefaultClear{0.19f, 0.30f, 0.47f, 1.0f};

    struct Options {
        // Multisampling; -1 picks 4, or none on a software rasteriser (it costs it a third of
        // the frame). ZG_MSAA in the environment overrides it.
        int samples = -1;
        bool onDemand = false;
    };

    explicit GlesRenderer(GlSurface& window) : GlesRenderer(window, Options{}) {}
    GlesRenderer(GlSurface& window, Options options);
    ~GlesRenderer() override;

    // Shaders built and the framebuffer complete.
    bool ready() const;
    void render(World& world) override;
    glm::ivec2 frameSize() const override { return size_; }
    bool saveScreenshot(const std::string& path) override;
    // The last frame drawn (empty before the first); on demand, drawn now.
    OffscreenCapture::Frame readFrame();
    // Waits until the GPU has finished every frame drawn so far (for timing).
    void finish();
    // True when the context is a software rasteriser (Mesa llvmpipe / softpipe).
    bool software() const { return software_; }
    // The view a camera gives at this frame size (the default view for nullptr).
    MeshPass::View viewFor(const Camera* camera) const;

private:
    void draw(World& world);
    bool resize(glm::ivec2 size);
    void releaseTargets();

    GlSurface& window_;
    std::unique_ptr<MeshPass> meshes_;
    std::unique_ptr<UiPass> ui_;
    glm::ivec2 size_{0};
    int samples_ = 0;
    unsigned drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;  // multisampled target
    unsigned resolveFbo_ = 0, resolveRb_ = 0;           // what screenshots read
    bool framed_ = false;
    bool onDemand_ = false;
    bool software_ = false;
    World* pending_ = nullptr;  // on demand: the world to draw at the next read
    bool warnedNoCamera_ = false;
};

}  // namespace zg
