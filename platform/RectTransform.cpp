/*
 * Computes element rectangles from anchors, pivot, offset and size, and keeps each Transform's
 * local position in step with them. Reads work down from the top of the tree, because a child's
 * rectangle needs its parent's, and points are then carried back up through position and scale.
 * The last written position is remembered, so a move made directly on the Transform can be told
 * from a change of layout and taken over as the new offset.
 */
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace zg {

namespace {
// Differences up to this size on both axes count as no move, so float rounding is not mistaken for
// a script moving the element.
constexpr float kMovedEpsilon = 1e-4f;
bool moved(glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) > kMovedEpsilon || std::abs(a.y - b.y) > kMovedEpsilon;
}
}  // namespace

Rect RectTransform::computeRect(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    // With parent (0, 0, 200, 100), both anchors and the pivot at 0.5, offset (10, 0) and
    // sizeDelta (50, 20), the anchors meet at (100, 50), the pivot lands on (110, 50) and the
    // result is (85, 40, 50, 20).
    const glm::vec2 lo = parent.min() + anchorMin * parent.size();
    const glm::vec2 hi = parent.min() + anchorMax * parent.size();
    const glm::vec2 size = (hi - lo) + sizeDelta;
    const glm::vec2 pivotPos = lo + (hi - lo) * pivot + anchoredPosition;
    const glm::vec2 min = pivotPos - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

RectTransform& RectTransform::of(GameObject& obj) {
    if (auto* rt = obj.getComponent<RectTransform>()) return *rt;
    return obj.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<Canvas>()) return c;
        // Tested after the Canvas lookup, so a Canvas on an object without a RectTransform is
        // still found before the walk stops there.
        if (!t->gameObject().getComponent<RectTransform>()) break;
    }
    return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Keeps overwriting the result on the way up, so the highest Canvas wins.
    for (const RectTransform* r = this; r; r = r->parentRect())
        if (auto* c = r->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::parentLocalRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

glm::vec2 RectTransform::anchorReference(const Rect& parentLocal) const {
    // The parent's rectangle is relative to the parent's pivot, as local positions are. Across a
    // parent from -100 to 100 with anchors 0 and 1, a pivot of 0.25 selects -50.
    const glm::vec2 lo = parentLocal.min() + anchorMin_ * parentLocal.size();
    const glm::vec2 hi = parentLocal.min() + anchorMax_ * parentLocal.size();
    return lo + (hi - lo) * pivot_;
}

// A script that set the Transform directly wins over the stored offset.
void RectTransform::adoptTransform(const Rect& parentLocal) const {
    const glm::vec3 lp = transform().localPosition();
    const glm::vec2 local{lp.x, lp.y};
    const glm::vec2 ref = anchorReference(parentLocal);
    // Compared with the last written position, not the wanted one, to separate two cases. With
    // reference 0 and offset 10, written_ is 10: a script setting 30 makes the offset 30, while a
    // parent resize that shifts the reference to 20 leaves the offset at 10 and moves the
    // Transform to 30.
    if (moved(local, written_)) anchoredPosition_ = local - ref;
    const glm::vec2 want = ref + anchoredPosition_;
    if (moved(local, want)) transform().setLocalPosition({want.x, want.y, lp.z});
    written_ = want;
}

// Overwrites the local x and y whatever they hold and keeps z. Setters that preserve the offset
// must therefore call adoptTransform() first, or a script's move would be lost.
void RectTransform::writeTransform(const Rect& parentLocal) {
    const glm::vec3 lp = transform().localPosition();
    const glm::vec2 want = anchorReference(parentLocal) + anchoredPosition_;
    transform().setLocalPosition({want.x, want.y, lp.z});
    written_ = want;
}

glm::vec2 RectTransform::anchoredPosition() const {
    adoptTransform();
    return anchoredPosition_;
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    const Rect parent = parentLocalRect();
    // Must run before the anchor changes, since a script's move is turned into an offset against
    // the old anchors. That offset is then kept, so the element shifts with its new anchor point.
    adoptTransform(parent);
    anchorMin_ = v;
    writeTransform(parent);
}
void RectTransform::setAnchorMax(glm::vec2 v) {
    const Rect parent = parentLocalRect();
    adoptTransform(parent);
    anchorMax_ = v;
    writeTransform(parent);
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    const Rect parent = parentLocalRect();
    adoptTransform(parent);
    anchorMin_ = min;
    anchorMax_ = max;
    writeTransform(parent);
}
void RectTransform::setPivot(glm::vec2 v) {
    const Rect parent = parentLocalRect();
    adoptTransform(parent);
    pivot_ = v;
    writeTransform(parent);
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    writeTransform(parentLocalRect());
}
// The pivot's position does not depend on the size, so the element grows around it: at pivot 0.5,
// going from width 100 to 140 adds 20 on each side.
void RectTransform::setSizeDelta(glm::vec2 v) {
    const Rect parent = parentLocalRect();
    adoptTransform(parent);
    sizeDelta_ = v;
    writeTransform(parent);
}

void RectTransform::setFixed(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPos,
                             glm::vec2 pivot) {
    // All layout values are replaced, so an earlier move by a script is dropped rather than
    // adopted.
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    anchoredPosition_ = anchoredPos;
    writeTransform(parentLocalRect());
}

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    writeTransform(parentLocalRect());
}

