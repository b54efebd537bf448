#pragma once
// Builds the court, the ball and the two rigs of the match scene: what court play works on.
// The plain court here has a floor, a scoring volume on each half and an idle ball over the
// player's half, so that an untouched ball falls in and ends the point; the characters are
// CharacterModels figures and the net, lines and stands are CourtScenery (drawn only). The objects
// are named after the controller fields that hold them; they are wired into the controller as they
// are made.

namespace zg {

class GameManager;
class GameObject;
class World;

class CourtBuilder {
public:
    // Fills the controller's court-play fields directly.
    static void build(World& w, GameManager& gm);
    // The alternative crowd "crowdInBackground1ABTEST", hidden, as a root.
    static GameObject& realisticCrowd(World& w);
};

}  // namespace zg
