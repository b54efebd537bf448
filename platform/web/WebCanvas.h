#pragma once
// The browser window: the page's <canvas id="canvas"> with a WebGL2 context (GL ES 3.0 through
// Emscripten's GLFW), and the page events a World needs: the left mouse button and the first
// finger of a touch as the primary pointer (y flipped to the engine's lower-left origin), keys
// (Escape is the back key; typed text and Backspace go to a focused text box), the page being
// hidden (another tab, the phone's home screen) as one application pause and shown again as the
// resume. The drawing buffer follows the canvas's size on the page times the screen's pixel
// ratio (at most 2, which a phone's GPU can fill at the frame rate).
// Events arrive between frames from the browser; they are queued and taken in pumpEvents.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gles/GlSurface.h"

struct GLFWwindow;

namespace zg {

class World;

class WebCanvas : public GlSurface {
public:
    WebCanvas();
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool isOpen() const override { return window_ != nullptr; }
    glm::ivec2 drawableSize() const override;
    const std::string& glDescription() const { return glDescription_; }

    // Resizes the drawing buffer to the canvas's page size, then hands the queued events to the
    // world. Once per frame, before World::step.
    void pumpEvents(World& world);

    // Page events, queued by the browser's callbacks (public for them; positions are CSS pixels
    // from the canvas's top-left corner).
    enum class Kind { Down, Up, Move, Key, Backspace, Hidden, Shown };
    struct Event {
        Kind kind;
        glm::vec2 css{0};
        int key = -1;
        std::string text;
    };
    void queue(Event e) { events_.push_back(std::move(e)); }
    bool pointerHeld = false;
    int touchId = -1;  // the finger that is the pointer, -1 for none

private:
    void fitToPage();
    glm::vec2 toDrawable(glm::vec2 css) const;

    GLFWwindow* window_ = nullptr;
    glm::vec2 cssSize_{1};
    std::vector<Event> events_;
    bool paused_ = false;
    std::string glDescription_;
};

}  // namespace zg
