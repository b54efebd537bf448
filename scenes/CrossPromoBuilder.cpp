/*
 * Puts together the cross-promotion screens and the small menu banner, and connects their controls
 * to the components that run them. One root canvas carries the viewer, the promotion and the games
 * list, with a video card and a list panel as its two branches. A tap goes from a Button to a
 * listener, which checks a handle and then calls the component. Branches are built before the
 * components that use them, and the viewer is given its parts at the very end, once they all
 * exist.
 */
#include "scenes/CrossPromoBuilder.h"

#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "scenes/UiKit.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/CrossPromoBanner.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/GameList.h"
#include "services/crosspromo/GameListCard.h"

namespace zg {
namespace {

constexpr glm::vec4 kDim{0.02f, 0.03f, 0.08f, 0.6f};
constexpr glm::vec4 kCardColour{0.97f, 0.97f, 0.99f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.15f, 0.22f, 1.0f};
constexpr glm::vec4 kFrame{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec2 kViewCard{640, 520};
constexpr glm::vec2 kVideo{480, 270};  // 16:9 frame
constexpr glm::vec2 kListCard{900, 520};
constexpr glm::vec2 kGameCard{260, 150};
constexpr int kCardsPerRow = 3;

GameObject& dimmedPanel(World& w, GameObject& parent, const char* name) {
    GameObject& p = ui::panel(w, parent, name, false);
    p.addComponent<Image>().color = kDim;  // also keeps taps off the game underneath
    return p;
}

// The sprite is made at the card's own size, so its round corners are not stretched.
GameObject& roundedCard(World& w, GameObject& parent, const char* name, glm::vec2 size) {
    GameObject& c = w.createObject(name, &parent);
    RectTransform::of(c).setFixed({0.5f, 0.5f}, size);
    Image& img = c.addComponent<Image>();
    img.sprite = ui::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 24);
    img.color = kCardColour;
    return c;
}

// For fixed captions, whose text goes through staticLabel as a key; names filled in at run time
// use ui::label instead.
Text& inkLabel(World& w, GameObject& parent, const char* name, const std::string& key,
               glm::vec2 pos, glm::vec2 size, float fontSize) {
    Text& t = ui::staticLabel(w, parent, name, key, pos, size);
    t.color = kInk;
    t.fontSize = fontSize;
    return t;
}

// One card of the more-games panel: the icon above the name; a tap opens the store page.
ObjectTemplate cardTemplate(Ref<GameObject> parent) {
    // Runs once for each card wanted. The parent is captured as a handle, so if it is gone the
    // card takes slot 0 instead of reading a dead object.
    return [parent](World& w) -> GameObject& {
        // The slot is the number of children already there. The card is created without a parent,
        // so the caller must attach each one before asking for the next, or both get the same
        // slot.
        const int index = parent.get() ? static_cast<int>(parent->transform().childCount()) : 0;
        const int col = index % kCardsPerRow, row = index / kCardsPerRow;
        GameObject& card = w.createObject("GL - ");
        // Slots are 280 apart across and 170 down, counted from the middle column: index 4 is
        // column 1, row 1, at x = 0 and y = 90 - 170 = -80.
        const glm::vec2 pos{(col - 1) * (kGameCard.x + 20), 90 - row * (kGameCard.y + 20)};
        RectTransform::of(card).setFixed({0.5f, 0.5f}, kGameCard, pos);
        Image& back = card.addComponent<Image>();
        back.sprite =
            ui::roundedBox(static_cast<int>(kGameCard.x), static_cast<int>(kGameCard.y), 18);
        back.color = {0.89f, 0.91f, 0.96f, 1.0f};
        GameListCard& view = card.addComponent<GameListCard>();
        Ref<GameListCard> self(view);
        card.addComponent<Button>().onClick.addListener([self] {
            if (GameListCard* c = self.get()) c->ON_CLICKED_BUTTON();
        });
        GameObject& icon = w.createObject("previewIcon", &card);
        RectTransform::of(icon).setFixed({0.5f, 0.5f}, {88, 88}, {0, 20});
        view.previewIcon = icon.addComponent<Image>();
        view.appNameText = ui::label(w, card, "appNameText", "", {0, -52}, {240, 36});
        view.appNameText->color = kInk;
        view.appNameText->fontSize = 24;
        return card;
    };
}

}  // namespace

GameObject& buildCrossPromo(World& w) {
    // Returning the earlier load's object untouched avoids a second canvas and a second set of
    // listeners.
    if (auto* existing = w.findObjectOfType<CrossPromo>(true)) return existing->gameObject();

    GameObject& root = ui::rootCanvas(w, "CrossPromo", kCrossPromoCanvasOrder);
    w.dontDestroyOnLoad(root);
    // Added early so that the close control can hold a handle to it; its own fields are filled at
    // the end.
    CrossPromoView& viewer = root.addComponent<CrossPromoView>();
    Ref<CrossPromoView> viewRef(viewer);

    // The video view.
    GameObject& view = dimmedPanel(w, root, "crossPromoView");
    GameObject& card = roundedCard(w, view, "crossPromoCard", kViewCard);
    inkLabel(w, card, "crossPromoTitle", "More games", {0, 220}, {400, 50}, 34);

    GameObject& holder = w.createObject("adHolder", &card);
    RectTransform::of(holder).setFixed({0.5f, 0.5f}, kVideo, {0, 40});
    Image& frame = holder.addComponent<Image>();
    frame.color = {1, 1, 1, 1};
    // A 16 by 9 sprite has the same ratio as the 480 by 270 holder, so with preserveAspect the
    // empty frame fills it exactly.
    frame.sprite = Sprite::solid("videoFrame", 16, 9, kFrame);
    frame.preserveAspect = true;
    VideoPlayer& player = holder.addComponent<VideoPlayer>();
    player.targetImage = frame;
    // The holder's lower edge is 135 below its centre, and this label reaches from 138 to 182
    // below, just under the video. As a child of the holder it is hidden along with it.
    Text& name = ui::label(w, holder, "adTextTMP", "", {0, -160}, {460, 44});
    name.color = kInk;
    name.fontSize = 30;
    holder.setActive(false);

    GameObject& offline = w.createObject("noInternetPanel", &card);
    RectTransform::of(offline).setFixed({0.5f, 0.5f}, {560, 300}, {0, 20});
    inkLabel(w, offline, "noInternetText", "No internet connection", {0, 60}, {520, 50}, 32);
    offline.setActive(false);

    // The components last, so their handlers see a complete tree.
    CrossPromo& cp = root.addComponent<CrossPromo>();
    // The links are assigned only when the object is first built; later loads return above without
    // reading the settings again.
    const CrossPromoSettings& s = CrossPromoSettings::current();
    cp.linkToCheck = s.linkToCheck;
    cp.linkToSettings = s.linkToSettings;
    cp.linkToAdsList = s.linkToAdsList;
    cp.adHolder = holder;
    cp.videoPlayer = player;
    cp.adTextTMP = name;
    cp.noInternetPanel = offline;
    Ref<CrossPromo> cpRef(cp);
    holder.addComponent<Button>().onClick.addListener([cpRef] {
        if (CrossPromo* c = cpRef.get()) c->OnClick();
    });
    ui::button(w, offline, "TryAgainInternet", "Retry",
               [cpRef] {
                   if (CrossPromo* c = cpRef.get()) c->TryAgainInternet();
               },
               {0, -40});

    // The more-games panel.
    GameObject& listHolder = dimmedPanel(w, root, "gameListHolder");
    roundedCard(w, listHolder, "gameListCard", kListCard);
    inkLabel(w, listHolder, "gameListTitle", "More games", {0, 215}, {400, 50}, 34);
    GameObject& cards = w.createObject("gameListParent", &listHolder);
    // The area is 860 by 400. Three cards with gaps take 820 across, and two rows reach from 165
    // down to -155, so it holds six cards.
    RectTransform::of(cards).setFixed({0.5f, 0.5f}, kListCard - glm::vec2(40, 120), {0, 0});
    GameList& list = root.addComponent<GameList>();
    list.gameListHolder = listHolder;
    list.gameListParent = cards;
    // The template must get the same object as gameListParent, because it finds each card's slot
    // by counting that object's children.
    list.gameListCard = cardTemplate(cards);
    Ref<GameList> listRef(list);
    // It sits on the video card but opens the other panel, level with the close control and as far
    // left of the middle as that one is right.
    Button& open = ui::button(w, card, "moreGamesButton", "More games",
                              [listRef] {
                                  if (GameList* l = listRef.get()) l->SHOW_GAMELIST_PANEL();
                              },
                              {-140, -210});
    open.gameObject().setActive(false);
    list.moreGamesButton = open.gameObject();
    ui::button(w, listHolder, "HIDE_GAMELIST_PANEL", "Close",
               [listRef] {
                   if (GameList* l = listRef.get()) l->HIDE_GAMELIST_PANEL();
               },
               {0, -215});
    listHolder.setActive(false);

    ui::button(w, card, "closeCrossPromo", "Close",
               [viewRef] {
                   if (CrossPromoView* v = viewRef.get()) v->Close();
               },
               {140, -210});
    viewer.view = view;
    viewer.crossPromo = cp;
    viewer.gameList = list;
    return root;
}

GameObject& buildCrossPromoBanner(World& w, GameObject& parent, glm::vec2 pos) {
    // The outer object carries the component and the inner one all that is seen, so hiding the
    // content leaves the component's own object active.
    GameObject& banner = w.createObject("crossPromoBanner", &parent);
    RectTransform::of(banner).setFixed({0.5f, 0.5f}, {360, 84}, pos);
    GameObject& content = w.createObject("crossPromoBannerContent", &banner);
    RectTransform::of(content).stretchToParent();
    Image& back = content.addComponent<Image>();
    back.sprite = ui::roundedBox(360, 84, 18);
    back.color = {0.97f, 0.97f, 0.99f, 0.92f};
    GameObject& icon = w.createObject("previewIcon", &content);
    // Icon and name share the 360 width: the icon covers -166 to -102 and the name -90 to 170, a
    // gap of 12.
    RectTransform::of(icon).setFixed({0.5f, 0.5f}, {64, 64}, {-134, 0});
    Image& iconImage = icon.addComponent<Image>();
    Text& name = ui::label(w, content, "appNameText", "", {40, 0}, {260, 40});
    name.color = kInk;
    name.fontSize = 26;
    content.setActive(false);
    CrossPromoBanner& b = banner.addComponent<CrossPromoBanner>();
    b.previewIcon = iconImage;
    b.appNameText = name;
    b.content = content;
    Ref<CrossPromoBanner> self(b);
    // The Button is on the content, so a hidden banner takes no taps.
    content.addComponent<Button>().onClick.addListener([self] {
        if (CrossPromoBanner* c = self.get()) c->ON_CLICKED_BUTTON();
    });
    return banner;
}

}  // namespace zg
