// The character model kit: every look builds a figure a player can read (head, torso, arms with
// hands, legs, eyes that stand out from the skin), a skin repaints only what it should, the
// opponent's shirt is moved away from the player's, the shadow keeps to the floor, and the
// jump and smash clips squash and stretch the body.
#include <gtest/gtest.h>

#include <vector>

#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "platform/Collider.h"
#include "platform/MeshRenderer.h"
#include "platform/World.h"
#include "scenes/CharacterAnimations.h"
#include "scenes/CharacterModelKit.h"
#include "scenes/CharacterTuning.h"

using namespace zg;
using namespace zg::tuning;

namespace {

// Null means either that the path leads nowhere or that the object there has no MeshRenderer, so
// one check covers both. Where a test reads a field straight from the result, that part has to
// exist.
const MeshRenderer* meshAt(GameObject& model, const std::string& path) {
    Transform* t = model.transform().find(path);
    return t ? t->gameObject().getComponent<MeshRenderer>() : nullptr;
}

// The four single looks are followed by the whole opponent list, so an opponent added to that list
// is tested without a change here.
std::vector<CharacterLook> everyLook() {
    std::vector<CharacterLook> all{kPlayerLook, kPlayerTeammateLook, kOpponentTeammateLook,
                                   kRefereeLook};
    all.insert(all.end(), kOpponentLooks.begin(), kOpponentLooks.end());
    return all;
}

}  // namespace

TEST(CharacterModelKit, EveryLookHasAReadableBodyAndEyesThatStandOutFromItsSkin) {
    World w;
    for (const CharacterLook& look : everyLook()) {
        SCOPED_TRACE(look.name);
        GameObject& model = CharacterModelKit::build(w, look.name, look, 0);
        for (const char* part :
             {"Armature/Hips/Torso", "Armature/Hips/Head", "Armature/Hips/ArmL/ArmLMesh",
              "Armature/Hips/ArmR/ArmRMesh", "Armature/Hips/ArmL/HandL", "Armature/Hips/ArmR/HandR",
              "Armature/Hips/LegL/LegLMesh", "Armature/Hips/LegR/LegRMesh"})
            EXPECT_TRUE(meshAt(model, part)) << part;
        EXPECT_EQ(meshAt(model, CharacterModelKit::kTorso)->color, look.shirt);
        EXPECT_EQ(meshAt(model, CharacterModelKit::kHead)->color, look.skin);

        // What sits over the eyes has to read against the face round it.
        std::vector<const MeshRenderer*> eyes;
        // The eye pieces depend on the face. Shades give one mesh to compare, a mask gives the eye
        // alone, and other faces give the eye and then its pupil. That order and number matter
        // below, where two entries mean an eye with a pupil on it.
        if (look.face == Face::Shades) {
            eyes.push_back(meshAt(model, "Armature/Hips/Head/Shades"));
        } else {
            eyes.push_back(meshAt(model, "Armature/Hips/Head/EyeL"));
            if (look.face != Face::Mask)
                eyes.push_back(meshAt(model, "Armature/Hips/Head/EyeL/PupilL"));
        }
        // Each piece is measured against the skin rather than a fixed colour, so a new look may
        // choose its own eye colours as long as they stay more than 12 away from its skin.
        for (const MeshRenderer* eye : eyes) {
            ASSERT_TRUE(eye);
            EXPECT_GT(CharacterModelKit::colourDistance(eye->color, look.skin), 12.0f);
        }
        // Only a face with a pupil gets here. The pupil is held to a much wider gap from the eye,
        // 60, than either piece is from the skin.
        if (eyes.size() == 2) {
            EXPECT_GT(CharacterModelKit::colourDistance(eyes[0]->color, eyes[1]->color), 60.0f)
                << "a dark pupil on a white eye";
        }
        EXPECT_TRUE(model.transform().find(CharacterModelKit::kHatAnchor));
        EXPECT_TRUE(model.transform().find(CharacterModelKit::kGlassesAnchor));
        EXPECT_TRUE(model.getComponentsInChildren<Collider>(true).empty())
            << "looks are meshes only";
        // One world serves the whole loop, so each model is removed before the next look is built.
        w.destroy(model);
    }
}

TEST(CharacterModelKit, ASkinRepaintsClothesAndLeavesFaceAndShapes) {
    World w;
    GameObject& model = CharacterModelKit::build(w, "PlayerAnim", kPlayerLook, -90);
    // A copy taken before the repaint, because the same mesh is read again at the end to show that
    // its shape did not change.
    const glm::vec3 headSize = meshAt(model, CharacterModelKit::kHead)->size;
    const CharacterLook skin = CharacterModelKit::skinVariant(
        kPlayerLook, "Lava", {0.9f, 0.3f, 0.1f, 1}, {0.2f, 0.05f, 0.05f, 1});
    EXPECT_STREQ(skin.name, "Lava");
    CharacterModelKit::recolour(model, skin);
    EXPECT_EQ(meshAt(model, CharacterModelKit::kTorso)->color, skin.shirt);
    EXPECT_EQ(meshAt(model, "Armature/Hips/ArmR/ArmRMesh")->color, skin.shirt);
    EXPECT_EQ(meshAt(model, "Armature/Hips/Shorts")->color, skin.trim);
    EXPECT_EQ(meshAt(model, "Armature/Hips/LegL/ShoeL")->color, skin.trim);
    // Hands are compared with the look the model was built from, not with the skin variant: a
    // repaint must leave bare skin alone.
    EXPECT_EQ(meshAt(model, CharacterModelKit::kHandL)->color, kPlayerLook.skin);
    EXPECT_EQ(meshAt(model, "Armature/Hips/Head/EyeL")->color,
              meshAt(model, "Armature/Hips/Head/EyeR")->color);
    EXPECT_GT(CharacterModelKit::colourDistance(meshAt(model, "Armature/Hips/Head/EyeL")->color,
                                                skin.shirt),
              20.0f)
        << "eyes are not painted as clothes";
    EXPECT_EQ(meshAt(model, CharacterModelKit::kHead)->size, headSize);
}

