/*
 * Copies a framebuffer's pixels into a Frame in main memory and saves such a Frame as a PNG. read
 * turns GL's rows over and makes the alpha opaque, pixel turns y back for callers that count
 * upwards, and writePng passes the rows on unchanged. A size of zero or less gives an empty Frame,
 * which pixel answers with zero and writePng refuses.
 */
#include "platform/gles/OffscreenCapture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "platform/Log.h"

namespace zg {

glm::u8vec4 OffscreenCapture::Frame::pixel(int x, int y) const {
    if (empty()) return glm::u8vec4(0);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Row 0 is the top, so y counts back from height - 1: in a frame 4 wide and 3 high, (1, 0)
    // starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

OffscreenCapture::Frame OffscreenCapture::read(unsigned framebuffer, glm::ivec2 size) {
    Frame f;
    if (size.x <= 0 || size.y <= 0) return f;
    f.width = size.x;
    f.height = size.y;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows must arrive unpadded to fit bottomUp; an alignment of 8 set elsewhere would pad odd
    // widths. This setting and the read binding stay changed afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    f.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&f.rgba[static_cast<size_t>(size.y - 1 - y) * row], &bottomUp[y * row], row);
    // The frame is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < f.rgba.size(); i += 4) f.rgba[i] = 255;
    return f;
}

bool OffscreenCapture::writePng(const std::string& path, const Frame& frame) {
    if (frame.empty()) {
        Log::error(cat("no frame to write to ", path));
        return false;
    }
    // Only into a folder that exists: a script must not make folders wherever a path points.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With an error code a failed lookup counts as no folder instead of throwing.
    std::error_code ec;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        Log::error(cat("cannot write the screenshot ", path, ": no folder ", parent.string()));
        return false;
    }
    if (!stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.rgba.data(),
                        frame.width * 4)) {
        Log::error(cat("cannot write the screenshot ", path));
        return false;
    }
    Log::info(cat("screenshot ", path, " (", frame.width, "x", frame.height, ")"));
    return true;
}

}  // namespace zg
