#pragma once
// Small builders for the scenes' user-interface trees: panels, labels and buttons with a
// RectTransform each. Objects are created in the given world under `parent` and owned by it.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace zg {

class Button;
class GameObject;
class Sprite;
class Text;
class World;

namespace ui {

// A screen-covering root canvas.
GameObject& rootCanvas(World& w, const std::string& name, int sortingOrder = 0);
// A rectangle that fills its parent; `shown` sets its active flag.
GameObject& panel(World& w, GameObject& parent, const std::string& name, bool shown = true);
Text& label(World& w, GameObject& parent, const std::string& name, const std::string& text,
            glm::vec2 pos = {0, 0}, glm::vec2 size = {400, 60});
// A label whose text never changes: the text is a key of the language tables.
Text& staticLabel(World& w, GameObject& parent, const std::string& name, const std::string& text,
                  glm::vec2 pos = {0, 0}, glm::vec2 size = {400, 60});
// A button with a caption (a key of the language tables); `onClick` runs on a press.
Button& button(World& w, GameObject& parent, const std::string& name, const std::string& caption,
               std::function<void()> onClick, glm::vec2 pos = {0, 0}, glm::vec2 size = {260, 80});

// The mark of a control that plays a video: a small play sign at the left end of `button`.
GameObject& videoMark(World& w, GameObject& button);

// Re-anchors an object placed about the screen's centre (as these builders place everything) to
// `anchor` (0..1 per axis of the parent), keeping its place on a 1280 x 720 canvas: an edge
// control stays at its edge on wider or taller screens.
void pinTo(GameObject& obj, glm::vec2 anchor);

// A rounded backing card of `size` canvas pixels at `pos` (about the parent's centre), drawn
// under whatever is created after it and never taking a tap.
GameObject& card(World& w, GameObject& parent, const std::string& name, glm::vec2 size,
                 glm::vec2 pos, glm::vec4 colour = {0.05f, 0.07f, 0.16f, 0.72f});

// A white box of width x height pixels with corners rounded by `radius` pixels (anti-aliased
// edges), for an Image to tint. Made once per size and kept for the process.
std::shared_ptr<const Sprite> roundedBox(int width, int height, int radius);

}  // namespace ui
}  // namespace zg
