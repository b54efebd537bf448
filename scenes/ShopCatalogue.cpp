/*
 * Turns tables of looks, hats, glasses, balls and courts into the entries the shop, the showroom
 * and the court picker hold, with the models put together from primitive meshes. Characters and
 * accessories are handed over as templates, functions that build a model in a world when called.
 * Ball looks are built at once as hidden children of the ball, and courts are hidden holders that
 * build their scenery when first enabled. What ties it together is the index: an entry's position
 * in its table is also its position in the shop's list, in the icon lookups and, for skins, in the
 * unlock rules, so the order of rows matters. The shop's lists are appended to, so fill() expects
 * them empty.
 */
#include "scenes/ShopCatalogue.h"

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "scenes/CharacterModels.h"
#include "scenes/MatchTuning.h"
#include "shop/RandomCourt.h"
#include "shop/ShopManager.h"

namespace zg::catalogue {

namespace {

using namespace tuning;
using SW = ShopSkinsInfo::UnlockWay;

// Places an empty child by local position and rotation. It leaves the scale alone, so whatever is
// hung under it is measured in the parent's own units.
GameObject& node(World& w, const char* name, GameObject& parent, glm::vec3 at = {},
                 glm::vec3 euler = {}) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    // Zero angles mean no turn, so the rotation is left as the object was created with it.
    if (euler != glm::vec3{})
        o.transform().setLocalRotation(math::euler(euler.x, euler.y, euler.z));
    return o;
}
// Adds one coloured primitive. The size goes to the renderer and not into the transform's scale,
// so children of a part are not stretched by it; building() relies on this to hang windows on its
// box. Sizes are full extents, so a box of height 16 standing on a point has its centre 8 above
// it.
GameObject& part(World& w, const char* name, GameObject& parent, PrimitiveMesh kind, glm::vec3 at,
                 glm::vec3 size, glm::vec4 colour, glm::vec3 euler = {}) {
    GameObject& o = node(w, name, parent, at, euler);
    o.addComponent<MeshRenderer>(kind, size, colour);
    return o;
}

// --- Characters
// -----------------------------------------------------------------------------------

constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.96f, 1}, kBlack{0.08f, 0.08f, 0.1f, 1},
    kGold{1.0f, 0.78f, 0.15f, 1}, kRed{0.9f, 0.2f, 0.2f, 1}, kNavy{0.12f, 0.16f, 0.4f, 1};

// Passes its arguments on in the field order of CharacterLook. Bulk, tall and head are
// neighbouring floats where 1 is the usual value, and gear is a set of kGear bits joined with |,
// or 0 for none.
CharacterLook look(const char* name, glm::vec4 shirt, glm::vec4 skin, glm::vec4 trim,
                   glm::vec4 hair, float bulk, float tall, float head, Hair h, Face f,
                   unsigned gear) {
    return CharacterLook{name, shirt, skin, trim, hair, bulk, tall, head, h, f, gear};
}

// The row number is the unlock rule: skins() casts it straight to ShopSkinsInfo::UnlockWay.
// Inserting, removing or swapping rows therefore moves later characters to other rules unless the
// enum changes with them.
const std::vector<CharacterLook>& skinTable() {
    // Built on the first call and kept for the rest of the run, so the reference returned here and
    // by skinLooks() stays valid.
    static const std::vector<CharacterLook> looks{
        kPlayerLook,
        look("Rookie", {0.2f, 0.7f, 0.35f, 1}, kSkinTan, kWhite, {0.3f, 0.2f, 0.1f, 1}, 1, 1, 1,
             Hair::Cap, Face::Smile, kGearWristbands),
        look("EarlyBird", {1.0f, 0.75f, 0.2f, 1}, kSkinLight, {0.9f, 0.45f, 0.1f, 1},
             {0.85f, 0.35f, 0.1f, 1}, 0.9f, 0.95f, 1.1f, Hair::Bun, Face::Smile, kGearHeadband),
        look("WeekWarrior", {0.55f, 0.15f, 0.6f, 1}, kSkinDark, kBlack, {0.1f, 0.1f, 0.1f, 1}, 1.1f,
             1.05f, 1, Hair::Mohawk, Face::Angry, kGearWristbands),
        look("FortnightKing", {0.85f, 0.1f, 0.25f, 1}, kSkinPale, kGold, {0.95f, 0.85f, 0.5f, 1}, 1,
             1.15f, 1, Hair::None, Face::Brows, kGearCrown),
        look("TenWins", {0.1f, 0.55f, 0.9f, 1}, kSkinLight, kWhite, {0.95f, 0.8f, 0.2f, 1}, 0.95f,
             1, 1, Hair::Spikes, Face::Smile, kGearWristbands | kGearHeadband),
        look("Brawler", {0.35f, 0.35f, 0.38f, 1}, kSkinTan, kRed, {0.15f, 0.1f, 0.05f, 1}, 1.35f,
             0.95f, 0.9f, Hair::None, Face::Angry, kGearShoulderPads),
        look("Minotaur", {0.45f, 0.25f, 0.12f, 1}, kSkinDeep, {0.2f, 0.1f, 0.05f, 1},
             {0.1f, 0.08f, 0.06f, 1}, 1.25f, 1.1f, 1.05f, Hair::None, Face::Mask,
             kGearHorns | kGearShoulderPads),
        look("Champion", {1.0f, 0.85f, 0.3f, 1}, kSkinLight, kNavy, {0.5f, 0.3f, 0.1f, 1}, 1.1f,
             1.2f, 1, Hair::Cap, Face::Shades, kGearCrown | kGearShoulderPads),
        look("Smasher", {0.95f, 0.4f, 0.1f, 1}, kSkinTan, kBlack, {0.1f, 0.1f, 0.1f, 1}, 0.85f,
             1.05f, 1, Hair::Spikes, Face::Brows, kGearHeadband),
        look("Hammer", {0.3f, 0.3f, 0.75f, 1}, kSkinDark, {0.9f, 0.9f, 0.3f, 1},
             {0.05f, 0.05f, 0.05f, 1}, 1.45f, 0.9f, 0.8f, Hair::Cap, Face::Angry,
             kGearWristbands | kGearShoulderPads),
        look("Meteor", {0.15f, 0.15f, 0.18f, 1}, kSkinPale, {1.0f, 0.3f, 0.1f, 1},
             {1.0f, 0.4f, 0.1f, 1}, 1.1f, 1.05f, 1, Hair::Mohawk, Face::Mask,
             kGearHorns | kGearWristbands),
        look("SmashSlayer", {0.1f, 0.7f, 0.7f, 1}, kSkinLight, kNavy, {0.2f, 0.3f, 0.8f, 1}, 1, 1,
             1.15f, Hair::Bun, Face::Shades, kGearHeadband),
        look("StormRider", {0.95f, 0.95f, 0.3f, 1}, kSkinTan, {0.3f, 0.3f, 0.35f, 1},
             {0.9f, 0.9f, 0.95f, 1}, 1.05f, 1.1f, 1, Hair::Spikes, Face::Angry,
             kGearShoulderPads | kGearWristbands),
        look("QueenSlayer", {0.6f, 0.1f, 0.45f, 1}, kSkinDark, kGold, {0.15f, 0.05f, 0.1f, 1}, 0.9f,
             1.1f, 1.05f, Hair::Bun, Face::Brows, kGearCrown | kGearWristbands),
        look("Legend", {0.98f, 0.98f, 0.98f, 1}, kSkinLight, kGold, {0.9f, 0.75f, 0.3f, 1}, 1.2f,
             1.2f, 1.05f, Hair::Mohawk, Face::Shades,
             kGearCrown | kGearShoulderPads | kGearWristbands),
        look("Hopper", {0.5f, 0.85f, 0.2f, 1}, kSkinPale, {0.2f, 0.45f, 0.1f, 1},
             {0.3f, 0.6f, 0.1f, 1}, 0.75f, 1.25f, 0.95f, Hair::Spikes, Face::Smile, 0),
        look("Bobblehead", {0.95f, 0.5f, 0.7f, 1}, kSkinLight, kWhite, {0.4f, 0.2f, 0.1f, 1}, 0.8f,
             0.85f, 1.4f, Hair::Cap, Face::Smile, kGearHeadband),
        look("HighRoller", {0.12f, 0.12f, 0.14f, 1}, kSkinTan, kGold, {0.1f, 0.1f, 0.1f, 1}, 1.05f,
             1.05f, 1, Hair::None, Face::Shades, kGearCrown | kGearWristbands),
    };
    return looks;
}

