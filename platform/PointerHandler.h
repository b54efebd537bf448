#pragma once
// Implemented by components that react to presses and clicks on their object. The event system
// sends each event to the nearest handler at or above the graphic that was hit.
#include "platform/PointerEventData.h"

namespace zg {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEventData& /*e*/) {}
    virtual void OnPointerUp(PointerEventData& /*e*/) {}
    // Release over the object that took the press.
    virtual void OnPointerClick(PointerEventData& /*e*/) {}
};

}  // namespace zg
