#pragma once
// Keeps a character's shadow disc on the floor under it: the disc follows the figure across the
// court but stays at the lowest height the figure has stood at (the floor it rests on; after
// the court drops, the lower floor), and shrinks and fades as the figure jumps. Looks only: it
// moves its own object and nothing physics sees. Owned by the shadow object, a child of the
// figure's root.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

namespace zg {

class GroundShadow : public Component {
public:
    float radius = 0.7f;                   // metres, standing
    float alpha = 0.32f;                   // standing
    float fadeHeight = 6.0f;               // metres above the floor where the disc is smallest
    static constexpr float kLift = 0.03f;  // above the floor, clear of the court's surface

    // The floor under the figure: the lowest height its root has stood at; false before the
    // first frame.
    bool floor(float& y) const {
        y = floor_;
        return seen_;
    }

    void Start() override;
    void LateUpdate() override;

private:
    void follow();
    bool seen_ = false;
    float floor_ = 0;
    // The pose written last and what it was worked out from: while the figure stands still the
    // same inputs give the same pose, and its matrix inverse is not taken again.
    struct Placed {
        const Transform* figure = nullptr;
        glm::mat4 figureMatrix{0.0f};
        glm::quat figureRotation{0, 0, 0, 0};
        glm::vec3 at{0.0f};
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{0, 0, 0, 0};
    };
    Placed placed_;
};

}  // namespace zg
