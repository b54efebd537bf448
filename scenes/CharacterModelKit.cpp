/*
 * Assembles a stylised figure from primitive meshes, sized and coloured by a CharacterLook, and
 * recolours it or shifts its shirt colour afterwards. build() makes root, armature and hips, then
 * hangs torso, legs, head and arms below the hips, so one scale and the animated hips carry the
 * whole body. A part's object name does double duty: it picks the colour role at build time and
 * lets recolour() find the part again. The hips, head and arm names also form the paths the
 * animation clips address. The colour half compares shirts in Lab space and turns the hue until
 * two sides can be told apart.
 */
#include "scenes/CharacterModelKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "courtplay/GroundShadow.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/World.h"

namespace zg {

namespace {

using namespace tuning;

// The pose the scene gives every model root; the armature turns it back to stand upright.
constexpr glm::vec3 kModelRootPose{90, 0, 0};

// Figure-space measures of the parts the look does not size.
constexpr float kLegSide = 0.22f;  // each leg's pivot off the middle
constexpr float kLegRadius = 0.15f;
constexpr float kLegLength = 0.8f;
constexpr glm::vec3 kShoeSize{0.32f, 0.16f, 0.46f};
constexpr float kHandRadius = 0.17f;
constexpr float kTorsoLength = 1.25f;  // capsule end to end, from just under the hips
constexpr glm::vec4 kEyeWhite{0.98f, 0.98f, 0.98f, 1.0f};
constexpr glm::vec4 kPupil{0.06f, 0.06f, 0.09f, 1.0f};
constexpr glm::vec4 kMouthColour{0.55f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 kShadowColour{0.0f, 0.0f, 0.0f, 0.32f};

// Which colour of the look a part takes, by its name; recolour() walks them.
enum class Paint { Shirt, Skin, Trim, Hair, Brow, Own };

struct Part {
    std::string_view name;
    Paint paint;
};
// Names must match those given to node() exactly. A part left out counts as Own: it takes the
// colour passed to mesh() and recolour() skips it, as with the eyes, mouth, horns and crown.
constexpr Part kPainted[] = {
    {"Torso", Paint::Shirt},        {"ArmLMesh", Paint::Shirt},     {"ArmRMesh", Paint::Shirt},
    {"Head", Paint::Skin},          {"HandL", Paint::Skin},         {"HandR", Paint::Skin},
    {"LegLMesh", Paint::Skin},      {"LegRMesh", Paint::Skin},      {"Nose", Paint::Skin},
    {"EarL", Paint::Skin},          {"EarR", Paint::Skin},          {"Shorts", Paint::Trim},
    {"ShoeL", Paint::Trim},         {"ShoeR", Paint::Trim},         {"Headband", Paint::Trim},
    {"ArmLWristband", Paint::Trim}, {"ArmRWristband", Paint::Trim}, {"ArmLPad", Paint::Trim},
    {"ArmRPad", Paint::Trim},       {"HairCap", Paint::Hair},       {"HairBun", Paint::Hair},
    {"HairMohawk", Paint::Hair},    {"HairSpike1", Paint::Hair},    {"HairSpike2", Paint::Hair},
    {"HairSpike3", Paint::Hair},    {"HairSpike4", Paint::Hair},    {"HairSpike5", Paint::Hair},
    {"BrowL", Paint::Brow},         {"BrowR", Paint::Brow},
};

glm::vec4 colourFor(Paint p, const CharacterLook& look) {
    switch (p) {
        case Paint::Shirt:
            return look.shirt;
        case Paint::Skin:
            return look.skin;
        case Paint::Trim:
            return look.trim;
        case Paint::Hair:
            return look.hairColour;
        case Paint::Brow:
            // Brows are the hair at 70% brightness. The added 0.3 alpha makes up for the scaling,
            // so an opaque hair colour stays opaque: 1 * 0.7 + 0.3 = 1.
            return look.hairColour * 0.7f + glm::vec4(0, 0, 0, 0.3f);
        case Paint::Own:
            break;
    }
    return glm::vec4(1);
}

Paint paintOf(std::string_view name) {
    for (const Part& p : kPainted)
        if (p.name == name) return p.paint;
    return Paint::Own;
}

GameObject& node(World& w, const std::string& name, GameObject& parent, glm::vec3 localPos) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(localPos);
    return o;
}

// A part painted by its name's role (see kPainted), or in `own` colour.
MeshRenderer& mesh(GameObject& o, PrimitiveMesh kind, glm::vec3 size, const CharacterLook& look,
                   glm::vec4 own = glm::vec4(1)) {
    // The role comes from the object's name, so `own` has no effect on a part listed in kPainted.
    const Paint p = paintOf(o.name());
    return o.addComponent<MeshRenderer>(kind, size, p == Paint::Own ? own : colourFor(p, look));
}

// `side` is negative for the left arm, and `up` is the shoulder's height above the hips. The node
// called `name` is an empty pivot that the clips turn; limb, hand and gear hang below it, so they
// swing together about the shoulder.
void arm(World& w, const std::string& name, GameObject& hips, float side, float up,
         const CharacterLook& look) {
    GameObject& shoulder = node(w, name, hips, {side, up, 0});
    // The capsule is centred on its node, so dropping it by half its length puts the top end at
    // the pivot.
    GameObject& limb = node(w, name + "Mesh", shoulder, {0, -kArmLength * 0.5f, 0});
    const float d = kArmRadius * 2 * look.bulk;
    mesh(limb, PrimitiveMesh::Capsule, {d, kArmLength, d}, look);
    // The hand sits at the arm's end, where held things (the trophy) are gripped.
    GameObject& hand = node(w, name == "ArmL" ? "HandL" : "HandR", shoulder, {0, -kArmLength, 0});
    // The square root lets hands grow more slowly than the arm: a bulk of 1.44 thickens the arm
    // 1.44 times but the hand only 1.2 times.
    mesh(hand, PrimitiveMesh::Sphere, glm::vec3(kHandRadius * 2 * std::sqrt(look.bulk)), look);
    // Gear is a set of bit flags, so one look can combine several pieces. The band is a quarter
    // wider than the limb, otherwise it would be hidden inside it.
    if (look.gear & kGearWristbands)
        mesh(node(w, name + "Wristband", shoulder, {0, -kArmLength * 0.8f, 0}),
             PrimitiveMesh::Cylinder, {d * 1.25f, 0.14f, d * 1.25f}, look);
    if (look.gear & kGearShoulderPads)
        mesh(node(w, name + "Pad", shoulder, {0, 0.05f, 0}), PrimitiveMesh::Sphere,
             {d * 2.2f, d * 1.2f, d * 2.2f}, look);
}

// Like the arm, an empty pivot with the meshes below it, here level with the hips.
void leg(World& w, const std::string& name, GameObject& hips, float side,
         const CharacterLook& look) {
    GameObject& hip = node(w, name, hips, {side, 0, 0});
    const float d = kLegRadius * 2 * look.bulk;
    // The capsule's centre lies 0.44 below the pivot, so the leg runs from 0.04 to 0.84 under the
    // hips.
    mesh(node(w, name + "Mesh", hip, {0, -kLegLength * 0.5f - 0.04f, 0}), PrimitiveMesh::Capsule,
         {d, kLegLength, d}, look);
    // The hips rest kHipHeight above the floor, so going down that far and back up half a shoe
    // (0.08) sets the sole on the floor. The small forward shift lets the toe stick out in front
    // of the leg. Bulk widens the shoe but does not lengthen it.
    mesh(node(w, name == "LegL" ? "ShoeL" : "ShoeR", hip,
              {0, -kHipHeight + kShoeSize.y * 0.5f, kShoeSize.z * 0.18f}),
         PrimitiveMesh::Box, kShoeSize * glm::vec3(look.bulk, 1, 1), look);
}

// Eyes, nose, mouth and brows on the face side of the head (+z). White eyes with dark pupils
// read on every skin, the darkest included.
void face(World& w, GameObject& head, float r, const CharacterLook& look) {
    // The band across the eyes is not in kPainted, so its colour is the one passed here.
    if (look.face == Face::Shades || look.face == Face::Mask) {
        const bool mask = look.face == Face::Mask;
        GameObject& band = node(w, mask ? "Mask" : "Shades", head, {0, r * 0.15f, r * 0.82f});
        mesh(band, PrimitiveMesh::Box, {r * 1.5f, r * (mask ? 0.45f : 0.32f), r * 0.35f}, look,
             mask ? look.trim : kPupil);
    }
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        // The node is made for every face; behind shades it simply gets no mesh.
        GameObject& eye =
            node(w, left ? "EyeL" : "EyeR", head, {side * r * 0.36f, r * 0.15f, r * 0.84f});
        if (look.face == Face::Mask) {
            // Behind a mask the eyes glow.
            mesh(eye, PrimitiveMesh::Sphere, glm::vec3(r * 0.24f), look, {1.0f, 0.3f, 0.15f, 1});
        } else if (look.face != Face::Shades) {
            // Behind shades the eyes stay hidden.
            mesh(eye, PrimitiveMesh::Sphere, {r * 0.34f, r * 0.4f, r * 0.2f}, look, kEyeWhite);
            // The pupil must poke out of the white to be seen. The eye's front lies 0.1r before
            // its centre, the pupil's at 0.08r + 0.05r = 0.13r.
            mesh(node(w, left ? "PupilL" : "PupilR", eye, {0, -r * 0.02f, r * 0.08f}),
                 PrimitiveMesh::Sphere, {r * 0.18f, r * 0.22f, r * 0.1f}, look, kPupil);
        }
        if (look.face == Face::Brows || look.face == Face::Angry) {
            GameObject& brow =
                node(w, left ? "BrowL" : "BrowR", head, {side * r * 0.38f, r * 0.45f, r * 0.84f});
            // Angry brows slope down toward the nose.
            brow.transform().setLocalEulerAngles(
                {0, 0, look.face == Face::Angry ? side * 22.0f : 0.0f});
            mesh(brow, PrimitiveMesh::Box, {r * 0.42f, r * 0.1f, r * 0.1f}, look);
        }
        mesh(node(w, left ? "EarL" : "EarR", head, {side * r * 0.97f, 0, 0}), PrimitiveMesh::Sphere,
             {r * 0.22f, r * 0.36f, r * 0.3f}, look);
    }
    mesh(node(w, "Nose", head, {0, -r * 0.08f, r * 0.97f}), PrimitiveMesh::Sphere,
         glm::vec3(r * 0.22f), look);
    if (look.face != Face::Mask) {
        // A grin for the friendly faces, a flat line for the fierce ones.
        const bool grin = look.face == Face::Smile;
        GameObject& mouth = node(w, "Mouth", head, {0, -r * 0.42f, r * 0.86f});
        mesh(mouth, PrimitiveMesh::Sphere,
             grin ? glm::vec3(r * 0.5f, r * 0.2f, r * 0.16f)
                  : glm::vec3(r * 0.4f, r * 0.08f, r * 0.1f),
             look, kMouthColour);
    }
}

void hairAndHeadgear(World& w, GameObject& head, float r, const CharacterLook& look) {
    switch (look.hair) {
        case Hair::None:
            break;
        case Hair::Cap:
            // Slightly wider than the head (2.06r against 2r) so it covers the skull, and set back
            // a little to leave the face clear.
            mesh(node(w, "HairCap", head, {0, r * 0.45f, -r * 0.08f}), PrimitiveMesh::Sphere,
                 {r * 2.06f, r * 1.1f, r * 2.06f}, look);
            break;
        case Hair::Spikes:
            // The offset i - 2 runs from -2 to 2, spreading the spikes from -0.8r to 0.8r and
            // tilting the outer ones 28 degrees outward. Their numbered names are listed one by
            // one in kPainted, so another spike needs an entry there too.
            for (int i = 0; i < 5; ++i) {
                GameObject& spike = node(w, "HairSpike" + std::to_string(i + 1), head,
                                         {r * 0.4f * (i - 2), r * 0.85f, -r * 0.1f});
                spike.transform().setLocalEulerAngles({0, 0, -14.0f * (i - 2)});
                mesh(spike, PrimitiveMesh::Capsule, {r * 0.25f, r * 0.9f, r * 0.25f}, look);
            }
            break;
        case Hair::Bun:
            mesh(node(w, "HairBun", head, {0, r * 0.85f, -r * 0.45f}), PrimitiveMesh::Sphere,
                 glm::vec3(r * 0.8f), look);
            break;
        case Hair::Mohawk:
            mesh(node(w, "HairMohawk", head, {0, r * 0.9f, -r * 0.1f}), PrimitiveMesh::Box,
                 {r * 0.25f, r * 0.6f, r * 1.6f}, look);
            break;
    }
    // At 2.08r the band is just wider than the hair cap, so it shows when both are worn.
    if (look.gear & kGearHeadband)
        mesh(node(w, "Headband", head, {0, r * 0.45f, 0}), PrimitiveMesh::Cylinder,
             {r * 2.08f, r * 0.22f, r * 2.08f}, look);
    if (look.gear & kGearHorns)
        for (float side : {-1.0f, 1.0f}) {
            GameObject& horn =
                node(w, side < 0 ? "HornL" : "HornR", head, {side * r * 0.65f, r * 0.8f, 0});
            // The sign makes each horn lean away from the middle.
            horn.transform().setLocalEulerAngles({0, 0, -side * 30.0f});
            mesh(horn, PrimitiveMesh::Capsule, {r * 0.28f, r * 0.8f, r * 0.28f}, look,
                 {0.92f, 0.88f, 0.78f, 1});
        }
    if (look.gear & kGearCrown)
        mesh(node(w, "Crown", head, {0, r * 1.0f, 0}), PrimitiveMesh::Cylinder,
             {r * 1.1f, r * 0.4f, r * 1.1f}, look, kTrophyColour);
}

// Repaints a node and then everything below it, by name alone. An attached object that bears a
// listed name is painted as well; one with no renderer is passed over, but its children are still
// visited.
void recolourTree(GameObject& o, const CharacterLook& look) {
    const Paint p = paintOf(o.name());
    if (p != Paint::Own)
        if (auto* m = o.getComponent<MeshRenderer>()) m->color = colourFor(p, look);
    for (Transform* c : o.transform().children()) recolourTree(c->gameObject(), look);
}

// Converts an sRGB colour to CIE Lab, where straight distance roughly follows how different two
// colours look. Alpha is ignored. White gives about (100, 0, 0) and black gives 0 for lightness.
glm::vec3 toLab(glm::vec4 c) {
    // Undoes the sRGB gamma, since the matrix below needs linear light: a channel of 0.5 becomes
    // about 0.21.
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const glm::vec3 l{linear(c.r), linear(c.g), linear(c.b)};
    // sRGB to XYZ (D65), scaled by the white point.
    const glm::vec3 xyz{(0.4124f * l.r + 0.3576f * l.g + 0.1805f * l.b) / 0.95047f,
                        0.2126f * l.r + 0.7152f * l.g + 0.0722f * l.b,
                        (0.0193f * l.r + 0.1192f * l.g + 0.9505f * l.b) / 1.08883f};
    // A cube root, replaced near zero by a straight line, where the root would be too steep.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const glm::vec3 fx{f(xyz.x), f(xyz.y), f(xyz.z)};
    return {116 * fx.y - 16, 500 * (fx.x - fx.y), 200 * (fx.y - fx.z)};
}

// Turns a colour round the hue circle by `turn` (0..1 a full turn), keeping its lightness.
glm::vec4 turnHue(glm::vec4 c, float turn) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    // A grey has no hue to turn. Leaving here also keeps the divisions by d, and by mx for black,
    // away from zero.
    if (d < 1e-4f) return c;
    float h;
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    // Until here h counts sixths of the circle; now it is a fraction of a full turn.
    h = h / 6 + turn;
    // Wraps into 0..1 for negative turns too: 0.1 - 0.25 = -0.15 becomes 0.85.
    h -= std::floor(h);
    const float s = d / mx, v = mx;
    // HSV back to RGB, one channel per offset n. Pure red turned by a third has h * 6 = 2: red
    // gets k = 1 and drops to 0, green gets k = 5 and rises to full. The largest and smallest
    // channel values stay as they were.
    auto channel = [&](float n) {
        const float k = std::fmod(n + h * 6, 6.0f);
        return v - v * s * std::max(0.0f, std::min({k, 4 - k, 1.0f}));
    };
    return {channel(5), channel(3), channel(1), c.a};
}

}  // namespace

