/*
 * Opens an OpenGL ES window, or a hidden offscreen surface, and turns SDL's events into input and
 * application calls on a World. The constructor creates the window, then the context, then makes
 * it current; when one of these steps fails, fail() takes down what exists, and a null context_
 * marks the window as not open. pumpEvents() sets the screen size and empties SDL's queue, sending
 * pointer positions through toDrawable(). Focus, minimising and background each keep their own
 * flag, and updatePause() joins them into one paused state.
 */
#include "platform/sdl/SdlWindow.h"

#include <cstdlib>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {
namespace {

// The engine's key codes: letters as upper-case ASCII, Escape 27 (also the phone's back key).
int engineKey(SDL_Keycode k) {
    // SDL's letter codes run in alphabetical order, so SDLK_c is two past SDLK_a and gives 'C'.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return static_cast<int>(Key::Escape);
        case SDLK_SPACE:
            return static_cast<int>(Key::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return static_cast<int>(Key::Return);
        default:
            // Marks a key the engine has no code for; pumpEvents() drops it.
            return -1;
    }
}

}  // namespace

bool SdlWindow::displayAvailable() {
    // A variable that is set but empty counts as no display.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

void SdlWindow::useOffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

SdlWindow::SdlWindow(const Config& config) : offscreen_(config.offscreen) {
    // SDL chooses its driver when video starts, so this has to come before the init below.
    if (offscreen_) useOffscreenDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::warning(cat("SDL video cannot start: ", SDL_GetError()));
        return;
    }
    // Video and the GL library stay up for the whole process: unloading the driver strands
    // its own allocations, which leak checkers then blame on the game.
    static const bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws into its own framebuffer; the window's needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        fail("window");
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        fail("OpenGL ES 3.0 context");
        return;
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        fail("current context");
        return;
    }
    // True only when SDL accepts the swap interval; a driver that refuses it leaves the window
    // open without vsync.
    vsync_ = !offscreen_ && config.vsync && SDL_GL_SetSwapInterval(1) == 0;
    // Nobody watches an offscreen surface, so its swaps need not wait for a display.
    if (offscreen_) SDL_GL_SetSwapInterval(0);
    glDescription_ = glDescription();
    const glm::ivec2 d = drawableSize();
    Log::info(cat(offscreen_ ? "offscreen surface " : "window ", d.x, "x", d.y, " (",
                  SDL_GetCurrentVideoDriver(), ", ", glDescription_, vsync_ ? ", vsync" : "", ")"));
}

// Logs first, because the SDL calls below could replace the error text. The pointers are cleared
// so that isOpen() answers false and the destructor does not free them again.
void SdlWindow::fail(const std::string& what) {
    Log::warning(cat("SDL cannot open the ", what, ": ", SDL_GetError()));
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video and the GL library stay up until the process ends (see the constructor).
}

// Gives 0 by 0 when the window did not open.
glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// SDL reports the mouse in window units, while the game works in drawable pixels. On a
// high-density screen a 1280x720 window may have a 2560x1440 drawable, so the conversion needs
// both sizes.
glm::vec2 SdlWindow::toDrawable(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return Input::fromWindow({x, y}, {ww, wh}, drawableSize());
}

void SdlWindow::pumpEvents(World& world) {
    if (!window_) return;
    Input& input = world.input();
    // Set on every call, before any event is handled, so the size is right even when no resize
    // event has come.
    input.setScreenSize(drawableSize());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pointerHeld_ = true;
                    input.queuePointerDown(toDrawable(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press was queued here, so the world gets no
                // pointer up without its pointer down.
                if (e.button.button == SDL_BUTTON_LEFT && pointerHeld_) {
                    pointerHeld_ = false;
                    input.queuePointerUp(toDrawable(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are queued whether or not the button is held.
                input.queuePointerMove(toDrawable(e.motion.x, e.motion.y));
                break;
            case SDL_TEXTINPUT:
                for (InputField* f : focusedInputFields(world)) f->type(e.text.text);
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode sym = e.key.keysym.sym;
                // While a text box has the keyboard, letters and space are its text, not keys.
                const bool typing = !focusedInputFields(world).empty();
                // This comes before the repeat test below, so holding Backspace keeps deleting.
                if (typing && sym == SDLK_BACKSPACE) {
                    for (InputField* f : focusedInputFields(world)) f->backspace();
                    break;
                }
                // These characters reach the box through SDL_TEXTINPUT; queueing them here as well
                // would also trigger the game's keys. Escape and Return still pass as keys while
                // typing.
                if (typing && ((sym >= SDLK_a && sym <= SDLK_z) || sym == SDLK_SPACE)) break;
                // A held key sends repeated key-down events; only the first is queued.
                if (!e.key.repeat)
                    if (const int k = engineKey(sym); k >= 0) input.queueKeyDown(k);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
                background_ = true;
                updatePause(world);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                updatePause(world);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focusLost_ = false;
                        // The world hears of the focus change before any pause or resume that
                        // follows from it.
                        world.sendApplicationFocus(true);
                        updatePause(world);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focusLost_ = true;
                        world.sendApplicationFocus(false);
                        updatePause(world);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        updatePause(world);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        minimised_ = false;
                        updatePause(world);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Passes on a resize found in the queue at once, without waiting for the
                        // next call.
                        input.setScreenSize(drawableSize());
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

// Reports only changes of the joined state. If focus is lost and the window is then minimised, the
// first raises the pause and the second does nothing; restoring the window clears minimised_, but
// the resume comes only when focus is back too.
void SdlWindow::updatePause(World& world) {
    const bool paused = focusLost_ || minimised_ || background_;
    if (paused == paused_) return;
    paused_ = paused;
    world.sendApplicationPause(paused);
}

void SdlWindow::swap() {
    // Does nothing when the window failed to open, so a frame loop can call it either way.
    if (window_ && context_) SDL_GL_SwapWindow(window_);
}

}  // namespace zg
