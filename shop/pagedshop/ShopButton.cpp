/*
 * Binds an object's click to a selection in the shop: the listener calls OnClick, which reads
 * whatever item, page and shop Init stored last.
 */
#include "shop/pagedshop/ShopButton.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shop/pagedshop/Shop.h"

namespace QuoxelSauce {

void ShopButton::Init(int itemId, int pageId, Shop& shopRef) {
    ID = itemId;
    PageID = pageId;
    ShopRef = shopRef;
    // A repeat Init only refreshes the stored ids and shop; adding the listener again would make
    // one tap select the item twice.
    if (wired_) return;
    wired_ = true;
    zg::Button* button = gameObject().getComponent<zg::Button>();
    if (!button) button = &gameObject().addComponent<zg::Button>();
    button->onClick.addListener([self = zg::Ref<ShopButton>(*this)] {
        if (ShopButton* b = self.get()) b->OnClick();
    });
}

void ShopButton::SetLocked(bool locked, int price) {
    if (zg::Image* img = lockImg.get()) img->gameObject().setActive(locked);
    if (zg::Text* t = priceText.get()) {
        t->gameObject().setActive(locked);
        if (locked) t->text = std::to_string(price);
    }
}

void ShopButton::OnClick() {
    if (Shop* shop = ShopRef.get()) shop->SelectItem(ID, PageID, true);
}

}  // namespace QuoxelSauce
