/*
 * Passes a component's enabled changes and coroutine calls on to its owner's world, which does the
 * work.
 */
#include "platform/Component.h"

#include "platform/World.h"

namespace zg {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attach there is no owner, so an early change just sets the flag.
    if (owner_) owner_->world().onComponentEnabledChanged(*this);
}

CoroutineId Component::StartCoroutine(Co routine) {
    return owner_->world().startCoroutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { owner_->world().stopCoroutine(*this, id); }

void Component::StopAllCoroutines() { owner_->world().stopCoroutines(this, nullptr); }

}  // namespace zg
