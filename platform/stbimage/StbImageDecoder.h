#pragma once
// ImageDecoder on stb_image, PNG and JPEG only.
#include "platform/ImageDecoder.h"

namespace zg {

class StbImageDecoder : public ImageDecoder {
public:
    std::optional<DecodedImage> decode(std::span<const uint8_t> bytes,
                                       long long maxPixels = kDefaultMaxPixels) override;
};

}  // namespace zg
