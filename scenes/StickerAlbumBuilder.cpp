#include "scenes/StickerAlbumBuilder.h"

#include <memory>
#include <string>

#include "localization/LocalizationManager.h"
#include "platform/AudioClip.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/StickerIcons.h"
#include "scenes/UiKit.h"
#include "shop/pagedshop/ScrollSnapRect.h"
#include "shop/pagedshop/Shop.h"
#include "shop/pagedshop/ShopButton.h"

namespace zg {

namespace {

using QuoxelSauce::ScrollSnapRect;
using QuoxelSauce::Shop;
using QuoxelSauce::ShopButton;
using QuoxelSauce::ShopPageData;
using QuoxelSauce::ShopSelectionEventData;

constexpr glm::vec2 kCard{820, 600};
constexpr glm::vec2 kCardCentre{0, 45};  // clear of the banner below
constexpr glm::vec2 kPager{720, 380};
constexpr glm::vec2 kPagerCentre{0, 70};
constexpr glm::vec2 kCell{120, 120};
constexpr float kIcon = 92;
constexpr glm::vec4 kCardColour{0.97f, 0.97f, 0.99f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.15f, 0.22f, 1.0f};
constexpr int kSportPrice = 100;  // per sticker; nothing is charged in this edition

std::string localized(const char* key) {
    const LocalizationManager* loc = LocalizationManager::Instance();
    return loc ? loc->GetText(key) : key;
}

// The pick raises no selection event when it flickers, so the status line follows its end.
// The last sticker left is given at once, with no frame in between: a change of the selected
// sticker's state counts as an end too.
class PickStatus : public Component {
public:
    Ref<Shop> shop;
    Ref<Text> status;
    void Update() override {
        Shop* s = shop.get();
        if (!s) return;
        const bool running = s->inRandomBuyProcess();
        const int id = s->selectedItemId(), page = s->selectedItemPageId();
        const bool unlocked = s->IsItemUnlocked(id, page);
        const bool changed = id != id_ || page != page_ || unlocked != unlocked_;
        if (!running && (wasRunning_ || changed))
            if (Text* t = status.get())
                t->setText(localized(unlocked ? "In your album" : "Not collected yet"));
        wasRunning_ = running;
        id_ = id;
        page_ = page;
        unlocked_ = unlocked;
    }

private:
    bool wasRunning_ = false;
    int id_ = -1, page_ = -1;
    bool unlocked_ = false;
};

glm::vec2 cellAt(int i, int columns) {
    const int row = i / columns, col = i % columns;
    const float step = 170;
    return {(col - (columns - 1) / 2.0f) * step, 85.0f - row * 130.0f};
}

// One page: a title, the cells in a grid and the page's control below them.
GameObject& page(World& w, GameObject& content, const char* name, const char* title,
                 ShopPageData& data, const char* const* items, int count, int columns,
                 bool buyOnSelect) {
    GameObject& p = w.createObject(name, &content);
    RectTransform::of(p).setFixed({0.5f, 0.5f}, kPager);
    Text& heading = ui::staticLabel(w, p, std::string(name) + "Title", title, {0, 165}, {400, 40});
    heading.color = kInk;
    heading.fontSize = 28;
    heading.fontStyle = FontStyle::Bold;
    GameObject& cells = w.createObject(std::string(name) + "Cells", &p);
    RectTransform::of(cells).stretchToParent();
    data.itemsContainer = RectTransform::of(cells);
    data.buyOnSelect = buyOnSelect;
    for (int i = 0; i < count; ++i) {
        const std::string item = items[i];
        GameObject& cell = w.createObject("sticker_" + item, &cells);
        RectTransform::of(cell).setFixed({0.5f, 0.5f}, kCell, cellAt(i, columns));
        cell.addComponent<Image>().sprite = StickerIcons::emptySlot();
        if (buyOnSelect) {
            // Things for sale show what they are; the lock badge goes over them.
            GameObject& pic = w.createObject(item + "Picture", &cell);
            RectTransform::of(pic).setFixed({0.5f, 0.5f}, {kIcon, kIcon});
            Image& img = pic.addComponent<Image>();
            img.sprite = StickerIcons::icon(item);
            img.raycastTarget = false;
        }
        data.pageItems.push_back({item, buyOnSelect ? kSportPrice : 0, StickerIcons::icon(item)});
    }
    return p;
}

}  // namespace

GameObject& StickerAlbumBuilder::build(World& w, GameObject& openerParent, glm::vec2 openerPos) {
    return addOpener(w, openerParent, "ShowStickerAlbum", openerPos, {120, 46});
}

GameObject& StickerAlbumBuilder::addOpener(World& w, GameObject& parent, const std::string& name,
                                           glm::vec2 pos, glm::vec2 size) {
    // The album is built at the first press of any opener: most points never open it, and it is
    // a tenth of what a reload of the match scene would build. Built hidden, its components wake
    // when it is first shown, as they would have in a scene built with it.
    Button& opener = ui::button(
        w, parent, name, "Stickers",
        [&w] {
            GameObject* album = w.findIncludingInactive("stickerAlbum");
            if (!album) {
                w.beginBatch();
                album = &buildAlbum(w);
                w.endBatch();
            }
            album->setActive(true);
        },
        pos, size);
    if (Text* t = opener.gameObject().getComponentInChildren<Text>(true)) t->fontSize = 24;
    return opener.gameObject();
}

GameObject& StickerAlbumBuilder::buildAlbum(World& w) {
    GameObject& root = ui::rootCanvas(w, "stickerAlbum", 35);        // over the shop screen
    root.addComponent<Image>().color = {0.02f, 0.03f, 0.08f, 0.6f};  // taps stop here
    ui::card(w, root, "stickerCard", kCard, kCardCentre, kCardColour);
    Text& title = ui::staticLabel(w, root, "stickerTitle", "Sticker album", {0, 310}, {500, 50});
    title.color = kInk;
    title.fontSize = 34;
    title.fontStyle = FontStyle::Bold;

    Shop& shop = root.addComponent<Shop>();
    GameObject& pager = w.createObject("scrollRect", &root);
    RectTransform::of(pager).setFixed({0.5f, 0.5f}, kPager, kPagerCentre);
    pager.addComponent<Image>().color = {1, 1, 1, 0.001f};  // catches swipes between the cells
    // The pager before the scroller: it must see a drag before the content moves.
    ScrollSnapRect& snap = pager.addComponent<ScrollSnapRect>();
    ScrollRect& scroll = pager.addComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.inertia = false;
    GameObject& content = w.createObject("albumPages", &pager);
    scroll.content = RectTransform::of(content);

    ShopPageData faces, sport;
    GameObject& facesPage = page(w, content, "facesPage", "Faces", faces, kFaces, 8, 4, false);
    GameObject& sportPage = page(w, content, "sportPage", "Sport", sport, kSport, 6, 3, true);

    Ref<Shop> self(shop);
    Button& random = ui::button(w, facesPage, "unlockWithAdBtn", "Random sticker",
                                [self] {
                                    if (Shop* s = self.get()) s->UnlockRandomItem(true);
                                },
                                {0, -160}, {300, 56});
    faces.unlockWithAdBtn = random.gameObject();
    Button& buy = ui::button(w, sportPage, "buySelectedBtn", "Buy",
                             [self] {
                                 if (Shop* s = self.get()) s->BuySelectedItem();
                             },
                             {0, -160}, {300, 56});
    sport.buySelectedBtn = buy;
    shop.shopPages = {faces, sport};

    shop.scrollRect = snap;
    shop.unlockedItemFrame = StickerIcons::filledFrame();
    shop.lockedItemOverlay = StickerIcons::emptySlot();
    shop.selectedItemOverlay = [](World& ww) -> GameObject& {
        GameObject& ring = ww.createObject("selectionOverlay");
        Image& img = ring.addComponent<Image>();
        img.sprite = StickerIcons::selectionRing();
        img.raycastTarget = false;
        return ring;
    };
    shop.lockedItemTemplate = [](World& ww) -> GameObject& {
        GameObject& badge = ww.createObject("lockBadge");
        badge.addComponent<Image>().color = {1, 1, 1, 0.001f};  // clear, but takes the tap
        auto& b = badge.addComponent<ShopButton>();
        GameObject& lock = ww.createObject("lockImg", &badge);
        RectTransform::of(lock).setFixed({0.5f, 0.5f}, {46, 46}, {30, 30});
        Image& lockImage = lock.addComponent<Image>();
        lockImage.sprite = StickerIcons::padlock();
        lockImage.raycastTarget = false;
        Text& price = ui::label(ww, badge, "priceText", "", {0, -42}, {110, 30});
        price.fontSize = 22;
        price.color = kInk;
        price.shadowColor.a = 0;
        price.raycastTarget = false;
        b.lockImg = lockImage;
        b.priceText = price;
        return badge;
    };
    // Played sounds are not part of the album; their presence sets the flicker's pace and the
    // framing of the picked sticker, as a player should see both.
    shop.selectItemSound = AudioClip::silent("albumTick", 0.05f);
    shop.unlockItemSound = AudioClip::silent("albumUnlock", 0.05f);

    Text& status = ui::label(w, root, "albumStatus", "", {0, -168}, {600, 36});
    status.color = kInk;
    status.fontSize = 24;
    status.shadowColor.a = 0;
    shop.OnSelectedItemChanged.addListener(
        [s = Ref<Text>(status)](const ShopSelectionEventData& e) {
            if (Text* t = s.get())
                t->setText(localized(e.IsUnlocked ? "In your album" : "Not collected yet"));
        });

    auto& pickStatus = root.addComponent<PickStatus>();
    pickStatus.shop = shop;
    pickStatus.status = status;

    // Page dots and arrows.
    GameObject& dots = w.createObject("pageSelectionIcons", &root);
    RectTransform::of(dots).setFixed({0.5f, 0.5f}, {80, 30}, {0, -140});
    for (int i = 0; i < 2; ++i) {
        GameObject& d = w.createObject("pageDot" + std::to_string(i), &dots);
        RectTransform::of(d).setFixed({0.5f, 0.5f}, {16, 16}, {i * 30.0f - 15, 0});
        d.addComponent<Image>().sprite = StickerIcons::dot(false);
    }
    snap.pageSelectionIcons = RectTransform::of(dots);
    snap.unselectedPage = StickerIcons::dot(false);
    snap.selectedPage = StickerIcons::dot(true);
    snap.prevButton =
        ui::button(w, root, "prevButton", "<", nullptr, {-385, 70}, {50, 90}).gameObject();
    snap.nextButton =
        ui::button(w, root, "nextButton", ">", nullptr, {385, 70}, {50, 90}).gameObject();

    ui::button(w, root, "HideStickerAlbum", "Close",
               [r = Ref<GameObject>(root)] {
                   if (GameObject* o = r.get()) o->setActive(false);
               },
               {0, -218}, {260, 50});
    root.setActive(false);
    return root;
}

}  // namespace zg
