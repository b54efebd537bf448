#pragma once
// The court-play objects the breakable court regroups under its holders, kept by the builders
// that make them, so the regrouping finds each one without a search by name.
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace zg {

struct CourtParts {
    // The intact floor.
    Ref<GameObject> ground, court, courtSurface, groundVolume, ballOutOfPlay;
    // Each half's follow volume, and the opponent's turning zones.
    Ref<GameObject> playerFieldArea, enemyFieldArea, rotateTo, rotateBack;
    // The net, its collider and the volumes on both sides of it.
    Ref<GameObject> net, netCollider, netsArea, netsAreaEnemy;
    // The smash aim points and the ends of their sweep.
    Ref<GameObject> playerSmashPoint, playerSmashPointFlipped, smashPointStart, smashPointEnd;
    // The stands and the wall behind them.
    Ref<GameObject> stands, backWall;
};

}  // namespace zg
