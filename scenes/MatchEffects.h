#pragma once
// The match's payoffs: the particle bursts behind the effect holders the controller shows
// (winEffects and winMatchPanelConfeti over the player when a match is won, looseEffects and
// looseEffectsCOnfete over the opponent when one is lost) and the views' shake on a smash.
// Needs the cameras, the characters and the outcome screens built. Objects are created in the
// given world and owned by it.
namespace zg {

class GameManager;
class World;

class MatchEffects {
public:
    static void build(World& w, GameManager& gm);
};

}  // namespace zg
