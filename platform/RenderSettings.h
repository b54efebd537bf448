#pragma once
// Scene-wide look: fog and ambient light, read by the renderer every frame. Each world has its
// own; a scene builder sets what its scene needs (reset() restores the defaults first).
// Distances in metres, colours RGBA 0..1.
#include <glm/glm.hpp>

#include "platform/WorldLocal.h"

namespace zg {

class RenderSettings {
public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    static inline WorldLocal<bool> fog{false};
    static inline WorldLocal<glm::vec4> fogColor{glm::vec4{0.5f, 0.5f, 0.5f, 1.0f}};
    static inline WorldLocal<FogMode> fogMode{FogMode::ExponentialSquared};
    static inline WorldLocal<float> fogDensity{0.01f};
    static inline WorldLocal<float> fogStartDistance{0.0f};
    static inline WorldLocal<float> fogEndDistance{300.0f};
    static inline WorldLocal<glm::vec4> ambientLight{glm::vec4{0.21f, 0.23f, 0.26f, 1.0f}};
    static inline WorldLocal<float> ambientIntensity{1.0f};

    static void reset() {
        fog = false;
        fogColor = glm::vec4{0.5f, 0.5f, 0.5f, 1.0f};
        fogMode = FogMode::ExponentialSquared;
        fogDensity = 0.01f;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        ambientLight = glm::vec4{0.21f, 0.23f, 0.26f, 1.0f};
        ambientIntensity = 1.0f;
    }
    // Fog amount 0 (clear) .. 1 (fully fogged) at a distance, for the current mode.
    static float fogFactor(float distance);
};

}  // namespace zg
