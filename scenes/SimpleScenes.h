#pragma once
// The double-reward scene (build index 5).
namespace zg {

class World;

class SimpleScenes {
public:
    // Shows the doubled dollars, then moves to the ladder after 1.5 s.
    static void buildDoubleReward(World& w);
};

}  // namespace zg
