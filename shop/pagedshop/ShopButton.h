#pragma once
// On a clickable cell or lock badge of the paged shop: a tap selects its item. It adds a Button
// to its object if there is none, so the cell answers taps and the automation driver's click.
// Owned by its GameObject.
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {
class Image;
class Text;
}  // namespace zg

namespace QuoxelSauce {

class Shop;

class ShopButton : public zg::Component {
public:
    int ID = 0;      // item index on the page
    int PageID = 0;  // page index
    zg::Ref<Shop> ShopRef;
    zg::Ref<zg::Image> lockImg;   // a badge's lock picture
    zg::Ref<zg::Text> priceText;  // a badge's price

    void Init(int itemId, int pageId, Shop& shopRef);
    // Locked: shows the lock and the price in decimal digits; otherwise hides both.
    void SetLocked(bool locked, int price);
    void OnClick();

private:
    bool wired_ = false;
};

}  // namespace QuoxelSauce
