#pragma once
// The characters' build and colours in one place: the primitive figure every character model is
// made of (a capsule body with two capsule arms and a sphere head), the look of the player, of
// each roster opponent and of the referee, and how far the reaction clips move the parts.
// Metres, degrees, seconds; colours RGBA 0..1. Figure space is y up with the feet at the origin,
// facing +z.
#include <array>

#include <glm/glm.hpp>

namespace zg::tuning {

// How a figure is drawn. The build factors change only the meshes: a model's colliders (its
// smash volume) and the rigs' bodies are the same for every look.
enum class Hair { None, Cap, Spikes, Bun, Mohawk };
enum class Face { Smile, Brows, Angry, Shades, Mask };
// Gear is a set of these bits.
inline constexpr unsigned kGearHeadband = 1, kGearWristbands = 2, kGearShoulderPads = 4,
                          kGearHorns = 8, kGearCrown = 16;

struct CharacterLook {
    const char* name;
    glm::vec4 shirt;                            // body and arms
    glm::vec4 skin;                             // head
    glm::vec4 trim{0.15f, 0.15f, 0.18f, 1.0f};  // shorts band, brows, gear
    glm::vec4 hairColour{0.25f, 0.16f, 0.10f, 1.0f};
    float bulk = 1.0f;       // girth of body and arms
    float tall = 1.0f;       // length of the body; the head rides on top
    float headScale = 1.0f;  // head radius factor
    Hair hair = Hair::None;
    Face face = Face::Smile;
    unsigned gear = 0;
};

// --- The figure ---------------------------------------------------------------------------------
// Body: one capsule from the floor up, hung from the hips pivot at kHipHeight.
inline constexpr float kHipHeight = 0.9f;
inline constexpr float kBodyRadius = 0.45f;
inline constexpr float kBodyHeight = 1.9f;  // capsule end to end
// Torso centre above the hips pivot: the capsule's lower end touches the floor at rest.
inline constexpr float kTorsoOffset = kBodyHeight * 0.5f - kHipHeight;
inline constexpr float kHeadRadius = 0.42f;
inline constexpr float kHeadOffset = 1.45f;  // head centre above the hips pivot
// Arms hang from shoulders on either side; each capsule hangs below its shoulder pivot.
inline constexpr float kShoulderOffset = 0.85f;  // above the hips pivot
inline constexpr float kShoulderSide = 0.62f;    // to the left (-x) and right (+x)
inline constexpr float kArmRadius = 0.16f;
inline constexpr float kArmLength = 0.95f;
// The referee sits higher, on an umpire's stand.
inline constexpr float kRefereeStandHeight = 2.2f;
inline constexpr glm::vec3 kRefereeStandSize{1.2f, kRefereeStandHeight, 1.2f};
inline constexpr glm::vec4 kRefereeStandColour{0.35f, 0.25f, 0.18f, 1.0f};
// The player's trophy (shown when a tournament is won) and the opponent's bandages.
inline constexpr glm::vec4 kTrophyColour{1.0f, 0.78f, 0.15f, 1.0f};
inline constexpr glm::vec4 kBandageColour{0.97f, 0.95f, 0.90f, 1.0f};

// --- Looks --------------------------------------------------------------------------------------
inline constexpr glm::vec4 kSkinLight{0.98f, 0.82f, 0.68f, 1.0f};
inline constexpr glm::vec4 kSkinTan{0.86f, 0.64f, 0.45f, 1.0f};
inline constexpr glm::vec4 kSkinDark{0.55f, 0.38f, 0.26f, 1.0f};
inline constexpr glm::vec4 kSkinPale{1.0f, 0.90f, 0.82f, 1.0f};
inline constexpr glm::vec4 kSkinDeep{0.38f, 0.25f, 0.17f, 1.0f};

inline constexpr CharacterLook kPlayerLook{"Player", {0.16f, 0.45f, 0.95f, 1.0f}, kSkinLight};
// The player's partner in the two-character game.
inline constexpr CharacterLook kPlayerTeammateLook{"PlayerTeammate",
                                                   {0.10f, 0.75f, 0.85f, 1.0f},
                                                   kSkinTan,
                                                   {0.95f, 0.95f, 0.95f, 1.0f},
                                                   {0.08f, 0.07f, 0.07f, 1.0f},
                                                   1.0f,
                                                   1.0f,
                                                   1.0f,
                                                   Hair::Cap};
// The opponent's partner in the two-character games.
inline constexpr CharacterLook kOpponentTeammateLook{"OpponentTeammate",
                                                     {0.55f, 0.55f, 0.60f, 1.0f},
                                                     kSkinDark,
                                                     {0.85f, 0.20f, 0.20f, 1.0f},
                                                     {0.08f, 0.07f, 0.07f, 1.0f},
                                                     1.1f,
                                                     1.0f,
                                                     1.0f,
                                                     Hair::Spikes,
                                                     Face::Brows,
                                                     kGearWristbands};
inline constexpr CharacterLook kRefereeLook{"Referee", {0.12f, 0.12f, 0.14f, 1.0f}, kSkinTan};

// The roster, met in order: entry i is the opponent after i won matches. Its looks are made from
// the names' places (OpponentLooks.cpp): plain and bright at the bottom of the ladder, bigger,
// darker and more geared up towards the top.
inline constexpr int kRosterSize = 100;
inline constexpr const char* kOpponentNames[kRosterSize] = {
    "Bopsy",   "Tillo",     "Marlu",    "Quenby",   "Pudgett",  "Lorrin",  "Zibble",  "Dorvo",
    "Fennik",  "Olbrey",    "Ruskel",   "Mipsa",    "Gorvan",   "Smash",   "Kelvra",  "Tumblo",
    "Yarlen",  "Brisko",    "Nelloway", "Crumbo",   "Vessa",    "Hollin",  "Dravik",  "Pembrin",
    "Sorrel",  "Jaxby",     "Quillon",  "Marrup",   "Tazzle",   "Brontel", "Wexley",  "Ombra",
    "Kestrin", "Zanthemia", "Grubber",  "Fallek",   "Rasko",    "Velko",   "Nimbra",  "Torrik",
    "Hexbury", "Barnook",   "Skiv",     "Ulvek",    "Crag",     "Maddrin", "Ferrik",  "Ysmera",
    "Grimbal", "Korvash",   "Lumbo",    "Tessik",   "Brakka",   "Vordel",  "Quarro",  "Sablo",
    "Mirok",   "Thunder",   "Dunmak",   "Ostrel",   "Pyrrik",   "Halgrun", "Zolvek",  "Tamrik",
    "Kraggul", "Belvash",   "Skorvel",  "Rulla",    "Gravik",   "Morvain", "Jorvek",  "Cindra",
    "Baltor",  "Vexa",      "Drummok",  "Irongrin", "Sleet",    "Warrek",  "Ozzar",   "Talvane",
    "Brimlok", "Kaldra",    "Volgar",   "Nyxen",    "Harrok",   "Straga",  "Grundar", "Embryl",
    "Tyrask",  "Vulkara",   "Obsidra",  "Krovish",  "Dravesse", "Morvask", "Zarvok",  "Skalgor",
    "Vantrok", "Gorrath",   "Malvora",  "Valtorax",
};
std::array<CharacterLook, kRosterSize> makeOpponentLooks();
inline const std::array<CharacterLook, kRosterSize> kOpponentLooks = makeOpponentLooks();

// --- Clips --------------------------------------------------------------------------------------
inline constexpr float kIdleSeconds = 1.2f;
inline constexpr float kIdleBob = 0.05f;  // hips rise and fall
inline constexpr float kJumpSeconds = 0.6f;
inline constexpr float kJumpCrouch = 0.15f;  // hips drop before the push
inline constexpr float kSmashSeconds = 0.5f;
inline constexpr float kSmashLean = 20.0f;  // body leans forward into the hit
// Squash and stretch (scale of the body about the hips): the crouch squashes, the push and the
// wind-up stretch, the hit's follow-through squashes.
inline constexpr glm::vec3 kJumpSquash{1.14f, 0.84f, 1.14f};
inline constexpr glm::vec3 kJumpStretch{0.9f, 1.14f, 0.9f};
inline constexpr glm::vec3 kSmashStretch{0.92f, 1.1f, 0.92f};
inline constexpr glm::vec3 kSmashSquash{1.12f, 0.88f, 1.12f};
inline constexpr float kWinSeconds = 0.8f;
inline constexpr float kWinHop = 0.35f;
inline constexpr float kLooseSeconds = 0.9f;
inline constexpr float kLooseSlump = 28.0f;  // body bows forward and holds there
inline constexpr float kTournamentWinSeconds = 1.2f;
inline constexpr float kRefereeSignalSeconds = 0.6f;

}  // namespace zg::tuning
