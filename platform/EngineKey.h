#pragma once
// Engine bookkeeping (a component's lifecycle flags, an object's destroy marks, a body's pending
// changes) is written by the engine only: the calls that change it take an EngineKey, and only
// the world, scene objects, components and the physics back end can make one.

namespace zg {

class EngineKey {
    EngineKey() = default;
    friend class World;
    friend class GameObject;
    friend class Component;
    friend class BulletPhysics;
};

}  // namespace zg
