/*
 * Builds three scenes in code: the matchup, the character reveal and the trophy room. Each build
 * function resets the render settings, places its cameras, makes scenery from coloured primitives,
 * then adds script components and fills their public references with the objects just made. Order
 * matters inside a build, because some steps read back positions, scales or references that an
 * earlier step has set. Things that should not show at the start, such as crowns, trophies and
 * confetti, are left inactive and handed to a script. The small helpers at the top are shared by
 * the builders and take most sizes and colours from the tuning header.
 */
#include "scenes/TournamentScenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "courtplay/LineRenderRope.h"
#include "courtplay/ObjectsScaleUp.h"
#include "courtplay/RotateSlerp.h"
#include "courtplay/ScaleDownscale.h"
#include "courtplay/TouchScale.h"
#include "courtplay/removemesh.h"
#include "localization/LocalizationBuilder.h"
#include "match/LerpColor.h"
#include "match/LoadScene.h"
#include "match/StartGame.h"
#include "match/store/PrefKeys.h"
#include "names/NameGenerator.h"
#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/HingeJoint.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/RenderSettings.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/EmojiBuilder.h"
#include "scenes/MatchTuning.h"
#include "scenes/TournamentModels.h"
#include "scenes/TournamentTuning.h"
#include "scenes/UiKit.h"
#include "scenes/WorldAnchor.h"
#include "scenes/WornOnHead.h"
#include "tournament/EmojiTornamentManager.h"
#include "tournament/RandomCharManager.h"
#include "tournament/TornamentRoaster.h"
#include "tournament/TournamentScene.h"
#include "tournament/TournamentScript.h"
#include "tournament/TrophyList.h"
#include "tournament/TrophyScene.h"

namespace zg {

namespace {

using namespace tuning;

// Darkens the screen over `seconds` from the moment it is shown.
class ScreenFade : public Component {
public:
    // Divides the elapsed time, so it must stay above zero.
    float seconds = 0.4f;
    // Restarting the count on each enable lets the same object fade again; the image's alpha
    // itself changes only at the next Update.
    void OnEnable() override { elapsed_ = 0; }
    void Update() override {
        elapsed_ += world().time().deltaTime();
        // Alpha is the share of the time that has passed, capped at 1: with 0.4 seconds, 0.1
        // elapsed gives 0.25, and from 0.4 onwards the screen stays black. Without an Image on the
        // object nothing is drawn and the count simply runs on.
        if (Image* i = getComponent<Image>()) i->color.a = std::min(1.0f, elapsed_ / seconds);
    }

private:
    float elapsed_ = 0;
};

// The view direction is the difference between the two points, so `at` and `looksAt` must not
// coincide. Callers use `depth` to stack views, a higher one covering a lower one while both are
// active.
GameObject& camera(World& w, const std::string& name, float depth, glm::vec3 at, glm::vec3 looksAt,
                   float fov = 40) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(math::lookRotation(looksAt - at));
    Camera& cam = o.addComponent<Camera>();
    cam.backgroundColor = kSkyColour;
    cam.fieldOfView = fov;
    cam.depth = depth;
    return o;
}

// Puts the colour blend on one camera only. Other cameras of the scene take part by being added to
// this component's sharedCameras, which the caller has to do.
LerpColor& backdrop(GameObject& cam) {
    auto& lerp = cam.addComponent<LerpColor>();
    lerp.theColors.assign(std::begin(kBackdropPalette), std::end(kBackdropPalette));
    lerp.speed = kBackdropBlendSpeed;
    return lerp;
}

// The size goes to the mesh and not to the transform's scale, so a child attached to a part is not
// stretched by it. Position and angles are in the parent's space.
GameObject& part(World& w, GameObject& parent, const std::string& name, PrimitiveMesh kind,
                 glm::vec3 at, glm::vec3 size, glm::vec4 colour, glm::vec3 euler = {0, 0, 0}) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(euler);
    o.addComponent<MeshRenderer>(kind, size, colour);
    return o;
}

// Builds the crown around its own origin, so the caller can scale or move it as one piece, and
// returns it inactive.
GameObject& crown(World& w, GameObject& parent, const std::string& name, glm::vec3 at,
                  glm::vec4 colour) {
    GameObject& c = w.createObject(name, &parent);
    c.transform().setLocalPosition(at);
    part(w, c, name + "Band", PrimitiveMesh::Cylinder, {0, 0, 0}, {0.9f, 0.25f, 0.9f}, colour);
    // Five points stand 72 degrees apart on a circle of radius 0.38, inside the band's edge at
    // 0.45; the gems use the same angles at 0.46, so they protrude from the band. For i = 1 the
    // point lands at about x 0.36, z 0.12. Gems alternate blue and red from blue, and as five is
    // odd, the first and last are blue neighbours.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(72.0f * i);
        part(w, c, name + "Point" + std::to_string(i + 1), PrimitiveMesh::Capsule,
             {0.38f * std::sin(a), 0.25f, 0.38f * std::cos(a)}, {0.12f, 0.35f, 0.12f}, colour);
        part(w, c, name + "Gem" + std::to_string(i + 1), PrimitiveMesh::Sphere,
             {0.46f * std::sin(a), 0, 0.46f * std::cos(a)}, glm::vec3(0.1f),
             i % 2 ? glm::vec4{0.9f, 0.1f, 0.2f, 1} : glm::vec4{0.1f, 0.4f, 0.95f, 1});
    }
    c.setActive(false);
    return c;
}

