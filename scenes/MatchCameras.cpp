/*
 * Creates the camera objects, stores each on the controller, then adds the components that need
 * them in place: the colour cycle on the play view, a volume follower on each view and a target
 * keeper on the won view. The controller's cameraTrigger, play objects and PlayerAnim are read
 * during the build, so they must be set beforehand. Without cameraTrigger the followers are left
 * out.
 */
#include "scenes/MatchCameras.h"

#include "courtplay/FollowCameraVolume.h"
#include "courtplay/KeepInView.h"
#include "match/GameManager.h"
#include "match/LerpColor.h"
#include "platform/Camera.h"
#include "platform/MathUtil.h"
#include "platform/RenderSettings.h"
#include "platform/World.h"
#include "scenes/MatchTuning.h"

namespace zg {

namespace {

// Aims the view along the line from its position to the shot's target, so the two points must
// differ. The object is hidden only after its camera is fully set up.
GameObject& camera(World& w, const char* name, const tuning::CameraShot& shot, bool shown) {
    GameObject& obj = w.createObject(name);
    obj.transform().setPosition(shot.position);
    obj.transform().setRotation(math::lookRotation(shot.target - shot.position));
    Camera& cam = obj.addComponent<Camera>();
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    cam.backgroundColor = tuning::kSkyColour;
    cam.fieldOfView = shot.fieldOfView;
    cam.depth = shot.depth;
    obj.setActive(shown);
    return obj;
}

}  // namespace

void MatchCameras::build(World& w, GameManager& gm) {
    // The reset comes before the fog colour, which it could otherwise overwrite.
    RenderSettings::reset();
    RenderSettings::fogColor = tuning::kSkyColour;

    GameObject& main = camera(w, "mainCamera", tuning::kMainCamera, true);
    main.setTag("MainCamera");
    gm.mainCamera = main;
    gm.betweenRoundsCamera = camera(w, "betweenRoundsCamera", tuning::kBetweenRoundsCamera, false);
    gm.winCamera = camera(w, "winCamera", tuning::kWinCamera, false);
    gm.endCamera = camera(w, "endCamera", tuning::kEndCamera, false);
    gm.feverModeCam = camera(w, "feverModeCam", tuning::kFeverModeCam, false);

    // The play view carries the backdrop's colour cycle; the other views follow its colour.
    LerpColor& lerp = main.addComponent<LerpColor>();
    lerp.theColors.assign(std::begin(tuning::kBackdropPalette), std::end(tuning::kBackdropPalette));
    lerp.speed = tuning::kBackdropBlendSpeed;
    // The play view is left out of this list because it carries the LerpColor itself.
    for (const Ref<GameObject>* view :
         {&gm.betweenRoundsCamera, &gm.winCamera, &gm.endCamera, &gm.feverModeCam})
        if (GameObject* o = view->get()) lerp.sharedCameras.push_back(o->getComponent<Camera>());
    gm._lertpColor = lerp;

    // Every view keeps its place over the play when the court drop moves the camera's volume,
    // and comes down with the falling play rather than ahead of it.
    if (GameObject* volume = gm.cameraTrigger.get()) {
        for (const Ref<GameObject>* view : {&gm.mainCamera, &gm.betweenRoundsCamera, &gm.winCamera,
                                            &gm.endCamera, &gm.feverModeCam}) {
            GameObject* o = view->get();
            if (!o) continue;
            auto& follow = o->addComponent<FollowCameraVolume>();
            follow.volume = *volume;
            // Both rest positions are taken now, while the volume and the view still stand where
            // they were built; taken after a move, they would make the moved place count as rest.
            follow.volumeRest = volume->transform().position();
            follow.viewRest = o->transform().position();
            follow.play = {gm.playerParentObject, gm.enemyObject, gm.ballObject};
            follow.playRestHeight = tuning::kPlayerRig.y;
        }
    }
    // The won view frames the player wherever the last point left it.
    if (GameObject* win = gm.winCamera.get()) {
        auto& keep = win->addComponent<KeepInView>();
        keep.target = gm.PlayerAnim;
        // Splits the shot into an offset from its target and a height to aim at, so it can be
        // applied wherever the player stands. A camera at (0, 5, -10) aimed at (0, 1, 0) would
        // give offset (0, 4, -10) and height 1.
        keep.offset = tuning::kWinCamera.position - tuning::kWinCamera.target;
        keep.aimHeight = tuning::kWinCamera.target.y;
        keep.sideShift = tuning::kWinViewSideShift;
    }
}

}  // namespace zg
