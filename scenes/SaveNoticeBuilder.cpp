#include "scenes/SaveNoticeBuilder.h"

#include <string>

#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationUIText.h"
#include "match/SaveNotice.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"

namespace zg {
namespace {
// Over the game's panels and the consent panel (at the top edge, clear of its box), under the
// leaderboard panel and the adverts.
constexpr int kNoticeCanvasOrder = 850;
}  // namespace

SaveNotice& ensureSaveNotice(World& w) {
    if (auto* live = w.findObjectOfType<SaveNotice>(true)) return *live;
    GameObject& root = ui::rootCanvas(w, "SaveNotice", kNoticeCanvasOrder);
    w.dontDestroyOnLoad(root);
    auto& notice = root.addComponent<SaveNotice>();
    GameObject& strip = w.createObject("saveNoticeStrip", &root);
    RectTransform::of(strip).setFixed({0.5f, 1}, {620, 56}, {0, -12}, {0.5f, 1});
    ui::card(w, strip, "saveNoticeCard", {620, 56}, {0, 0}, {0.55f, 0.12f, 0.1f, 0.92f});
    Text& text = ui::label(w, strip, "saveNoticeText", std::string(SaveNotice::kNotSavedKey),
                           {0, 0}, {600, 50});
    text.fontSize = 28;
    notice.label = localizeLabel(text, std::string(SaveNotice::kNotSavedKey));
    notice.notice = strip;
    strip.setActive(false);
    return notice;
}

}  // namespace zg
