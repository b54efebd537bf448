/*
 * Draws a world into framebuffers of its own, then copies the result to the surface. A frame goes
 * from the collected scene list through the mesh pass once per camera, then the UI pass, then a
 * multisample resolve if there is one, and last the copy to the default framebuffer. The resolved
 * image stays in resolveFbo_, which is where screenshots are read from. On demand, render() only
 * stores the world's address and the drawing waits for readFrame, saveScreenshot or finish.
 */
#include "platform/gles/GlesRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "platform/gles/GlSurface.h"
#include "platform/gles/SceneDrawList.h"
#include "platform/gles/UiPass.h"

namespace zg {
namespace {

// Where a scene without a camera is seen from: beside the court, a little above it.
constexpr glm::vec3 kDefaultEye{0.0f, 6.0f, -20.0f};
constexpr glm::vec3 kDefaultTarget{0.0f, 1.5f, 0.0f};
constexpr float kDefaultFov = 60.0f;

}  // namespace

GlesRenderer::GlesRenderer(GlSurface& window, Options options)
    : window_(window), onDemand_(options.onDemand) {
    // Without an open context no GL call may be made: the passes stay null, ready() is false and
    // draw() returns at once.
    if (!window.isOpen()) return;
    meshes_ = std::make_unique<MeshPass>();
    ui_ = std::make_unique<UiPass>();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    software_ = renderer.find("llvmpipe") != std::string::npos ||
                renderer.find("softpipe") != std::string::npos;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // An explicit count wins over the automatic choice, and ZG_MSAA wins over both. A value atoi
    // cannot read counts as 0, which turns multisampling off.
    int wanted = options.samples >= 0 ? options.samples : software_ ? 0 : 4;
    if (const char* env = std::getenv("ZG_MSAA"); env && *env) wanted = std::atoi(env);
    // GL refuses storage with more samples than its maximum: asking for 16 where the limit is 8
    // gives 8.
    samples_ = std::clamp(wanted, 0, static_cast<int>(maxSamples));
    resize(window.drawableSize());
}

GlesRenderer::~GlesRenderer() {
    meshes_.reset();
    ui_.reset();
    releaseTargets();
}

bool GlesRenderer::ready() const {
    return meshes_ && meshes_->ready() && ui_ && ui_->ready() && resolveFbo_ != 0;
}

// Ids are zeroed as they are deleted, so this can run repeatedly, and a zero resolveFbo_ tells
// draw() and ready() that there is no target.
void GlesRenderer::releaseTargets() {
    for (unsigned* fbo : {&drawFbo_, &resolveFbo_})
        if (*fbo) glDeleteFramebuffers(1, fbo), *fbo = 0;
    for (unsigned* rb : {&colorRb_, &depthRb_, &resolveRb_})
        if (*rb) glDeleteRenderbuffers(1, rb), *rb = 0;
}

bool GlesRenderer::resize(glm::ivec2 size) {
    releaseTargets();
    // A renderbuffer with a zero side would make the framebuffer incomplete, so each side is at
    // least 1.
    size_ = glm::max(size, glm::ivec2(1));
    // Builds one framebuffer from renderbuffers; 0 samples gives ordinary single-sample storage. A
    // null depth means the target only receives a resolved colour image.
    auto target = [&](unsigned& fbo, unsigned& color, unsigned* depth, int samples) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (depth) {
            glGenRenderbuffers(1, depth);
            glBindRenderbuffer(GL_RENDERBUFFER, *depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24,
                                             size_.x, size_.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // Without multisampling the scene is drawn straight into the resolve target, so that one needs
    // the depth buffer. With it, depth belongs to the multisampled target and must match its
    // sample count.
    bool ok = target(resolveFbo_, resolveRb_, samples_ > 0 ? nullptr : &depthRb_, 0);
    if (ok && samples_ > 0) ok = target(drawFbo_, colorRb_, &depthRb_, samples_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::error(cat("renderer: the ", size_.x, "x", size_.y, " framebuffer is incomplete"));
        releaseTargets();
    }
    // The new buffers hold no picture yet, so readFrame returns an empty frame until the next
    // draw.
    framed_ = false;
    return ok;
}

// Projections are left-handed with depth from -1 to 1, the clip range GL expects.
MeshPass::View GlesRenderer::viewFor(const Camera* camera) const {
    MeshPass::View v;
    v.viewportHeight = static_cast<float>(size_.y);
    const float aspect = static_cast<float>(size_.x) / static_cast<float>(std::max(size_.y, 1));
    if (!camera) {
        v.eye = kDefaultEye;
        v.view = glm::lookAtLH(kDefaultEye, kDefaultTarget, glm::vec3(0, 1, 0));
        v.projection = glm::perspectiveLH_NO(kDefaultFov * math::kDeg2Rad, aspect, 0.3f, 1000.0f);
        return v;
    }
    v.eye = camera->transform().position();
    v.view = camera->viewMatrix();
    // Far is kept beyond near, since equal planes would divide by zero in the projection.
    const float n = camera->nearClipPlane, f = std::max(camera->farClipPlane, n + 0.01f);
    if (camera->orthographic) {
        // The orthographic size is half the visible height: size 5 at 1280x720 shows 10 units
        // vertically and about 17.8 across.
        const float h = camera->orthographicSize, w = h * aspect;
        v.projection = glm::orthoLH_NO(-w, w, -h, h, n, f);
    } else {
        v.projection = glm::perspectiveLH_NO(camera->fieldOfView * math::kDeg2Rad, aspect, n, f);
    }
    return v;
}

void GlesRenderer::render(World& world) {
    // Only the latest world is kept; earlier steps are never drawn.
    if (onDemand_)
        pending_ = &world;
    else
        draw(world);
}

void GlesRenderer::draw(World& world) {
    if (!meshes_ || !ui_) return;
    const glm::ivec2 drawable = window_.drawableSize();
    // A surface that reports a zero side keeps the previous targets. After a failed resize size_
    // already holds the new size, so the next attempt comes when the surface size changes again.
    if (drawable != size_ && drawable.x > 0 && drawable.y > 0) resize(drawable);
    if (!resolveFbo_) return;
    world.input().setScreenSize(glm::vec2(size_));

    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_ ? drawFbo_ : resolveFbo_);
    glViewport(0, 0, size_.x, size_.y);
    // glClear obeys the depth mask, so depth writes must be on before the depth buffer is cleared.
    glDepthMask(GL_TRUE);
    // Collected once and shared by all cameras; the mesh pass sorts it again for each eye
    // position.
    SceneDrawList list = SceneDrawList::collect(world);
    const std::vector<Camera*> cameras = Camera::allCameras(world);
    if (cameras.empty()) {
        if (!warnedNoCamera_)
            Log::info("renderer: the scene has no camera; drawing a default view");
        warnedNoCamera_ = true;
        glClearColor(kDefaultClear.r, kDefaultClear.g, kDefaultClear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshes_->draw(list, viewFor(nullptr));
    }
    // Every camera covers the whole frame, so one that clears colour wipes what earlier cameras
    // drew, while a Depth camera draws over their picture.
    for (const Camera* cam : cameras) {
        switch (cam->clearFlags) {
            // No sky is drawn: Skybox clears to the background colour just as SolidColor does.
            case Camera::ClearFlags::Skybox:
            case Camera::ClearFlags::SolidColor: {
                const glm::vec4 c = cam->backgroundColor;
                glClearColor(c.r, c.g, c.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case Camera::ClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Nothing:
                break;
        }
        meshes_->draw(list, viewFor(cam));
    }
    ui_->draw(world, size_);

    // The multisampled image is first resolved into a target of the same size and colour format,
    // as GL ES requires of such a blit, and only then copied to the surface.
    if (drawFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    framed_ = true;
}

void GlesRenderer::finish() {
    if (pending_) draw(*pending_);
    pending_ = nullptr;
    glFinish();
}

OffscreenCapture::Frame GlesRenderer::readFrame() {
    if (pending_) draw(*pending_);
    // Forgetting the world makes a second read return the same frame without drawing it again.
    pending_ = nullptr;
    // Still false if the draw above had no complete target to draw into.
    if (!framed_) return {};
    OffscreenCapture::Frame f = OffscreenCapture::read(resolveFbo_, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return f;
}

bool GlesRenderer::saveScreenshot(const std::string& path) {
    // On demand a waiting world is enough, because readFrame draws it first.
    if (!framed_ && !pending_) {
        Log::error(cat("no frame drawn yet: cannot write ", path));
        return false;
    }
    return OffscreenCapture::writePng(path, readFrame());
}

}  // namespace zg
