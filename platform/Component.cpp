#include "platform/Component.h"

#include "platform/World.h"

namespace zg {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->world().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !state_.destroyed;
}

CoroutineId Component::StartCoroutine(Co routine) {
    return owner_->world().startCoroutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { owner_->world().stopCoroutine(*this, id); }

void Component::StopAllCoroutines() { owner_->world().stopCoroutines(this, nullptr); }

}  // namespace zg