// Custom models keep their heads bare: hats and glasses go on them.
const std::vector<CharacterLook>& customTable() {
    // Row order counts here too: customModels() gives rows 0 and 1 away free and puts a video on
    // the rows from 2 onward. The rows after the first use Hair::None, which is what leaves room
    // for a hat.
    static const std::vector<CharacterLook> looks{
        kPlayerLook,
        look("Sporty", {0.95f, 0.3f, 0.3f, 1}, kSkinTan, kWhite, {0.2f, 0.1f, 0.05f, 1}, 0.9f,
             1.05f, 1, Hair::None, Face::Smile, kGearWristbands),
        look("Chunky", {0.3f, 0.6f, 0.3f, 1}, kSkinDark, {0.15f, 0.3f, 0.15f, 1},
             {0.1f, 0.1f, 0.1f, 1}, 1.45f, 0.9f, 1.05f, Hair::None, Face::Brows, 0),
        look("Lanky", {0.95f, 0.7f, 0.1f, 1}, kSkinPale, kNavy, {0.8f, 0.5f, 0.2f, 1}, 0.75f, 1.3f,
             0.9f, Hair::None, Face::Smile, 0),
        look("Bighead", {0.5f, 0.3f, 0.85f, 1}, kSkinLight, kWhite, {0.3f, 0.2f, 0.1f, 1}, 0.9f,
             0.9f, 1.35f, Hair::None, Face::Smile, 0),
        look("Tank", {0.25f, 0.28f, 0.32f, 1}, kSkinDeep, {0.9f, 0.5f, 0.1f, 1},
             {0.05f, 0.05f, 0.05f, 1}, 1.3f, 1.15f, 0.85f, Hair::None, Face::Angry,
             kGearShoulderPads),
    };
    return looks;
}

// A character skin as the wardrobe places it; the shop gives the pose.
ObjectTemplate characterTemplate(const CharacterLook& l) {
    // The look is captured by value, so the template still works when the caller's object is gone.
    // No model exists until the template is called with a world, and each call asks for another
    // one.
    return [l](World& w) -> GameObject& { return CharacterModels::playerSkin(w, l); };
}

// --- Hats and glasses --------------------------------------------------------------------------
// The wardrobe turns an accessory by (-90, 0, -90) on its anchor; each model is built upright in
// an inner node that turns that back, origin at the crown (hats) or the bridge of the nose.

constexpr float r = kHeadRadius;

// Returns the inner node, not the root. Builders hang their parts on it, and accessory() climbs
// back to the root to hand out the whole model; a part put on the root would miss the
// counter-turn.
GameObject& upright(World& w, const char* name) {
    GameObject& root = w.createObject(name);
    GameObject& inner = w.createObject("Upright", &root);
    inner.transform().setLocalRotation(glm::inverse(math::euler(-90, 0, -90)));
    return inner;
}

using Build = void (*)(World&, GameObject&);

