#pragma once
// Sprites drawn in code for the tournament scenes: a handful of simple flags for the progress
// bar and a cup icon. Made once and kept for the process.
#include <memory>
#include <vector>

namespace zg {

class Sprite;

namespace TournamentSprites {

std::vector<std::shared_ptr<const Sprite>> flags();
std::shared_ptr<const Sprite> cup();

}  // namespace TournamentSprites
}  // namespace zg
