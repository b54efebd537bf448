#pragma once
// Drops the play to the lower floor of a breakable court: key X (a development control) slows
// the game to 0.3, swaps the intact court for the broken one, shows the lower court and moves the
// field volumes, the net and the smash aim point down to it; 1.5 s of real time later the game
// runs at full speed again, the follow marker, the camera's volume and the overlays follow, and
// 0.75 s after that the upper scenery is hidden. Key C shows the camera track. Positions are world
// metres. DestroyIt() is the opponent strike's hook on a crumbling court and does nothing.
//
// One in the match scene, reachable as GameManager::_destroyCourt; it holds the scene objects
// by handle and owns none of them. Every point reloads the scene, which restores the court.
#include <functional>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class DestroyCourt : public Component {
public:
    Ref<GameObject> currentCourt;                     // the intact court
    Ref<GameObject> breakedCourt;                     // the broken court
    Ref<GameObject> nextCourt;                        // the lower floor's court
    Ref<GameObject> crowd, referee, netsCrumbleDown;  // hidden once the drop is over
    Ref<GameObject> playerField, enemyField;          // the two field volumes
    Ref<GameObject> smashPoint;                       // the player's smash aim point
    Ref<GameObject> nets;
    Ref<GameObject> pointerFollow;  // the follow marker
    Ref<GameObject> cameraCollider;
    Ref<GameObject> canvasMessage, canvasScore;
    Ref<GameObject> cameraDollyTrack;
    // The scene leaves the broken court and the lower floor (with netsCrumbleDown) unbuilt and
    // gives their builder here: the first drop makes them, hidden, before it shows them.
    std::function<void()> buildDropCourts;
    bool destroyed = false;         // cleared at start, not used further
    bool ballSmatchedHard = false;  // set by every player smash; cleared at start, not read

    void Start() override;
    void Update() override;
    void DestroyIt() {}

    // Where the drop puts things, world metres.
    static constexpr float kDropTimeScale = 0.3f;
    static constexpr double kDropRealSeconds = 1.5;
    static constexpr double kHideUpperSeconds = 0.75;
    static constexpr glm::vec3 kPlayerFieldLow{21.19f, -56.0f, 0.0f};
    static constexpr glm::vec3 kEnemyFieldLow{-31.81f, -56.0f, 0.0f};
    static constexpr glm::vec3 kNetsLow{-5.42f, -41.0f, 0.12f};
    static constexpr glm::vec3 kSmashPointLow{0.0f, -40.0f, 0.0f};
    static constexpr float kPointerFollowLowY = -41.0f;
    static constexpr glm::vec3 kCameraColliderLow{0.0f, -35.0f, -60.0f};
    static constexpr glm::vec3 kCanvasMessageLow{-4.04f, -24.0f, 8.98f};
    static constexpr glm::vec3 kCanvasScoreLow{2.3f, -21.0f, 12.29f};

private:
    Co DestroyCourtDone();
    Co HideUpperCourt();
};

}  // namespace zg
