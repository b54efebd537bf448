#pragma once
// The shop screen over the match scene: the showroom cameras (the player's character on a stage,
// the showroom ball bouncing on its floor), one panel per kind with a horizontal scroll list of
// item cells under a selection marker, the controls of each kind, and the courts panel. Built the
// first time the player opens it, so a point that never opens the shop does not pay for it.
namespace zg {

class GameManager;
class World;

class ShopScreenBuilder {
public:
    // The Shop button, the badge over it and the courts button on the match screen; the rest is
    // made on the first press.
    static void buttons(World& w, GameManager& gm, class GameObject& controls);
    // Builds the shop screen once (later calls return at once).
    static void ensureShop(World& w, GameManager& gm);
    static void ensureCourts(World& w, GameManager& gm);
};

}  // namespace zg
