#pragma once
// Glyph coverage bitmaps baked on demand into one GL texture (single channel), one entry per
// character and whole pixel size, packed in shelves. When the texture is full it starts over
// (beforeClear lets the caller draw what already points into it). Needs a current GL ES 3.0
// context for its whole life; owned by the UI pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

namespace zg {

class FontFace;

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    struct Glyph {
        glm::vec2 uv0{0.0f}, uv1{0.0f};  // texture corners, uv0 at the top-left pixel
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen, y down
    };

    explicit GlyphAtlas(std::shared_ptr<const FontFace> face);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at `pixels` per em (clamped to kMinPixels..kMaxPixels); empty for blank ones.
    const Glyph& glyph(uint32_t codepoint, int pixels);
    unsigned texture() const { return texture_; }
    const FontFace& face() const { return *face_; }
    // Called just before the atlas is emptied to make room.
    std::function<void()> beforeClear;

private:
    void clear();

    std::shared_ptr<const FontFace> face_;
    unsigned texture_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace zg
