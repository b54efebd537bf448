#pragma once
// Keeps a view where it stands relative to the camera's volume: when the volume moves away from
// `volumeRest` (the court drop carries it to the lower floor), the view's object stands at
// `viewRest` moved by the same offset, so it looks at the play on the new floor as it did on the
// old. The scene sets both rest places (world metres) when it builds the view, so a view first
// shown after the drop follows too. Runs late in the frame, after whatever moved the volume.
// Without a volume it stays where it is. Owned by its object (a camera).
//
// While the volume is below its rest, the view comes down with the falling `play` (the
// characters and the ball) instead of cutting straight to the empty floor below: it stands as
// far below `viewRest` as the play's mean height is below `playRestHeight`, never lower than the
// volume and never rising again, until the play lands or `longestHang` seconds of game time
// have passed. A held body (kinematic or frozen) is not falling and does not count; a view first
// shown after the drop stands with the volume at once.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class FollowCameraVolume : public Component {
public:
    Ref<GameObject> volume;
    glm::vec3 volumeRest{0.0f};
    glm::vec3 viewRest{0.0f};
    std::vector<Ref<GameObject>> play;
    float playRestHeight = 0.0f;  // metres: the play's mean height standing on the upper floor
    float longestHang = 3.0f;     // seconds of game time

    // Also on being shown, so a view switched on after the drop draws its first frame below.
    void OnEnable() override { follow(); }
    void LateUpdate() override;

private:
    void follow();
    float fallOffset(float lowest);

    float hung_ = 0.0f;      // game seconds the view has hung above the moved volume
    float lowest_ = 0.0f;    // the lowest the view has come with the play, metres (0 or below)
    bool watching_ = false;  // showed the play before the drop and has not seen it land
};

}  // namespace zg
