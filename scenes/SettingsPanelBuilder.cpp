#include "scenes/SettingsPanelBuilder.h"

#include <functional>
#include <string>

#include "match/GameManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/HideWhileShown.h"
#include "scenes/LanguageDropdownBuilder.h"
#include "scenes/StickerAlbumBuilder.h"
#include "scenes/UiKit.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/publishersdk/LumoroAdsManager.h"

namespace zg {

namespace {

// A light card in the middle of the screen over a dimmed game, clear of the banner.
constexpr glm::vec2 kCard{500, 616};  // eight row steps and a margin of 44 above and below
constexpr glm::vec2 kCardCentre{0, 40};
constexpr glm::vec2 kRow{440, 52};
constexpr glm::vec2 kFace{92, 40};
constexpr int kRadius = 14;
constexpr glm::vec4 kDim{0.02f, 0.03f, 0.08f, 0.55f};
constexpr glm::vec4 kCardColour{0.97f, 0.97f, 0.99f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.15f, 0.22f, 1.0f};
constexpr glm::vec4 kSwitchRow{0.89f, 0.91f, 0.96f, 1.0f};
constexpr glm::vec4 kOnColour{0.22f, 0.72f, 0.36f, 1.0f};
constexpr glm::vec4 kOffColour{0.62f, 0.64f, 0.69f, 1.0f};
constexpr glm::vec4 kActionColour{0.2f, 0.5f, 0.9f, 1.0f};
constexpr glm::vec4 kCloseColour{0.96f, 0.55f, 0.16f, 1.0f};

template <class C>
std::function<void()> call(Ref<C> target, void (C::*op)()) {
    return [target, op] {
        if (C* c = target.get()) (c->*op)();
    };
}

void rounded(Image& img, glm::vec2 size, glm::vec4 colour) {
    img.sprite = ui::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), kRadius);
    img.color = colour;
}

Button& action(World& w, GameObject& card, const std::string& name, const char* caption,
               std::function<void()> op, int row, glm::vec4 colour = kActionColour) {
    Button& b = ui::button(w, card, name, caption, std::move(op),
                           SettingsPanelBuilder::rowCentre(row), kRow);
    rounded(*b.gameObject().getComponent<Image>(), kRow, colour);
    return b;
}

// A switch: one control the width of the row that flips the setting, its caption on the left and
// its two faces (pills, exactly one shown) on the right.
struct Faces {
    const char* on;
    const char* off;
};

void switchRow(World& w, GameObject& card, const std::string& name, const char* caption, int row,
               std::function<void()> flip, Faces names, Ref<GameObject>& on, Ref<GameObject>& off) {
    Button& b = action(w, card, name, caption, std::move(flip), row, kSwitchRow);
    if (Text* label = b.gameObject().getComponentInChildren<Text>(true)) {
        label->color = kInk;
        label->alignment = TextAnchor::MiddleLeft;
        RectTransform::of(label->gameObject())
            .setFixed({0.5f, 0.5f}, kRow - glm::vec2(40, 0), {0, 0});
    }
    const glm::vec2 facePos{kRow.x / 2 - kFace.x / 2 - 8, 0};
    auto face = [&](const char* faceName, const char* text, glm::vec4 colour) {
        GameObject& obj = w.createObject(faceName, &b.gameObject());
        RectTransform::of(obj).setFixed({0.5f, 0.5f}, kFace, facePos);
        Image& pill = obj.addComponent<Image>();
        rounded(pill, kFace, colour);
        pill.raycastTarget = false;
        ui::staticLabel(w, obj, std::string(faceName) + "Label", text, {0, 0}, kFace).fontSize = 26;
        return Ref<GameObject>(obj);
    };
    on = face(names.on, "On", kOnColour);
    off = face(names.off, "Off", kOffColour);
}

