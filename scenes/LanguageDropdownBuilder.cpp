/*
 * Lays out a caption and a row of buttons on one object and wires them to a LanguageChooser on
 * that same object. The number of buttons follows the list of table paths, and they share the
 * width the caption leaves. They start without text; Setup() is called here only when the
 * localization manager already holds languages.
 */
#include "scenes/LanguageDropdownBuilder.h"

#include <string>

#include "localization/LanguageChooser.h"
#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "match/GameManager.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"

namespace zg {
namespace {

constexpr glm::vec4 kRowColour{0.89f, 0.91f, 0.96f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.15f, 0.22f, 1.0f};
constexpr float kCaptionWidth = 130.0f;
constexpr float kGap = 6.0f;
constexpr int kRadius = 14;

void rounded(Image& img, glm::vec2 size, glm::vec4 colour) {
    img.sprite = ui::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), kRadius);
    img.color = colour;
}

}  // namespace

Dropdown& LanguageDropdownBuilder::build(World& w, GameObject& panel, GameManager& gm,
                                         glm::vec2 centre, glm::vec2 size) {
    GameObject& row = w.createObject("dropDownLanguage", &panel);
    RectTransform::of(row).setFixed({0.5f, 0.5f}, size, centre);
    rounded(row.addComponent<Image>(), size, kRowColour);
    Dropdown& dropdown = row.addComponent<Dropdown>();

    Text& caption =
        ui::staticLabel(w, row, "languageTitle", "Language",
                        {-size.x / 2 + kCaptionWidth / 2 + 12, 0}, {kCaptionWidth, size.y});
    caption.color = kInk;
    caption.alignment = TextAnchor::MiddleLeft;
    caption.fontSize = 26;  // "Language" on one line beside three names
    // The caption takes no taps, so it cannot block the row beneath it.
    caption.raycastTarget = false;

    auto& chooser = row.addComponent<LanguageChooser>();
    chooser.dropdown = dropdown;
    // The controller is held through a Ref and looked up at the moment of the pick, so a pick
    // after it is gone does nothing.
    chooser.afterChange = [gm = Ref<GameManager>(gm)] {
        if (GameManager* g = gm.get()) g->ReloadGameInOrderToLoadLanguages();
    };

    // Captions are the languages' own names, filled in when the tables are loaded: they are
    // not translated.
    const int count = static_cast<int>(localization::languageTablePaths().size());
    const float right = size.x / 2 - 8;
    // The 20 is the caption's left margin of 12 plus the right margin of 8. With a 600 wide row
    // and three tables, (600 - 130 - 20 - 12) / 3 gives 146 each.
    const float width = (size.x - kCaptionWidth - 20 - kGap * static_cast<float>(count - 1)) /
                        static_cast<float>(count);
    const glm::vec2 pill{width, size.y - 12};
    for (int i = 0; i < count; ++i) {
        // Placed back from the right edge, so the last index ends at the margin. In the 600 wide
        // example the centres are -85, 67 and 219, and the first button's left edge, -158, meets
        // the caption's right edge.
        const float x = right - width / 2 - static_cast<float>(count - 1 - i) * (width + kGap);
        GameObject& obj = w.createObject("SetNewLanguageID_" + std::to_string(i), &row);
        RectTransform::of(obj).setFixed({0.5f, 0.5f}, pill, {x, 0});
        rounded(obj.addComponent<Image>(), pill, LanguageChooser::kOther);
        Button& b = obj.addComponent<Button>();
        Text& t = ui::label(w, obj, obj.name() + "Label", "", {0, 0}, pill);
        t.fontSize = 20;
        t.raycastTarget = false;
        // Added in index order, which keeps a button's place in the list equal to the number in
        // its name.
        chooser.options.emplace_back(b);
    }
    if (const LocalizationManager* m = LocalizationManager::Instance(); m && !m->languages.empty())
        chooser.Setup();
    return dropdown;
}

}  // namespace zg
