/*
 * Turns PNG or JPEG bytes into RGBA pixels through stb_image, with the cheap checks first: the
 * signature, then the size in the header, and only then the full decode. Each refusal is logged
 * and gives nullopt.
 */
#include "platform/stbimage/StbImageDecoder.h"

#include <climits>
#include <cstring>

#include <stb_image.h>

#include "platform/Log.h"

namespace zg {
namespace {

bool isPngOrJpeg(std::span<const uint8_t> b) {
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= sizeof png && std::memcmp(b.data(), png, sizeof png) == 0) return true;
    return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

}  // namespace

std::optional<DecodedImage> StbImageDecoder::decode(std::span<const uint8_t> bytes,
                                                    long long maxPixels) {
    // stb_image takes the length as an int, so a larger buffer must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX) || !isPngOrJpeg(bytes)) {
        Log::warning(cat("image: ", bytes.size(), " bytes are not a PNG or JPEG"));
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        Log::warning(cat("image: unreadable header (", stbi_failure_reason(), ")"));
        return std::nullopt;
    }
    // The product is taken in long long: 50000 x 50000 is 2.5 billion, too much for an int.
    // Checking here keeps a small file with huge dimensions from being decoded at all.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > maxPixels) {
        Log::warning(cat("image: ", w, "x", h, " is over the limit of ", maxPixels, " pixels"));
        return std::nullopt;
    }
    stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!px) {
        Log::warning(cat("image: cannot decode (", stbi_failure_reason(), ")"));
        return std::nullopt;
    }
    DecodedImage out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    // stb gives the top row first; sprites keep the bottom row first.
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, source row 0 lands in row 2 and row 2 in row 0.
    for (int y = 0; y < h; ++y) std::memcpy(out.rgba.data() + (h - 1 - y) * row, px + y * row, row);
    stbi_image_free(px);
    return out;
}

}  // namespace zg
