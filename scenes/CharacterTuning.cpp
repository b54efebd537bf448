// The roster's looks, one for each place on the ladder. Every entry differs in its shirt colour
// (hues spread by the golden ratio) and in its mix of hair, face and gear; with the place the
// figures grow bigger, their colours deeper and their gear heavier, so an opponent's strength
// shows before the first rally.
#include <cmath>

#include "scenes/CharacterModelKit.h"
#include "scenes/CharacterTuning.h"

namespace zg::tuning {

namespace {

glm::vec4 hsv(float h, float s, float v) {
    h = h - std::floor(h);
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1));
    const float m = v - c;
    glm::vec3 rgb;
    switch (static_cast<int>(h * 6) % 6) {
        case 0:
            rgb = {c, x, 0};
            break;
        case 1:
            rgb = {x, c, 0};
            break;
        case 2:
            rgb = {0, c, x};
            break;
        case 3:
            rgb = {0, x, c};
            break;
        case 4:
            rgb = {x, 0, c};
            break;
        default:
            rgb = {c, 0, x};
            break;
    }
    return {rgb + glm::vec3(m), 1.0f};
}

// A small fixed wobble per entry, so neighbours on the ladder are not built alike.
float jitter(int i, int salt) { return static_cast<float>((i * 37 + salt * 11) % 7) / 6.0f - 0.5f; }

constexpr glm::vec4 kSkins[] = {kSkinLight, kSkinTan, kSkinDark, kSkinPale, kSkinDeep};
constexpr glm::vec4 kHairColours[] = {
    {0.25f, 0.16f, 0.10f, 1}, {0.08f, 0.07f, 0.07f, 1}, {0.85f, 0.68f, 0.30f, 1},
    {0.62f, 0.25f, 0.12f, 1}, {0.80f, 0.80f, 0.82f, 1}, {0.30f, 0.55f, 0.95f, 1},
};

// What each fifth of the ladder may wear: faces and gear grow fiercer with the tier.
constexpr Face kTierFaces[5][2] = {{Face::Smile, Face::Smile},
                                   {Face::Smile, Face::Brows},
                                   {Face::Brows, Face::Angry},
                                   {Face::Angry, Face::Shades},
                                   {Face::Shades, Face::Mask}};
constexpr unsigned kTierGear[5][3] = {
    {0, kGearHeadband, 0},
    {kGearHeadband, kGearWristbands, 0},
    {kGearWristbands, kGearShoulderPads, kGearHeadband | kGearWristbands},
    {kGearShoulderPads, kGearShoulderPads | kGearWristbands, kGearHorns},
    {kGearShoulderPads | kGearHorns, kGearCrown | kGearShoulderPads, kGearHorns | kGearWristbands},
};
constexpr Hair kHairs[] = {Hair::None, Hair::Cap, Hair::Spikes, Hair::Bun, Hair::Mohawk};

}  // namespace

std::array<CharacterLook, kRosterSize> makeOpponentLooks() {
    std::array<CharacterLook, kRosterSize> looks{};
    for (int i = 0; i < kRosterSize; ++i) {
        const float t = static_cast<float>(i) / (kRosterSize - 1);  // 0 at the bottom, 1 at the top
        const int tier = i * 5 / kRosterSize;
        const float hue = static_cast<float>(i) * 0.6180339887f;
        CharacterLook& l = looks[static_cast<size_t>(i)];
        l.name = kOpponentNames[i];
        l.shirt = hsv(hue, 0.45f + 0.45f * t, 0.95f - 0.45f * t);
        l.trim = hsv(hue + 0.5f, 0.5f + 0.3f * t, 0.55f - 0.35f * t);
        l.skin = kSkins[(i * 3) % 5];
        l.hairColour = kHairColours[(i * 5) % 6];
        l.bulk = 0.88f + 0.34f * t + 0.06f * jitter(i, 1);
        l.tall = 0.94f + 0.14f * t + 0.05f * jitter(i, 2);
        l.headScale = 1.06f - 0.12f * t + 0.05f * jitter(i, 3);
        l.hair = kHairs[(i * 7 + tier) % 5];
        l.face = kTierFaces[tier][i % 2];
        l.gear = kTierGear[tier][(i * 2 + i / 5) % 3];
    }
    // The ladder's named rivals get looks made for them.
    CharacterLook& smash = looks[13];
    smash.shirt = {0.92f, 0.12f, 0.10f, 1};
    smash.trim = {0.10f, 0.10f, 0.10f, 1};
    smash.hair = Hair::Mohawk;
    smash.face = Face::Angry;
    smash.gear = kGearHeadband | kGearWristbands;
    CharacterLook& zanthemia = looks[33];
    zanthemia.shirt = {0.52f, 0.16f, 0.72f, 1};
    zanthemia.trim = {0.95f, 0.80f, 0.25f, 1};
    zanthemia.hairColour = {0.95f, 0.95f, 0.98f, 1};
    zanthemia.hair = Hair::Bun;
    zanthemia.face = Face::Shades;
    zanthemia.gear = kGearCrown | kGearWristbands;
    CharacterLook& thunder = looks[57];
    thunder.shirt = {0.98f, 0.84f, 0.10f, 1};
    thunder.trim = {0.12f, 0.12f, 0.30f, 1};
    thunder.hairColour = {0.15f, 0.15f, 0.35f, 1};
    thunder.hair = Hair::Spikes;
    thunder.face = Face::Angry;
    thunder.gear = kGearShoulderPads | kGearHorns;
    // Never dressed like the player: the two sides must read apart at a glance.
    for (CharacterLook& l : looks) l = CharacterModelKit::awayFrom(l, kPlayerLook.shirt);
    return looks;
}

}  // namespace zg::tuning
