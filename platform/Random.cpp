#include "platform/Random.h"

namespace zg {

int Random::range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling keeps the draws uniform and independent of the library's distributions.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t r;
    do r = engine_();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(engine_() / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace zg
