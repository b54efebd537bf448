#include "platform/Physics.h"

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

Physics* Physics::of(const Component& c) {
    World& w = c.world();
    if (Physics* p = w.system<Physics>()) return p;
    // One line per world is enough to spot a scene built without a physics back end.
    static const World* warned = nullptr;
    if (warned != &w) {
        warned = &w;
        Log::warning(cat("no physics system in this world: physics components on \"",
                         c.gameObject().name(), "\" and others do nothing"));
    }
    return nullptr;
}

}  // namespace zg
