#include "platform/Physics.h"

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {

Physics* Physics::of(const Component& c) {
    World& w = c.world();
    if (Physics* p = w.system<Physics>()) return p;
    // One line per world is enough to spot a scene built without a physics back end.
    static WorldLocal<bool> warned;
    if (!warned.in(w)) {
        warned.in(w) = true;
        Log::warning(cat("no physics system in this world: physics components on \"",
                         c.gameObject().name(), "\" and others do nothing"));
    }
    return nullptr;
}

}  // namespace zg