Rect RectTransform::rect() const {
    // Fitted before measuring. Children reach this through parentLocalRect(), so their rectangles
    // also start from a fitted root.
    if (auto* c = gameObject().getComponent<Canvas>(); c && c->isRootCanvas()) c->fitToScreen();
    return rectIn(parentLocalRect());
}

Rect RectTransform::rectIn(const Rect& p) const {
    const glm::vec2 span = (anchorMax_ - anchorMin_) * p.size();
    const glm::vec2 size = span + sizeDelta_;
    // The offset plays no part, as the origin is the element's own pivot: width 100 at pivot 0.5
    // spans -50 to 50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::canvasScale() const {
    glm::vec2 s{1.0f};
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        const glm::vec3 ls = r->transform().localScale();
        s *= glm::vec2(ls.x, ls.y);
    }
    return s;
}

namespace {
// A point in an element's local (pivot-relative) space, carried up to canvas space.
glm::vec2 toCanvas(const RectTransform& r, glm::vec2 local) {
    glm::vec2 p = local;
    for (const RectTransform* e = &r; e; e = e->parentRect()) {
        (void)e->anchoredPosition();  // brings the Transform in step with the layout
        const glm::vec3 lp = e->transform().localPosition();
        const glm::vec3 ls = e->transform().localScale();
        // Scale comes before position, because it acts about the element's pivot: local 10 at
        // scale 2 and position 30 becomes 50 in the parent.
        p = glm::vec2(lp.x, lp.y) + glm::vec2(ls.x, ls.y) * p;
    }
    return p;
}
}  // namespace

glm::vec2 RectTransform::canvasPivot() const { return toCanvas(*this, {0, 0}); }

Rect RectTransform::canvasRect() const {
    // One walk up instead of one per level and corner: each level's rectangle needs its
    // parent's, so they are found from the top down, then both corners are carried up.
    constexpr size_t kMaxDepth = 32;
    const RectTransform* chain[kMaxDepth];
    size_t n = 0;
    for (const RectTransform* e = this; e; e = e->parentRect()) {
        // Exactly 32 levels still fit; a deeper tree takes the slower path instead of overrunning
        // the array.
        if (n == kMaxDepth) return canvasRectByLevels();
        chain[n++] = e;
    }
    Rect rects[kMaxDepth];  // rects[k]: chain[k]'s rect()
    for (size_t k = n; k-- > 0;) {
        const RectTransform& e = *chain[k];
        if (auto* c = e.gameObject().getComponent<Canvas>(); c && c->isRootCanvas())
            c->fitToScreen();
        // chain[0] is this element and the last entry is the top, which gets an empty parent
        // rectangle just as parentLocalRect() would give it.
        rects[k] = e.rectIn(k + 1 < n ? rects[k + 1] : Rect{});
    }
    glm::vec2 a = rects[0].min(), b = rects[0].max();
    for (size_t k = 0; k < n; ++k) {
        const RectTransform& e = *chain[k];
        // Has to precede the position read, which could otherwise be stale after a parent's
        // resize.
        e.adoptTransform(k + 1 < n ? rects[k + 1] : Rect{});
        const glm::vec3 lp = e.transform().localPosition();
        const glm::vec3 ls = e.transform().localScale();
        a = glm::vec2(lp.x, lp.y) + glm::vec2(ls.x, ls.y) * a;
        b = glm::vec2(lp.x, lp.y) + glm::vec2(ls.x, ls.y) * b;
    }
    // A negative scale swaps the corners, for example -50 and 30 become 50 and -30, so they are
    // sorted to keep width and height from going negative.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Each level of both walks works out its parent's rectangle again through anchoredPosition(), so
// the cost grows much faster than the depth.
Rect RectTransform::canvasRectByLevels() const {
    const Rect r = rect();
    const glm::vec2 a = toCanvas(*this, r.min());
    const glm::vec2 b = toCanvas(*this, r.max());
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace zg
