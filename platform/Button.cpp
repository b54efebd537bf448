/*
 * Pointer and code clicks share one path, gated by isInteractable().
 */
#include "platform/Button.h"

namespace zg {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) { click(); }

}  // namespace zg
