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
// Catches a ball that got out of the arena: far below the court and wide, and thick enough that
// even a very fast ball cannot step over it in one physics step.
inline constexpr glm::vec3 kOutOfPlayCenter{0.0f, -106.0f, 0.0f};
inline constexpr glm::vec3 kOutOfPlaySize{2000.0f, 200.0f, 2000.0f};
inline constexpr glm::vec3 kBallStart{8.0f, 8.0f, 0.0f};
inline constexpr float kBallRadius = 0.5f;
inline constexpr float kBallBounciness = 0.3f;

// Rigs and characters.
inline constexpr glm::vec3 kPlayerRig{7.0f, 1.54f, 0.0f};
// Where the two-character variants' second characters start, from the first's rig.
inline constexpr glm::vec3 kSecondCharacterOffset{2.5f, 0.0f, 3.0f};
inline constexpr glm::vec3 kEnemyRig{-7.0f, 1.54f, 0.0f};
inline constexpr glm::vec3 kReferee{0.0f, 0.0f, 6.5f};

// The referee faces the court from its far side (turned about y; the point reactions turn it
// to -180, which is the same heading).
inline constexpr glm::vec3 kRefereeHeading{0.0f, 180.0f, 0.0f};

// --- Looks (RGBA 0..1) ----------------------------------------------------------------------
// Sky: every camera clears to it and the scene fog takes the same colour.
inline constexpr glm::vec4 kSkyColour{0.55f, 0.80f, 0.96f, 1.0f};
// The backdrop palette the background colour cycle draws from (13 entries: a saved index runs
// 0..12). Soft tones, light enough for the dark score digits.
inline constexpr glm::vec4 kBackdropPalette[] = {
    {0.55f, 0.80f, 0.96f, 1.0f}, {0.98f, 0.76f, 0.62f, 1.0f}, {0.74f, 0.90f, 0.70f, 1.0f},
    {0.96f, 0.72f, 0.80f, 1.0f}, {0.80f, 0.74f, 0.96f, 1.0f}, {0.99f, 0.90f, 0.58f, 1.0f},
    {0.62f, 0.90f, 0.88f, 1.0f}, {0.98f, 0.66f, 0.56f, 1.0f}, {0.70f, 0.78f, 0.98f, 1.0f},
    {0.88f, 0.94f, 0.62f, 1.0f}, {0.94f, 0.80f, 0.96f, 1.0f}, {0.66f, 0.86f, 0.78f, 1.0f},
    {1.00f, 0.84f, 0.70f, 1.0f},
};
// A blend to the next backdrop colour takes 1 / kBackdropBlendSpeed seconds of game time.
inline constexpr float kBackdropBlendSpeed = 2.0f;
inline constexpr glm::vec4 kGroundColour{0.36f, 0.62f, 0.32f, 1.0f};
inline constexpr glm::vec4 kCourtColour{0.93f, 0.80f, 0.55f, 1.0f};
inline constexpr glm::vec4 kLineColour{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kLineWidth = 0.12f;
inline constexpr glm::vec4 kBallColour{1.0f, 0.93f, 0.35f, 1.0f};
inline constexpr glm::vec4 kBallStripeColour{0.15f, 0.35f, 0.85f, 1.0f};

// The net across the middle of the court: these values draw it; the collider that stops the ball
// (walls::kNetThickness, kNetBounciness) is sized from kNetTop and kNetDepth.
inline constexpr float kNetTop = 3.6f;
inline constexpr float kNetDepth = 1.2f;  // height of the mesh band below the top
inline constexpr float kNetPostRadius = 0.12f;
inline constexpr glm::vec4 kNetColour{0.95f, 0.95f, 0.95f, 0.55f};
inline constexpr glm::vec4 kNetBandColour{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kNetPostColour{0.25f, 0.25f, 0.28f, 1.0f};

// The stands behind the far side line: tiers of seats with a crowd on them, and a low hoarding
// behind them; the backdrop colour shows above it.
inline constexpr int kCrowdRows = 2;
inline constexpr int kCrowdPerRow = 8;    // per crowd set; the two sets share the stands
inline constexpr float kStandsZ = 11.0f;  // front edge of the first tier
inline constexpr float kTierDepth = 2.0f;
inline constexpr float kTierRise = 1.2f;
inline constexpr float kStandsLength = 34.0f;
inline constexpr glm::vec4 kStandsColour{0.62f, 0.64f, 0.70f, 1.0f};
inline constexpr glm::vec4 kBackWallColour{0.98f, 0.62f, 0.36f, 1.0f};
inline constexpr glm::vec4 kBackWallStripeColour{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 kBackWallSize{kStandsLength + 4.0f, 5.0f, 0.6f};
inline constexpr glm::vec3 kBackWall{0.0f, 2.5f, kStandsZ + 2 * kTierDepth + 0.5f};
inline constexpr float kFanHeight = 1.1f;
inline constexpr float kFanRadius = 0.3f;
inline constexpr float kFanHeadRadius = 0.26f;

// --- Cameras: where each looks from and at, lens (vertical degrees) and drawing depth ----------
// Every camera clears to the sky; the one of highest depth among those shown is what the
// player sees, so the views of a decided match and the slow motion sit above the play views.
struct CameraShot {
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView;
    float depth;
};
// The play view stands a little to the player's side of the net, so the net is not seen edge-on.
inline constexpr CameraShot kMainCamera{{3.0f, 8.0f, -25.0f}, {0.0f, 2.5f, 0.0f}, 40.0f, 0.0f};
inline constexpr CameraShot kBetweenRoundsCamera{
    {2.0f, 9.5f, -23.0f}, {0.0f, 2.0f, 0.0f}, 42.0f, 1.0f};
// The won view looks at the player from the net's side of its half, so the celebration (and
// the trophy) is seen from the front rather than over the shoulder.
inline constexpr CameraShot kWinCamera{{0.2f, 4.6f, -12.6f}, {7.0f, 2.7f, 0.0f}, 38.0f, 2.0f};
// The won view follows the player and keeps it right of the middle, beside the won card.
inline constexpr float kWinViewSideShift = 1.6f;
inline constexpr CameraShot kEndCamera{{-12.0f, 3.2f, -8.0f}, {-7.0f, 1.6f, 0.0f}, 38.0f, 3.0f};
inline constexpr CameraShot kFeverModeCam{{4.0f, 1.8f, -9.0f}, {-3.0f, 3.5f, 0.0f}, 55.0f, 5.0f};

// The score display along the top edge, in canvas pixels about the screen's centre: short, so
// little of the play passes behind it.
inline constexpr glm::vec2 kScoreBoardSize{600, 64};
inline constexpr glm::vec2 kScoreBoardAt{0, 316};

// Difficulty panel highlight colours (RGBA).
inline constexpr glm::vec4 kDifficultyActive{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDifficultyInactive{1.0f, 1.0f, 1.0f, 0.6f};

// The level each of the difficulty panel's three buttons chooses.
inline constexpr int kEasyLevel = 0;
inline constexpr int kMediumLevel = 2;
inline constexpr int kHardLevel = 4;

// A character's body: a heavy capsule standing on the court, simulated only up and down (the
// ball following moves it along the court), and the trigger round it that feels the ground
// volume below the feet and keeps a ball resting on the head inside.
struct BodyDef {
    float mass;
    float radius;      // arms included
    float height;      // feet to a little above the head
    float bounciness;  // a lively return off the head and shoulders
    float reachRadius;
    float reachBelowFeet;
    float reachAboveHead;
};

// --- The player's rig, its zones and its jump ---------------------------------------------------
namespace player {
inline constexpr BodyDef kBody{2500.0f, 0.55f, 2.8f, 1.0f, 0.75f, 0.15f, 0.6f};
// Jump strength as an upward acceleration over one 0.02 s step: 400 gives 8 m/s, about 3.3 m,
// so the head meets a falling ball hard enough to send it over the net.
inline constexpr int kThrustMin = 400;
inline constexpr int kThrustMax = 440;
// Extra lift of a smash at the net, on top of the jump.
inline constexpr int kNetsThrustMin = 60;
inline constexpr int kNetsThrustMax = 100;
// Where the rig keeps itself behind the ball along x once the point's first tap is in (the
// rig aims at ball x minus the offset): close enough that the body meets the ball.
inline constexpr float kOffsetMin = -0.6f;
inline constexpr float kOffsetMax = -0.2f;
inline constexpr float kSmoothTime = 0.08f;
// The smash volume above and ahead of the head, in figure space (facing +z, feet at 0).
inline constexpr glm::vec3 kSmashVolume{0.0f, 2.7f, 0.6f};
inline constexpr float kSmashRadius = 1.1f;
}  // namespace player

// Floor volumes: the ground (the whole court, just under its surface) and the net zone on each
// side of the net, tall enough that a rig stays in it through its jump.
inline constexpr glm::vec3 kGroundVolumeCenter{0.0f, -0.25f, 0.0f};
inline constexpr glm::vec3 kGroundVolumeSize{24.0f, 0.4f, 10.0f};
inline constexpr glm::vec3 kNetsAreaCenter{1.65f, 3.8f,
                                           0.0f};  // player's side; mirrored for the opponent
inline constexpr glm::vec3 kNetsAreaSize{2.7f, 8.5f, 10.0f};
// Movement boxes of the rigs' centres, one per half (the player's is on +x in normal play).
inline constexpr glm::vec3 kMoveBoxCenter{6.35f, 7.0f, 0.0f};  // +x half; mirrored for the -x half
inline constexpr glm::vec3 kMoveBoxSize{10.3f, 13.0f, 9.0f};
// Where a player's smash sends the ball: the middle of the opponent's half.
inline constexpr glm::vec3 kPlayerSmashPoint{-7.0f, 0.5f, 0.0f};
inline constexpr glm::vec3 kPlayerSmashPointFlipped{7.0f, 0.5f, 0.0f};
// The idle ball's spin, degrees per frame about its own axes.
inline constexpr glm::vec3 kIdleBallSpinPerFrame{0.0f, 1.5f, 0.0f};

// --- The ball's flight, the walls and net it meets, and the opponent ----------------------------
namespace ball {
// The ball is heavy enough that the opponent's flat smash (an impulse of 3000 N·s along +x)
// leaves at 3000 / kMass = 24 m/s; the characters' bodies are heavier still, so a ball
// landing on one does not press it into the court.
inline constexpr float kMass = 125.0f;
// The push the ball starts each point with (N, on top of gravity: 2 m/s² downward); every
// physics step takes the difficulty's constantForceHardness more off its y.
inline constexpr glm::vec3 kStartPush{0.0f, -250.0f, 0.0f};
// A player smash adds kSmashStrenght x (aim point - ball) as a velocity: from the net at head
// height to the middle of the other half that is about 20 m/s, down and across.
inline constexpr float kSmashStrenght = 2.2f;
// The approach volume round the ball: the opponent jumps when it reaches the grounded body.
inline constexpr float kApproachRadius = 2.0f;
// Looks: the fire look after a smash, the laser look (never shown), the wall flash.
inline constexpr glm::vec4 kFireColour{1.0f, 0.38f, 0.08f, 1.0f};
inline constexpr glm::vec4 kLaserColour{0.3f, 0.95f, 1.0f, 1.0f};
inline constexpr glm::vec4 kFlashColour{1.0f, 1.0f, 1.0f, 1.0f};
// The player's smash aim point sweeps across the opponent's half between two markers, one pass
// every kAimSweepSeconds.
inline constexpr glm::vec3 kAimSweepFrom{-7.0f, 0.5f, -3.0f};
inline constexpr glm::vec3 kAimSweepTo{-7.0f, 0.5f, 3.0f};
inline constexpr float kAimSweepSeconds = 4.0f;
}  // namespace ball

namespace walls {
// Glass walls round the court keep a ball in play; a ball meeting one keeps about half its speed.
inline constexpr float kHeight = 30.0f;  // a ball thrown up reaches about 19 m
inline constexpr float kThickness = 0.2f;
inline constexpr float kEndX = 12.6f;  // centre of each end wall
inline constexpr float kSideZ = 5.5f;  // centre of each side wall
inline constexpr float kBounciness = 0.6f;
inline constexpr glm::vec4 kGlassColour{0.75f, 0.9f, 1.0f, 0.12f};
// The net stops the ball where it is drawn: the band from kNetTop - kNetDepth to the top.
inline constexpr float kNetThickness = 0.1f;
inline constexpr float kNetBounciness = 0.2f;
// Each half's follow volume: the whole height above it, so the rig follows a ball high up.
inline constexpr glm::vec3 kFieldSize{12.6f, 24.0f, 11.0f};
inline constexpr float kFieldCenterX = 6.3f;  // the opponent's at -x
}  // namespace walls

namespace opponent {
// The player's body: as lively, so a ball met on the front of the head leaves towards the net.
inline constexpr BodyDef kBody = player::kBody;
// Jump strength as an upward acceleration over one 0.02 s step: 500 gives 10 m/s. Strong
// enough that a ball met from the back of the half still carries over the net (a weaker jump
// left most of a close-following opponent's returns in its own half).
inline constexpr int kThrustMin = 420;
inline constexpr int kThrustMax = 560;
// The flat-smash volume, open while the body stands in the net zone: above the head and a
// little towards the net, so a ball dropping at the net meets it before the head and leaves
// above the net.
inline constexpr glm::vec3 kSmashVolume{1.0f, 4.3f, 0.0f};  // from the feet, heading 0 (facing +x)
inline constexpr float kSmashRadius = 1.0f;
// The body starts each point at a heading of -120 degrees about y; the model hangs under it
// turned back by kModelYaw, so that heading faces the net and a heading of 0 (the point
// reactions) faces the camera. Headings (degrees): resting, and turned at the back of the half.
inline constexpr float kModelYaw = 120.0f;
// Where the match places the model under parentEnemyPlayer (its local position).
inline constexpr glm::vec3 kModelInParent{-6.32f, -0.91f, -2.57f};
inline constexpr float kFrom = -120.0f;
inline constexpr float kTo = -150.0f;
inline constexpr float kBackZoneFrom = -12.0f;  // the back zone along x
inline constexpr float kBackZoneTo = -9.0f;
}  // namespace opponent

namespace referee {
// The flag on the referee's stand that spins (hinge motor) for 0.4 s at each smash.
inline constexpr glm::vec3 kFlagPivot{1.0f, 2.6f, 6.5f};
inline constexpr float kFlagSpin = 900.0f;  // degrees per second
inline constexpr float kFlagTorque = 40.0f;
inline constexpr glm::vec4 kFlagColour{0.95f, 0.2f, 0.2f, 1.0f};
}  // namespace referee

namespace breakable {
// The lower floor lies this far under the upper one (its court's top face at y = -kLowerFloorDrop);
// the drop moves the field volumes, the net and the aim point down by this much, so the lower
// floor plays like the upper one.
inline constexpr float kLowerFloorDrop = 41.05f;
// How far the movement boxes reach below the upper floor, so the rigs can follow the ball down.
inline constexpr float kMoveBoxReachBelow = kLowerFloorDrop + 1.0f;
// The crack's loose chips shrink away over this many seconds (scale they end at).
inline constexpr float kChipSeconds = 1.2f;
inline constexpr float kChipEndScale = 0.05f;
// The broken court's loose pieces grow away over this many seconds toward this scale.
inline constexpr float kDebrisSeconds = 3.0f;
inline constexpr float kDebrisEndScale = 3.0f;
// The cracks after the first landing: flat hairlines on the court's face, a little darker than
// the sand (metres wide and thick).
inline constexpr glm::vec4 kCrackColour{0.66f, 0.53f, 0.34f, 1.0f};
inline constexpr float kCrackWidth = 0.07f;
inline constexpr float kCrackThickness = 0.004f;
}  // namespace breakable

}  // namespace zg::tuning
