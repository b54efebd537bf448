#pragma once
// The SDL2 window with its OpenGL ES 3.0 context, and the event pump that feeds a World: the
// mouse (and touch, which SDL turns into mouse events) as the primary pointer, keys (Escape and
// the phone's back key are the back key; while a text box is focused, typed text and Backspace go
// to it instead of letter keys), focus as application focus; losing focus, minimising
// or going to the background raises the application pause event once and coming back from all
// of them the resume event; closing is Application::quit(). Offscreen windows use
// SDL's offscreen video driver (a pbuffer, no display needed) and are never shown.
// Pointer positions are drawable pixels with the origin at the lower-left, y up.
// Owns SDL's video subsystem while it lives; one window per process.
#include <string>

#include <glm/glm.hpp>

#include "platform/gles/GlSurface.h"

struct SDL_Window;

namespace zg {

class World;

class SdlWindow : public GlSurface {
public:
    struct Config {
        std::string title = "Zingaroo";
        int width = 1280;
        int height = 720;
        // Off-screen surface through SDL's offscreen video driver; nothing is shown.
        bool offscreen = false;
        bool vsync = true;
    };

    // Opens the window and its context; check isOpen() (the reason is logged on failure).
    explicit SdlWindow(const Config& config);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool isOpen() const override { return context_ != nullptr; }
    bool offscreen() const { return offscreen_; }
    // True when swaps wait for the display's refresh.
    bool vsync() const { return vsync_; }
    // Size of the GL drawable in pixels (may exceed the window size on high-density screens).
    glm::ivec2 drawableSize() const override;
    // GL_RENDERER / GL_VERSION of the context, for the log.
    const std::string& glDescription() const { return glDescription_; }

    // Takes every pending SDL event into the world: input queues, application events, the
    // screen size. Call once per frame before World::step.
    void pumpEvents(World& world);
    void swap();

    // True when an X11 or Wayland display is named in the environment.
    static bool displayAvailable();
    // Picks SDL's offscreen video driver (unless a driver is named already); before SDL_Init.
    static void useOffscreenDriver();

private:
    void fail(const std::string& what);
    glm::vec2 toDrawable(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool vsync_ = false;
    void updatePause(World& world);
    bool minimised_ = false;
    bool focusLost_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool pointerHeld_ = false;
    std::string glDescription_;
};

}  // namespace zg
