/*
 * Runs a shop of several pages whose items are owned once a marker under their name is in the
 * preference store. Start draws the cells from those markers and then restores the stored
 * selection. Selecting moves the overlay, refreshes the buy buttons and tells the listeners;
 * buying and the random pick write the marker themselves. Items and cells are matched by index
 * within a page, and both lookups return null for an index out of range.
 */
#include "shop/pagedshop/Shop.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "match/store/PrefKeys.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "shop/pagedshop/ScrollSnapRect.h"
#include "shop/pagedshop/ShopButton.h"

namespace QuoxelSauce {

namespace prefs = zg::prefs;
using zg::Log;

namespace {
std::optional<int> whole(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one number that fits an int: an empty string, "12a" and an
    // overflowing value give nullopt. A minus sign is accepted, and the lookup in SelectItem then
    // turns the negative index away.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

const ShopItemData* Shop::item(int itemId, int pageId) const {
    if (pageId < 0 || pageId >= static_cast<int>(shopPages.size())) return nullptr;
    const auto& items = shopPages[static_cast<size_t>(pageId)].pageItems;
    if (itemId < 0 || itemId >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(itemId)];
}

zg::GameObject* Shop::cell(int itemId, int pageId) const {
    if (pageId < 0 || pageId >= static_cast<int>(shopPages.size()) || itemId < 0) return nullptr;
    zg::RectTransform* container = shopPages[static_cast<size_t>(pageId)].itemsContainer.get();
    if (!container) return nullptr;
    const auto& cells = container->transform().children();
    // Checked apart from the item list, because the scene may hold fewer cells than the page has
    // items.
    if (itemId >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<size_t>(itemId)]->gameObject();
}

int Shop::currentPage() const {
    const ScrollSnapRect* s = scrollRect.get();
    return s ? s->CurrentPage() : 0;
}

void Shop::Start() {
    for (int p = 0; p < static_cast<int>(shopPages.size()); ++p) {
        const ShopPageData& page = shopPages[static_cast<size_t>(p)];
        const int cells = page.itemsContainer
                              ? static_cast<int>(page.itemsContainer->transform().children().size())
                              : 0;
        int owned = 0;
        for (int i = 0; i < cells && i < static_cast<int>(page.pageItems.size()); ++i) {
            const bool unlocked = IsItemUnlocked(i, p);
            if (unlocked) ++owned;
            // Pages that sell on selection draw locked items too, since their badge carries the
            // price. Other pages fill in a cell only once its item is owned.
            if (page.buyOnSelect || unlocked) AddItemImageToFrame(i, p);
        }
        // Compared with the full item list, so the buttons go only when nothing is left to unlock.
        // A page without items also matches, as 0 equals 0.
        if (owned == static_cast<int>(page.pageItems.size())) HidePageButtons(p);
    }
    // Must exist before the first SelectItem below, which hangs it on the selected cell.
    if (!selectionOverlay && selectedItemOverlay)
        selectionOverlay = world().instantiate(selectedItemOverlay);

    if (prefs::has(prefs::selectedShopItem)) {
        const std::string stored = prefs::get(prefs::selectedShopItem);
        // The value is item, underscore, page: "3_1" is item 3 on page 1. With no underscore the
        // page stays empty and the value is treated as damaged.
        const size_t gap = stored.find('_');
        const auto itemId = whole(std::string_view(stored).substr(0, gap));
        const auto pageId = gap == std::string::npos
                                ? std::nullopt
                                : whole(std::string_view(stored).substr(gap + 1));
        if (itemId && pageId) {
            // Indices outside the pages are ignored: the shop starts with no selection.
            SelectItem(*itemId, *pageId, true);
            return;
        }
        // A damaged value must not cost the player a working shop: start as on a first run.
        Log::warning(
            zg::cat("paged shop: stored selection '", stored, "' is not item_page; ignored"));
    }
    AddItemImageToFrame(0, 0);
    SelectItem(0, 0, true);
}

bool Shop::IsItemUnlocked(int itemId, int pageId) const {
    const ShopItemData* data = item(itemId, pageId);
    // Only the marker's presence counts, not its value. The key is the item's name, so items with
    // the same name are owned together and renaming an item loses its marker.
    return data && prefs::has(prefs::shopItem_, data->itemName);
}

std::vector<int> Shop::GetLockedItemsOnPage(int pageId) const {
    std::vector<int> out;
    if (pageId < 0 || pageId >= static_cast<int>(shopPages.size())) return out;
    const auto& items = shopPages[static_cast<size_t>(pageId)].pageItems;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!IsItemUnlocked(i, pageId)) out.push_back(i);
    return out;
}

int Shop::LockedItemsCount(int pageId) const {
    return static_cast<int>(GetLockedItemsOnPage(pageId).size());
}

void Shop::AddItemImageToFrame(int itemId, int pageId) {
    zg::GameObject* c = cell(itemId, pageId);
    const ShopItemData* data = item(itemId, pageId);
    if (!c || !data) return;
    if (zg::Image* img = c->getComponent<zg::Image>()) img->sprite = unlockedItemFrame;
    const ShopPageData& page = shopPages[static_cast<size_t>(pageId)];
    // The badge is a child object with its own ShopButton, while the plain icon leaves the button
    // on the cell itself.
    if (page.buyOnSelect) {
        if (!lockedItemTemplate) return;
        zg::GameObject& badge = world().instantiate(lockedItemTemplate, c);
        zg::RectTransform& rt = zg::RectTransform::of(badge);
        // Anchors at opposite corners with a zero size delta stretch the badge over the whole
        // cell.
        rt.setAnchors({0, 0}, {1, 1});
        rt.setSizeDelta({0, 0});
        rt.setAnchoredPosition({0, 0});
        if (ShopButton* b = badge.getComponent<ShopButton>()) {
            b->Init(itemId, pageId, *this);
            b->SetLocked(!IsItemUnlocked(itemId, pageId), data->itemPrice);
        }
    } else {
        zg::GameObject& icon = world().createObject("ItemIcon_IMG", c);
        zg::Image& img = icon.addComponent<zg::Image>();
        img.sprite = data->itemIcon;
        // The icon lies over the cell and must not take the press meant for the ShopButton there.
        img.raycastTarget = false;
        zg::RectTransform& rt = zg::RectTransform::of(icon);
        rt.setAnchoredPosition({0, 0});
        ShopButton* b = c->getComponent<ShopButton>();
        // A cell that already has a ShopButton keeps it and is only given its indices again.
        if (!b) b = &c->addComponent<ShopButton>();
        b->Init(itemId, pageId, *this);
    }
}

// Changes what the cell shows and writes no marker, so IsItemUnlocked answers as before.
void Shop::UnlockItem(int itemId, int pageId) { AddItemImageToFrame(itemId, pageId); }

void Shop::HidePageButtons(int pageId) {
    if (pageId < 0 || pageId >= static_cast<int>(shopPages.size())) return;
    const ShopPageData& page = shopPages[static_cast<size_t>(pageId)];
    if (zg::Button* b = page.buySelectedBtn.get()) b->gameObject().setActive(false);
    if (zg::GameObject* o = page.unlockWithAdBtn.get()) o->setActive(false);
    if (zg::GameObject* o = page.unlockWithCoinsBtn.get()) o->setActive(false);
}

void Shop::SelectItem(int itemId, int pageId, bool invokeEvent) {
    const ShopItemData* data = item(itemId, pageId);
    if (!data) return;
    // Picking the current item again does nothing: no store write and no event. Code that must
    // report a change to the same item has to invoke the event itself, as BuyItemInternal does.
    if (itemId == _selectedItemId && pageId == _selectedItemPageId) return;
    _selectedItemPageId = pageId;
    _selectedItemId = itemId;

    if (zg::GameObject* overlay = selectionOverlay.get()) {
        if (zg::GameObject* c = cell(itemId, pageId)) {
            // The overlay is a single object that moves from cell to cell. Its anchors and offsets
            // are set again after the move so that it fills the new parent.
            overlay->transform().setParent(&c->transform(), false);
            zg::RectTransform& rt = zg::RectTransform::of(*overlay);
            rt.setAnchors({0, 0}, {1, 1});
            rt.setAnchoredPosition({0, 0});
            rt.setSizeDelta({0, 0});
            // Last among the siblings, so it is drawn over the cell's icon or badge.
            overlay->transform().setAsLastSibling();
        }
    }
    for (int q = 0; q < static_cast<int>(shopPages.size()); ++q) {
        const ShopPageData& page = shopPages[static_cast<size_t>(q)];
        zg::Button* buy = page.buySelectedBtn.get();
        if (!page.buyOnSelect || !buy) continue;
        // A page with fewer items than the selected index has nothing there to buy.
        const bool locked = item(_selectedItemId, q) && !IsItemUnlocked(_selectedItemId, q);
        // Buttons of pages out of view are switched off, so at most the page in view can offer a
        // purchase.
        buy->interactable = q == currentPage() && locked;
    }
    // On a page that sells on selection, picking an item may be no more than a look at it, so the
    // choice is stored only by BuyItemInternal.
    if (!shopPages[static_cast<size_t>(pageId)].buyOnSelect)
        prefs::set(prefs::selectedShopItem,
                   std::to_string(_selectedItemId) + "_" + std::to_string(_selectedItemPageId));
    if (invokeEvent && OnSelectedItemChanged.listenerCount() > 0)
        OnSelectedItemChanged.invoke(ShopSelectionEventData(*data, IsItemUnlocked(itemId, pageId)));
}

void Shop::UnlockRandomItem(bool throughAd) {
    // A second request during a running draw is dropped; the flag falls again at the end of
    // BuyRandomSequence.
    if (_inRandomBuyProcess) return;
    std::vector<int> locked = GetLockedItemsOnPage(currentPage());
    if (!locked.empty() && throughAd) StartCoroutine(BuyRandomSequence(std::move(locked)));
}

int Shop::InstaUnlockRandomItem(int pageId) {
    const std::vector<int> locked = GetLockedItemsOnPage(pageId);
    // Minus one tells the caller that the page had nothing left to unlock.
    if (locked.empty()) return -1;
    const int pick =
        locked[static_cast<size_t>(world().random().range(0, static_cast<int>(locked.size())))];
    AddItemImageToFrame(pick, pageId);
    return pick;
}

void Shop::setDragScrolling(bool on) {
    if (ScrollSnapRect* s = scrollRect.get())
        if (zg::ScrollRect* drag = s->getComponent<zg::ScrollRect>()) drag->setEnabled(on);
}

// The list is taken by value because the coroutine outlives the call that started it and changes
// the list between waits.
zg::Co Shop::BuyRandomSequence(std::vector<int> locked) {
    _inRandomBuyProcess = true;
    setDragScrolling(false);
    // Fixed for the whole draw, so the picks and the final marker refer to the same page even if
    // the pager moves on meanwhile.
    const int page = currentPage();
    if (locked.size() < 2) {
        // With a single locked item there is nothing to shuffle. Erasing it leaves the list empty,
        // which hides the page's buttons below.
        SelectItem(locked.front(), page, true);
        locked.erase(locked.begin());
    } else {
        int previous = -1;
        for (int pass = 0; pass < RANDOM_PICK_ITERATIONS; ++pass) {
            const int drawn = locked[static_cast<size_t>(
                world().random().range(0, static_cast<int>(locked.size())))];
            // The previous pick returns only after the new one is drawn, so the highlight never
            // stays on one item for two passes. From 0, 2, 5, drawing 2 leaves 0, 5; drawing 5
            // next puts 2 back and leaves 0, 2. Starting with two or more items, the list still
            // holds at least one at each draw.
            if (previous >= 0) locked.push_back(previous);
            SelectItem(drawn, page, false);
            previous = drawn;
            std::erase(locked, drawn);
            if (selectItemSound) co_await zg::WaitForSeconds(RANDOM_PICK_SPEED);
        }
    }
    if (unlockItemSound) AddItemImageToFrame(_selectedItemId, page);
    // The player paid for this pick with a video: it is theirs after a restart too.
    if (const ShopItemData* won = item(_selectedItemId, page))
        prefs::mark(prefs::shopItem_, won->itemName);
    // The winner is already out of the list, so empty means it was the last locked item on the
    // page.
    if (locked.empty()) HidePageButtons(page);
    _inRandomBuyProcess = false;
    setDragScrolling(true);
}

bool Shop::CanAffordItem(int, int) const { return true; }

void Shop::BuySelectedItem() {
    const ShopItemData* data = item(_selectedItemId, _selectedItemPageId);
    // The item lookup comes first because it also proves the page index valid for the access that
    // follows.
    if (!data || !shopPages[static_cast<size_t>(_selectedItemPageId)].buyOnSelect) return;
    if (IsItemUnlocked(_selectedItemId, _selectedItemPageId)) return;
    if (!CanAffordItem(_selectedItemId, _selectedItemPageId)) return;
    BuyItemInternal(*data);
}

void Shop::BuyItemInternal(const ShopItemData& data) {
    // Written before anything else, because the locked count and the ownership sent with the event
    // below are both read back from the store.
    prefs::mark(prefs::shopItem_, data.itemName);
    const ShopPageData& page = shopPages[static_cast<size_t>(_selectedItemPageId)];
    if (zg::Button* buy = page.buySelectedBtn.get()) buy->interactable = false;
    if (zg::GameObject* c = cell(_selectedItemId, _selectedItemPageId))
        for (ShopButton* b : c->getComponentsInChildren<ShopButton>(true)) b->SetLocked(false, -1);
    if (LockedItemsCount(currentPage()) == 0) HidePageButtons(currentPage());
    prefs::set(prefs::selectedShopItem,
               std::to_string(_selectedItemId) + "_" + std::to_string(_selectedItemPageId));
    // SelectItem would return early for the item already selected, so the listeners hear directly
    // that it is now owned.
    OnSelectedItemChanged.invoke(
        ShopSelectionEventData(data, IsItemUnlocked(_selectedItemId, _selectedItemPageId)));
}

}  // namespace QuoxelSauce
