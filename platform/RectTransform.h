#pragma once
// The layout of a user-interface element inside its parent's rectangle, in canvas pixels.
//
// Canvas space: origin at the lower-left corner of the root canvas, x right, y up, one unit per
// reference pixel (see Canvas). anchorMin / anchorMax are fractions of the parent rectangle;
// sizeDelta is the size beyond the anchors' span; anchoredPosition is the pivot's offset from the
// anchor point the pivot selects; pivot is a fraction of this rectangle.
//
// The object's Transform stays in step: its local x / y are the pivot's position relative to the
// parent's pivot (so transform().position() of an element is its pivot in canvas pixels, for a root
// canvas at the origin). A script that moves the Transform directly moves the element: the new
// local position is taken back as anchoredPosition on the next layout read. Rotation is not used
// in layout; local scale scales the element about its pivot.
// Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Rect.h"

namespace zg {

class Canvas;

class RectTransform : public Component {
public:
    // The element's rectangle for a parent rectangle (both in the same space).
    static Rect computeRect(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    // The object's RectTransform, added when missing.
    static RectTransform& of(GameObject& obj);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    // Convenience: anchors at one point (both equal), a fixed size and an offset.
    void setFixed(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPos = {0, 0},
                  glm::vec2 pivot = {0.5f, 0.5f});
    // Convenience: anchors (0,0)-(1,1) with zero offsets: fills the parent.
    void stretchToParent();

    // The rectangle relative to this element's own pivot (x = -pivot.x * width, ...), unscaled.
    Rect rect() const;
    // The rectangle in canvas pixels, scales of this element and its parents applied.
    Rect canvasRect() const;
    // The pivot's position in canvas pixels.
    glm::vec2 canvasPivot() const;
    // Accumulated local scale (x, y) of this element and its user-interface parents.
    glm::vec2 canvasScale() const;
    bool containsCanvasPoint(glm::vec2 p) const { return canvasRect().contains(p); }

    // The parent's RectTransform, or nullptr at the top of a user-interface tree.
    RectTransform* parentRect() const;
    // The nearest Canvas on this object or a parent; nullptr when none.
    Canvas* canvas() const;
    // The top-most Canvas of the tree (the one that defines the screen rectangle).
    Canvas* rootCanvas() const;

private:
    Rect parentLocalRect() const;
    // rect() for the parent's rectangle `parentLocal`, the root canvas already fitted.
    Rect rectIn(const Rect& parentLocal) const;
    Rect canvasRectByLevels() const;  // canvasRect() for trees deeper than it keeps on the stack
    glm::vec2 anchorReference(const Rect& parentLocal) const;
    // Both take the parent's rectangle, which a setter computes once for the pair.
    void writeTransform(const Rect& parentLocal);
    void adoptTransform(const Rect& parentLocal) const;
    void adoptTransform() const { adoptTransform(parentLocalRect()); }

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    mutable glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::vec2 written_{0.0f, 0.0f};  // last local x / y this element wrote
};

}  // namespace zg
