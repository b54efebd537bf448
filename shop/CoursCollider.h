#pragma once
// The courts list's selection marker: seeds the six courts once per device, shows the equip,
// equipped and unlock controls for the court cell under it, and unlocks that court when the
// unlock video completes (the reward reaches it through GameManager.coursCollider).
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Image;

class CoursCollider : public Component {
public:
    static constexpr int kSeededCourts = 6;

    Ref<GameObject> selected, equip, unlock;
    Ref<GameObject> currentObject;
    int theID = 0;
    glm::vec4 whiteColor{1, 1, 1, 1};
    glm::vec4 selectedColor{1.0f, 0.85f, 0.3f, 1};
    std::vector<Ref<Image>> selectablImages;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void SetupSelected();
    void SelectNewCourt();
    void ShowRewardVideoToUnlockCourtID();
    void UnlockNewCourt();

private:
    void tint(int court, const glm::vec4& colour);
    // Whether a marker contact has happened in this scene: an unlock video that completes after
    // a reload finds a fresh marker that points at no court, and unlocks nothing.
    bool met_ = false;
};

}  // namespace zg