// Hats share one frame: y = 0 is the crown of the head, +z is the face side where this brim sticks
// out, and lengths are multiples of the head radius. The dome is 2.15r wide, so it clears a head
// of 2r, and runs from -0.8r to 0.3r, where the button sits.
void cap(World& w, GameObject& h) {
    const glm::vec4 c{0.15f, 0.45f, 0.95f, 1};
    part(w, "Dome", h, PrimitiveMesh::Sphere, {0, -0.25f * r, 0}, {2.15f * r, 1.1f * r, 2.15f * r},
         c);
    // Scaling the colour by 0.8 darkens the brim but scales the alpha too; the added 0.2 brings
    // the alpha back to 1 so that the brim stays opaque.
    part(w, "Brim", h, PrimitiveMesh::Box, {0, -0.3f * r, 1.05f * r},
         {1.3f * r, 0.07f * r, 1.0f * r}, c * 0.8f + glm::vec4(0, 0, 0, 0.2f));
    part(w, "Button", h, PrimitiveMesh::Sphere, {0, 0.3f * r, 0}, glm::vec3(0.25f * r), kWhite);
}
// The crown is 1.6r tall around 0.75r, so its foot is at -0.05r, the middle of the brim, and the
// two join without a gap.
void topHat(World& w, GameObject& h) {
    part(w, "Brim", h, PrimitiveMesh::Cylinder, {0, -0.05f * r, 0}, {2.5f * r, 0.08f * r, 2.5f * r},
         kBlack);
    part(w, "Crown", h, PrimitiveMesh::Cylinder, {0, 0.75f * r, 0}, {1.5f * r, 1.6f * r, 1.5f * r},
         kBlack);
    // Slightly wider than the crown, 1.53r against 1.5r, so the band's surface lies outside the
    // crown's and the two do not flicker through each other.
    part(w, "Band", h, PrimitiveMesh::Cylinder, {0, 0.15f * r, 0}, {1.53f * r, 0.3f * r, 1.53f * r},
         kRed);
}
// The points stand on a circle of 0.8r, inside the ring's outer radius of 0.85r. Point 0 has sine
// 0 and cosine 1, so it stands at the front, straight above the gem.
void crown(World& w, GameObject& h) {
    part(w, "Ring", h, PrimitiveMesh::Cylinder, {0, 0.1f * r, 0}, {1.7f * r, 0.55f * r, 1.7f * r},
         kGold);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * i);
        part(w, "Point", h, PrimitiveMesh::Sphere,
             {std::sin(a) * 0.8f * r, 0.55f * r, std::cos(a) * 0.8f * r}, glm::vec3(0.32f * r),
             kGold);
    }
    part(w, "Gem", h, PrimitiveMesh::Sphere, {0, 0.1f * r, 0.86f * r}, glm::vec3(0.3f * r), kRed);
}
// Six tiers shrink from 1.3r to 0.3r across. They rise by 0.28r but are 0.3r thick, so neighbours
// overlap by 0.02r and no gap shows. The last is centred at 1.5r and ends at 1.65r, exactly where
// the pompom, 0.4r wide around 1.85r, begins.
void partyCone(World& w, GameObject& h) {
    const glm::vec4 a{1.0f, 0.3f, 0.6f, 1}, b{0.3f, 0.9f, 1.0f, 1};
    for (int i = 0; i < 6; ++i) {
        const float d = (1.3f - 0.2f * i) * r;
        part(w, "Tier", h, PrimitiveMesh::Cylinder, {0, (0.1f + 0.28f * i) * r, 0},
             {d, 0.3f * r, d}, i % 2 ? a : b);
    }
    part(w, "Pompom", h, PrimitiveMesh::Sphere, {0, 1.85f * r, 0}, glm::vec3(0.4f * r), kGold);
}
void cowboy(World& w, GameObject& h) {
    const glm::vec4 felt{0.55f, 0.35f, 0.18f, 1};
    part(w, "Brim", h, PrimitiveMesh::Cylinder, {0, -0.05f * r, 0}, {3.2f * r, 0.08f * r, 2.7f * r},
         felt);
    // The crown ends at 0.95r, the height at which the flattened sphere below is centred, so the
    // sphere's upper half closes the hat with a rounded top of the same width.
    part(w, "Crown", h, PrimitiveMesh::Cylinder, {0, 0.45f * r, 0}, {1.6f * r, 1.0f * r, 1.35f * r},
         felt);
    part(w, "Top", h, PrimitiveMesh::Sphere, {0, 0.95f * r, 0}, {1.6f * r, 0.35f * r, 1.35f * r},
         felt);
    part(w, "Band", h, PrimitiveMesh::Cylinder, {0, 0.1f * r, 0}, {1.63f * r, 0.2f * r, 1.38f * r},
         kBlack);
    for (float side : {-1.0f, 1.0f})
        part(w, "Curl", h, PrimitiveMesh::Capsule, {side * 1.5f * r, 0.15f * r, 0},
             {0.15f * r, 0.6f * r, 2.0f * r}, felt, {90, 0, 0});
}
// The cuff is a little wider than the knit, 2.2r against 2.15r, so it shows as a rim around it.
// The pompom reaches down to 0.475r and so sinks into the knit, which ends at 0.65r.
void beanie(World& w, GameObject& h) {
    const glm::vec4 knit{0.2f, 0.75f, 0.45f, 1};
    part(w, "Knit", h, PrimitiveMesh::Sphere, {0, -0.1f * r, 0}, {2.15f * r, 1.5f * r, 2.15f * r},
         knit);
    part(w, "Cuff", h, PrimitiveMesh::Cylinder, {0, -0.35f * r, 0}, {2.2f * r, 0.4f * r, 2.2f * r},
         kWhite);
    part(w, "Pompom", h, PrimitiveMesh::Sphere, {0, 0.8f * r, 0}, glm::vec3(0.65f * r), kWhite);
}
void viking(World& w, GameObject& h) {
    const glm::vec4 steel{0.62f, 0.65f, 0.7f, 1}, horn{0.95f, 0.9f, 0.78f, 1};
    part(w, "Helmet", h, PrimitiveMesh::Sphere, {0, -0.2f * r, 0}, {2.25f * r, 1.3f * r, 2.25f * r},
         steel);
    part(w, "Rim", h, PrimitiveMesh::Cylinder, {0, -0.35f * r, 0}, {2.3f * r, 0.25f * r, 2.3f * r},
         kGold);
    part(w, "Nasal", h, PrimitiveMesh::Box, {0, -0.6f * r, 1.1f * r},
         {0.2f * r, 0.7f * r, 0.1f * r}, steel);
    // The tilt takes its sign from the side, which mirrors the horns: -45 degrees at +x and +45
    // degrees at -x. Their centres lie at 1.15r, just past the helmet's half width of 1.125r.
    for (float side : {-1.0f, 1.0f})
        part(w, "Horn", h, PrimitiveMesh::Capsule, {side * 1.15f * r, 0.35f * r, 0},
             {0.35f * r, 1.3f * r, 0.35f * r}, horn, {0, 0, -side * 45.0f});
}
void propeller(World& w, GameObject& h) {
    const glm::vec4 panels[] = {
        kRed, {1, 0.85f, 0.1f, 1}, {0.2f, 0.5f, 1, 1}, {0.2f, 0.8f, 0.3f, 1}};
    for (int i = 0; i < 4; ++i)
        part(w, "Panel", h, PrimitiveMesh::Sphere, {0, -0.25f * r, 0},
             {2.15f * r, 1.1f * r, (2.15f - 0.35f * i) * r}, panels[i], {0, 45.0f * i, 0});
    part(w, "Stick", h, PrimitiveMesh::Cylinder, {0, 0.5f * r, 0}, {0.1f * r, 0.6f * r, 0.1f * r},
         kBlack);
    // The blades are one box with x and z swapped in the second, which sets them at right angles.
    // Both need the same 20 degree turn to keep that angle.
    part(w, "BladeA", h, PrimitiveMesh::Box, {0, 0.82f * r, 0}, {2.0f * r, 0.06f * r, 0.35f * r},
         kRed, {0, 20, 0});
    part(w, "BladeB", h, PrimitiveMesh::Box, {0, 0.82f * r, 0}, {0.35f * r, 0.06f * r, 2.0f * r},
         {0.2f, 0.5f, 1, 1}, {0, 20, 0});
}

