/*
 * Connects the browser's canvas, pointer, keyboard and page visibility to the engine. The DOM
 * callbacks only queue events, with positions in CSS pixels; pumpEvents(), called with the world,
 * refits the canvas, converts the positions to drawable pixels and passes the events on in the
 * order they came. fitToPage() keeps the CSS size and the drawable size in step, and toDrawable()
 * depends on both.
 */
#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <emscripten/html5.h>

#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kMaxPixelRatio = 2.0;

// The engine's key for a DOM KeyboardEvent.key, or -1.
int engineKey(const char* key) {
    // Letters give their uppercase ASCII code whatever the case, so "q" and "Q" both give 81.
    // Names longer than one character fall through to the comparisons below.
    if (std::strlen(key) == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
        if (c >= 'A' && c <= 'Z') return c;
        if (c == ' ') return static_cast<int>(Key::Space);
        return -1;
    }
    if (!std::strcmp(key, "Escape") || !std::strcmp(key, "GoBack") ||
        !std::strcmp(key, "BrowserBack"))
        return static_cast<int>(Key::Escape);
    if (!std::strcmp(key, "Enter")) return static_cast<int>(Key::Return);
    return -1;
}

// Returning EM_TRUE suppresses the browser's default action. Moves are queued whether or not the
// button is held.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    const glm::vec2 p(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0) return EM_FALSE;
            c->pointerHeld = true;
            c->queue({WebCanvas::Kind::Down, p});
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // A release counts only after a press that began on the canvas, so every queued mouse
            // Up has its Down.
            if (e->button != 0 || !c->pointerHeld) return EM_FALSE;
            c->pointerHeld = false;
            c->queue({WebCanvas::Kind::Up, p});
            return EM_TRUE;
        default:
            c->queue({WebCanvas::Kind::Move, p});
            return EM_FALSE;
    }
}

// Follows one finger at a time, whose identifier is in touchId; -1 means none, since 0 is a valid
// identifier. If finger 0 is down, finger 1 is ignored, and stays so after finger 0 lifts until it
// touches again. A cancelled touch ends in Up just as a lifted one does, so the pointer is never
// left down.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event.
        if (!t.isChanged) continue;
        const glm::vec2 p(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (c->touchId >= 0) continue;  // a second finger is not a second tap
            c->touchId = static_cast<int>(t.identifier);
            c->queue({WebCanvas::Kind::Down, p});
        } else if (t.identifier == c->touchId) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                c->queue({WebCanvas::Kind::Move, p});
            } else {
                c->touchId = -1;
                c->queue({WebCanvas::Kind::Up, p});
            }
        }
    }
    return EM_TRUE;  // no emulated mouse events after it, no scrolling or zooming the page
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;  // the browser's shortcuts
    if (!std::strcmp(e->key, "Backspace")) {
        c->queue({WebCanvas::Kind::Backspace});
        return EM_TRUE;
    }
    // A printable key: text for a focused text box, else perhaps a key; decided at the frame.
    const bool printable =
        std::strlen(e->key) >= 1 && static_cast<unsigned char>(e->key[0]) >= ' ' &&
        (std::strlen(e->key) == 1 || static_cast<unsigned char>(e->key[0]) >= 0x80);
    // A held key repeats as text but not as a key: holding "a" goes on typing in a text box but is
    // one key press elsewhere. "é" is two UTF-8 bytes, the first at least 0x80, so it counts as
    // printable; "Shift" has five characters starting with plain ASCII, so it does not.
    const int key = e->repeat ? -1 : engineKey(e->key);
    // Keys of no use here, such as Tab or F5, stay with the browser.
    if (!printable && key < 0) return EM_FALSE;
    WebCanvas::Event ev{WebCanvas::Kind::Key};
    ev.key = key;
    if (printable) ev.text = e->key;
    c->queue(std::move(ev));
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebCanvas*>(user)->queue(
        {e->hidden ? WebCanvas::Kind::Hidden : WebCanvas::Kind::Shown});
    return EM_FALSE;
}

}  // namespace