// The text starts empty for a script to fill. Its canvas position is left at zero because the
// WorldAnchor ties it to the object in the world, shifted by `offset`.
Text& anchoredLabel(World& w, GameObject& canvas, const std::string& name, GameObject& over,
                    glm::vec3 offset, glm::vec2 size, float fontSize) {
    Text& t = ui::label(w, canvas, name, "", {0, 0}, size);
    t.fontSize = fontSize;
    auto& a = t.gameObject().addComponent<WorldAnchor>();
    a.target = over;
    a.offset = offset;
    return t;
}

// Turns the saved preference into an index the callers use directly as a subscript. The list must
// hold at least one model, since the fallback is index 0.
int savedSkin(size_t count) {
    const int skin = prefs::get(prefs::currentCharaterSkin);
    // With 8 models, a saved 7 is returned as it is, while 8 or -1 falls through to the warning
    // and model 0.
    if (skin >= 0 && skin < static_cast<int>(count)) return skin;
    Log::warning("saved character skin " + std::to_string(skin) + " is not one of the player's " +
                 std::to_string(count) + " models; showing model 0");
    return 0;
}

// --- Trophies: each a different shape on the same plinth ------------------------------------

GameObject& trophyRoot(World& w, GameObject& parent, const std::string& name) {
    GameObject& t = w.createObject(name, &parent);
    // The lift of 1.0 is the height of the plinth's top in buildTrophyRoom, so parts modelled from
    // y = 0 stand on it. Change the two together.
    t.transform().setLocalPosition(kTrophyAt + glm::vec3{0, 1.0f, 0});
    // Enlarges the offsets of the parts as well as their sizes: a part at 1.45 ends up 1.885 above
    // the plinth. buildTrophyRoom reads this scale back as the trophy's resting size.
    t.transform().setLocalScale(glm::vec3(1.3f));
    t.setActive(false);
    return t;
}

GameObject& cupTrophy(World& w, GameObject& parent) {
    GameObject& t = trophyRoot(w, parent, "trophyCup");
    part(w, t, "cupFoot", PrimitiveMesh::Cylinder, {0, 0.06f, 0}, {0.7f, 0.12f, 0.7f}, kGoldShade);
    part(w, t, "cupStem", PrimitiveMesh::Cylinder, {0, 0.4f, 0}, {0.16f, 0.6f, 0.16f}, kGold);
    part(w, t, "cupKnot", PrimitiveMesh::Sphere, {0, 0.62f, 0}, glm::vec3(0.28f), kGoldShade);
    part(w, t, "cupBowl", PrimitiveMesh::Sphere, {0, 1.1f, 0}, {1.0f, 0.9f, 1.0f}, kGold);
    // The bowl is a full ball reaching up to 1.1 + 0.45 = 1.55. The rim spans 1.30 to 1.60 and is
    // a little wider, so it hides the rounded top and gives the cup a flat edge.
    part(w, t, "cupRim", PrimitiveMesh::Cylinder, {0, 1.45f, 0}, {1.04f, 0.3f, 1.04f}, kGold);
    // The sign mirrors both the place and the tilt: the left handle sits at -0.62 turned by 20
    // degrees, the right at 0.62 turned by -20, so both lean outwards at the top.
    for (float s : {-1.0f, 1.0f})
        part(w, t, s < 0 ? "cupHandleL" : "cupHandleR", PrimitiveMesh::Capsule,
             {s * 0.62f, 1.15f, 0}, {0.1f, 0.55f, 0.1f}, kGold, {0, 0, s * -20});
    return t;
}

