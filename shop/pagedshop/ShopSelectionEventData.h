#pragma once
// What listeners of Shop::OnSelectedItemChanged receive: the item and whether it is owned.
#include <utility>

#include "shop/pagedshop/ShopItemData.h"

namespace QuoxelSauce {

class ShopSelectionEventData {
public:
    ShopSelectionEventData(ShopItemData itemData, bool isUnlocked)
        : ItemData(std::move(itemData)), IsUnlocked(isUnlocked) {}
    const ShopItemData ItemData;
    const bool IsUnlocked;
};

}  // namespace QuoxelSauce