// The panel itself, built the first time the controller opens it.
void buildPanel(World& w, GameObject& parent, int siblingIndex, GameManager& gm,
                LumoroAdsManager& ads) {
    Ref<GameManager> self(gm);
    Ref<LumoroAdsManager> sdk(ads);
    w.beginBatch();

    // The dimmed screen also keeps taps off the game while the panel is open.
    GameObject& panel = ui::panel(w, parent, "settingsPanel", false);
    // Where the scene would have built it, so it draws and takes taps in the same order.
    panel.transform().setSiblingIndex(siblingIndex);
    panel.addComponent<Image>().color = kDim;
    hideMatchOverlays(panel.addComponent<HideWhileShown>(), gm);
    GameObject& card = w.createObject("settingsCard", &panel);
    RectTransform::of(card).setFixed({0.5f, 0.5f}, kCard, kCardCentre);
    rounded(card.addComponent<Image>(), kCard, kCardColour);

    Text& title =
        ui::staticLabel(w, panel, "settingsTitle", "Settings", SettingsPanelBuilder::rowCentre(0));
    title.color = kInk;
    title.fontStyle = FontStyle::Bold;
    title.fontSize = 36;

    switchRow(w, panel, "SetupSoundEffects", "Sound", 1,
              call(self, &GameManager::SetupSoundEffects), {"soundOn", "soundOff"}, gm.soundOn,
              gm.soundOff);
    switchRow(w, panel, "SetupHeptic", "Haptics", 2, call(self, &GameManager::SetupHeptic),
              {"hapticOn", "hapticOff"}, gm.hapticOn, gm.hapticOff);
    // Until the controller reads the switches, show the faces of a new install.
    if (GameObject* o = gm.soundOn.get()) o->setActive(false);
    if (GameObject* o = gm.hapticOff.get()) o->setActive(false);

    LanguageDropdownBuilder::build(
        w, panel, gm, SettingsPanelBuilder::rowCentre(SettingsPanelBuilder::kLanguageRow), kRow);

    ads.privacyPolicyButton = action(w, panel, "privacyPolicyButton", "Privacy policy",
                                     call(self, &GameManager::OpenConsentPanel), 4);
    Button& contact = action(w, panel, "contactInformationButton", "Contact us",
                             call(sdk, &LumoroAdsManager::CSContactInformationButton), 5);
    ads.contactInformationButton = contact;
    // The scene's request may have been answered before the panel was first opened.
    if (ads.contactInformationFailed) contact.gameObject().setActive(false);
    action(w, panel, "ExitButton", "Exit", call(sdk, &LumoroAdsManager::ExitButton), 6);

    // The cross-promotion view lives on its own surviving canvas, over this panel.
    action(
        w, panel, "moreGamesEntry", "More games",
        [&w] {
            if (auto* view = w.findObjectOfType<CrossPromoView>(true)) view->Open();
        },
        7);
    action(w, panel, "HideSettings", "Close", call(self, &GameManager::HideSettings), 8,
           kCloseColour);
    gm.settingsPanel = panel;
    StickerAlbumBuilder::build(w, panel, SettingsPanelBuilder::rowCentre(0) + glm::vec2(172, 0));
    w.endBatch();
}

}  // namespace

glm::vec2 SettingsPanelBuilder::rowCentre(int row) {
    const float top = kCardCentre.y + kCard.y / 2 - 44;
    return {0, top - kRowStep * static_cast<float>(row)};
}

void SettingsPanelBuilder::build(World& w, GameObject& parent, GameManager& gm,
                                 LumoroAdsManager& ads) {
    // Asked with every scene, opened or not: the answer decides whether the contact entry shows.
    ads.CSContactInformationAPI();
    // Its place among the parent's children: right after the last one so far.
    const auto& siblings = parent.transform().children();
    const Ref<GameObject> before =
        siblings.empty() ? Ref<GameObject>() : Ref<GameObject>(siblings.back()->gameObject());
    gm.buildSettingsPanel = [&w, parentRef = Ref<GameObject>(parent), before,
                             first = siblings.empty(), self = Ref<GameManager>(gm),
                             sdk = Ref<LumoroAdsManager>(ads)] {
        GameObject* p = parentRef.get();
        GameManager* g = self.get();
        LumoroAdsManager* a = sdk.get();
        if (!p || !g || !a) return;
        const GameObject* b = before.get();
        const int at = first ? 0
                       : b && b->transform().parent() == &p->transform()
                           ? b->transform().siblingIndex() + 1
                           : static_cast<int>(p->transform().childCount());
        buildPanel(w, *p, at, *g, *a);
    };
}

}  // namespace zg
