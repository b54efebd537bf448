#pragma once
// Builds the match scene (build index 0): the controller and its companions, the court from
// CourtBuilder, the cameras and every screen and control. Objects held by a controller field
// are named after the field; controls no field holds after the operation they call
// ("StartGame", "StartRoundCanvas", "SetDificulty_0", ...).
namespace zg {

class World;

class MatchSceneBuilder {
public:
    static void build(World& w);
};

}  // namespace zg
