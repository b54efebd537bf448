#pragma once
// The character model kit: every figure in the game (player, roster opponents, teammates,
// referee, shop skins, ladder and tournament scenes) is built here from a CharacterLook, so a
// new look or skin is a new description, not new mesh code.
//
//   <name>                         root; the scene gives it the (90, 0, 0) model pose
//     Armature                     undoes that pose and turns the figure to face `facingYaw`
//       Hips                       animated (rise, lean, squash); scaled by kFigureScale
//         Torso, Shorts            shirt, trim
//         LegL, LegR               pivots at the hips; LegLMesh, ShoeL below
//         ArmL, ArmR               shoulder pivots; ArmLMesh, HandL below
//         Head                     skin; EyeL/EyeR (white with a dark PupilL/PupilR), Nose,
//                                  Mouth, brows, hair and gear by the look
//           hatsParent             where a hat sits (top of the head)
//           glassesParent          where glasses sit (in front of the eyes)
//     Shadow                       a soft dark disc kept on the floor under the figure
//
// Looks change meshes only: the kit makes no collider and no body, so a skin or a roster entry
// never changes what physics sees. Objects are created in the given world and owned by it.
#include <string>

#include <glm/glm.hpp>

#include "scenes/CharacterTuning.h"

namespace zg {

class GameObject;
class World;

class CharacterModelKit {
public:
    // The drawn figure's size against the figure-space measures in CharacterTuning: characters
    // read at phone size in the rally view. Animation clips place the hips with it.
    static constexpr float kFigureScale = 1.4f;

    // Paths below a model root.
    static constexpr const char* kHips = "Armature/Hips";
    static constexpr const char* kTorso = "Armature/Hips/Torso";
    static constexpr const char* kHead = "Armature/Hips/Head";
    static constexpr const char* kArmL = "Armature/Hips/ArmL";
    static constexpr const char* kArmR = "Armature/Hips/ArmR";
    static constexpr const char* kHandL = "Armature/Hips/ArmL/HandL";
    static constexpr const char* kHandR = "Armature/Hips/ArmR/HandR";
    static constexpr const char* kHatAnchor = "Armature/Hips/Head/hatsParent";
    static constexpr const char* kGlassesAnchor = "Armature/Hips/Head/glassesParent";
    static constexpr const char* kShadow = "Shadow";

    // Where hats and glasses attach, in the head's space (y up, the face toward +z), for a look's
    // head size. A hat's origin goes at the crown, glasses' at the bridge of the nose.
    static glm::vec3 hatPoint(const tuning::CharacterLook& look);
    static glm::vec3 glassesPoint(const tuning::CharacterLook& look);

    // Builds the figure above (meshes, anchors and shadow; no animator, no game components)
    // under `parent`, facing `facingYaw` degrees about the vertical axis from +z.
    static GameObject& build(World& w, const std::string& name, const tuning::CharacterLook& look,
                             float facingYaw, GameObject* parent = nullptr);

    // Repaints a built figure in another look's colours (shirt, skin, trim, hair); the shapes
    // stay. For a skin put on a model already in the scene.
    static void recolour(GameObject& model, const tuning::CharacterLook& look);

    // A skin: `base` with another shirt and trim, and its own name.
    static tuning::CharacterLook skinVariant(const tuning::CharacterLook& base, const char* name,
                                             glm::vec4 shirt, glm::vec4 trim);

    // Perceived difference of two colours (CIE76 distance in L*a*b*, 0 the same, ~100 black to
    // white). Opponents keep at least kMinSideContrast from the player's shirt.
    static float colourDistance(glm::vec4 a, glm::vec4 b);
    static constexpr float kMinSideContrast = 40.0f;
    // `look` with its shirt (and trim) moved round the colour wheel until both are at least
    // kMinSideContrast from `playerShirt`; unchanged when they already are.
    static tuning::CharacterLook awayFrom(tuning::CharacterLook look, glm::vec4 playerShirt);
};

}  // namespace zg
