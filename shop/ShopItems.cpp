/*
 * Reacts to trigger contacts in the shop. The wardrobe marker takes the index from the cell it
 * meets and hands it to the ShopManager browse call that its flags select, reaching the shop
 * through the match controller. Cells grow while they are touched, and the showroom ball is pushed
 * up again at each ground contact.
 */
#include "shop/ShopItems.h"

#include "match/GameManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Collider.h"
#include "platform/Collider2D.h"
#include "platform/Rigidbody.h"
#include "shop/ShopManager.h"

namespace zg {

void ShopItemScale::OnTriggerEnter2D(Collider2D&) { transform().setLocalScale({1.2f, 1.2f, 0}); }

void ShopItemScale::OnTriggerExit2D(Collider2D&) { transform().setLocalScale({1, 1, 0}); }

void ShopCollider::OnTriggerEnter2D(Collider2D& other) {
    auto* cell = other.gameObject().getComponent<ShopID>();
    if (!cell) return;
    currentObject = other.gameObject();
    theID = cell->shopMyID;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    ShopManager* shop = gm ? gm->_shopManager.get() : nullptr;
    if (!shop) return;
    // The flags are tested in this order and the first one set wins, so one contact browses a
    // single kind.
    if (activateSkins)
        shop->NextCharacter(theID);
    else if (ballTrigger)
        shop->NextBall(theID);
    else if (hatsTrigger)
        shop->NextHat(theID);
    else if (customSkinTrigger)
        shop->NextCustomSkin(theID);
    else if (glassesTrigger)
        shop->NextGlasses(theID);
}

void ShopCollider::SpawnBackground() {
    // Only the cell of the skin stored as worn gets a background.
    if (prefs::get(prefs::currentCharaterSkin) != theID) return;
    GameObject* cell = currentObject.get();
    if (!cell || !selectedItem) return;
    // The previous background is destroyed first, so this marker keeps at most one.
    if (GameObject* old = currentSpawnedItem.get()) world().destroy(*old);
    GameObject& item = world().instantiate(selectedItem, cell);
    item.transform().setLocalPosition({100, 0, 0});
    item.transform().setAsFirstSibling();  // drawn behind the cell's own parts
    item.setActive(true);
    currentSpawnedItem = item;
}

void ShopBall::Start() { rb = getComponent<Rigidbody>(); }

void ShopBall::OnTriggerEnter(Collider& other) {
    // Contact with anything but the tagged ground gives no push.
    if (other.gameObject().tag() != "BallShopGround") return;
    if (Rigidbody* body = rb.get())
        body->addForce(glm::vec3{0, 1, 0} * kImpulse, ForceMode::Impulse);
}

}  // namespace zg
