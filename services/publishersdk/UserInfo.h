#pragma once
// The signed-in user as the publisher SDK reports it at start. A plain record.
#include <string>

#include "platform/PlatformClassValue.h"

namespace zg {

struct UserInfo {
    std::string userId;
    std::string userName;
    std::string userToken;

    // Reads the platform-side user object through its getters "getUserId", "getUserName" and
    // "getUserToken"; an empty object gives an empty record (logged).
    static UserInfo fromPlatform(const PlatformObjectRef& user);
};

}  // namespace zg