// Glasses are built around the bridge of the nose, with +z pointing out of the face. `size` is the
// rim's diameter in head radii: 0.55 gives a rim 0.55r wide and a lens 0.45r wide. The 90 degree
// turn about x points the flat cylinders forward, and the lens stands 0.02r proud of the rim.
void rims(World& w, GameObject& g, glm::vec4 frame, glm::vec4 lens, float size) {
    for (float side : {-1.0f, 1.0f}) {
        part(w, "Rim", g, PrimitiveMesh::Cylinder, {side * 0.36f * r, 0, 0.02f * r},
             {size * r, 0.06f * r, size * r}, frame, {90, 0, 0});
        part(w, "Lens", g, PrimitiveMesh::Cylinder, {side * 0.36f * r, 0, 0.05f * r},
             {(size - 0.1f) * r, 0.04f * r, (size - 0.1f) * r}, lens, {90, 0, 0});
    }
}
// The frame pieces that the two-eyed glasses share. The bridge reaches 0.125r to both sides, far
// enough to overlap the rims of the round glasses, which start at 0.085r. The arms run back from
// just in front of the bridge's middle to about -0.825r.
void bridgeAndArms(World& w, GameObject& g, glm::vec4 frame) {
    part(w, "Bridge", g, PrimitiveMesh::Box, {0, 0.03f * r, 0.02f * r},
         {0.25f * r, 0.06f * r, 0.06f * r}, frame);
    for (float side : {-1.0f, 1.0f})
        part(w, "Arm", g, PrimitiveMesh::Box, {side * 0.68f * r, 0.03f * r, -0.4f * r},
             {0.05f * r, 0.05f * r, 0.85f * r}, frame);
}
void roundGlasses(World& w, GameObject& g) {
    rims(w, g, {0.35f, 0.2f, 0.1f, 1}, {0.75f, 0.9f, 1.0f, 0.45f}, 0.55f);
    bridgeAndArms(w, g, {0.35f, 0.2f, 0.1f, 1});
}
// The lenses are boxes spanning 0.05r to 0.67r from the middle, so the bridge closes the gap
// between them and the arms at 0.68r meet their outer edges.
void shades(World& w, GameObject& g) {
    for (float side : {-1.0f, 1.0f})
        part(w, "Lens", g, PrimitiveMesh::Box, {side * 0.36f * r, -0.02f * r, 0.04f * r},
             {0.62f * r, 0.36f * r, 0.07f * r}, kBlack);
    part(w, "TopBar", g, PrimitiveMesh::Box, {0, 0.17f * r, 0.04f * r},
         {1.4f * r, 0.07f * r, 0.08f * r}, kBlack);
    bridgeAndArms(w, g, kBlack);
}
// An eye is two equal squares on one centre, one of them turned by 45 degrees, which together
// outline an eight-pointed star.
void starGlasses(World& w, GameObject& g) {
    const glm::vec4 pink{1.0f, 0.35f, 0.75f, 1};
    for (float side : {-1.0f, 1.0f})
        for (float turn : {0.0f, 45.0f})
            part(w, "Star", g, PrimitiveMesh::Box, {side * 0.38f * r, 0, 0.04f * r},
                 {0.48f * r, 0.48f * r, 0.06f * r}, pink, {0, 0, turn});
    bridgeAndArms(w, g, pink);
}
// One band covers both eyes. Its alpha of 0.6 lets the face show through, while the frame along
// its upper edge is opaque.
void visor(World& w, GameObject& g) {
    part(w, "Band", g, PrimitiveMesh::Box, {0, 0, 0.06f * r}, {1.55f * r, 0.32f * r, 0.08f * r},
         {0.2f, 0.95f, 1.0f, 0.6f});
    part(w, "Frame", g, PrimitiveMesh::Box, {0, 0.19f * r, 0.06f * r},
         {1.6f * r, 0.07f * r, 0.1f * r}, {0.85f, 0.85f, 0.9f, 1});
    bridgeAndArms(w, g, {0.85f, 0.85f, 0.9f, 1});
}
// Sits on the +x eye alone and needs no bridge or arms. The five beads of the chain start at
// (0.55r, -0.3r) and step 0.05r outward and 0.2r down, so the last hangs at (0.75r, -1.1r).
void monocle(World& w, GameObject& g) {
    part(w, "Rim", g, PrimitiveMesh::Cylinder, {0.36f * r, 0, 0.03f * r},
         {0.6f * r, 0.06f * r, 0.6f * r}, kGold, {90, 0, 0});
    part(w, "Lens", g, PrimitiveMesh::Cylinder, {0.36f * r, 0, 0.05f * r},
         {0.5f * r, 0.04f * r, 0.5f * r}, {0.85f, 0.95f, 1.0f, 0.4f}, {90, 0, 0});
    for (int i = 0; i < 5; ++i)
        part(w, "Chain", g, PrimitiveMesh::Sphere,
             {(0.55f + 0.05f * i) * r, (-0.3f - 0.2f * i) * r, 0}, glm::vec3(0.08f * r), kGold);
}

// Wraps a builder as a template. The name is kept as a bare pointer, so it must outlive the
// template, as the tables' literals do. The builder is called without a check, so it must not be
// null; glasses() leaves the template out for its empty entry.
ObjectTemplate accessory(const char* name, Build build) {
    return [name, build](World& w) -> GameObject& {
        GameObject& inner = upright(w, name);
        build(w, inner);
        // The root above the upright node is what the wardrobe turns and places, so that is the
        // object to return.
        return inner.transform().parent()->gameObject();
    };
}

// One row of the hat or glasses table. The row's index is the item's index in the shop's list and
// in hatIcon() or glassesIcon().
struct Accessory {
    const char* name;
    // Null means that the entry has no model, as for "No glasses".
    Build build;
    int rule;  // 0 owned, 1 video, 2 dollars
    // Used with rule 2; the rows with other rules carry 0.
    int price;
    Icon icon;
};

// Each row needs a builder, because hats() wraps it unconditionally. The number closing an icon
// equals the row's index, so a row put in the middle means renumbering those after it.
const Accessory kHats[] = {
    {"Cap", cap, 0, 0, {{0.15f, 0.45f, 0.95f, 1}, kWhite, 0}},
    {"Top hat", topHat, 0, 0, {kBlack, kRed, 1}},
    {"Crown", crown, 1, 0, {kGold, kRed, 2}},
    {"Party hat", partyCone, 1, 0, {{1.0f, 0.3f, 0.6f, 1}, {0.3f, 0.9f, 1.0f, 1}, 3}},
    {"Cowboy hat", cowboy, 1, 0, {{0.55f, 0.35f, 0.18f, 1}, kBlack, 4}},
    {"Beanie", beanie, 1, 0, {{0.2f, 0.75f, 0.45f, 1}, kWhite, 5}},
    {"Viking helmet", viking, 2, 300, {{0.62f, 0.65f, 0.7f, 1}, {0.95f, 0.9f, 0.78f, 1}, 6}},
    {"Propeller cap", propeller, 2, 500, {kRed, {0.2f, 0.5f, 1, 1}, 7}},
};
// Row 0 is the choice of wearing nothing: it is owned from the start and has no builder.
const Accessory kGlasses[] = {
    {"No glasses", nullptr, 0, 0, {{0.8f, 0.8f, 0.85f, 1}, kWhite, 0}},
    {"Round glasses", roundGlasses, 0, 0, {{0.35f, 0.2f, 0.1f, 1}, {0.75f, 0.9f, 1, 1}, 1}},
    {"Shades", shades, 1, 0, {kBlack, kBlack, 2}},
    {"Star glasses", starGlasses, 1, 0, {{1.0f, 0.35f, 0.75f, 1}, kWhite, 3}},
    {"Visor", visor, 1, 0, {{0.2f, 0.95f, 1.0f, 1}, kWhite, 4}},
    {"Monocle", monocle, 2, 200, {kGold, kWhite, 5}},
};

// Hats and glasses declare separate UnlockWay enums with the same three names, so the enum is a
// template parameter. A rule other than 0 or 1 counts as a purchase.
template <class Way>
Way accessoryRule(int rule) {
    return rule == 0 ? Way::Owned : rule == 1 ? Way::UnlockRV : Way::CurrencyUnlock;
}

// --- Balls ---------------------------------------------------------------------------------------

constexpr float d = kBallRadius * 2;