TEST(CharacterModelKit, AnOpponentShirtNearThePlayersIsMovedAway) {
    const glm::vec4 player = kPlayerLook.shirt;
    struct Case {
        const char* what;
        glm::vec4 shirt;
    } cases[] = {
        {"the player's own", player},
        {"a shade lighter", glm::min(player + glm::vec4(0.06f, 0.06f, 0.03f, 0), glm::vec4(1))},
        {"a greyer blue", {0.25f, 0.42f, 0.78f, 1}},
        {"a neighbouring hue", {0.1f, 0.3f, 0.95f, 1}},
    };
    // The assertion before the move shows that each shirt really starts too close to the player's.
    // Without it a case could pass although awayFrom did nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterLook look = kOpponentLooks[0];
        look.shirt = c.shirt;
        ASSERT_LT(CharacterModelKit::colourDistance(look.shirt, player),
                  CharacterModelKit::kMinSideContrast);
        const CharacterLook moved = CharacterModelKit::awayFrom(look, player);
        EXPECT_GE(CharacterModelKit::colourDistance(moved.shirt, player),
                  CharacterModelKit::kMinSideContrast);
        // Only the shirt may give way; the opponent's own skin colour has to survive the move.
        EXPECT_EQ(moved.skin, look.skin);
    }
    // A shirt far enough already stays as it is.
    CharacterLook red = kOpponentLooks[13];
    // This leans on the look at index 13 having a shirt that is already far enough away.
    // Reordering the opponent list changes which look is tested here.
    EXPECT_EQ(CharacterModelKit::awayFrom(red, player).shirt, red.shirt);
}

TEST(CharacterModelKit, TheShadowKeepsToTheFloorAndShrinksAsTheFigureRises) {
    World w;
    GameObject& rig = w.createObject("rig");
    GameObject& model = CharacterModelKit::build(w, "PlayerAnim", kPlayerLook, -90, &rig);
    Transform& shadow = *model.transform().find(CharacterModelKit::kShadow);
    auto* disc = shadow.gameObject().getComponent<MeshRenderer>();
    // The standing width is read after a step, as the later width is, so the two sizes are
    // compared on equal terms.
    w.step(1.0 / 60);
    const float standing = disc->size.x;
    EXPECT_NEAR(shadow.position().y, 0.0f, 0.05f);

    // Three units up, the disc must follow x and z but not y, and must be less than 80% of its
    // standing width.
    rig.transform().setPosition({2, 3, -1});  // a jump, across the court
    w.step(1.0 / 60);
    EXPECT_NEAR(shadow.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(shadow.position().z, -1.0f, 1e-4f);
    EXPECT_NEAR(shadow.position().y, 0.0f, 0.05f) << "stays on the floor";
    EXPECT_LT(disc->size.x, standing * 0.8f);

    // The floor is not fixed at zero. The rig is first seen at -41 and then rises to -40, and the
    // shadow must stay at -41, the lower height. The step in between matters: it lets the figure
    // be seen standing on the new floor before it rises.
    rig.transform().setPosition({2, -41, -1});  // the court dropped to the lower floor
    w.step(1.0 / 60);
    rig.transform().setPosition({2, -40, -1});
    w.step(1.0 / 60);
    EXPECT_NEAR(shadow.position().y, -41.0f, 0.05f);
}

TEST(CharacterAnimations, JumpAndSmashSquashAndStretchTheBody) {
    const auto& controller = CharacterAnimations::character();
    for (const char* state : {"Jump", "Smash"}) {
        SCOPED_TRACE(state);
        const AnimationClip::Track* hips =
            controller->state(state)->clip->track(CharacterAnimations::kHips);
        ASSERT_TRUE(hips);
        // Heights are divided by the figure's scale, so 1 means the normal build whatever that
        // scale is. The starting values lie far outside the expected range, so any ratio between 0
        // and 10 replaces both at the first key.
        float lowest = 10, highest = 0;
        for (const auto& k : hips->scale) {
            lowest = std::min(lowest, k.value.y / CharacterModelKit::kFigureScale);
            highest = std::max(highest, k.value.y / CharacterModelKit::kFigureScale);
        }
        EXPECT_LT(lowest, 0.92f) << "squashed";
        EXPECT_GT(highest, 1.08f) << "stretched";
        // The last key must return to the build exactly, as a clip that ended squashed would hand
        // that shape on.
        EXPECT_FLOAT_EQ(hips->scale.back().value.y, CharacterModelKit::kFigureScale)
            << "back to its build at the end";
    }
    // Every other clip keeps the body at its build, so a state after a smash is not left squashed.
    const AnimationClip::Track* idle =
        controller->state("Idle")->clip->track(CharacterAnimations::kHips);
    // The whole vector is compared at each key, where the loop above looked at height only, so a
    // change of width in Idle fails too.
    for (const auto& k : idle->scale)
        EXPECT_EQ(k.value, glm::vec3(CharacterModelKit::kFigureScale));
}