glm::vec3 CharacterModelKit::hatPoint(const CharacterLook& look) {
    return {0, kHeadRadius * look.headScale * 0.9f, 0};
}

// Level with the eyes and just beyond their front, which reaches 0.94r.
glm::vec3 CharacterModelKit::glassesPoint(const CharacterLook& look) {
    const float r = kHeadRadius * look.headScale;
    return {0, r * 0.15f, r * 0.95f};
}

GameObject& CharacterModelKit::build(World& w, const std::string& name, const CharacterLook& look,
                                     float facingYaw, GameObject* parent) {
    GameObject& root = w.createObject(name, parent);
    root.transform().setLocalEulerAngles(kModelRootPose);

    GameObject& armature = w.createObject("Armature", &root);
    // Cancels the root's tilt first, then turns the upright figure by facingYaw about the
    // vertical.
    armature.transform().setLocalRotation(glm::inverse(math::euler(kModelRootPose)) *
                                          math::euler(0, facingYaw, 0));
    // The armature is unscaled, so the rest height is multiplied here, while the scale set on the
    // hips covers all parts below. The clips key both values on this node with the same factor;
    // change them together or the figure jumps when a clip starts.
    GameObject& hips = node(w, "Hips", armature, {0, kHipHeight * kFigureScale, 0});
    hips.transform().setLocalScale(glm::vec3(kFigureScale));
    // A taller body keeps its feet on the floor and carries head and shoulders higher.
    const float rise = kBodyHeight * (look.tall - 1);
    const float torsoLength = kTorsoLength + rise;
    const float girth = kBodyRadius * 2 * look.bulk;
    // The centre moves with the length so that the lower end stays 0.2 below the hips: a length of
    // 1.25 spans -0.2 to 1.05, and extra height goes upward only.
    GameObject& torso = node(w, "Torso", hips, {0, torsoLength * 0.5f - 0.2f, 0});
    mesh(torso, PrimitiveMesh::Capsule, {girth, torsoLength, girth}, look);
    mesh(node(w, "Shorts", hips, {0, 0.02f, 0}), PrimitiveMesh::Cylinder,
         {girth * 1.04f, 0.34f, girth * 0.98f}, look);
    // Pivots move outward with bulk, so thicker limbs do not run into each other.
    leg(w, "LegL", hips, -kLegSide * look.bulk, look);
    leg(w, "LegR", hips, kLegSide * look.bulk, look);

    GameObject& head = node(w, "Head", hips, {0, kHeadOffset + rise, 0});
    const float r = kHeadRadius * look.headScale;
    mesh(head, PrimitiveMesh::Sphere, glm::vec3(r * 2), look);
    face(w, head, r, look);
    hairAndHeadgear(w, head, r, look);
    // Empty mounts for accessories. Being children of the head, they follow its animation.
    node(w, "hatsParent", head, hatPoint(look));
    node(w, "glassesParent", head, glassesPoint(look));
    arm(w, "ArmL", hips, -kShoulderSide * look.bulk, kShoulderOffset + rise, look);
    arm(w, "ArmR", hips, kShoulderSide * look.bulk, kShoulderOffset + rise, look);

    // Hung on the root, not the hips, so a hop or squash in a clip does not move or stretch it
    // directly.
    GameObject& shadow = w.createObject(kShadow, &root);
    shadow.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3(1), kShadowColour).lit =
        false;
    auto& ground = shadow.addComponent<GroundShadow>();
    // Outside the scaled hips, so figure units are converted by hand.
    ground.radius = (kBodyRadius * look.bulk + 0.3f) * kFigureScale;
    ground.alpha = kShadowColour.a;
    return root;
}