// Base of a ball look: a sphere 3% wider than the ball, so it covers the ball it hangs on. It
// starts hidden, and the builders go on adding parts to the hidden object, which appear with it.
GameObject& shell(World& w, GameObject& ball, const char* name, glm::vec4 colour) {
    GameObject& o = w.createObject(name, &ball);
    o.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(d * 1.03f), colour);
    o.setActive(false);
    return o;
}
GameObject& beachBall(World& w, GameObject& ball) {
    GameObject& o = shell(w, ball, "beachBall", kWhite);
    const glm::vec4 gores[] = {kRed, {0.15f, 0.45f, 0.95f, 1}, {1.0f, 0.85f, 0.1f, 1}};
    // A gore is a flattened sphere standing through the ball's vertical axis. At 1.05d it breaks
    // through the 1.03d shell in a band around the ball, so it is seen on both sides, and three of
    // them 60 degrees apart make six evenly spaced stripes.
    for (int i = 0; i < 3; ++i)
        part(w, "Gore", o, PrimitiveMesh::Sphere, {}, {d * 1.05f, d * 1.05f, d * 0.32f}, gores[i],
             {0, 60.0f * i, 0});
    part(w, "Cap", o, PrimitiveMesh::Sphere, {0, d * 0.5f, 0}, {d * 0.3f, d * 0.1f, d * 0.3f},
         kWhite);
    return o;
}
GameObject& planetBall(World& w, GameObject& ball) {
    GameObject& o = shell(w, ball, "planetBall", {0.45f, 0.25f, 0.75f, 1});
    // The ring is a thin disc through the centre. It reaches 0.9d outward and the shell about
    // 0.515d, so the part outside the shell is what shows.
    part(w, "Ring", o, PrimitiveMesh::Cylinder, {}, {d * 1.8f, d * 0.03f, d * 1.8f},
         {1.0f, 0.65f, 0.25f, 1}, {20, 0, 10});
    // The centre lies about 0.508d from the middle, almost on the shell's surface at 0.515d, so
    // roughly half of the small sphere stands out as a bump.
    part(w, "Crater", o, PrimitiveMesh::Sphere, {d * 0.3f, d * 0.3f, d * 0.28f},
         glm::vec3(d * 0.18f), {0.3f, 0.15f, 0.55f, 1});
    return o;
}
GameObject& spikyBall(World& w, GameObject& ball) {
    GameObject& o = shell(w, ball, "spikyBall", {0.55f, 0.1f, 0.12f, 1});
    // A capsule runs right through the ball, 1.55d long, and comes out by 0.26d at both ends, so
    // five axes give ten spikes: three along the main axes and two on diagonals.
    const glm::vec3 axes[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 90}, {45, 45, 0}, {-45, 45, 0}};
    for (const glm::vec3& a : axes)
        part(w, "Spike", o, PrimitiveMesh::Capsule, {}, {d * 0.18f, d * 1.55f, d * 0.18f},
             {0.9f, 0.9f, 0.85f, 1}, a);
    return o;
}
GameObject& watermelon(World& w, GameObject& ball) {
    GameObject& o = shell(w, ball, "watermelonBall", {0.35f, 0.75f, 0.3f, 1});
    // The same trick as the beach ball's gores, but thinner: four slices 45 degrees apart show as
    // eight narrow stripes.
    for (int i = 0; i < 4; ++i)
        part(w, "Stripe", o, PrimitiveMesh::Sphere, {}, {d * 1.05f, d * 1.05f, d * 0.12f},
             {0.1f, 0.35f, 0.12f, 1}, {0, 45.0f * i, 0});
    return o;
}
// The look of a ball in fever: an unlit sphere that keeps its full colour whatever the lighting.
// At 1.08d it is larger than the shells at 1.03d and the stripes at 1.05d, though the spikes and
// the planet's ring reach beyond it. It starts hidden.
GameObject& fever(World& w, GameObject& ball, const char* name, glm::vec4 colour) {
    GameObject& o = w.createObject(name, &ball);
    auto& mesh = o.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(d * 1.08f), colour);
    mesh.lit = false;
    o.setActive(false);
    return o;
}

// --- Courts --------------------------------------------------------------------------------------

// Builds its scenery the first time it is shown, so a point pays only for the court it plays on.
class LazyScenery : public Component {
public:
    // Must be set before the holder is first enabled. Null means that there is nothing to build,
    // either because the court is the classic one or because its scenery already exists.
    void (*build)(World&, GameObject&) = nullptr;
    void OnEnable() override {
        if (!build) return;
        auto b = build;
        // Cleared before the call, so that enabling the holder again, even from within the
        // builder, does not build a second set. The scenery stays as children and simply reappears
        // with the holder.
        build = nullptr;
        b(world(), gameObject());
    }
};

