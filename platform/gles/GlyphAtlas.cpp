/*
 * Hands out texture positions for glyphs, rasterizing each character and size on first use. Glyphs
 * fill a shelf from left to right, and a new shelf starts below the tallest glyph of the last one.
 * When no shelf fits, the whole atlas is emptied, which also ends the life of every Glyph
 * reference given out before. Callers must therefore finish with or copy a glyph before asking for
 * another.
 */
#include "platform/gles/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/Log.h"
#include "platform/gles/FontFace.h"

namespace zg {

GlyphAtlas::GlyphAtlas(std::shared_ptr<const FontFace> face) : face_(std::move(face)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and the default minifying filter would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    clear();
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // A blank texture, so that filtering at glyph edges never reads an old glyph.
    std::vector<uint8_t> zero(static_cast<size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, zero.data());
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(uint32_t codepoint, int pixels) {
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    // Sizes stop at 256 and fit the low 16 bits: character 65 at 20 px gives 65 * 65536 + 20 =
    // 4259860.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixels);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    FontFace::Bitmap bmp = face_->rasterize(codepoint, static_cast<float>(pixels));
    Glyph g;
    if (!bmp.coverage.empty()) {
        constexpr int kPad = 1;
        // A glyph 10 wide at x 2040 would end at 2051 with its padding, past 2048, so it opens a
        // new shelf.
        if (shelfX_ + bmp.width + kPad > kSize) {
            shelfY_ += shelfHeight_ + kPad;
            shelfX_ = shelfHeight_ = 0;
        }
        if (shelfY_ + bmp.height + kPad > kSize) {
            Log::info("glyph atlas full: starting over");
            // Runs while the old pixels are still in the texture, so waiting quads can be drawn
            // correctly.
            if (beforeClear) beforeClear();
            clear();
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed; with GL's default alignment of 4, a 5-pixel row would be read
        // as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, bmp.width, bmp.height, GL_RED,
                        GL_UNSIGNED_BYTE, bmp.coverage.data());
        g.uv0 = glm::vec2(shelfX_, shelfY_) / static_cast<float>(kSize);
        g.uv1 = glm::vec2(shelfX_ + bmp.width, shelfY_ + bmp.height) / static_cast<float>(kSize);
        g.width = bmp.width;
        g.height = bmp.height;
        g.left = bmp.left;
        g.top = bmp.top;
        shelfX_ += bmp.width + kPad;
        shelfHeight_ = std::max(shelfHeight_, bmp.height);
    }
    // Blank glyphs are stored too, with zero size, so a space is rasterized once per size.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace zg
