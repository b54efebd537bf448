#pragma once
// Scene-wide look: fog and ambient light, read by the renderer every frame. Process-wide static
// state; a scene builder sets what its scene needs (reset() restores the defaults first).
// Distances in metres, colours RGBA 0..1.
#include <glm/glm.hpp>

namespace zg {

class RenderSettings {
public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline glm::vec4 ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    static inline float ambientIntensity = 1.0f;

    static void reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
        fogMode = FogMode::ExponentialSquared;
        fogDensity = 0.01f;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        ambientLight = {0.21f, 0.23f, 0.26f, 1.0f};
        ambientIntensity = 1.0f;
    }
    // Fog amount 0 (clear) .. 1 (fully fogged) at a distance, for the current mode.
    static float fogFactor(float distance);
};

}  // namespace zg
