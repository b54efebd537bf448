/*
 * Turns a font file held in memory into pixel metrics and 8-bit coverage bitmaps through
 * stb_truetype. Loading reads the whole file, finds the wanted face in it and keeps its vertical
 * metrics in font units; the queries then multiply font units by the factor for the requested
 * pixel size. The parsed font info points into the loaded bytes, so the byte buffer must not be
 * resized or freed while the face lives.
 */
#include "platform/gles/FontFace.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <stb_truetype.h>

#include "platform/Log.h"

namespace zg {

// Tried in order until one loads; the null entry ends the loop in defaultFace, so new paths go
// before it.
const char* const FontFace::kDefaultPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    nullptr,
};

// Defined here because deleting the unique_ptr needs the complete stbtt_fontinfo, which the header
// only declares.
FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::load(const std::string& path, int index) {
    std::error_code ec;
    // A folder opens as a stream whose size reads as 2^63: only regular files are fonts.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::warning(cat("font ", path, " is not a file"));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::warning(cat("font ", path, " cannot be read"));
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace());
    face->path_ = path;
    // The stream was opened at its end, so tellg is the file size; a failed tellg (-1) becomes 0
    // and is rejected below as empty.
    face->data_.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(face->data_.data()),
            static_cast<std::streamsize>(face->data_.size()));
    if (!in || face->data_.empty()) {
        Log::warning(cat("font ", path, " cannot be read"));
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), index);
    face->info_ = std::make_unique<stbtt_fontinfo>();
    // The offset is negative when the file has no face with this index.
    if (offset < 0 || !stbtt_InitFont(face->info_.get(), face->data_.data(), offset)) {
        Log::warning(cat("font ", path, " (face ", index, ") is not a font stb_truetype reads"));
        return nullptr;
    }
    stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

std::shared_ptr<const FontFace> FontFace::defaultFace() {
    static std::once_flag once;
    static std::shared_ptr<const FontFace> face;
    std::call_once(once, [] {
        // A ZG_FONT file that fails to load falls through to the built-in paths. A total failure
        // is remembered too: later calls return null without another search.
        if (const char* env = std::getenv("ZG_FONT"); env && *env) face = load(env);
        for (const char* const* p = kDefaultPaths; !face && *p; ++p) face = load(*p);
        if (!face) Log::error("no font file found: text will not be drawn");
    });
    return face;
}

// Pixels per font unit: with 2048 units per em, 16 px gives 1/128, so an advance of 1024 units is
// 8 px.
float FontFace::scale(float px) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), px); }

bool FontFace::hasGlyph(uint32_t cp) const {
    // Glyph 0 is the font's "missing character" box.
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(cp)) != 0;
}

float FontFace::advance(uint32_t cp, float px) const {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(cp), &adv, &lsb);
    return adv * scale(px);
}

float FontFace::kerning(uint32_t left, uint32_t right, float px) const {
    return stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left),
                                         static_cast<int>(right)) *
           scale(px);
}

float FontFace::ascent(float px) const { return ascent_ * scale(px); }
float FontFace::descent(float px) const { return descent_ * scale(px); }
// The descent is negative, so subtracting it adds the depth below the baseline.
float FontFace::lineHeight(float px) const { return (ascent_ - descent_ + lineGap_) * scale(px); }

FontFace::Bitmap FontFace::rasterize(uint32_t cp, float px) const {
    Bitmap b;
    const float s = scale(px);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(info_.get(), static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.left = x0;
    b.top = y0;
    // Blank characters such as a space have an empty box and return no coverage.
    if (b.width <= 0 || b.height <= 0) return Bitmap{};
    b.coverage.resize(static_cast<size_t>(b.width) * b.height);
    stbtt_MakeCodepointBitmap(info_.get(), b.coverage.data(), b.width, b.height, b.width, s, s,
                              static_cast<int>(cp));
    return b;
}

}  // namespace zg