// The court's own floor and the land around it, laid over the plain court.
void grounds(World& w, GameObject& s, glm::vec4 floor, glm::vec4 land, glm::vec4 lines) {
    // Thin layers are stacked by height so that they do not fight for the same depth: this floor
    // ends at 0.005 and the side lines start at 0.007. The land lies from -2.5 to -2.48, which is
    // why the scenery of the courts stands at y = -2.5.
    part(w, "courtFloor", s, PrimitiveMesh::Box, {0, 0.003f, 0},
         {kCourtSize.x, 0.004f, kCourtSize.z}, floor);
    part(w, "land", s, PrimitiveMesh::Box, {0, -2.49f, 0}, {kGroundSize.x, 0.02f, kGroundSize.z},
         land);
    // The lines are centred 0.1 inside the court's edge and are 0.15 wide, so their outer side
    // stops 0.025 short of it.
    for (float z : {-kCourtSize.z * 0.5f + 0.1f, kCourtSize.z * 0.5f - 0.1f})
        part(w, "sideLine", s, PrimitiveMesh::Box, {0, 0.012f, z}, {kCourtSize.x, 0.01f, 0.15f},
             lines);
}
// The node's origin is the foot of the trunk, so leaning the node tips the whole palm about the
// point where it stands.
void palm(World& w, GameObject& s, glm::vec3 at, float lean) {
    GameObject& p = node(w, "palm", s, at, {0, 0, lean});
    part(w, "trunk", p, PrimitiveMesh::Capsule, {0, 3, 0}, {0.5f, 6, 0.5f},
         {0.55f, 0.38f, 0.2f, 1});
    // The leaves are centred on the top of the trunk at height 6 and tilted by 75 degrees, so one
    // half of a leaf rises a little while the other half droops on the opposite side.
    for (int i = 0; i < 6; ++i)
        part(w, "leaf", p, PrimitiveMesh::Capsule, {0, 6, 0}, {0.5f, 4.5f, 1.2f},
             {0.2f, 0.65f, 0.25f, 1}, {75, 60.0f * i, 0});
    part(w, "coconuts", p, PrimitiveMesh::Sphere, {0.3f, 5.8f, 0.2f}, glm::vec3(0.6f),
         {0.4f, 0.25f, 0.1f, 1});
}
void umbrella(World& w, GameObject& s, glm::vec3 at, glm::vec4 colour) {
    GameObject& u = node(w, "umbrella", s, at);
    part(w, "pole", u, PrimitiveMesh::Cylinder, {0, 1.5f, 0}, {0.12f, 3, 0.12f}, kWhite);
    part(w, "shade", u, PrimitiveMesh::Sphere, {0, 3, 0}, {3.2f, 0.8f, 3.2f}, colour);
    // Wider than the shade but narrow in z, so it breaks through the canopy as a white band across
    // the middle.
    part(w, "stripe", u, PrimitiveMesh::Sphere, {0, 3.02f, 0}, {3.25f, 0.75f, 0.9f}, kWhite);
}
void beach(World& w, GameObject& s) {
    grounds(w, s, {0.98f, 0.88f, 0.62f, 1}, {0.95f, 0.85f, 0.6f, 1}, {0.1f, 0.55f, 0.85f, 1});
    // The water's top is at -2.44, above the land's at -2.48, so it covers the sand. It runs from
    // z = 15 to 29, behind the court.
    part(w, "sea", s, PrimitiveMesh::Box, {0, -2.45f, 22}, {90, 0.02f, 14},
         {0.15f, 0.6f, 0.85f, 1});
    // The lean changes sign with the side, so the pair is mirrored across the court.
    for (float x : {-17.0f, 17.0f}) palm(w, s, {x, -2.5f, 6}, x < 0 ? 8.0f : -8.0f);
    palm(w, s, {-22, -2.5f, -4}, 5);
    umbrella(w, s, {-14, -2.5f, -3}, kRed);
    umbrella(w, s, {14, -2.5f, -2}, {0.1f, 0.55f, 0.95f, 1});
}
// The balls overlap a little so the figure holds together: the base ends at 2.0 where the middle
// has begun at 1.8, and the head begins at 3.1, below the middle's top at 3.2. The carrot points
// to -z, the side on which building() puts its windows.
void snowman(World& w, GameObject& s, glm::vec3 at) {
    GameObject& m = node(w, "snowman", s, at);
    part(w, "base", m, PrimitiveMesh::Sphere, {0, 1, 0}, glm::vec3(2.0f), kWhite);
    part(w, "middle", m, PrimitiveMesh::Sphere, {0, 2.5f, 0}, glm::vec3(1.4f), kWhite);
    part(w, "head", m, PrimitiveMesh::Sphere, {0, 3.6f, 0}, glm::vec3(1.0f), kWhite);
    part(w, "carrot", m, PrimitiveMesh::Capsule, {0, 3.6f, -0.6f}, {0.15f, 0.6f, 0.15f},
         {1, 0.5f, 0.1f, 1}, {90, 0, 0});
    part(w, "hat", m, PrimitiveMesh::Cylinder, {0, 4.2f, 0}, {0.8f, 0.6f, 0.8f}, kBlack);
}
// `height` scales the needles' widths and spacing but not the trunk. The five tiers are as thick
// as their spacing, so they stack without gaps, and their widths fall from 3.2 to 0.8 times
// `height`. Even tiers are snowy and odd ones green.
void pine(World& w, GameObject& s, glm::vec3 at, float height) {
    GameObject& t = node(w, "pine", s, at);
    part(w, "trunk", t, PrimitiveMesh::Cylinder, {0, 0.6f, 0}, {0.5f, 1.2f, 0.5f},
         {0.4f, 0.25f, 0.12f, 1});
    for (int i = 0; i < 5; ++i) {
        const float wdt = (3.2f - 0.6f * i) * height;
        part(w, "needles", t, PrimitiveMesh::Cylinder, {0, (1.4f + 0.9f * i) * height, 0},
             {wdt, 0.9f * height, wdt},
             i % 2 ? glm::vec4{0.1f, 0.4f, 0.25f, 1} : glm::vec4{0.92f, 0.95f, 1, 1});
    }
}
void snow(World& w, GameObject& s) {
    grounds(w, s, {0.82f, 0.9f, 0.98f, 1}, {0.96f, 0.97f, 1.0f, 1}, {0.85f, 0.2f, 0.25f, 1});
    snowman(w, s, {-15, -2.5f, -2});
    snowman(w, s, {16, -2.5f, 4});
    for (float x : {-24.0f, -19.0f, 19.0f, 24.0f}) pine(w, s, {x, -2.5f, 7}, 1.3f);
}
void building(World& w, GameObject& s, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
    // `at` is the middle of the footprint, so the box is raised by half its height.
    GameObject& b = part(w, "building", s, PrimitiveMesh::Box, at + glm::vec3(0, size.y * 0.5f, 0),
                         size, colour);
    // A window takes a cell 2 wide and 2.5 high, and cells that do not fit whole are dropped. An 8
    // by 16 front gets 4 columns and 6 rows, with x from -3 to 3 and y from -6.5 to 6 around the
    // box's centre. The four buildings of the city come to 101 windows, which shows what
    // LazyScenery puts off.
    for (int row = 0; row < static_cast<int>(size.y / 2.5f); ++row)
        for (int col = 0; col < static_cast<int>(size.x / 2.0f); ++col) {
            // Positions are relative to the box's centre. The pane is 0.05 thick and centred 0.05
            // in front of the -z wall, which leaves 0.025 between them.
            GameObject& win = part(w, "window", b, PrimitiveMesh::Box,
                                   {-size.x * 0.5f + 1.0f + 2.0f * col,
                                    -size.y * 0.5f + 1.5f + 2.5f * row, -size.z * 0.5f - 0.05f},
                                   {0.9f, 1.2f, 0.05f}, {1.0f, 0.9f, 0.45f, 1});
            // Unlit, so the windows look lit from inside whatever the scene's light.
            win.getComponent<MeshRenderer>()->lit = false;
        }
}
void lamp(World& w, GameObject& s, glm::vec3 at) {
    GameObject& l = node(w, "lamp", s, at);
    part(w, "post", l, PrimitiveMesh::Cylinder, {0, 2.5f, 0}, {0.2f, 5, 0.2f},
         {0.2f, 0.2f, 0.25f, 1});
    part(w, "light", l, PrimitiveMesh::Sphere, {0, 5.2f, 0}, glm::vec3(0.8f), {1, 0.95f, 0.6f, 1})
        .getComponent<MeshRenderer>()
        ->lit = false;
}
void city(World& w, GameObject& s) {
    grounds(w, s, {0.25f, 0.22f, 0.45f, 1}, {0.2f, 0.2f, 0.26f, 1}, {0.2f, 1.0f, 0.9f, 1});
    // The strips run 0.3 outside the court's long edges, clear of the side lines that grounds()
    // lays inside them. They are unlit to look like glowing tubes.
    for (float z : {-kCourtSize.z * 0.5f - 0.3f, kCourtSize.z * 0.5f + 0.3f})
        part(w, "neon", s, PrimitiveMesh::Box, {0, 0.05f, z}, {kCourtSize.x, 0.1f, 0.1f},
             {1, 0.2f, 0.8f, 1})
            .getComponent<MeshRenderer>()
            ->lit = false;
    building(w, s, {-24, -2.5f, 4}, {8, 16, 6}, {0.3f, 0.32f, 0.45f, 1});
    building(w, s, {24, -2.5f, 4}, {8, 20, 6}, {0.38f, 0.3f, 0.42f, 1});
    building(w, s, {-18, -2.5f, 16}, {10, 12, 5}, {0.28f, 0.3f, 0.38f, 1});
    building(w, s, {18, -2.5f, 16}, {10, 14, 5}, {0.34f, 0.28f, 0.4f, 1});
    for (float x : {-14.0f, 14.0f}) lamp(w, s, {x, -2.5f, -4});
}
void cactus(World& w, GameObject& s, glm::vec3 at) {
    const glm::vec4 green{0.25f, 0.6f, 0.3f, 1};
    GameObject& c = node(w, "cactus", s, at);
    part(w, "stem", c, PrimitiveMesh::Capsule, {0, 2, 0}, {0.9f, 4, 0.9f}, green);
    part(w, "armL", c, PrimitiveMesh::Capsule, {-0.9f, 2.4f, 0}, {0.6f, 1.6f, 0.6f}, green);
    part(w, "armR", c, PrimitiveMesh::Capsule, {0.9f, 2.9f, 0}, {0.6f, 1.4f, 0.6f}, green);
    part(w, "flower", c, PrimitiveMesh::Sphere, {0, 4.1f, 0}, glm::vec3(0.45f), {1, 0.4f, 0.6f, 1});
}
void desert(World& w, GameObject& s) {
    grounds(w, s, {0.85f, 0.5f, 0.32f, 1}, {0.93f, 0.7f, 0.42f, 1}, {0.98f, 0.95f, 0.85f, 1});
    // The centres are chosen so that both mesas stand on the land: 2 minus half of 9 and 1 minus
    // half of 7 both give -2.5. The slab on the left one starts at 6.45, slightly below the mesa's
    // top at 6.5, so that no gap opens.
    part(w, "mesaL", s, PrimitiveMesh::Box, {-26, 2, 14}, {12, 9, 8}, {0.75f, 0.4f, 0.25f, 1});
    part(w, "mesaR", s, PrimitiveMesh::Box, {25, 1, 15}, {10, 7, 7}, {0.7f, 0.36f, 0.22f, 1});
    part(w, "mesaTop", s, PrimitiveMesh::Box, {-26, 6.6f, 14}, {12.6f, 0.3f, 8.6f},
         {0.9f, 0.6f, 0.4f, 1});
    for (glm::vec3 at :
         {glm::vec3{-16, -2.5f, 2}, glm::vec3{15, -2.5f, -3}, glm::vec3{19, -2.5f, 6}})
        cactus(w, s, at);
    part(w, "rock", s, PrimitiveMesh::Sphere, {-14, -2.2f, -5}, {2.5f, 1.4f, 2},
         {0.6f, 0.45f, 0.38f, 1});
}
// The lengths, offsets included, are multiplied by `size`, so the tree keeps its proportions. At
// 1.2 the trunk is 3.6 tall and the crown is centred at 4.8.
void tree(World& w, GameObject& s, glm::vec3 at, float size, glm::vec4 leaves) {
    GameObject& t = node(w, "tree", s, at);
    part(w, "trunk", t, PrimitiveMesh::Cylinder, {0, 1.5f * size, 0},
         {0.6f * size, 3 * size, 0.6f * size}, {0.45f, 0.3f, 0.15f, 1});
    part(w, "crown", t, PrimitiveMesh::Sphere, {0, 4 * size, 0}, glm::vec3(4 * size), leaves);
    part(w, "crownTop", t, PrimitiveMesh::Sphere, {0.8f * size, 5.2f * size, 0},
         glm::vec3(2.6f * size), leaves * 1.1f);
}
void temple(World& w, GameObject& s) {
    grounds(w, s, {0.35f, 0.62f, 0.32f, 1}, {0.2f, 0.45f, 0.22f, 1}, {0.98f, 0.98f, 0.9f, 1});
    const glm::vec4 stone{0.7f, 0.68f, 0.6f, 1};
    // Pillars run from -2.5 to 5.5. The capitals start at 5.35 and the lintels at 5.8, so each
    // piece sinks slightly into the one below. A lintel is 4 wide around x = 14 or -14 and so
    // spans the pair of pillars at 13 and 15 on its side.
    for (float x : {-15.0f, -13.0f, 13.0f, 15.0f}) {
        part(w, "pillar", s, PrimitiveMesh::Cylinder, {x, 1.5f, 6}, {1.1f, 8, 1.1f}, stone);
        part(w, "capital", s, PrimitiveMesh::Box, {x, 5.6f, 6}, {1.6f, 0.5f, 1.6f}, stone);
    }
    for (float x : {-14.0f, 14.0f})
        part(w, "lintel", s, PrimitiveMesh::Box, {x, 6.1f, 6}, {4.0f, 0.6f, 1.6f}, stone);
    tree(w, s, {-22, -2.5f, 2}, 1.2f, {0.15f, 0.55f, 0.2f, 1});
    tree(w, s, {22, -2.5f, 0}, 1.0f, {0.25f, 0.6f, 0.15f, 1});
    // Odd and even flowers go to opposite sides while the colour repeats after three, so both
    // sides get one red, one yellow and one white.
    for (int i = 0; i < 6; ++i)
        part(w, "flower", s, PrimitiveMesh::Sphere,
             {-13.0f + 26.0f * (i % 2), -2.3f, -5.0f + 2.0f * i}, glm::vec3(0.6f),
             i % 3 == 0   ? kRed
             : i % 3 == 1 ? glm::vec4{1, 0.85f, 0.2f, 1}
                          : kWhite);
}

