#pragma once
// The short scenes around the match: the tournament ladder's stand-in (build index 1), the
// reload scene opened by LoadScene.Reload (3) and the double-reward scene (5).
namespace zg {

class World;

class SimpleScenes {
public:
    // A view of the next opponent (from the roster, by the won matches) on a podium, its name and
    // a "Continue" control; waits 2 s, then loads the match scene.
    static void buildLadder(World& w);
    // A LoadScene with its two controls, "InstantReload" and "Reload".
    static void buildReload(World& w);
    // Shows the doubled dollars, then moves to the ladder after 1.5 s.
    static void buildDoubleReward(World& w);
};

}  // namespace zg
