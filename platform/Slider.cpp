/*
 * Keeps a value within its range and lays out the fill and handle to match. Setters and pointer
 * input end in set(), which clamps, stores, moves the anchors and then notifies, so a listener
 * sees the finished state. Pointer positions first become a 0..1 fraction along the slider's
 * direction, and that fraction becomes a value.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"

namespace zg {

float Slider::clampValue(float v) const {
    // NaN would pass through the clamp and never equal the stored value, so it is replaced by the
    // minimum.
    if (std::isnan(v)) v = min_;
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // An unchanged value raises no event, which also ends the loop when a listener sets the same
    // value again.
    if (v == value_) return;
    value_ = v;
    const float t = normalizedValue();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* f = fillRect.get()) {
        glm::vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // Reversed directions grow from the far end: at t 0.25 the fill spans 0.75..1 and the
        // handle sits at 0.75. The other axis keeps its anchors.
        lo[axis] = reverse ? 1 - t : 0;
        hi[axis] = reverse ? 1 : t;
        f->setAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect.get()) {
        glm::vec2 lo = h->anchorMin(), hi = h->anchorMax();
        lo[axis] = hi[axis] = reverse ? 1 - t : t;
        h->setAnchors(lo, hi);
    }
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    // With limits 10 and 20, a fraction of 0.25 gives 12.5.
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setFromScreen(glm::vec2 screen) {
    auto* rt = gameObject().getComponent<RectTransform>();
    Canvas* c = rt ? rt->rootCanvas() : nullptr;
    if (!rt || !c) return;
    const Rect r = rt->canvasRect();
    const glm::vec2 p = c->screenToCanvas(screen);
    float t = 0;
    switch (direction) {
        case Direction::LeftToRight:
            t = r.width > 0 ? (p.x - r.x) / r.width : 0;
            break;
        case Direction::RightToLeft:
            // Measured from the right edge: for a rectangle spanning 100..300, a pointer at 150
            // gives 0.75. An empty rectangle gives 0.
            t = r.width > 0 ? (r.xMax() - p.x) / r.width : 0;
            break;
        case Direction::BottomToTop:
            t = r.height > 0 ? (p.y - r.y) / r.height : 0;
            break;
        case Direction::TopToBottom:
            t = r.height > 0 ? (r.yMax() - p.y) / r.height : 0;
            break;
    }
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The value jumps to the pressed point at once, before any drag.
    if (isInteractable()) setFromScreen(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isInteractable()) setFromScreen(e.position);
}

}  // namespace zg