// Changes colours only. A look with other hair, gear or proportions needs a new build().
void CharacterModelKit::recolour(GameObject& model, const CharacterLook& look) {
    recolourTree(model, look);
}

// All but name, shirt and trim comes from `base`, so a model built from `base` can take the result
// through recolour() without being rebuilt.
CharacterLook CharacterModelKit::skinVariant(const CharacterLook& base, const char* name,
                                             glm::vec4 shirt, glm::vec4 trim) {
    CharacterLook l = base;
    l.name = name;
    l.shirt = shirt;
    l.trim = trim;
    return l;
}

float CharacterModelKit::colourDistance(glm::vec4 a, glm::vec4 b) {
    return glm::distance(toLab(a), toLab(b));
}

// Returns `look` with its shirt changed only as far as needed to stand at least kMinSideContrast
// from `playerShirt`; a look already that far comes back untouched.
CharacterLook CharacterModelKit::awayFrom(CharacterLook look, glm::vec4 playerShirt) {
    auto far = [&](const CharacterLook& l) {
        return colourDistance(l.shirt, playerShirt) >= kMinSideContrast;
    };
    if (far(look)) return look;
    // Each attempt starts from the original shirt, so turns and darkening do not add up.
    const CharacterLook start = look;
    // Steps round the wheel, both ways, nearest first; a grey shirt no turn can move darkens.
    for (int step = 1; step <= 12; ++step)
        for (float dir : {1.0f, -1.0f}) {
            // One step is 15 degrees, tried as +15, -15, +30, -30 and so on up to the opposite
            // hue, so the first match is the smallest turn that works.
            look.shirt = turnHue(start.shirt, dir * step / 24.0f);
            if (far(look)) return look;
        }
    look.shirt = start.shirt;
    // Tries 85%, 70%, 55% and further down, with alpha kept. If no shade is far enough, the
    // darkest one tried is returned, so callers cannot count on the contrast being reached.
    for (float k = 0.85f; k > 0.1f && !far(look); k -= 0.15f)
        look.shirt = glm::vec4(glm::vec3(start.shirt) * k, start.shirt.a);
    return look;
}

}  // namespace zg
