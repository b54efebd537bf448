#pragma once
// What the renderer draws into: a window's or a canvas's GL ES 3.0 context, made current by its
// owner before the renderer is created and kept current while the renderer lives. The window
// back end (SDL's window, a browser canvas) implements it; the renderer knows no window code.
#include <string>

#include <glm/glm.hpp>

namespace zg {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    // The context exists and is current.
    virtual bool isOpen() const = 0;
    // Size of the default framebuffer in pixels.
    virtual glm::ivec2 drawableSize() const = 0;
};

// "renderer, version" of the current context, for the back ends' start-up line.
std::string glDescription();

}  // namespace zg
