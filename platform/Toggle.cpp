/*
 * Flips the on/off state and keeps it in step with the group: clicks and both setters go through
 * set(), which may refuse a change, then tells the group, then the listeners.
 */
#include "platform/Toggle.h"

#include "platform/ToggleGroup.h"

namespace zg {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    group_ = g;
    if (g) {
        // Registration comes first: when notifyOn turns the others off, their set() must find this
        // toggle in the group's list to allow it.
        g->registerToggle(*this);
        if (isOn_) g->notifyOn(*this);
    }
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff) {
        bool otherOn = false;
        for (const Ref<Toggle>& r : g->toggles())
            if (Toggle* t = r.get(); t && t != this && t->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    // Stored before notifyOn, since the toggles it turns off look for another one that is on.
    isOn_ = on;
    if (on && g) g->notifyOn(*this);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

bool Toggle::click() {
    if (!isInteractable()) return false;
    set(!isOn_, true);
    return true;
}

void Toggle::OnPointerClick(PointerEventData&) { click(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

}  // namespace zg
