#include "platform/ImageDecoder.h"

#include <utility>

#include "platform/Log.h"

namespace zg {
namespace {
ImageDecoder* g_installed = nullptr;
}

ImageDecoder& ImageDecoder::current() {
    static NullImageDecoder null;
    return g_installed ? *g_installed : null;
}

ImageDecoder* ImageDecoder::install(ImageDecoder* decoder) {
    return std::exchange(g_installed, decoder);
}

std::optional<DecodedImage> NullImageDecoder::decode(std::span<const uint8_t> bytes, long long) {
    Log::info(cat("image: no decoder installed, ", bytes.size(), " bytes not decoded"));
    return std::nullopt;
}

}  // namespace zg
