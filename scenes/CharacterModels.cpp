#include "scenes/CharacterModels.h"

#include "courtplay/PlayerStuff.h"
#include "courtplay/UnhideBandages.h"
#include "platform/Animator.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "scenes/CharacterAnimations.h"
#include "scenes/CourtKit.h"
#include "scenes/MatchTuning.h"
#include "scenes/PlayerRigBuilder.h"

namespace zg {

namespace {

using namespace tuning;

// The pose the scene gives every model root; the armature turns it back to stand upright.
constexpr glm::vec3 kModelRootPose{90, 0, 0};

GameObject& node(World& w, const char* name, GameObject& parent, glm::vec3 localPos) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(localPos);
    return o;
}

MeshRenderer& mesh(GameObject& o, PrimitiveMesh kind, glm::vec3 size, glm::vec4 colour) {
    return o.addComponent<MeshRenderer>(kind, size, colour);
}

GameObject& arm(World& w, const char* name, GameObject& hips, float side, float up,
                const CharacterLook& look) {
    GameObject& shoulder = node(w, name, hips, {side, up, 0});
    GameObject& limb =
        node(w, (std::string(name) + "Mesh").c_str(), shoulder, {0, -kArmLength * 0.5f, 0});
    const float d = kArmRadius * 2 * look.bulk;
    mesh(limb, PrimitiveMesh::Capsule, {d, kArmLength, d}, look.shirt);
    if (look.gear & kGearWristbands) {
        GameObject& band = node(w, (std::string(name) + "Wristband").c_str(), shoulder,
                                {0, -kArmLength * 0.85f, 0});
        mesh(band, PrimitiveMesh::Cylinder, {d * 1.25f, 0.14f, d * 1.25f}, look.trim);
    }
    if (look.gear & kGearShoulderPads) {
        GameObject& pad = node(w, (std::string(name) + "Pad").c_str(), shoulder, {0, 0.05f, 0});
        mesh(pad, PrimitiveMesh::Sphere, {d * 2.2f, d * 1.2f, d * 2.2f}, look.trim);
    }
    return shoulder;
}

// Eyes and what goes round them, on the face side of the head (+z).
void face(World& w, GameObject& head, float r, const CharacterLook& look) {
    const glm::vec4 dark{0.08f, 0.08f, 0.1f, 1};
    if (look.face == Face::Shades || look.face == Face::Mask) {
        GameObject& band =
            node(w, look.face == Face::Shades ? "Shades" : "Mask", head, {0, r * 0.15f, r * 0.82f});
        mesh(band, PrimitiveMesh::Box,
             {r * 1.5f, r * (look.face == Face::Mask ? 0.45f : 0.3f), r * 0.35f},
             look.face == Face::Mask ? look.trim : dark);
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject& eye =
            node(w, side < 0 ? "EyeL" : "EyeR", head, {side * r * 0.38f, r * 0.15f, r * 0.88f});
        // Behind shades the eyes stay hidden; behind a mask they glow.
        const glm::vec4 colour = look.face == Face::Mask ? glm::vec4{1.0f, 0.3f, 0.15f, 1} : dark;
        if (look.face != Face::Shades)
            mesh(eye, PrimitiveMesh::Sphere, glm::vec3(r * 0.22f), colour);
        if (look.face == Face::Brows || look.face == Face::Angry) {
            GameObject& brow = node(w, side < 0 ? "BrowL" : "BrowR", head,
                                    {side * r * 0.38f, r * 0.42f, r * 0.84f});
            // Angry brows slope down toward the nose.
            brow.transform().setLocalEulerAngles(
                {0, 0, look.face == Face::Angry ? side * 22.0f : 0.0f});
            mesh(brow, PrimitiveMesh::Box, {r * 0.4f, r * 0.09f, r * 0.1f},
                 look.hairColour * 0.7f + glm::vec4(0, 0, 0, 0.3f));
        }
    }
    if (look.face == Face::Smile) {
        GameObject& mouth = node(w, "Mouth", head, {0, -r * 0.3f, r * 0.9f});
        mesh(mouth, PrimitiveMesh::Box, {r * 0.45f, r * 0.07f, r * 0.1f}, {0.55f, 0.15f, 0.15f, 1});
    }
}

void hairAndHeadgear(World& w, GameObject& head, float r, const CharacterLook& look) {
    switch (look.hair) {
        case Hair::None:
            break;
        case Hair::Cap:
            mesh(node(w, "HairCap", head, {0, r * 0.45f, -r * 0.05f}), PrimitiveMesh::Sphere,
                 {r * 2.05f, r * 1.1f, r * 2.05f}, look.hairColour);
            break;
        case Hair::Spikes:
            for (int i = 0; i < 5; ++i) {
                GameObject& spike = node(w, ("HairSpike" + std::to_string(i + 1)).c_str(), head,
                                         {r * 0.4f * (i - 2), r * 0.85f, -r * 0.1f});
                spike.transform().setLocalEulerAngles({0, 0, -14.0f * (i - 2)});
                mesh(spike, PrimitiveMesh::Capsule, {r * 0.25f, r * 0.9f, r * 0.25f},
                     look.hairColour);
            }
            break;
        case Hair::Bun:
            mesh(node(w, "HairBun", head, {0, r * 0.85f, -r * 0.45f}), PrimitiveMesh::Sphere,
                 glm::vec3(r * 0.8f), look.hairColour);
            break;
        case Hair::Mohawk:
            mesh(node(w, "HairMohawk", head, {0, r * 0.9f, -r * 0.1f}), PrimitiveMesh::Box,
                 {r * 0.25f, r * 0.6f, r * 1.6f}, look.hairColour);
            break;
    }
    if (look.gear & kGearHeadband)
        mesh(node(w, "Headband", head, {0, r * 0.45f, 0}), PrimitiveMesh::Cylinder,
             {r * 2.08f, r * 0.22f, r * 2.08f}, look.trim);
    if (look.gear & kGearHorns)
        for (float side : {-1.0f, 1.0f}) {
            GameObject& horn =
                node(w, side < 0 ? "HornL" : "HornR", head, {side * r * 0.65f, r * 0.8f, 0});
            horn.transform().setLocalEulerAngles({0, 0, -side * 30.0f});
            mesh(horn, PrimitiveMesh::Capsule, {r * 0.28f, r * 0.8f, r * 0.28f},
                 {0.92f, 0.88f, 0.78f, 1});
        }
    if (look.gear & kGearCrown)
        mesh(node(w, "Crown", head, {0, r * 1.0f, 0}), PrimitiveMesh::Cylinder,
             {r * 1.1f, r * 0.4f, r * 1.1f}, kTrophyColour);
}

// The cup the player lifts on winning a tournament, in metres, from the grip on its stem: a
// gold bowl with a rim and two ear handles, a stem with a knot, a foot and a dark plinth.
constexpr glm::vec4 kTrophyShade{0.78f, 0.55f, 0.08f, 1.0f};
constexpr glm::vec4 kPlinthColour{0.22f, 0.16f, 0.12f, 1.0f};
constexpr float kTrophyScale = 1.3f;  // a little larger than life, to read in the won view

void trophyPart(World& w, GameObject& trophy, const char* name, PrimitiveMesh kind, glm::vec3 at,
                glm::vec3 size, glm::vec4 colour, float tilt = 0) {
    GameObject& part = node(w, name, trophy, at);
    if (tilt != 0) part.transform().setLocalEulerAngles({0, 0, tilt});
    mesh(part, kind, size, colour);
}

GameObject& trophyInHand(World& w, GameObject& model) {
    GameObject& shoulder = kit::requiredChild(model, "Armature/Hips/ArmL").gameObject();
    // Held by the stem in the raised hand, turned back upright against the arm's lift.
    GameObject& trophy = node(w, "winPlayerTrophy", shoulder, {0, -kArmLength - 0.02f, 0});
    trophy.transform().setLocalEulerAngles({0, 0, CharacterAnimations::kTrophyArmLift});
    trophy.transform().setLocalScale(glm::vec3(kTrophyScale));
    trophyPart(w, trophy, "TrophyPlinth", PrimitiveMesh::Box, {0, -0.36f, 0}, {0.46f, 0.14f, 0.46f},
               kPlinthColour);
    trophyPart(w, trophy, "TrophyFoot", PrimitiveMesh::Cylinder, {0, -0.26f, 0},
               {0.36f, 0.07f, 0.36f}, kTrophyShade);
    trophyPart(w, trophy, "TrophyStem", PrimitiveMesh::Cylinder, {0, -0.08f, 0},
               {0.1f, 0.32f, 0.1f}, kTrophyColour);
    trophyPart(w, trophy, "TrophyKnot", PrimitiveMesh::Sphere, {0, 0.06f, 0}, glm::vec3(0.18f),
               kTrophyShade);
    trophyPart(w, trophy, "TrophyBowl", PrimitiveMesh::Sphere, {0, 0.3f, 0}, {0.62f, 0.5f, 0.62f},
               kTrophyColour);
    trophyPart(w, trophy, "TrophyRim", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.64f, 0.22f, 0.64f},
               kTrophyColour);
    trophyPart(w, trophy, "TrophyLip", PrimitiveMesh::Cylinder, {0, 0.62f, 0},
               {0.68f, 0.04f, 0.68f}, kTrophyShade);
    for (float side : {-1.0f, 1.0f}) {
        // Each handle is an ear of three thin bars: out from the rim, down, and back to the bowl.
        const bool left = side < 0;
        trophyPart(w, trophy, left ? "TrophyHandleTopL" : "TrophyHandleTopR",
                   PrimitiveMesh::Capsule, {side * 0.38f, 0.52f, 0}, {0.06f, 0.2f, 0.06f},
                   kTrophyColour, 90);
        trophyPart(w, trophy, left ? "TrophyHandleL" : "TrophyHandleR", PrimitiveMesh::Capsule,
                   {side * 0.46f, 0.4f, 0}, {0.06f, 0.28f, 0.06f}, kTrophyColour, side * -12);
        trophyPart(w, trophy, left ? "TrophyHandleLowL" : "TrophyHandleLowR",
                   PrimitiveMesh::Capsule, {side * 0.36f, 0.26f, 0}, {0.06f, 0.22f, 0.06f},
                   kTrophyColour, side * 60);
    }
    return trophy;
}

}  // namespace

