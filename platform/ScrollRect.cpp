/*
 * Moves a content rectangle under a viewport by drag, by inertia or by script. All three go
 * through moveContent(), which applies the axis locks, clamps the shift, changes the anchored
 * position and raises onValueChanged. It returns the shift really made, from which OnDrag
 * estimates the release velocity and LateUpdate() sees that an edge was reached. clipAreaOf() is
 * separate and tells how much of a graphic the enclosing views leave visible.
 */
#include "platform/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace zg {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas pixels per second

// Allowed shift on one axis that keeps a larger content covering the view.
float clampShift(float d, float cMin, float cMax, float vMin, float vMax) {
    // Content no larger than the view does not scroll on this axis. The test also keeps the lower
    // bound of the clamp below its upper one.
    if (cMax - cMin <= vMax - vMin) return 0.0f;
    // With a view of 0..100 and content at -50..250, the shift may run from -150, where the right
    // edges meet, to 50, where the left edges meet.
    return std::clamp(d, vMax - cMax, vMin - cMin);
}
}  // namespace

Rect ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v->canvasRect();
    return RectTransform::of(gameObject()).canvasRect();
}

glm::vec2 ScrollRect::moveContent(glm::vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Rect cr = c->canvasRect(), vr = viewRect();
    glm::vec2 d{clampShift(delta.x, cr.xMin(), cr.xMax(), vr.xMin(), vr.xMax()),
                clampShift(delta.y, cr.yMin(), cr.yMax(), vr.yMin(), vr.yMax())};
    // No movement means no event, so pushing against an edge stays silent.
    if (d == glm::vec2(0)) return d;
    glm::vec2 parentScale{1.0f};
    if (RectTransform* p = c->parentRect()) parentScale = p->canvasScale();
    if (parentScale.x == 0 || parentScale.y == 0) return {0, 0};
    // The shift is in canvas pixels but the anchored position is in the parent's units, hence the
    // division; a zero parent scale has already returned.
    c->setAnchoredPosition(c->anchoredPosition() + d / parentScale);
    onValueChanged.invoke(normalizedPosition());
    return d;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    const Rect cr = c->canvasRect(), vr = viewRect();
    const auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        const float range = cSize - vSize;
        return range <= 0 ? 0.0f : std::clamp((vMin - cMin) / range, 0.0f, 1.0f);
    };
    return {axis(cr.x, cr.width, vr.x, vr.width), axis(cr.y, cr.height, vr.y, vr.height)};
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    p = glm::clamp(p, 0.0f, 1.0f);
    const Rect cr = c->canvasRect(), vr = viewRect();
    // The content moves opposite to the position: with a view 100 wide at x 0 and content 300
    // wide, 0.5 puts the content's left edge at -100.
    const glm::vec2 want{vr.x - p.x * (cr.width - vr.width), vr.y - p.y * (cr.height - vr.height)};
    const bool h = horizontal, v = vertical;
    horizontal = vertical = true;  // a script may place the content on a locked axis
    moveContent(want - cr.min());
    horizontal = h;
    vertical = v;
    velocity_ = {0, 0};
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Pointer deltas are in screen pixels; at a scale factor of 2, a drag of 20 moves the content
    // 10 canvas pixels.
    const glm::vec2 moved = moveContent(e.delta / scale);
    const float dt = world().time().unscaledDeltaTime();
    // Blends in the newest speed by a weight that grows with frame time, so one jerky frame does
    // not decide the release speed. A 0.016 s frame counts 16%, and one of 0.1 s or longer
    // replaces the old value.
    if (dt > 0) velocity_ = glm::mix(velocity_, moved / dt, std::min(1.0f, dt * 10.0f));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    if (dragging_ || velocity_ == glm::vec2(0)) return;
    if (!inertia) {
        velocity_ = {0, 0};
        return;
    }
    const float dt = world().time().unscaledDeltaTime();
    if (dt <= 0) return;
    const glm::vec2 step = velocity_ * dt;
    // An axis that achieves less than half its step is taken as blocked: of a step of 10, moving 4
    // stops it, while moving 6 lets it go on. A locked axis moves 0 and so stops too.
    const glm::vec2 moved = moveContent(step);
    // An edge stops the axis that hit it.
    for (int a = 0; a < 2; ++a)
        if (std::abs(moved[a]) < std::abs(step[a]) * 0.5f) velocity_[a] = 0;
    // Raising the rate to the power dt makes the slowdown independent of frame rate: two
    // half-second frames leave the same 0.135 as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = {0, 0};
}

std::optional<Rect> ScrollRect::clipAreaOf(const Graphic& g) {
    std::optional<Rect> area;
    // Starts at the parent, so a scroll view on the graphic's own object does not clip that
    // graphic.
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) {
        const ScrollRect* view = t->gameObject().getComponent<ScrollRect>();
        if (!view || !view->isActiveAndEnabled()) continue;
        const RectTransform* port = view->viewport.get();
        if (!port) port = t->gameObject().getComponent<RectTransform>();
        const Canvas* root = port ? port->rootCanvas() : nullptr;
        if (!root) continue;
        const float s = root->scaleFactor();
        const Rect c = port->canvasRect();
        // Converted to screen pixels before intersecting, so that areas from nested views share
        // one unit.
        const Rect r{c.x * s, c.y * s, c.width * s, c.height * s};
        area = area ? area->intersect(r) : r;
    }
    return area;
}

}  // namespace zg