GameObject& starTrophy(World& w, GameObject& parent) {
    GameObject& t = trophyRoot(w, parent, "trophyStar");
    part(w, t, "starBase", PrimitiveMesh::Box, {0, 0.08f, 0}, {0.8f, 0.16f, 0.8f}, kSilver * 0.8f);
    part(w, t, "starColumn", PrimitiveMesh::Cylinder, {0, 0.7f, 0}, {0.22f, 1.1f, 0.22f}, kSilver);
    // Each ray's centre lies 0.32 from the star's middle, at an angle measured from straight up,
    // and the turn by -a lines its long axis up with that spoke. For i = 1 the centre is about
    // 0.30 to the side and 0.10 up, turned by -72 degrees. Without the turn all the rays would
    // stand upright.
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * i;
        const float r = glm::radians(a);
        part(w, t, "starRay" + std::to_string(i + 1), PrimitiveMesh::Capsule,
             {0.32f * std::sin(r), 1.65f + 0.32f * std::cos(r), 0}, {0.2f, 0.7f, 0.12f}, kSilver,
             {0, 0, -a});
    }
    // Covers the place where the inner ends of the rays meet; at 0.2 it is deeper than their 0.12,
    // so it shows in front of them.
    part(w, t, "starHeart", PrimitiveMesh::Sphere, {0, 1.65f, 0}, {0.4f, 0.4f, 0.2f},
         {0.4f, 0.6f, 0.95f, 1});
    return t;
}

GameObject& ballTrophy(World& w, GameObject& parent) {
    GameObject& t = trophyRoot(w, parent, "trophyBall");
    part(w, t, "ballPedestal", PrimitiveMesh::Cylinder, {0, 0.35f, 0}, {0.55f, 0.7f, 0.55f},
         kBronze);
    part(w, t, "ballCup", PrimitiveMesh::Cylinder, {0, 0.75f, 0}, {0.75f, 0.1f, 0.75f}, kBronze);
    part(w, t, "ballBall", PrimitiveMesh::Sphere, {0, 1.18f, 0}, glm::vec3(0.8f), kBallColour);
    // Shares the ball's centre and is 0.82 across against 0.8, so only a thin tilted belt stands
    // out of the surface.
    part(w, t, "ballStripe", PrimitiveMesh::Cylinder, {0, 1.18f, 0}, {0.82f, 0.12f, 0.82f},
         kBallStripeColour, {0, 0, 35});
    for (float s : {-1.0f, 1.0f})
        part(w, t, s < 0 ? "ballWingL" : "ballWingR", PrimitiveMesh::Box, {s * 0.72f, 1.3f, 0},
             {0.7f, 0.3f, 0.06f}, kBronze, {0, 0, s * 25});
    return t;
}

GameObject& crownTrophy(World& w, GameObject& parent) {
    GameObject& t = trophyRoot(w, parent, "trophyCrown");
    part(w, t, "crownColumn", PrimitiveMesh::Box, {0, 0.4f, 0}, {0.6f, 0.8f, 0.6f},
         {0.95f, 0.95f, 0.97f, 1});
    part(w, t, "crownCushion", PrimitiveMesh::Sphere, {0, 0.92f, 0}, {1.0f, 0.3f, 1.0f},
         {0.75f, 0.10f, 0.22f, 1});
    GameObject& c = crown(w, t, "crownCrown", {0, 1.25f, 0}, kGold);
    c.transform().setLocalScale(glm::vec3(1.2f));
    // crown() hands back an inactive object. This one has to appear together with its trophy, so
    // it is switched on here and stays hidden only through its inactive root.
    c.setActive(true);
    return t;
}

GameObject& shieldTrophy(World& w, GameObject& parent) {
    GameObject& t = trophyRoot(w, parent, "trophyShield");
    part(w, t, "shieldStand", PrimitiveMesh::Box, {0, 0.1f, 0}, {0.9f, 0.2f, 0.5f}, kGoldShade);
    part(w, t, "shieldPost", PrimitiveMesh::Box, {0, 0.35f, 0.05f}, {0.2f, 0.5f, 0.12f},
         kGoldShade);
    // Turned 90 degrees about x so the round face looks along z towards the camera. Plate, ring
    // and boss are centred at z 0, -0.05 and -0.1, each nearer the viewer than the last, so none
    // is buried in the one behind it.
    part(w, t, "shieldPlate", PrimitiveMesh::Cylinder, {0, 1.1f, 0}, {1.5f, 0.12f, 1.5f}, kSilver,
         {90, 0, 0});
    part(w, t, "shieldRing", PrimitiveMesh::Cylinder, {0, 1.1f, -0.05f}, {1.1f, 0.12f, 1.1f}, kGold,
         {90, 0, 0});
    part(w, t, "shieldBoss", PrimitiveMesh::Sphere, {0, 1.1f, -0.1f}, glm::vec3(0.45f),
         {0.85f, 0.15f, 0.15f, 1});
    return t;
}

}  // namespace

