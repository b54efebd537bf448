/*
 * Builds the record by calling the user object's getters in the order of the struct's fields,
 * which the brace initialisation relies on.
 */
#include "services/publishersdk/UserInfo.h"

#include "platform/Log.h"
#include "platform/PlatformClassObject.h"

namespace zg {

UserInfo UserInfo::fromPlatform(const PlatformObjectRef& user) {
    if (!user) {
        Log::warning("SDK reported no user object");
        return {};
    }
    return {user->call<std::string>("getUserId"), user->call<std::string>("getUserName"),
            user->call<std::string>("getUserToken")};
}

}  // namespace zg