GameObject& CharacterModels::figure(World& w, const std::string& name, const CharacterLook& look,
                                    float facingYaw, GameObject* parent) {
    GameObject& root = w.createObject(name, parent);
    root.transform().setLocalEulerAngles(kModelRootPose);

    GameObject& armature = w.createObject("Armature", &root);
    armature.transform().setLocalRotation(glm::inverse(math::euler(kModelRootPose)) *
                                          math::euler(0, facingYaw, 0));
    GameObject& hips = node(w, "Hips", armature, {0, kHipHeight, 0});
    // A taller body keeps its feet on the floor and carries head and shoulders higher.
    const float bodyHeight = kBodyHeight * look.tall;
    const float rise = bodyHeight - kBodyHeight;
    GameObject& torso = node(w, "Torso", hips, {0, bodyHeight * 0.5f - kHipHeight, 0});
    const float girth = kBodyRadius * 2 * look.bulk;
    mesh(torso, PrimitiveMesh::Capsule, {girth, bodyHeight, girth}, look.shirt);
    GameObject& shorts = node(w, "Shorts", torso, {0, -bodyHeight * 0.18f, 0});
    mesh(shorts, PrimitiveMesh::Cylinder, {girth * 1.04f, bodyHeight * 0.22f, girth * 1.04f},
         look.trim);
    GameObject& head = node(w, "Head", hips, {0, kHeadOffset + rise, 0});
    const float r = kHeadRadius * look.headScale;
    mesh(head, PrimitiveMesh::Sphere, glm::vec3(r * 2), look.skin);
    face(w, head, r, look);
    hairAndHeadgear(w, head, r, look);
    arm(w, "ArmL", hips, -kShoulderSide * look.bulk, kShoulderOffset + rise, look);
    arm(w, "ArmR", hips, kShoulderSide * look.bulk, kShoulderOffset + rise, look);

    Animator& animator = root.addComponent<Animator>();
    animator.setController(CharacterAnimations::character());
    PlayerRigBuilder::addPlayerStuff(w, root);
    return root;
}

