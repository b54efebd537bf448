#pragma once
// One page of the paged shop, set in the scene: its items in cell order and its controls.
#include <cstdint>
#include <vector>

#include "platform/Handle.h"
#include "shop/pagedshop/ShopItemData.h"

namespace zg {
class Button;
class GameObject;
class RectTransform;
}  // namespace zg

namespace QuoxelSauce {

struct ShopPageData {
    std::vector<ShopItemData> pageItems;
    // True: every item shows a cell with a lock badge and is sold by buySelectedBtn. False: only
    // owned items show their icon.
    bool buyOnSelect = false;
    int32_t unlockRandomPrice = 500;            // read by nothing
    zg::Ref<zg::RectTransform> itemsContainer;  // child i is the cell of item i
    zg::Ref<zg::Button> buySelectedBtn;
    zg::Ref<zg::GameObject> unlockWithAdBtn, unlockWithCoinsBtn;
};

}  // namespace QuoxelSauce
