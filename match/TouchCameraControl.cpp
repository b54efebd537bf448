/*
 * Separates target values, which drags change, from shown values, which follow them in LateUpdate
 * and are what apply writes to the transform. The area only edits targets on the pivot or the
 * dolly; those two enforce their own limits.
 */
#include "match/TouchCameraControl.h"

#include <algorithm>

#include "platform/MathUtil.h"
#include "platform/PointerEventData.h"
#include "platform/World.h"

namespace zg {

namespace {
// Closes a share of the gap: smoothing 8 at 0.05 seconds covers 0.4 of it. The clamp makes frames
// of 0.125 seconds or longer land on the target instead of passing it.
float step(float shown, float target, float smoothing, float dt) {
    return shown + (target - shown) * std::clamp(smoothing * dt, 0.0f, 1.0f);
}
}  // namespace

void TouchCameraPivot::setAt(float pitchDegrees, float yawDegrees) {
    pitch = std::clamp(pitchDegrees, minPitch, maxPitch);
    yaw = yawDegrees;
    // Shown values are set along with the targets; otherwise LateUpdate would glide to them.
    shownPitch_ = pitch;
    shownYaw_ = yaw;
    apply();
}

void TouchCameraPivot::LateUpdate() {
    // OnDrag writes pitch without a limit, so it is clamped here before use. This also stops a
    // long drag from storing up excess that would have to be undone.
    pitch = std::clamp(pitch, minPitch, maxPitch);
    const float dt = world().time().unscaledDeltaTime();
    shownPitch_ = step(shownPitch_, pitch, smoothing, dt);
    shownYaw_ = step(shownYaw_, yaw, smoothing, dt);
    apply();
}

void TouchCameraPivot::apply() {
    transform().setLocalRotation(math::euler(shownPitch_, shownYaw_, 0));
}

void TouchCameraDolly::setAt(float metres) {
    distance = std::clamp(metres, minDistance, maxDistance);
    shownDistance_ = distance;
    apply();
}

void TouchCameraDolly::LateUpdate() {
    distance = std::clamp(distance, minDistance, maxDistance);
    shownDistance_ = step(shownDistance_, distance, smoothing, world().time().unscaledDeltaTime());
    apply();
}

// The camera looks along the pivot's forward axis from behind it.
void TouchCameraDolly::apply() { transform().setLocalPosition({0, 0, -shownDistance_}); }

void TouchCameraArea::OnDrag(PointerEventData& e) {
    if (dollies) {
        // A delta.y of 50 takes 50 * 0.08 = 4 metres off the target distance.
        if (TouchCameraDolly* d = dolly.get()) d->distance -= e.delta.y * metresPerPixel;
        return;
    }
    if (TouchCameraPivot* p = pivot.get()) {
        p->yaw += e.delta.x * degreesPerPixel;
        p->pitch -= e.delta.y * degreesPerPixel;
    }
}

}  // namespace zg
