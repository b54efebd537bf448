#pragma once
// Makes the match court breakable, once CourtBuilder has laid out the upper court:
//
//   currentCourt        the intact floor (ground, court, its surface and ground volumes, the
//                       out-of-play catch); the court's look "normalCourt" swaps for the cracked
//                       "destroyedCourtLow" when the ball first crashes into "courtBreakVolume"
//   breakedCourt        the broken floor shown by the drop: slabs and loose pieces that fly
//                       off, grow away and vanish, and the torn net "netsCrumbleDown"
//   nextCourt           the lower floor, kLowerFloorDrop under the upper one, with its own
//                       ground, court, walls and catch
//                       (these two are made by the first drop, DestroyCourt::buildDropCourts:
//                       hidden until then, their bodies and colliders join the physics scene
//                       only when the drop shows them, so they join it in the same order)
//   playerField, enemyField, nets, smashPoint
//                       holders the drop moves: each half's scoring and follow volumes, the net
//                       with its net zones, and the smash aim sweep; laid out so that the drop's
//                       fixed positions put them on the lower floor as they were on the upper
//   crowd               the stands and crowds, hidden after the drop (the alternative crowd
//                       is made here only if the controller's start shows it)
//   _destroyCourt       the DestroyCourt that runs the drop
//
// Objects are created in the given world and owned by it.
#include "platform/Handle.h"

namespace zg {

class World;
class GameManager;
struct CourtParts;

class BreakableCourtBuilder {
public:
    // Needs the whole court built (CourtBuilder), its parts kept in `parts`; fills
    // gm._destroyCourt.
    static void build(World& w, GameManager& gm, const CourtParts& parts);
};

}  // namespace zg
