/*
 * Looks for an existing reminder component before creating one, and marks a new object to survive
 * scene loads so that later calls can find it.
 */
#include "services/notifications/MobileNotificationManagerBuilder.h"

#include "platform/World.h"
#include "services/notifications/MobileNotificationManager.h"

namespace zg {

GameObject& buildMobileNotificationManager(World& world) {
    if (auto* existing = world.findObjectOfType<MobileNotificationManager>(true))
        return existing->gameObject();
    GameObject& o = world.createObject("MobileNotificationManager");
    o.addComponent<MobileNotificationManager>();
    world.dontDestroyOnLoad(o);
    return o;
}

}  // namespace zg
