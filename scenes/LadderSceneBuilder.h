#pragma once
// Scene 1, the tournament ladder: a staircase of five steps and a summit, the player's model and
// five roster opponents on their stands, names, markers and bubbles over them, the defeated and
// next overlays, the progress bar with the level and a flag, the opening, in-between and current
// views, and the controls to the matchup (scene 3) and, after a won tournament, the trophy room.
namespace zg {

class World;

class LadderSceneBuilder {
public:
    static void build(World& w);
};

}  // namespace zg
