/*
 * Keeps the fill fraction within 0..1, storing NaN as 0 because clamp would let it through.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cmath>

namespace zg {

void Image::setFillAmount(float f) {
    fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

}  // namespace zg
