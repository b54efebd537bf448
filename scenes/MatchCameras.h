#pragma once
// The match scene's five views, each a scene object with a Camera named after the controller
// field that holds it: mainCamera (play), betweenRoundsCamera (play, on later points), winCamera
// and endCamera (a decided match) and feverModeCam (the smash finish). All clear to the sky
// colour; their depths rank them so that the highest one shown is the view on screen, which
// lets the controller switch views by showing and hiding the objects alone. Shots are in
// MatchTuning.h. Also sets the scene-wide look (fog colour, fog off until a court asks for it).
// mainCamera carries the backdrop's LerpColor (the controller's _lertpColor), which colours every
// view and the fog alike. Each view carries a FollowCameraVolume on the controller's
// cameraTrigger (the camera's volume), so the views go down with the court drop.
namespace zg {

class GameManager;
class World;

class MatchCameras {
public:
    static void build(World& w, GameManager& gm);
};

}  // namespace zg
