#pragma once
// A TrueType / OpenType face read with stb_truetype: metrics and glyph coverage bitmaps at any
// pixel size. Sizes are pixels per em (a label's fontSize after the canvas scale). The default
// face is the CJK-capable one the game ships with (ZG_FONT names another file). Immutable once
// loaded; shared by the renderer's glyph atlas and the text layout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace zg {

class FontFace {
public:
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;          // offset of the top-left pixel from the pen, y down
        std::vector<uint8_t> coverage;  // width * height, top row first
    };

    // Reads face `index` of a font file (a .ttc holds several); nullptr with a log line on failure.
    static std::shared_ptr<const FontFace> load(const std::string& path, int index = 0);
    // The shared default face (loaded once); nullptr when no font file can be read.
    static std::shared_ptr<const FontFace> defaultFace();
    static const char* const kDefaultPaths[];

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    bool hasGlyph(uint32_t codepoint) const;
    // Horizontal pen advance of a character at `px` pixels per em.
    float advance(uint32_t codepoint, float px) const;
    float kerning(uint32_t left, uint32_t right, float px) const;
    float ascent(float px) const;   // above the baseline, positive
    float descent(float px) const;  // below the baseline, negative
    // Baseline-to-baseline distance.
    float lineHeight(float px) const;
    Bitmap rasterize(uint32_t codepoint, float px) const;

private:
    FontFace() = default;
    float scale(float px) const;

    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace zg
