#pragma once
// Implemented by components that follow a drag on their object (scroll views, sliders, swipes).
// A drag begins once the pointer has moved EventSystem::kDragThreshold pixels from the press.
#include "platform/PointerEventData.h"

namespace zg {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*e*/) {}
    virtual void OnDrag(PointerEventData& /*e*/) {}
    virtual void OnEndDrag(PointerEventData& /*e*/) {}
};

}  // namespace zg
