/*
 * Turns a distance into a fog amount by working out how much of the surface colour stays visible
 * in the current mode, then inverting it.
 */
#include "platform/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace zg {

float RenderSettings::fogFactor(float distance) {
    if (!fog) return 0.0f;
    const float fogEndDistance = RenderSettings::fogEndDistance;
    const float fogStartDistance = RenderSettings::fogStartDistance;
    const float fogDensity = RenderSettings::fogDensity;
    float visible = 1.0f;  // fraction of the surface colour that remains
    switch (fogMode.value()) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // A zero or negative span becomes a hard step at the end distance, which avoids
            // dividing by zero. With 0 and 300, a distance of 75 leaves 0.75 visible, so the fog
            // is 0.25.
            visible = span > 0 ? (fogEndDistance - distance) / span
                               : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            visible = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace zg