namespace {

constexpr glm::vec4 kRopeColour{0.25f, 0.2f, 0.18f, 1};

// A point a rope is tied to: laid out as a small knot, hidden in play.
GameObject& ropeEnd(World& w, GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& o = part(w, parent, name, PrimitiveMesh::Box, at, glm::vec3(0.08f), kRopeColour);
    o.addComponent<removemesh>();
    return o;
}

// The beam a mount hangs from stays where the hinge is; the two ropes run from its ends to the
// platform's corners, so they lean as the platform swings.
GameObject& hangFromBeam(World& w, GameObject& mount, const std::string& name) {
    // Made without a parent, so the swing of the mount does not carry it along.
    GameObject& beam = w.createObject(name + "Beam");
    // The mount's position is read once, here, so the mount must be placed before this function is
    // called.
    beam.transform().setPosition(mount.transform().position() + glm::vec3{0, kMountHang, 0});
    beam.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3{2.3f, 0.12f, 0.12f}, kRopeColour);
    for (float side : {-1.0f, 1.0f}) {
        const std::string rope = name + (side < 0 ? "RopeL" : "RopeR");
        // The top knot belongs to the beam and the foot to the mount, which is why one end stays
        // still while the other swings. The foot's 0.15 is half the platform's thickness, that is
        // its upper face.
        GameObject& top = ropeEnd(w, beam, rope + "Top", {side * 1.0f, 0, 0});
        GameObject& foot = ropeEnd(w, mount, rope + "Foot", {side * 1.0f, 0.15f, 0});
        GameObject& line = w.createObject(rope, &beam);
        auto& drawn = line.addComponent<LineRenderer>();
        drawn.width = 0.05f;
        drawn.color = kRopeColour;
        auto& tie = line.addComponent<LineRenderRope>();
        tie.points = {top, foot};
        tie.lineRenderer = drawn;
    }
    return beam;
}

}  // namespace

