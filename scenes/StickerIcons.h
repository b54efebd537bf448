#pragma once
// Drawn icons for the sticker album: faces and sport pictures, each `kPixels` square with a clear
// background, made once per name and kept for the process.
#include <memory>
#include <string>

namespace zg {

class Sprite;

namespace StickerIcons {
constexpr int kPixels = 96;
// Faces: "smile", "grin", "wow", "wink", "cool", "love", "sleepy", "angry".
// Sport: "ball", "star", "heart", "trophy", "crown", "sun".
std::shared_ptr<const Sprite> icon(const std::string& name);
// The album's cell pictures: an empty slot, a filled frame, the selection ring and a padlock.
std::shared_ptr<const Sprite> emptySlot();
std::shared_ptr<const Sprite> filledFrame();
std::shared_ptr<const Sprite> selectionRing();
std::shared_ptr<const Sprite> padlock();
std::shared_ptr<const Sprite> dot(bool lit);
}  // namespace StickerIcons

}  // namespace zg
