#include "scenes/UiKit.h"

#include "localization/LocalizationBuilder.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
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
    obj.addComponent<Image>().color = {0.2f, 0.5f, 0.9f, 1.0f};
    Button& b = obj.addComponent<Button>();
    if (onClick) b.onClick.addListener(std::move(onClick));
    Text& t = label(w, obj, name + "Label", caption, {0, 0}, size);
    t.raycastTarget = false;
    // Captions are keys of the language tables (the English text is the key).
    localizeLabel(t, caption);
    return b;
}

}  // namespace zg::ui
