#pragma once
// The one look of the game's buttons, for every layer that builds one (the scenes' kit, the
// consent panel, the desktop stand-ins' dialogs): a rounded face in the game's blue with a white
// caption. `roundedBox` is the white rounded shape the faces and cards are tinted from.
#include <memory>

#include <glm/glm.hpp>

namespace zg {

class Image;
class Sprite;
class Text;

namespace buttonstyle {

inline constexpr glm::vec4 kFace{0.2f, 0.5f, 0.9f, 1.0f};
inline constexpr glm::vec4 kCaption{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr int kRadius = 14;                   // pixels at the 1280 x 720 reference
inline constexpr float kCaptionShadowAlpha = 0.25f;  // a flat face needs a light shadow

// A white box of width x height pixels with corners rounded by `radius` pixels (anti-aliased
// edges), for an Image to tint. Made once per size and kept for the process.
std::shared_ptr<const Sprite> roundedBox(int width, int height, int radius);

// Gives `face` (a button's image of `size` pixels) the rounded blue face, and `caption`, when
// given, the caption's colour and shadow.
void apply(Image& face, glm::vec2 size, Text* caption = nullptr);

}  // namespace buttonstyle
}  // namespace zg
