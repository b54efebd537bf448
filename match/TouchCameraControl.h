#pragma once
// The debug panel's touch camera: a pivot over the court that turns to its target pitch and yaw,
// a camera under it that slides back along the pivot's axis to its target distance, and the
// screen area whose drags set both. Smoothing runs on real time, so the view still answers
// while the game is paused or in slow motion. Each is owned by its GameObject.
#include "platform/Component.h"
#include "platform/DragHandler.h"
#include "platform/Handle.h"

namespace zg {

class TouchCameraPivot : public Component {
public:
    float pitch = 20.0f;  // target degrees, down from level; kept to [minPitch, maxPitch]
    float yaw = 0.0f;     // target degrees about the vertical
    float minPitch = -10.0f, maxPitch = 85.0f;
    float smoothing = 8.0f;  // fraction of the gap closed per second (times the frame's seconds)

    // Puts the pivot at these angles at once, with no glide.
    void setAt(float pitchDegrees, float yawDegrees);
    float shownPitch() const { return shownPitch_; }
    float shownYaw() const { return shownYaw_; }
    void LateUpdate() override;

private:
    void apply();
    float shownPitch_ = 20.0f, shownYaw_ = 0.0f;
};

class TouchCameraDolly : public Component {
public:
    float distance = 30.0f;  // target metres behind the pivot; kept to [minDistance, maxDistance]
    float minDistance = 4.0f, maxDistance = 90.0f;
    float smoothing = 8.0f;

    void setAt(float metres);
    float shownDistance() const { return shownDistance_; }
    void LateUpdate() override;

private:
    void apply();
    float shownDistance_ = 30.0f;
};

// A drag across the area turns the pivot (across: yaw, up and down: pitch); with `dollies`
// set, up and down moves the camera nearer or farther instead.
class TouchCameraArea : public Component, public DragHandler {
public:
    Ref<TouchCameraPivot> pivot;
    Ref<TouchCameraDolly> dolly;
    bool dollies = false;
    float degreesPerPixel = 0.25f;
    float metresPerPixel = 0.08f;

    void OnDrag(PointerEventData& e) override;
};

}  // namespace zg
