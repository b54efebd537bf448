/*
 * Picks the installed image decoder or a null one, which logs the byte count and returns no image.
 */
#include "platform/ImageDecoder.h"

#include <utility>

#include "platform/Log.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {
WorldService<ImageDecoder> g_installed;
}

ImageDecoder& ImageDecoder::current() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // usable.
    static NullImageDecoder null;  // keeps nothing
    ImageDecoder* d = g_installed.get();
    return d ? *d : null;
}

ImageDecoder* ImageDecoder::install(ImageDecoder* decoder) { return g_installed.install(decoder); }

std::optional<DecodedImage> NullImageDecoder::decode(std::span<const uint8_t> bytes, long long) {
    Log::info(cat("image: no decoder installed, ", bytes.size(), " bytes not decoded"));
    return std::nullopt;
}

}  // namespace zg
