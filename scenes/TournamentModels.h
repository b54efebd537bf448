#pragma once
// The character models the tournament scenes show, in one place so they follow the match's
// models: the player's models by skin index and the roster of opponents. The tournament
// components place a model's root with their own pose (turned, tilted, mirrored); StandUpright
// keeps the figure under it standing on its feet facing the view whatever that pose is.
#include <vector>

#include "platform/Component.h"
#include "platform/World.h"
#include "tournament/TornamentSpace.h"

namespace zg {

// Keeps the model's "Armature" upright and unmirrored in the root's parent space, facing `yaw`
// degrees about the vertical from +z, whatever rotation and mirroring the root is given.
class StandUpright : public Component {
public:
    float yaw = 0;
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};

namespace TournamentModels {

// The player's models, indexed by "currentCharaterSkin", dressed as the match dresses them.
std::vector<ObjectTemplate> playerSkins(float yaw);
// The roster the match plays, in order, with each model facing `yaw`.
std::vector<TornamentSpace> roster(float yaw);

}  // namespace TournamentModels
}  // namespace zg