// One row of the court table; its index is the court's number for courtIcon(), courtName() and the
// pool filled by courts().
struct Court {
    const char* name;
    // Null for the classic court, which is the plain court with nothing laid over it.
    void (*build)(World&, GameObject&);
    Icon icon;
};
// The array is sized by kCourts, so a new court needs that constant raised together with its row.
const Court kCourtTable[kCourts] = {
    {"Classic court", nullptr, {kCourtColour, kGroundColour, 0}},
    {"Beach court", beach, {{0.98f, 0.88f, 0.62f, 1}, {0.15f, 0.6f, 0.85f, 1}, 1}},
    {"Snow court", snow, {{0.82f, 0.9f, 0.98f, 1}, kWhite, 2}},
    {"City court", city, {{0.25f, 0.22f, 0.45f, 1}, {1, 0.2f, 0.8f, 1}, 3}},
    {"Desert court", desert, {{0.85f, 0.5f, 0.32f, 1}, {0.25f, 0.6f, 0.3f, 1}, 4}},
    {"Temple court", temple, {{0.35f, 0.62f, 0.32f, 1}, {0.7f, 0.68f, 0.6f, 1}, 5}},
};

}  // namespace

const std::vector<CharacterLook>& skinLooks() { return skinTable(); }
const std::vector<CharacterLook>& customLooks() { return customTable(); }
// The index lookups from here on do not check their argument: it must be a valid index of the
// table they read.
Icon hatIcon(int i) { return kHats[i].icon; }
Icon glassesIcon(int i) { return kGlasses[i].icon; }
// These follow the order of the ball list in fill() and of showroomLooks(), so the three must be
// changed together.
Icon ballIcon(int i) {
    static const Icon icons[] = {{kBallColour, kBallStripeColour, 0},
                                 {kWhite, kRed, 1},
                                 {{0.45f, 0.25f, 0.75f, 1}, {1.0f, 0.65f, 0.25f, 1}, 2},
                                 {{0.55f, 0.1f, 0.12f, 1}, {0.9f, 0.9f, 0.85f, 1}, 3},
                                 {{0.35f, 0.75f, 0.3f, 1}, {0.1f, 0.35f, 0.12f, 1}, 4}};
    return icons[i];
}
Icon courtIcon(int i) { return kCourtTable[i].icon; }

// Builds a separate set of the five ball looks under the given ball and returns them by ball
// index. They are hidden, so the caller enables the one it wants. The pointers refer to objects
// created in the world and do not own them.
std::vector<GameObject*> showroomLooks(World& w, GameObject& ball) {
    // Ball 0 needs a model here, whereas fill() is given the match ball's own look for it.
    GameObject& volley = shell(w, ball, "volleyball", kBallColour);
    // The showroom ball rides with its camera, which looks along the ball's z axis: the stripe
    // lies across that line, slanting up to the right as on the cell's picture.
    part(w, "Stripe", volley, PrimitiveMesh::Sphere, {}, glm::vec3{1.09f, 1.09f, 0.42f} * d,
         kBallStripeColour, {45, 90, 0});
    return {&volley, &beachBall(w, ball), &planetBall(w, ball), &spikyBall(w, ball),
            &watermelon(w, ball)};
}
const char* courtName(int i) { return kCourtTable[i].name; }

