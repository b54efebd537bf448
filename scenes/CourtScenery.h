#pragma once
// What the match scene shows around the play objects: the court's lines, the net, the stands
// with the two crowd sets (and the alternative crowd), and the back wall. Drawn only: none of
// it has a collider, so it never changes how the ball flies. Sizes and colours are in
// MatchTuning.h. Objects are created in the given world and owned by it.
#include <string>

namespace zg {

class GameObject;
class World;
struct CourtParts;

class CourtScenery {
public:
    // White lines on the court's top face, as children of `court`.
    static void lines(World& w, GameObject& court);
    // "net": the band across the middle with its two posts.
    static GameObject& net(World& w);
    // "Stands" and "BackWall" behind the far side line, kept in `parts`.
    static void stands(World& w, CourtParts& parts);
    // A crowd set named `name`: figures on the stands' tiers between x = xFrom and xTo, their
    // colours picked from a fixed palette by `palette` (so every load looks the same).
    static GameObject& crowd(World& w, const std::string& name, float xFrom, float xTo,
                             int palette);
};

}  // namespace zg
