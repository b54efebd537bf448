/*
 * Describes the current GL context in one line; a string GL does not give reads as "?".
 */
#include "platform/gles/GlSurface.h"

#include <GLES3/gl3.h>

namespace zg {

namespace {
std::string glString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}
}  // namespace

std::string glDescription() { return glString(GL_RENDERER) + ", " + glString(GL_VERSION); }

}  // namespace zg
