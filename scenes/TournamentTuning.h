#pragma once
// The tournament scenes' layout and looks in one place: the ladder's staircase and views, the
// matchup's mounts and the trophy room. Metres, degrees, seconds; colours RGBA 0..1; y is up.
#include <glm/glm.hpp>

namespace zg::tuning {

// --- Ladder ------------------------------------------------------------------------------------
// Five steps climbing toward -z, and a summit above the fifth; the view looks along +x, so the
// staircase climbs to the right of the screen.
inline constexpr float kStepRise = 1.4f;
inline constexpr float kStepRun = 5.2f;
inline constexpr glm::vec3 kStepTread{3.6f, 0.0f, 5.2f};  // width (x) and depth (z)
// Where step k's pair stands (k = 1..6, 6 the summit): on the tread's centre line.
inline constexpr glm::vec3 stepTop(int k) {
    return {0.0f, kStepRise * static_cast<float>(k), -kStepRun * static_cast<float>(k - 1)};
}
// The pair on a tread, centred on it: the player on its lower side, the opponent on the upper
// one, so the climb to the next step never passes through the opponent waiting there. A figure
// with its arms is ~2.2 m across; the gap keeps two side by side with room for the badge between.
inline constexpr float kPairGap = 3.6f;  // feet to feet along the staircase
// The "VS" badge between them keeps to this width (metres at the pair) in the wider views.
inline constexpr float kBadgeWidth = 1.2f;
inline constexpr glm::vec4 kStepColours[2] = {{0.96f, 0.95f, 0.92f, 1}, {0.86f, 0.88f, 0.94f, 1}};
inline constexpr glm::vec4 kStepEdgeColour{0.20f, 0.32f, 0.62f, 1};
inline constexpr glm::vec4 kSummitColour{1.0f, 0.80f, 0.22f, 1};
inline constexpr glm::vec4 kLadderGroundColour{0.45f, 0.70f, 0.40f, 1};
inline constexpr glm::vec4 kMarkerColour{0.95f, 0.22f, 0.20f, 1};

// The climb: the player's stand hops up one step; the beaten one topples off the front.
inline constexpr float kClimbSeconds = 0.8f;
inline constexpr float kClimbHop = 1.4f;
inline constexpr float kClimbAside = 1.4f;
inline constexpr float kFallSeconds = 1.1f;

// Views, from the followed stand. The in-between view is close on the pair; the current one
// wider, showing the steps still to climb; the opening view takes in the whole staircase.
inline constexpr glm::vec3 kCurrentViewFromPair{-27.0f, 7.5f, 1.0f};
inline constexpr glm::vec3 kCurrentViewLooksAt{0.0f, 3.0f, -5.0f};  // from the pair
inline constexpr glm::vec3 kInBetweenViewFromPair{-21.0f, 5.5f, 1.0f};
inline constexpr glm::vec3 kInBetweenViewLooksAt{0.0f, 2.2f, -2.6f};
inline constexpr glm::vec3 kStartViewAt{-38.0f, 13.0f, -7.0f};
inline constexpr glm::vec3 kStartViewLooksAt{0.0f, 4.5f, -9.5f};
inline constexpr float kLadderFieldOfView = 40.0f;

// --- Matchup ------------------------------------------------------------------------------------
// Three mounts in a row, the beaten one on the left, the next in the middle, the upcoming on the
// right, each a platform hanging from a hinge above it; the motors swing them for a moment.
inline constexpr glm::vec3 kMountAt[3] = {
    {-5.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 2.0f}};
inline constexpr float kMountHang = 4.4f;         // hinge height above the platform
inline constexpr float kMountMotorSpeed = 90.0f;  // degrees per second
inline constexpr float kMountSwingLimit = 18.0f;  // degrees either way
// The figures stand a little smaller on the mounts than on the court, so the tallest of the
// roster, crowned, stays under its beam and the widest inside its ropes.
inline constexpr float kMountModelScale = 0.85f;
// The crowns' holder on the next opponent's head, from its hat point (head space): the crowns
// stand 0.35 above their holder, so their band comes round the top of the head. Scaled to the
// size they were made at.
inline constexpr glm::vec3 kCrownFromHatPoint{0.0f, -0.39f, 0.0f};
inline constexpr float kCrownOnHeadScale = 0.75f;
inline constexpr float kBubbleOverBeam = 0.85f;  // metres above the next opponent's beam
inline constexpr float kMountMotorForce = 4000.0f;
inline constexpr glm::vec3 kMatchupView{0.0f, 4.6f, -19.0f};
inline constexpr glm::vec3 kMatchupLooksAt{0.0f, 2.3f, 0.0f};
inline constexpr glm::vec3 kMatchupNextView{0.0f, 4.2f, -15.5f};
inline constexpr glm::vec3 kMatchupNextLooksAt{0.0f, 2.4f, 0.0f};

// --- Trophy room --------------------------------------------------------------------------------
inline constexpr glm::vec3 kTrophyAt{1.6f, 0.0f, 0.0f};
inline constexpr glm::vec3 kTrophyPlayerAt{-1.4f, 0.0f, 0.0f};
inline constexpr glm::vec3 kTrophyView{0.0f, 3.5f, -13.5f};  // back far enough for the tallest hat
inline constexpr glm::vec3 kTrophyLooksAt{0.0f, 2.0f, 0.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1};
inline constexpr glm::vec4 kGoldShade{0.78f, 0.55f, 0.08f, 1};
inline constexpr glm::vec4 kSilver{0.82f, 0.85f, 0.90f, 1};
inline constexpr glm::vec4 kBronze{0.80f, 0.50f, 0.25f, 1};
inline constexpr glm::vec4 kRoomWall{0.30f, 0.22f, 0.40f, 1};
inline constexpr glm::vec4 kRoomFloor{0.55f, 0.35f, 0.25f, 1};

// The row of controls between matches sits clear of the advert banner along the screen's
// bottom (90 px of the 720 reference), and the ladder's cards above that row.
inline constexpr float kControlRowY = -215.0f;
inline constexpr float kLadderCardY = -125.0f;

// The character reveal: the appearance in slow motion (the scale reached, real seconds per half
// of the ramp) and the continue control's pulse (scale, seconds each way).
inline constexpr float kRevealSlowMotion = 0.35f;
inline constexpr float kRevealSlowMotionSeconds = 0.6f;
inline constexpr float kContinuePulseScale = 1.06f;
inline constexpr float kContinuePulseSeconds = 0.6f;
// The trophy room: the trophy's sway (turn progress per second), and a tap brings it closer
// (scale, seconds).
inline constexpr float kTrophySwaySpeed = 0.35f;
inline constexpr float kTrophyCloserScale = 1.5f;
inline constexpr float kTrophyCloserSeconds = 0.5f;

}  // namespace zg::tuning