WebCanvas::WebCanvas() {
    if (!glfwInit()) {
        Log::warning("the browser's GLFW cannot start");
        return;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);  // the renderer draws into its own framebuffer
    // Fitted before the window exists, so that the window is created at the size read back on the
    // next line.
    fitToPage();
    const glm::ivec2 size = drawableSize();
    window_ =
        glfwCreateWindow(std::max(size.x, 1), std::max(size.y, 1), "Zingaroo", nullptr, nullptr);
    if (!window_) {
        Log::warning("the canvas has no WebGL2 context (the browser or its GPU lacks WebGL2)");
        return;
    }
    glfwMakeContextCurrent(window_);
    glDescription_ = glDescription();
    // The callbacks hold a raw `this`, so the object must stay at its address until the destructor
    // removes them. They are registered only once there is a context; the early returns above
    // leave none behind.
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    // Keys are listened for on the window, so the canvas need not have the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    fitToPage();
    const glm::ivec2 d = drawableSize();
    Log::info(cat("canvas ", d.x, "x", d.y, " (", glDescription_, ")"));
}

WebCanvas::~WebCanvas() {
    // Comes first, so that no callback can reach a dying object. It removes every listener set
    // through Emscripten's HTML5 API, not just the ones from this class.
    emscripten_html5_remove_all_event_listeners();
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
}

glm::ivec2 WebCanvas::drawableSize() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return {w, h};
}

// Sizes the canvas's pixel buffer to its place on the page. At 411 CSS pixels wide, a ratio of
// 1.25 gives 513.75, rounded to 514, and a ratio of 3 is capped at 2, giving 822. When the page
// reports no usable size, the last one stays in force.
void WebCanvas::fitToPage() {
    double w = 0, h = 0;
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 ||
        h <= 0)
        return;
    cssSize_ = {static_cast<float>(w), static_cast<float>(h)};
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const glm::ivec2 want(static_cast<int>(w * ratio + 0.5), static_cast<int>(h * ratio + 0.5));
    // Setting a canvas's size clears it even when the size is unchanged, so it is set only on a
    // difference.
    if (want != drawableSize()) emscripten_set_canvas_element_size(kCanvas, want.x, want.y);
}

glm::vec2 WebCanvas::toDrawable(glm::vec2 css) const {
    return Input::fromWindow(css, cssSize_, drawableSize());
}

void WebCanvas::pumpEvents(World& world) {
    fitToPage();
    Input& input = world.input();
    input.setScreenSize(drawableSize());
    std::vector<Event> events;
    // Swapping empties the queue before any handler runs, so an event queued meanwhile waits for
    // the next call and cannot disturb the loop.
    events.swap(events_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::Down:
                input.queuePointerDown(toDrawable(e.css));
                break;
            case Kind::Up:
                input.queuePointerUp(toDrawable(e.css));
                break;
            case Kind::Move:
                input.queuePointerMove(toDrawable(e.css));
                break;
            case Kind::Backspace:
                for (InputField* f : focusedInputFields(world)) f->backspace();
                break;
            case Kind::Key: {
                // While a text box has the keyboard, printable keys are its text, not keys.
                const std::vector<InputField*> fields = focusedInputFields(world);
                if (!fields.empty() && !e.text.empty()) {
                    for (InputField* f : fields) f->type(e.text);
                    break;
                }
                // Enter and Escape carry no text, so they arrive here even while a text box has
                // the focus. A repeated letter outside a box has key -1 and is dropped.
                if (e.key >= 0) input.queueKeyDown(e.key);
                break;
            }
            case Kind::Hidden:
            case Kind::Shown: {
                const bool paused = e.kind == Kind::Hidden;
                // Only a change is passed on, so the world gets no second pause or resume in a
                // row.
                if (paused == paused_) break;
                paused_ = paused;
                world.sendApplicationFocus(!paused);
                world.sendApplicationPause(paused);
                break;
            }
        }
    }
}

}  // namespace zg
