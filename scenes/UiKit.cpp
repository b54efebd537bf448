/*
 * Builds the pieces of a scene's interface, with positions measured from the parent's centre. The
 * larger builders rest on the smaller ones: button and videoMark both draw their text through
 * label. A button's caption child is named after the button plus "Label", and videoMark looks it
 * up by that name, so the mark has to be added after the button is built and while both names
 * still stand. pinTo is a last step for an object already placed.
 */
#include "scenes/UiKit.h"

#include "localization/LocalizationBuilder.h"
#include "platform/Button.h"
#include "platform/ButtonStyle.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg::ui {
namespace {
// Under light labels only (the renderer skips it for dark text).
constexpr glm::vec4 kTextShadow{0.0f, 0.0f, 0.0f, 0.45f};
}  // namespace

GameObject& rootCanvas(World& w, const std::string& name, int sortingOrder) {
    GameObject& obj = w.createObject(name);
    obj.addComponent<Canvas>().sortingOrder = sortingOrder;
    RectTransform::of(obj);
    return obj;
}

GameObject& panel(World& w, GameObject& parent, const std::string& name, bool shown) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).stretchToParent();
    obj.setActive(shown);
    return obj;
}

// Shows the text as given, with no language lookup; staticLabel and button add that on top. The
// caller can go on to set font size and colour through the returned Text.
Text& label(World& w, GameObject& parent, const std::string& name, const std::string& text,
            glm::vec2 pos, glm::vec2 size) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Text& t = obj.addComponent<Text>();
    t.setText(text);
    t.shadowColor = kTextShadow;
    return t;
}

Text& staticLabel(World& w, GameObject& parent, const std::string& name, const std::string& text,
                  glm::vec2 pos, glm::vec2 size) {
    Text& t = label(w, parent, name, text, pos, size);
    localizeLabel(t, text);
    return t;
}

Button& button(World& w, GameObject& parent, const std::string& name, const std::string& caption,
               std::function<void()> onClick, glm::vec2 pos, glm::vec2 size) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Image& face = obj.addComponent<Image>();
    Button& b = obj.addComponent<Button>();
    // An empty function is not registered, so a button can be built first and given its listeners
    // later through onClick.
    if (onClick) b.onClick.addListener(std::move(onClick));
    Text& t = label(w, obj, name + "Label", caption, {0, 0}, size);
    // The caption is as large as the face and lies over it, so it must let presses through to the
    // button.
    t.raycastTarget = false;
    buttonstyle::apply(face, size, &t);
    // Captions are keys of the language tables (the English text is the key).
    localizeLabel(t, caption);
    return b;
}

GameObject& card(World& w, GameObject& parent, const std::string& name, glm::vec2 size,
                 glm::vec2 pos, glm::vec4 colour) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Image& img = obj.addComponent<Image>();
    // The sprite is made in whole pixels, so a fractional size is cut down: 300.7 becomes 300. It
    // is white, and the colour set next tints it.
    img.sprite = roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 18);
    img.color = colour;
    img.raycastTarget = false;
    return obj;
}

GameObject& videoMark(World& w, GameObject& button) {
    const float height = RectTransform::of(button).rect().height;
    const float width = RectTransform::of(button).rect().width;
    // For a 260 x 80 button d is 48: the mark is 62.4 x 48 with its centre at x = -130 + 48 = -82,
    // so it spans -113.2 to -50.8.
    const float d = height * 0.6f;
    GameObject& mark = w.createObject("videoMark", &button);
    RectTransform::of(mark).setFixed({0.5f, 0.5f}, {d * 1.3f, d}, {-width * 0.5f + d, 0});
    Image& img = mark.addComponent<Image>();
    img.sprite = roundedBox(static_cast<int>(d * 1.3f), static_cast<int>(d), 8);
    img.color = {1, 1, 1, 0.95f};
    img.raycastTarget = false;
    Text& play = label(w, mark, "videoMarkSign", "\u25B6", {d * 0.05f, 0}, {d * 1.3f, d});
    play.fontSize = d * 0.55f;
    play.color = {0.85f, 0.15f, 0.2f, 1};
    play.raycastTarget = false;
    // The caption keeps to the part of the face right of the mark, or a long one runs under it.
    if (Transform* caption = button.transform().find(button.name() + "Label")) {
        // d * 0.65 is half the mark's width, so the caption starts 6 pixels past the mark and ends
        // 6 before the right edge. On the 260 x 80 button that is -44.8 to 124: a width of 168.8
        // centred at 39.6.
        const float left = -width * 0.5f + d + d * 0.65f + 6, right = width * 0.5f - 6;
        RectTransform::of(caption->gameObject())
            .setFixed({0.5f, 0.5f}, {right - left, height}, {(left + right) * 0.5f, 0});
    }
    return mark;
}

void pinTo(GameObject& obj, glm::vec2 anchor) {
    constexpr glm::vec2 kReference{1280.0f, 720.0f};
    RectTransform& rt = RectTransform::of(obj);
    // Assumes the object is still anchored at the centre; a second call would shift it again.
    // Example: (500, 300) pinned to (1, 1) becomes (500 - 640, 300 - 360) = (-140, -60), the same
    // spot measured from the corner.
    const glm::vec2 pos = rt.anchoredPosition() + (glm::vec2(0.5f) - anchor) * kReference;
    rt.setAnchors(anchor, anchor);
    rt.setAnchoredPosition(pos);
}

std::shared_ptr<const Sprite> roundedBox(int width, int height, int radius) {
    return buttonstyle::roundedBox(width, height, radius);
}

}  // namespace zg::ui