std::vector<ShopSkinsInfo> skins() {
    // One skin per rule, in the rule's own order; the rule text is the rule label's key.
    const std::vector<CharacterLook>& looks = skinTable();
    constexpr int kSkinPrice = 1000;
    std::vector<ShopSkinsInfo> out;
    for (size_t i = 0; i < looks.size(); ++i) {
        ShopSkinsInfo s;
        s.playerModel = characterTemplate(looks[i]);
        s.playerName = looks[i].name;
        // Row i takes the rule whose enum value is i; "TenWins" in row 5, for example, takes the
        // rule with value 5.
        s.unlockType = static_cast<SW>(i);
        // Row 0 is the player's starting look and needs no unlocking.
        s.needToUnlock = i != 0;
        s.unlockRuleText = std::string(ruleName(s.unlockType));
        // The price belongs to the one skin whose rule is a purchase; the others carry 0.
        s.skinCurrencyUnlock = s.unlockType == SW::CurrencyUnlock ? kSkinPrice : 0;
        out.push_back(std::move(s));
    }
    // Row 0 is kPlayerLook, which the custom table also starts with, so the shown name is replaced
    // in the entry and not in the shared look. customModels() calls the same look "Classic". The
    // model is unaffected, as its template holds its own copy of the look.
    out[0].playerName = "Custom";
    return out;
}

std::vector<CustomSkinInfo> customModels() {
    const std::vector<CharacterLook>& customs = customTable();
    std::vector<CustomSkinInfo> out;
    for (size_t i = 0; i < customs.size(); ++i) {
        CustomSkinInfo c;
        c.playerModel = characterTemplate(customs[i]);
        c.playerName = i == 0 ? "Classic" : customs[i].name;
        // The first two bodies are free and the other four need a video. This limit and the one
        // for the unlock way below must move together.
        c.needToUnlock = i >= 2;
        c.unlockType =
            i >= 2 ? CustomSkinInfo::UnlockWay::UnlockRV : CustomSkinInfo::UnlockWay::Owned;
        c.unlockRuleText = "Watch a video to unlock";
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<CustomHatsInfo> hats() {
    std::vector<CustomHatsInfo> out;
    for (const Accessory& a : kHats) {
        CustomHatsInfo h;
        h.hatModel = accessory(a.name, a.build);
        h.hatName = a.name;
        h.needToUnlock = a.rule != 0;
        h.unlockType = accessoryRule<CustomHatsInfo::UnlockWay>(a.rule);
        // The price is kept apart from the text, in skinCurrencyUnlock: the Viking helmet has "Buy
        // for" and 300. Owned hats get the video text as well, with needToUnlock false.
        h.unlockRuleText = a.rule == 2 ? "Buy for" : "Watch a video to unlock";
        h.skinCurrencyUnlock = a.price;
        out.push_back(std::move(h));
    }
    return out;
}

std::vector<CustomGlassesInfo> glasses() {
    std::vector<CustomGlassesInfo> out;
    for (const Accessory& a : kGlasses) {
        CustomGlassesInfo g;
        // "No glasses" keeps an empty template, so code that builds glasses has to test for one
        // before calling it. Wrapping the null builder would give a template that looks usable but
        // calls a null function.
        if (a.build) g.glassesModel = accessory(a.name, a.build);
        g.glassesName = a.name;
        g.needToUnlock = a.rule != 0;
        g.unlockType = accessoryRule<CustomGlassesInfo::UnlockWay>(a.rule);
        g.unlockRuleText = a.rule == 2 ? "Buy for" : "Watch a video to unlock";
        g.skinCurrencyUnlock = a.price;
        out.push_back(std::move(g));
    }
    return out;
}

// Appends the lists in table order and clears nothing, so the shop's lists must start empty for
// their indices to match the icons. Characters, hats and glasses add no objects to the world here,
// while the balls do: `ball` becomes the parent of the new looks, and `normal` and `fev` are
// existing objects used for ball 0.
void fill(World& w, ShopManager& shop, GameObject& ball, GameObject& normal, GameObject& fev) {
    for (ShopSkinsInfo& s : skins()) shop.skinModels.push_back(std::move(s));
    for (CustomSkinInfo& c : customModels()) shop.customSkinModels.push_back(std::move(c));
    for (CustomHatsInfo& h : hats()) shop.customHatsModels.push_back(std::move(h));
    for (CustomGlassesInfo& g : glasses()) shop.customGlassesModels.push_back(std::move(g));

    // One ball per ball rule. The match ball's own looks are ball 0.
    struct BallEntry {
        const char* name;
        GameObject* model;
        GameObject* fever;
        BallInfo::UnlockWay rule;
        const char* text;
        int price;
    };
    using BW = BallInfo::UnlockWay;
    // Filling this array is what builds the models: four looks and four fever spheres, hidden
    // under the ball, are created in row order. The rows keep plain pointers to them just for the
    // loop below.
    const BallEntry balls[] = {
        {"Volleyball", &normal, &fev, BW::Owned, "", 0},
        {"Beach ball", &beachBall(w, ball), &fever(w, ball, "beachFever", {1, 0.5f, 0.2f, 1}),
         BW::UnlockRV, "Watch a video to unlock", 0},
        {"Planet ball", &planetBall(w, ball), &fever(w, ball, "planetFever", {0.8f, 0.3f, 1, 1}),
         BW::Win50matches, "Win 50 matches", 0},
        {"Spiky ball", &spikyBall(w, ball), &fever(w, ball, "spikyFever", {1, 0.15f, 0.1f, 1}),
         BW::Win100matches, "Win 100 matches", 0},
        {"Watermelon", &watermelon(w, ball), &fever(w, ball, "melonFever", {1, 0.3f, 0.4f, 1}),
         BW::CurrencyUnlock, "Buy for", 400},
    };
    for (const BallEntry& e : balls) {
        BallInfo b;
        b.ballModel = *e.model;
        b.ballFeverModel = *e.fever;
        b.ballName = e.name;
        b.unlockType = e.rule;
        // Derived from the rule, so the two cannot disagree; the volleyball is the one ball owned
        // from the start.
        b.needToUnlock = e.rule != BW::Owned;
        b.unlockRuleText = e.text;
        b.skinCurrencyUnlock = e.price;
        shop.ballSkins.push_back(std::move(b));
    }
}

void courts(World& w, RandomCourt& courts) {
    for (int i = 0; i < kCourts; ++i) {
        GameObject& holder = w.createObject(std::string("court_") + std::to_string(i));
        // Switched off before the component is added, so that the first enabling comes after the
        // build function has been set on the next line. Enabled too early, LazyScenery would find
        // null and build nothing until it was enabled again.
        holder.setActive(false);
        holder.addComponent<LazyScenery>().build = kCourtTable[i].build;
        // Pushed in table order, so a pool index is also the index for courtName() and
        // courtIcon(). The classic court gets a holder too, although it stays empty, because
        // leaving it out would shift the others.
        courts.objectPool.push_back(holder);
    }
}

}  // namespace zg::catalogue