// Sets up three hanging mounts and connects the roster, the scene script and the script that runs
// the sequence. Cameras come first, then mounts, then the crowns, labels and bubble, which hang on
// objects the mount loop has made.
void TournamentScenes::buildMatchup(World& w) {
    ensureLocalizationManager(w);
    RenderSettings::reset();
    // Set after the reset so that it is not undone, and equal to the cameras' background, so
    // distant scenery fades into the sky.
    RenderSettings::fogColor = kSkyColour;
    GameObject& view = camera(w, "matchupCamera", 0, kMatchupView, kMatchupLooksAt);
    view.setTag("MainCamera");
    backdrop(view);
    // Nearer and narrower than the first view, and one depth higher, so it takes over the picture
    // once activated without the first camera being switched off.
    GameObject& nextCam = camera(w, "NextCam", 1, kMatchupNextView, kMatchupNextLooksAt, 36);
    nextCam.setTag("MainCamera");
    nextCam.setActive(false);
    // The blend runs on the first camera. Listing the second one here lets it follow the same
    // colour instead of keeping the plain sky colour.
    view.getComponent<LerpColor>()->sharedCameras = {nextCam.getComponent<Camera>()};

    GameObject& floor = w.createObject("matchupFloor");
    floor.transform().setPosition({0, -2.2f, 4});
    floor.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3{40, 0.2f, 20},
                                     glm::vec4{0.30f, 0.28f, 0.45f, 1});

    GameObject& rosterObj = w.createObject("TornamentRoaster");
    auto& roster = rosterObj.addComponent<TornamentRoaster>();
    // A yaw of 180 degrees from +z faces -z, the side the cameras stand on.
    roster.tournamentModels = TournamentModels::roster(180);
    roster.tournamentScene = true;
    auto& sceneScript = rosterObj.addComponent<TournamentScene>();
    roster.tournamentSceneScript = sceneScript;

    // These arrays run in parallel with kMountAt: index 0 is the beaten opponent on the left, 1
    // the next in the middle, 2 the upcoming on the right. Reordering one means reordering all of
    // them.
    const char* tags[3] = {"MotorHindgeCurrent", "MotorHindge", "MotorHindgeUpcoming"};
    const char* holders[3] = {"currentOponentParent", "nextOponentParent", "upcomingOponent"};
    // Pointers to the roster's own fields, so that the loop below can fill each one by index.
    Ref<GameObject>* holderRefs[3] = {&roster.currentOponentParent, &roster.nextOponentParent,
                                      &roster.upcomingOponent};
    const glm::vec4 mountColours[3] = {{0.55f, 0.55f, 0.6f, 1}, kGold, {0.4f, 0.55f, 0.8f, 1}};
    GameObject* mounts[3]{};
    GameObject* beams[3]{};
    for (int i = 0; i < 3; ++i) {
        GameObject& mount = w.createObject(std::string(tags[i]) + "Mount");
        mount.setTag(tags[i]);
        // Has to come before hangFromBeam, which takes the beam's place from it.
        mount.transform().setPosition(kMountAt[i]);
        mount.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{2.4f, 0.3f, 2.4f},
                                         mountColours[i]);
        beams[i] = &hangFromBeam(w, mount, holders[i]);
        auto& body = mount.addComponent<Rigidbody>();
        body.setMass(40);
        body.setAngularDrag(3.0f);
        auto& box = mount.addComponent<BoxCollider>();
        box.setSize({2.4f, 0.3f, 2.4f});
        auto& hinge = mount.addComponent<HingeJoint>();
        // The anchor is in the mount's own space and uses the same kMountHang as the beam, so the
        // platform turns about the point where the beam is drawn. The z axis makes it swing
        // sideways as seen from the camera.
        hinge.setAnchor({0, kMountHang, 0});
        hinge.setAxis({0, 0, 1});
        // The middle mount is given +90 degrees per second and the outer two -90, so neighbours
        // are driven in opposite directions. This only sets the motor's values; of the two, only
        // the limits are switched on below.
        hinge.setMotor({kMountMotorSpeed * (i == 1 ? 1.0f : -1.0f), kMountMotorForce, false});
        hinge.setLimits({-kMountSwingLimit, kMountSwingLimit});
        hinge.setUseLimits(true);
        GameObject& holder = w.createObject(holders[i], &mount);
        // The models stand at a fixed offset from their holder: this puts their feet on the
        // platform's top.
        holder.transform().setLocalPosition(-TornamentRoaster::kModelAt * kMountModelScale +
                                            glm::vec3{0, 0.15f, 0});
        // Must be the same factor as in the offset above. A model at kModelAt inside the holder
        // lands at kModelAt times 0.85 from it, which the offset cancels exactly, leaving the
        // model's origin at height 0.15, the platform's top.
        holder.transform().setLocalScale(glm::vec3(kMountModelScale));
        *holderRefs[i] = holder;
        mounts[i] = &mount;
    }
    // The crowns ride on the next opponent's head, whatever its height.
    GameObject& nextTop = w.createObject("nextHead", mounts[1]);
    nextTop.transform().setLocalPosition({0, 3.75f, 0});
    auto& onHead = nextTop.addComponent<WornOnHead>();
    // Taken from the roster's field, which the loop above fills when i is 1; before the loop it
    // would still be unset.
    onHead.holder = roster.nextOponentParent;
    onHead.offset = kCrownFromHatPoint;
    onHead.scale = kCrownOnHeadScale;
    // Both crowns sit at the same spot and would overlap if shown together. They start inactive,
    // and the roster holds a reference to each.
    roster.crown1 = crown(w, nextTop, "crown1", {0, 0.35f, 0}, kGold);
    roster.crown2 = crown(w, nextTop, "crown2", {0, 0.35f, 0}, kSilver);
    GameObject& streaks = w.createObject("lightStreaks");
    // Each bar passes through the common centre and shows on both sides of it, so six steps of 30
    // degrees cover the half turn that gives twelve evenly spaced rays. At z = 6 they lie behind
    // the mounts.
    for (int i = 0; i < 6; ++i)
        part(w, streaks, "lightStreak" + std::to_string(i + 1), PrimitiveMesh::Box, {0, 2, 6},
             {0.3f, 14, 0.05f}, {1, 0.95f, 0.7f, 1}, {0, 0, 30.0f * i});
    streaks.setActive(false);
    sceneScript.lightStreaks = streaks;
    sceneScript.trophy = crown(w, nextTop, "matchupTrophy", {0, 0.9f, 0}, kGold);

    GameObject& canvas = ui::rootCanvas(w, "MatchupCanvas");
    // Left at the mount's origin and parented to it, so the name and rank anchored to it follow
    // the swing. Only the beaten and the next opponent get labels.
    GameObject& left = w.createObject("currentFeet", mounts[0]);
    GameObject& centre = w.createObject("nextFeet", mounts[1]);
    roster.currentName =
        anchoredLabel(w, canvas, "currentName", left, {0, -0.5f, 0}, {260, 50}, 32).gameObject();
    roster.rankCurent =
        anchoredLabel(w, canvas, "rankCurent", left, {0, -1.1f, 0}, {200, 44}, 28).gameObject();
    roster.nextName =
        anchoredLabel(w, canvas, "nextName", centre, {0, -0.5f, 0}, {300, 56}, 40).gameObject();
    roster.rankNext =
        anchoredLabel(w, canvas, "rankNext", centre, {0, -1.15f, 0}, {200, 44}, 30).gameObject();

    auto& script = w.createObject("TournamentScript").addComponent<TournamentScript>();
    script.changeBackground = view;
    script.NextCam = nextCam;
    GameObject& nextLevel =
        ui::card(w, canvas, "NextLevelName", {520, 84}, {0, 290}, {0.85f, 0.60f, 0.05f, 0.9f});
    ui::staticLabel(w, nextLevel, "nextLevelText", "Next opponent", {0, 0}, {500, 70}).fontSize =
        44;
    nextLevel.setActive(false);
    script.NextLevelName = nextLevel;
    GameObject& bubble = ui::card(w, canvas, "NextEmoji", {170, 70}, {0, 0}, {1, 1, 1, 0.92f});
    auto& bubbleAnchor = bubble.addComponent<WorldAnchor>();
    bubbleAnchor.target = *beams[1];
    // Over the beam the next opponent hangs from, under the title: beside the head it landed on
    // the upcoming opponent's face whenever the mounts swung together.
    bubbleAnchor.offset = {0, kBubbleOverBeam, 0};
    bubbleAnchor.pixelOffset = {0, 0};
    auto& faces = bubble.addComponent<EmojiTornamentManager>();
    faces.smileyEmoticons = EmojiBuilder::smileySprites();
    // Same indexing by pointer as for the holders: each face is stored in its own field of the
    // manager.
    Ref<Image>* slots[] = {&faces.position1, &faces.position2, &faces.position3};
    for (int i = 0; i < 3; ++i) {
        GameObject& f = w.createObject("NextEmojiFace" + std::to_string(i + 1), &bubble);
        // The faces are centred at x -54, 0 and 54. At 52 wide they leave gaps of 2 and take up
        // 160 of the card's 170.
        RectTransform::of(f).setFixed({0.5f, 0.5f}, {52, 52}, {-54.0f + 54.0f * i, 0});
        *slots[i] = f.addComponent<Image>();
    }
    bubble.setActive(false);
    script.NextEmoji = bubble;

    GameObject& fadeCanvas = ui::rootCanvas(w, "FadeCanvas", 50);
    GameObject& fade = ui::panel(w, fadeCanvas, "FadeOut", false);
    Image& black = fade.addComponent<Image>();
    // Fully clear at first, so enabling the panel does not flash; ScreenFade then raises the alpha
    // from its first Update.
    black.color = {0, 0, 0, 0};
    fade.addComponent<ScreenFade>();
    script.FadeOut = fade;
    script.InstantLoadScene = canvas.addComponent<LoadScene>();
}

