#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/World.h"

namespace zg {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    if (parentActive) world_.onActiveChanged(*this, active);
}

void GameObject::onParentChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) world_.onActiveChanged(*this, now);
}

bool GameObject::isDying(const Component& c) {
    return const_cast<Component&>(c).engineState().destroyed;
}

void GameObject::adopt(std::unique_ptr<Component> c, unsigned frameHandlers, bool camera) {
    c->attach(*this);
    c->engineState().frameHandlers = frameHandlers;
    c->engineState().camera = camera;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.registerComponent(ref);
}

}  // namespace zg