GameObject& CharacterModels::player(World& w, GameObject& rig) {
    GameObject& model = figure(w, "PlayerAnim", kPlayerLook, -90, &rig);
    // Feet on the floor: the rig's centre stands above it.
    model.transform().setLocalPosition({0, -kPlayerRig.y, 0});
    model.setTag("Player");
    GameObject& trophy = trophyInHand(w, model);
    trophy.setActive(false);
    if (auto* stuff = model.getComponent<PlayerStuff>()) stuff->winTrophy = trophy;
    return model;
}

GameObject& CharacterModels::opponent(World& w, const CharacterLook& look) {
    GameObject& model = figure(w, look.name, look, 90);
    // On the head, whatever its size and height.
    GameObject& head = kit::requiredChild(model, "Armature/Hips/Head").gameObject();
    const float r = kHeadRadius * look.headScale;
    GameObject& bandages = node(w, "Bandages", head, {0, 0, 0});
    const glm::vec3 where[] = {{0, r * 0.55f, 0}, {r * 0.5f, -r * 0.2f, r * 0.7f}};
    const char* names[] = {"Bandage01", "Bandage02"};
    for (int i = 0; i < 2; ++i) {
        GameObject& b = node(w, names[i], bandages, where[i]);
        b.transform().setLocalEulerAngles({0, 0, i == 0 ? 0.0f : 35.0f});
        mesh(b, PrimitiveMesh::Box, {r * 1.6f, 0.12f, 0.25f}, kBandageColour);
        b.setActive(false);
    }
    // For an animation event or a control that puts the bandages on.
    model.addComponent<UnhideBandages>();
    return model;
}

ObjectTemplate CharacterModels::opponentTemplate(const CharacterLook& look) {
    return [look](World& w) -> GameObject& { return opponent(w, look); };
}

GameObject& CharacterModels::referee(World& w, GameObject& referee) {
    GameObject& stand = node(w, "RefereeStand", referee, {0, kRefereeStandHeight * 0.5f, 0});
    mesh(stand, PrimitiveMesh::Box, kRefereeStandSize, kRefereeStandColour);
    GameObject& model = figure(w, "RefereeAnim", kRefereeLook, 0, &referee);
    model.transform().setLocalPosition({0, kRefereeStandHeight, 0});
    model.getComponent<Animator>()->setController(CharacterAnimations::referee());
    return model;
}

}  // namespace zg