// Gives RandomCharManager everything it needs for the reveal: cameras to cut between, the
// character and its placeholder, the confetti, and the two canvases' contents.
void TournamentScenes::buildCharacterReveal(World& w) {
    ensureLocalizationManager(w);
    RenderSettings::reset();
    RenderSettings::fogColor = kSkyColour;
    GameObject& mainCam = camera(w, "MainCamColor", 0, {0, 2.2f, -7.5f}, {0, 1.4f, 0});
    mainCam.setTag("MainCamera");
    backdrop(mainCam);
    auto& reveal = w.createObject("RandomCharManager").addComponent<RandomCharManager>();
    reveal.MainCamColor = mainCam;
    // The cuts: a wide view, a low one and a side one, each covering the next until it goes.
    reveal.RootCam = camera(w, "RootCam", 3, {0, 7, -16}, {0, 1, 0});
    reveal.StartCam = camera(w, "StartCam", 2, {-2.5f, 0.6f, -5}, {0, 1.8f, 0});
    reveal.MiddleCam = camera(w, "MiddleCam", 1, {5, 3, -5}, {0, 1.3f, 0});
    // Reads back the references set just above, so it has to follow them. All the cuts join the
    // main camera's colour blend, which keeps the backdrop the same from one view to the next.
    for (GameObject* c : {reveal.RootCam.get(), reveal.StartCam.get(), reveal.MiddleCam.get()}) {
        c->setTag("MainCamera");
        mainCam.getComponent<LerpColor>()->sharedCameras.push_back(c->getComponent<Camera>());
    }

    GameObject& stage = w.createObject("revealStage");
    // Centred half its thickness below zero, so its top is at y = 0, where the character stands,
    // and its underside at -0.3 meets the floor's top.
    part(w, stage, "revealPodium", PrimitiveMesh::Cylinder, {0, -0.15f, 0}, {3.2f, 0.3f, 3.2f},
         kGold);
    part(w, stage, "revealFloor", PrimitiveMesh::Box, {0, -0.4f, 4}, {30, 0.2f, 20},
         {0.35f, 0.3f, 0.5f, 1});

    // The character pops in: the holder grows from nothing with a turn and settles.
    GameObject& anim = w.createObject("CharAnim");
    auto clip = std::make_shared<AnimationClip>("randomChar");
    // Starts at 0.01 because a scale of exactly zero cannot be inverted. By 0.3 seconds the holder
    // has overshot to 1.25 and made 160 of its 180 degrees of turn; the last 0.2 seconds bring it
    // back to 1 and facing front.
    clip->scaleKey("", 0, glm::vec3(0.01f)).eulerKey("", 0, {0, -180, 0});
    clip->scaleKey("", 0.3f, glm::vec3(1.25f)).eulerKey("", 0.3f, {0, -20, 0});
    clip->scaleKey("", 0.5f, glm::vec3(1.0f)).eulerKey("", 0.5f, {0, 0, 0});
    auto controller = std::make_shared<AnimatorController>();
    // Has no clip and so leaves the holder's pose alone; the pop plays when the other state is
    // entered.
    controller->addState("Idle", nullptr, true);
    controller->addState("randomChar", clip);
    anim.addComponent<Animator>().setController(controller);
    reveal.CharAnim = anim;

    GameObject& holder = w.createObject("CharParent", &anim);
    const std::vector<ObjectTemplate> skins = TournamentModels::playerSkins(180);
    // savedSkin keeps the index inside the list, so a stale preference shows model 0 instead of
    // reading past the end.
    GameObject& model = w.instantiate(skins[static_cast<size_t>(savedSkin(skins.size()))], &holder);
    // Tilts only the model's root; StandUpright exists to keep the figure beneath it on its feet,
    // facing the yaw asked for.
    model.transform().setLocalEulerAngles({90, 0, 0});
    if (Animator* a = model.getComponent<Animator>()) a->Play("Win");
    // A tap squeezes the new character; letting go springs it back.
    auto& squeeze = holder.addComponent<TouchScale>();
    squeeze.speed = 1.0f;
    squeeze.springBack = true;
    reveal.CharParent = holder;
    // Stands in the same place as the character and under the same animated parent, so the pop
    // moves both. Neither is hidden here; the manager holds a reference to each.
    GameObject& placeholder = w.createObject("CharPlaceholder", &anim);
    const glm::vec4 shadow{0.12f, 0.1f, 0.18f, 1};
    part(w, placeholder, "placeholderBody", PrimitiveMesh::Capsule, {0, 0.95f, 0},
         {0.9f, 1.9f, 0.9f}, shadow);
    part(w, placeholder, "placeholderHead", PrimitiveMesh::Sphere, {0, 2.35f, 0}, glm::vec3(0.84f),
         shadow);
    reveal.CharPlaceholder = placeholder;

    GameObject& confetti = w.createObject("Confetties");
    confetti.transform().setPosition({0, 6, 0});
    confetti.transform().setEulerAngles({90, 0, 0});  // the cone points down
    const glm::vec4 colours[] = {
        {1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.85f, 0.2f, 1}, {0.5f, 1, 0.4f, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject& p = w.createObject("Confetti" + std::to_string(i + 1), &confetti);
        auto& ps = p.addComponent<ParticleSystem>();
        ps.loop = true;
        ps.playOnAwake = true;
        ps.startColor = colours[i];
        ps.startSpeed = 2.5f;
        ps.startSize = 0.12f;
        ps.startLifetime = 3;
        ps.gravityModifier = 0.15f;
        // At 14 a second and a life of 3 seconds, each emitter has about 42 pieces in the air once
        // it has settled, some 168 for the four.
        ps.rateOverTime = 14;
        ps.shapeAngle = 55;
    }
    // The moment the character appears plays in slow motion and eases back to normal speed.
    auto& slowMo = confetti.addComponent<StartGame>();
    slowMo.TimeScaleNumber = kRevealSlowMotion;
    slowMo.TotalTime = kRevealSlowMotionSeconds;
    // Emitters and slow motion sit on or under this one object, so activating it brings in both at
    // once.
    confetti.setActive(false);
    reveal.Confetties = confetti;

    GameObject& intro = ui::rootCanvas(w, "Canvases");
    ui::staticLabel(w, intro, "revealQuestion", "Who is it?", {0, 250}, {600, 80}).fontSize = 48;
    reveal.Canvases = intro;
    GameObject& canvas = ui::rootCanvas(w, "RevealCanvas");
    // What comes with the character: its name from the game's name list, and the control on.
    GameObject& end = ui::panel(w, canvas, "revealEnd", false);
    // Beside the character, clear of its face.
    Text& name = ui::label(w, end, "revealName", "", {-430, 120}, {380, 90});
    name.fontSize = 56;
    auto& names = name.gameObject().addComponent<NameGenerator>();
    names.nameText = TextAsset::load(NameGenerator::kNameListPath);
    names.playerName = name;
    // Leaving during the slow motion must not carry it into the ladder.
    Button& next = ui::button(w, end, "ContinueButton", "Continue",
                              [&w] {
                                  w.time().setTimeScale(1);
                                  // Scene 1 is the ladder. The world is captured by reference and
                                  // has to outlive the button.
                                  w.scenes().loadScene(1);
                              },
                              {0, kControlRowY});
    auto& pulse = next.gameObject().addComponent<ScaleDownscale>();
    pulse.ScaleTo = glm::vec3(kContinuePulseScale);
    pulse.LerpTime = kContinuePulseSeconds;
    // Despite the field's name this is the whole end panel, so the character's name and the
    // control appear together.
    reveal.ContinueButton = end;
}

// Creates every trophy in advance, hidden, and leaves the choice among them to the list component.
void TournamentScenes::buildTrophyRoom(World& w) {
    ensureLocalizationManager(w);
    RenderSettings::reset();
    RenderSettings::fogColor = kRoomWall;
    GameObject& view = camera(w, "trophyCamera", 0, kTrophyView, kTrophyLooksAt);
    // Replaces the sky colour that camera() sets. There is no backdrop blend in this scene, so the
    // wall colour stays, matching the fog.
    view.getComponent<Camera>()->backgroundColor = kRoomWall;
    view.setTag("MainCamera");

    GameObject& room = w.createObject("trophyRoom");
    part(w, room, "roomFloor", PrimitiveMesh::Box, {0, -0.1f, 0}, {20, 0.2f, 16}, kRoomFloor);
    part(w, room, "roomWall", PrimitiveMesh::Box, {0, 4, 5}, {20, 8, 0.2f}, kRoomWall);
    // Its underside touches the floor's top at y = 0 and its own top is at 0.02; level with the
    // floor, the two surfaces would flicker.
    part(w, room, "roomCarpet", PrimitiveMesh::Box, {0, 0.01f, 0}, {6, 0.02f, 3},
         {0.7f, 0.12f, 0.18f, 1});
    part(w, room, "trophyPlinth", PrimitiveMesh::Box, kTrophyAt + glm::vec3{0, 0.5f, 0},
         {1.3f, 1.0f, 1.3f}, {0.95f, 0.93f, 0.9f, 1});

    // 180 would face the camera squarely; 200 turns the player 20 degrees off it.
    const std::vector<ObjectTemplate> skins = TournamentModels::playerSkins(200);
    GameObject& player = w.instantiate(skins[static_cast<size_t>(savedSkin(skins.size()))]);
    player.transform().setPosition(kTrophyPlayerAt);
    player.transform().setEulerAngles({90, 0, 0});
    auto& scene = room.addComponent<TrophyScene>();
    scene.PlayerAnim = player;

    auto& list = room.addComponent<TrophyList>();
    std::vector<Ref<ObjectsScaleUp>> closer;
    // A braced list is evaluated from left to right, so the trophies are created in the same order
    // as they enter trophyList.
    for (GameObject* t : {&cupTrophy(w, room), &starTrophy(w, room), &ballTrophy(w, room),
                          &crownTrophy(w, room), &shieldTrophy(w, room)}) {
        list.trophyList.push_back(*t);
        // It sways on its plinth, restless while a finger is down.
        t->addComponent<RotateSlerp>().speed = kTrophySwaySpeed;
        auto& grow = t->addComponent<ObjectsScaleUp>();
        // Both sizes derive from the scale trophyRoot set: 1.3 at rest and 1.3 times 1.5 = 1.95
        // when closer. A fixed ScaleDown of 1 would shrink the trophy after the second tap.
        grow.ScaleUp = t->transform().localScale() * kTrophyCloserScale;
        grow.ScaleDown = t->transform().localScale();
        grow.LerpTime = kTrophyCloserSeconds;
        closer.emplace_back(grow);
    }
    list.trophyParent = room;

    GameObject& canvas = ui::rootCanvas(w, "TrophyCanvas");
    // A tap anywhere but on the control brings the trophy closer, the next one puts it back.
    GameObject& tapArea = ui::panel(w, canvas, "trophyCloser");
    tapArea.addComponent<Image>().color = {0, 0, 0, 0};
    // Shared through a pointer because the listener outlives this function and may be copied;
    // every copy must flip the same state. A plain captured bool would also be read-only inside
    // the lambda.
    auto up = std::make_shared<bool>(false);
    tapArea.addComponent<Button>().onClick.addListener([closer, up] {
        *up = !*up;
        // Which trophy is showing is not known while building, so all are tried on each tap and
        // only the active one is scaled. A reference whose object is gone yields null and is
        // skipped.
        for (const Ref<ObjectsScaleUp>& c : closer)
            if (ObjectsScaleUp* g = c.get(); g && g->gameObject().activeInHierarchy())
                *up ? g->ScaleMeUp() : g->ScaleMeDown();
    });
    ui::staticLabel(w, canvas, "trophyTitle", "Tournament won!", {0, 280}, {700, 90}).fontSize = 56;
    auto& loader = canvas.addComponent<LoadScene>();
    // The button keeps a Ref instead of a plain reference, so a press after the loader is gone
    // does nothing.
    Ref<LoadScene> ref(loader);
    ui::button(w, canvas, "InstantReload", "Continue",
               [ref] {
                   if (LoadScene* l = ref.get()) l->InstantReload();
               },
               {0, kControlRowY});
}

}  // namespace zg
