#pragma once
// The crowd's emoji bubbles and the smash message: drawn emoji sprites, the player's and the
// opponent's bubbles with their pop-up, wired into the match controller's EmojiManager.
#include <memory>
#include <vector>

namespace zg {
class BallConstantForce;
class Sprite;
class EmojiManager;
class GameObject;
class World;

namespace EmojiBuilder {
// `hud` holds the player's bubble and the smash message; `enemyCanvas` the opponent's bubble.
void build(World& w, EmojiManager& emoji, GameObject& hud, GameObject& enemyCanvas,
           BallConstantForce* ball);
// The happy faces, for the bubbles of the scenes between matches.
std::vector<std::shared_ptr<const Sprite>> smileySprites();
}  // namespace EmojiBuilder
}  // namespace zg
