#pragma once
// The platform's image decoding: PNG or JPEG bytes into RGBA pixels. An image whose header
// claims more than `maxPixels` is refused before anything is decoded, so a small file cannot
// ask for gigabytes. One decoder is installed per process (install()); without one the null
// decoder refuses everything. The back end is platform/stbimage/StbImageDecoder.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/Sprite.h"

namespace zg {

struct DecodedImage {
    int width = 0;
    int height = 0;
    Sprite::Pixels rgba;  // width * height * 4, row 0 at the bottom (as Sprite keeps it)
};

class ImageDecoder {
public:
    static constexpr long long kDefaultMaxPixels = 1024LL * 1024LL;

    virtual ~ImageDecoder() = default;
    // nullopt (logged) for bytes that are not a PNG or JPEG, or over maxPixels.
    virtual std::optional<DecodedImage> decode(std::span<const uint8_t> bytes,
                                               long long maxPixels = kDefaultMaxPixels) = 0;

    // The installed decoder, or the null one. Not owned; must outlive its use.
    static ImageDecoder& current();
    // nullptr goes back to the null decoder. Returns the previously installed one (or nullptr).
    static ImageDecoder* install(ImageDecoder* decoder);
};

class NullImageDecoder : public ImageDecoder {
public:
    std::optional<DecodedImage> decode(std::span<const uint8_t> bytes,
                                       long long maxPixels) override;
};

}  // namespace zg
