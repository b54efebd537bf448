#pragma once
// A sprite drawn in its RectTransform, tinted by color. Without a sprite it is a plain rectangle
// of color. Filled images draw only fillAmount (0..1) of the sprite along fillMethod.
// Owned by its GameObject; shares its sprite.
#include <memory>

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace zg {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // clamped to 0..1

private:
    float fillAmount_ = 1.0f;
};

}  // namespace zg
