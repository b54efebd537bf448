#pragma once
// The paged item shop: pages of item cells swiped in a ScrollSnapRect, ownership kept in the
// store as "shopItem_" + item name, the selection framed by an overlay and remembered (ordinary
// pages) as "selectedShopItem" = item "_" page, and a random pick of a locked item of the page in
// view with a short flicker through the candidates. Its operations are bound to controls in the
// scene; nothing else in the game calls it. Owned by its GameObject.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Handle.h"
#include "platform/UiEvent.h"
#include "platform/World.h"
#include "shop/pagedshop/ShopPageData.h"
#include "shop/pagedshop/ShopSelectionEventData.h"

namespace zg {
class AudioClip;
class Sprite;
}  // namespace zg

namespace QuoxelSauce {

class ScrollSnapRect;

class Shop : public zg::Component {
public:
    static constexpr const char* SELECTED_ITEM_PREFS_KEY = "selectedShopItem";
    static constexpr int RANDOM_PICK_ITERATIONS = 15;
    static constexpr float RANDOM_PICK_SPEED = 0.1f;  // seconds of game time between passes

    zg::Ref<ScrollSnapRect> scrollRect;
    std::vector<ShopPageData> shopPages;
    zg::ObjectTemplate lockedItemTemplate;   // a lock badge carrying a ShopButton
    zg::ObjectTemplate selectedItemOverlay;  // the selection frame
    std::shared_ptr<const zg::Sprite> unlockedItemFrame;
    std::shared_ptr<const zg::Sprite> lockedItemOverlay;  // used by no operation
    // Only their presence counts: with a select sound the flicker waits between passes, with an
    // unlock sound the picked cell is framed.
    std::shared_ptr<const zg::AudioClip> selectItemSound, unlockItemSound;
    zg::UiEvent1<const ShopSelectionEventData&> OnSelectedItemChanged;
    zg::Ref<zg::GameObject> selectionOverlay;

    int selectedItemId() const { return _selectedItemId; }
    int selectedItemPageId() const { return _selectedItemPageId; }
    bool inRandomBuyProcess() const { return _inRandomBuyProcess; }

    void Start() override;

    void SelectItem(int itemId, int pageId, bool invokeEvent);
    void UnlockRandomItem(bool throughAd);
    int InstaUnlockRandomItem(int pageId);
    int LockedItemsCount(int pageId) const;
    // The page's buy control: buys the selected item of a buyOnSelect page when it is locked.
    void BuySelectedItem();
    bool IsItemUnlocked(int itemId, int pageId) const;

private:
    zg::Co BuyRandomSequence(std::vector<int> lockedItemsOnCurrentPage);
    void BuyItemInternal(const ShopItemData& data);
    bool CanAffordItem(int itemId, int pageId) const;
    void UnlockItem(int itemId, int pageId);
    void AddItemImageToFrame(int itemId, int pageId);
    void HidePageButtons(int pageId);
    std::vector<int> GetLockedItemsOnPage(int pageId) const;
    const ShopItemData* item(int itemId, int pageId) const;
    zg::GameObject* cell(int itemId, int pageId) const;
    int currentPage() const;
    void setDragScrolling(bool on);

    int _selectedItemId = -1;
    int _selectedItemPageId = 0;
    bool _inRandomBuyProcess = false;
};

}  // namespace QuoxelSauce
