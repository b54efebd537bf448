#pragma once
// A value between minValue and maxValue set by pressing or dragging along the control's
// rectangle (left to right, or bottom to top when vertical). wholeNumbers rounds to integers.
// onValueChanged(value) runs on every change except setValueWithoutNotify.
// fillRect / handleRect are what a renderer moves. Owned by its GameObject.
#include "platform/DragHandler.h"
#include "platform/Handle.h"
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace zg {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent1<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool w);

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 position of value between min and max.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void setFromScreen(glm::vec2 screen);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace zg
