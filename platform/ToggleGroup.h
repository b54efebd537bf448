#pragma once
// Keeps at most one of its toggles on. With allowSwitchOff false, the on toggle cannot be turned
// off by clicking it. Toggles join with Toggle::setGroup. Owned by its GameObject.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    // The first toggle that is on, or nullptr.
    Toggle* activeToggle() const;
    bool anyTogglesOn() const { return activeToggle() != nullptr; }
    void setAllTogglesOff();

    // Used by Toggle.
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    void notifyOn(Toggle& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace zg
