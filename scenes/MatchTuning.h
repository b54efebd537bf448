#pragma once
// The match scene's feel in one place: court size, where the ball starts, its mass and
// bounce, and the stand-in return of a tapped ball. Metres, kilograms, seconds; the court runs
// along x (opponent's half towards -x, the player's towards +x), y is up.
#include <glm/glm.hpp>

namespace zg::tuning {

// Court floor: a box whose top face is at y = 0.
inline constexpr glm::vec3 kCourtSize{24.0f, 1.0f, 10.0f};
inline constexpr glm::vec3 kCourtCenter{0.0f, -0.5f, 0.0f};
// A wider ground under everything, for a ball that leaves the court.
inline constexpr glm::vec3 kGroundSize{80.0f, 1.0f, 40.0f};
inline constexpr glm::vec3 kGroundCenter{0.0f, -3.0f, 0.0f};

// Scoring volumes lying on each half: the ball landing here ends the point.
inline constexpr glm::vec3 kHalfVolumeSize{12.0f, 1.0f, 10.0f};
inline constexpr glm::vec3 kPlayerHalfCenter{6.0f, 0.5f, 0.0f};
inline constexpr glm::vec3 kEnemyHalfCenter{-6.0f, 0.5f, 0.0f};

// The idle ball hangs over the player's half until the rally starts.
inline constexpr glm::vec3 kBallStart{8.0f, 8.0f, 0.0f};
inline constexpr float kBallRadius = 0.5f;
inline constexpr float kBallMass = 1.0f;
inline constexpr float kBallBounciness = 0.3f;
inline constexpr glm::vec3 kIdleBallSpin{0.0f, 90.0f, 0.0f};  // degrees per second

// A tapped ball over the player's half goes back with this velocity (stand-in for the jump),
// which lands it in the opponent's half from anywhere above the player's.
inline constexpr float kReturnSpeedX = -7.0f;
inline constexpr float kReturnSpeedY = 6.0f;

// Rigs and characters.
inline constexpr glm::vec3 kPlayerRig{7.0f, 1.54f, 0.0f};
inline constexpr glm::vec3 kEnemyRig{-7.0f, 1.54f, 0.0f};
inline constexpr glm::vec3 kReferee{0.0f, 0.0f, 6.5f};

// Difficulty panel highlight colours (RGBA).
inline constexpr glm::vec4 kDifficultyActive{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDifficultyInactive{1.0f, 1.0f, 1.0f, 0.6f};

// The level each of the difficulty panel's three buttons chooses.
inline constexpr int kEasyLevel = 0;
inline constexpr int kMediumLevel = 2;
inline constexpr int kHardLevel = 4;

}  // namespace zg::tuning
