#pragma once
// One item of the paged shop, set in the scene. Its identity is its name: the item is owned when
// the store holds "shopItem_" + itemName, so names are unique within a shop.
#include <cstdint>
#include <memory>
#include <string>

namespace zg {
class Sprite;
}

namespace QuoxelSauce {

struct ShopItemData {
    std::string itemName;
    int32_t itemPrice = 0;                       // shown on the item's lock badge
    std::shared_ptr<const zg::Sprite> itemIcon;  // shown in the cell once owned (ordinary pages)
};

}  // namespace QuoxelSauce
