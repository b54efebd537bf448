#pragma once
// Keeps a view where it stands relative to the camera's volume: when the volume moves away from
// `volumeRest` (the court drop carries it to the lower floor), the view's object stands at
// `viewRest` moved by the same offset, so it looks at the play on the new floor as it did on the
// old. The scene sets both rest places (world metres) when it builds the view, so a view first
// shown after the drop follows too. Runs late in the frame, after whatever moved the volume.
// Without a volume it stays where it is. Owned by its object (a camera).
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class FollowCameraVolume : public Component {
public:
    Ref<GameObject> volume;
    glm::vec3 volumeRest{0.0f};
    glm::vec3 viewRest{0.0f};

    // Also on being shown, so a view switched on after the drop draws its first frame below.
    void OnEnable() override { follow(); }
    void LateUpdate() override { follow(); }

private:
    void follow();
};

}  // namespace zg
