/*
 * Thin calls to Emscripten's clock and main loop, and to the page's script library.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

extern "C" void zg_page_set(const char* name, double value);  // platform/web/library.js

namespace zg::web {

double nowMs() { return emscripten_get_now(); }

// A rate of 0 means requestAnimationFrame; false makes this call return instead of unwinding the
// caller's stack.
void runEachAnimationFrame(void (*frame)()) { emscripten_set_main_loop(frame, 0, false); }

void stopFrames() { emscripten_cancel_main_loop(); }

void holdFrames(bool hold) {
    if (hold)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
}

void setPageValue(const char* name, double value) { zg_page_set(name, value); }

}  // namespace zg::web
