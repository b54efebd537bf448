/*
 * Answers where a graphic lies, how opaque it is drawn and whether a pointer can hit it, by asking
 * the RectTransform, Canvas and CanvasGroup parts of its object and those above.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace zg {

void Graphic::Awake() { RectTransform::of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Canvas* Graphic::canvas() const {
    auto* rt = gameObject().getComponent<RectTransform>();
    return rt ? rt->canvas() : nullptr;
}

Rect Graphic::canvasRect() const { return rectTransform().canvasRect(); }

float Graphic::drawnAlpha() const { return color.a * CanvasGroup::effectiveAlpha(gameObject()); }

bool Graphic::isRaycastable() const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    bool anyCanvas = false;
    // The walk does not stop at the nearest canvas: a disabled one further up also rules the
    // graphic out, and meeting no canvas does too.
    for (const RectTransform* r = rt; r; r = r->parentRect())
        if (auto* c = r->gameObject().getComponent<Canvas>()) {
            if (!c->enabled()) return false;
            anyCanvas = true;
        }
    return anyCanvas && CanvasGroup::effectiveBlocksRaycasts(gameObject());
}

}  // namespace zg
