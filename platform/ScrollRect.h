#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle when empty)
// along the allowed axes; released with inertia, the content keeps its velocity (canvas pixels per
// second) and slows by decelerationRate per second, clamped to the content's bounds.
// normalizedPosition is 0..1 per axis (0 = left / bottom). onValueChanged(normalizedPosition) runs
// when the content moves. Owned by its GameObject.
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/DragHandler.h"
#include "platform/Handle.h"
#include "platform/Rect.h"
#include "platform/UiEvent.h"

namespace zg {

class Graphic;
class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity fraction left after one second
    UiEvent1<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    void stopMovement() { velocity_ = {0, 0}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

    // The screen-pixel area g may show in: the overlap of the viewports of every active scroll
    // view above it; none when no scroll view clips it. Drawing and hit tests share it.
    static std::optional<Rect> clipAreaOf(const Graphic& g);

private:
    Rect viewRect() const;
    // Moves the content by a canvas-pixel offset, clamped; returns the movement applied.
    glm::vec2 moveContent(glm::vec2 delta);
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace zg
