#pragma once
// Small pieces the court-play tests share: tagged colliders to hand to contact handlers, and the
// match controller as court components find it.
#include "match/GameManager.h"
#include "platform/GameObject.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

namespace zg::test {

// A sphere collider on a new object named and tagged `tag`.
inline SphereCollider& tagged(World& w, const char* tag) {
    GameObject& o = w.createObject(tag);
    o.setTag(tag);
    return o.addComponent<SphereCollider>();
}

// The match controller registered as the instance, on a switched-off object so it runs nothing
// of its own; the caller installs a preference store first.
inline GameManager& idleGameManager(World& w) {
    GameObject& o = w.createObject("GameManager");
    o.setActive(false);
    auto& gm = o.addComponent<GameManager>();
    GameManager::_theGamemanagerInstance = gm;
    return gm;
}

}  // namespace zg::test
