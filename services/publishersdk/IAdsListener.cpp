/*
 * Maps the SDK's method names onto the two advert actions; an unset action is skipped, and an
 * unrecognised name goes to unknownMethod.
 */
#include "services/publishersdk/IAdsListener.h"

namespace zg {

void IAdsListener::onAdsLoaded() {
    if (onAdsLoadedAction) onAdsLoadedAction();
}

void IAdsListener::onAdsComplete() {
    if (onAdsCompleteAction) onAdsCompleteAction();
}

PlatformClassValue IAdsListener::invoke(std::string_view method, const PlatformClassArgs&) {
    if (method == "onAdsLoaded")
        onAdsLoaded();
    else if (method == "onAdsComplete")
        onAdsComplete();
    else
        unknownMethod(method);
    return {};
}

}  // namespace zg
