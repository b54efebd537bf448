#pragma once
// Reads a rendered frame back from GL and writes it as a PNG (stb_image_write). GL's rows start
// at the bottom; frames are kept top row first, as PNG stores them.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zg {

class OffscreenCapture {
public:
    struct Frame {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // top row first

        bool empty() const { return rgba.empty(); }
        // Pixel at screen point (x, y): origin at the lower-left, y up, as Input's positions.
        glm::u8vec4 pixel(int x, int y) const;
    };

    // Reads `size` pixels from a framebuffer object (0 = the window's) with a current context.
    static Frame read(unsigned framebuffer, glm::ivec2 size);
    // False (with a log line) when the file cannot be written.
    static bool writePng(const std::string& path, const Frame& frame);
};

}  // namespace zg
