#include "scenes/CharacterModels.h"

#include "courtplay/PlayerStuff.h"
#include "platform/Animator.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "scenes/CharacterAnimations.h"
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

GameObject& arm(World& w, const char* name, GameObject& hips, float side, const glm::vec4& colour) {
    GameObject& shoulder = node(w, name, hips, {side, kShoulderOffset, 0});
    GameObject& limb = node(w, (std::string(name) + "Mesh").c_str(), shoulder, {0, -kArmLength * 0.5f, 0});
    mesh(limb, PrimitiveMesh::Capsule, {kArmRadius * 2, kArmLength, kArmRadius * 2}, colour);
    return shoulder;
}

GameObject& hipsOf(GameObject& model) {
    return model.transform().find("Armature/Hips")->gameObject();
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
    GameObject& torso = node(w, "Torso", hips, {0, kTorsoOffset, 0});
    mesh(torso, PrimitiveMesh::Capsule, {kBodyRadius * 2, kBodyHeight, kBodyRadius * 2}, look.shirt);
    GameObject& head = node(w, "Head", hips, {0, kHeadOffset, 0});
    mesh(head, PrimitiveMesh::Sphere, glm::vec3(kHeadRadius * 2), look.skin);
    // Eyes on the face side, so a still frame shows which way the figure looks.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& eye = node(w, side < 0 ? "EyeL" : "EyeR", head,
                               {side * kHeadRadius * 0.38f, kHeadRadius * 0.15f, kHeadRadius * 0.88f});
        mesh(eye, PrimitiveMesh::Sphere, glm::vec3(kHeadRadius * 0.22f), {0.08f, 0.08f, 0.1f, 1});
    }
    arm(w, "ArmL", hips, -kShoulderSide, look.shirt);
    arm(w, "ArmR", hips, kShoulderSide, look.shirt);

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
    GameObject& trophy = node(w, "winPlayerTrophy", hipsOf(model), {0, kHeadOffset + 1.0f, 0});
    mesh(trophy, PrimitiveMesh::Cylinder, {0.5f, 0.6f, 0.5f}, kTrophyColour);
    GameObject& cup = node(w, "TrophyCup", trophy, {0, 0.45f, 0});
    mesh(cup, PrimitiveMesh::Sphere, {0.7f, 0.5f, 0.7f}, kTrophyColour);
    trophy.setActive(false);
    if (auto* stuff = model.getComponent<PlayerStuff>()) stuff->winTrophy = trophy;
    return model;
}

GameObject& CharacterModels::opponent(World& w, const CharacterLook& look) {
    GameObject& model = figure(w, look.name, look, 90);
    GameObject& bandages = node(w, "Bandages", hipsOf(model), {0, kHeadOffset, 0});
    const glm::vec3 where[] = {{0, kHeadRadius * 0.55f, 0}, {kHeadRadius * 0.5f, -kHeadRadius * 0.2f, kHeadRadius * 0.7f}};
    const char* names[] = {"Bandage01", "Bandage02"};
    for (int i = 0; i < 2; ++i) {
        GameObject& b = node(w, names[i], bandages, where[i]);
        b.transform().setLocalEulerAngles({0, 0, i == 0 ? 0.0f : 35.0f});
        mesh(b, PrimitiveMesh::Box, {kHeadRadius * 1.6f, 0.12f, 0.25f}, kBandageColour);
        b.setActive(false);
    }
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
