/*
 * Runs the shop screen by switching scene objects on and off; it holds no state of its own beyond
 * what those objects show. Opening on characters swaps the cameras at once and leaves the canvases
 * to a delayed coroutine, while the balls tab swaps camera and lists immediately. Closing restores
 * the main canvas and has the ShopManager load the character and ball again.
 */
#include "shop/ShopMenu.h"

#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/World.h"
#include "shop/ShopManager.h"

namespace zg {

namespace {
// The match controller's shop; a scene without a controller (the showroom alone) has its own.
ShopManager* shop(World& w) {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    // The scene search runs only without a controller. A controller whose shop handle is empty
    // gives null, so callers test the result.
    return gm ? gm->_shopManager.get() : w.findObjectOfType<ShopManager>(true);
}
}  // namespace

void ShopMenu::group(const Ref<GameObject>& panel, const Ref<GameObject>& buttons,
                     const Ref<GameObject>& trigger, bool shown) {
    links::show(panel, shown);
    links::show(buttons, shown);
    links::show(trigger, shown);
}
void ShopMenu::skins(bool shown) { group(skinPanel, skinButtons, skinTrigger, shown); }
void ShopMenu::balls(bool shown) { group(ballPanel, ballButtons, ballTrigger, shown); }
void ShopMenu::customs(bool shown) {
    group(customCharacterPanel, customCharacterButtons, customCharacterTrigger, shown);
}
void ShopMenu::hats(bool shown) { group(hatPanel, hatButtons, hatTrigger, shown); }
void ShopMenu::glasses(bool shown) { group(glassessPanel, glassesButtons, glassesTrigger, shown); }

void ShopMenu::ShowShopCharacter() {
    links::show(CharacterCamera, true);
    links::show(BallCamera, false);
    StartCoroutine(ShowShop());
}

Co ShopMenu::ShowShop() {
    // The tabs still answer during this wait, so the camera test below must come after it. If
    // balls is pressed 0.2 s in, BallCamera is active at 0.4 s and the skins list stays hidden.
    co_await WaitForSeconds(0.4);
    links::show(ShopCanvas, true);
    links::show(MainCanvas, false);
    // The balls tab pressed meanwhile (right after the skins tab) keeps its list under its view.
    if (const GameObject* b = BallCamera.get(); !b || !b->activeSelf()) {
        skins(true);
        balls(false);
    }
    links::show(nameSelectedSKin, true);
    prefs::set(prefs::shopNotification, 0);
}

void ShopMenu::ShowShopBall() {
    // ShowShop reads this camera's active state to learn that the balls tab won, so it must be
    // switched on here and not only the list.
    links::show(BallCamera, true);
    links::show(CharacterCamera, false);
    skins(false);
    balls(true);
    HideCustomCharacterButtons();
    skins(false);
    glasses(false);
    hats(false);
    customs(false);
}

void ShopMenu::HideShop() {
    links::show(CharacterCamera, false);
    links::show(BallCamera, false);
    links::show(ShopCanvas, false);
    links::show(MainCanvas, true);
    skins(true);
    balls(false);
    links::show(nameSelectedSKin, true);
    HideCustomCharacterButtons();
    // Without a manager the reload is skipped, but the panels below still close.
    if (ShopManager* s = shop(world())) {
        s->LoadCharacter();
        s->LoadBall();
    }
    skins(false);
    glasses(false);
    hats(false);
    customs(false);
}

void ShopMenu::ShowCustomCharactersPanel() {
    // The character-side groups exclude one another, so each opener hides the other three before
    // showing its own.
    skins(false);
    hats(false);
    glasses(false);
    customs(true);
}
void ShopMenu::ShowHatPanel() {
    skins(false);
    customs(false);
    glasses(false);
    hats(true);
}
void ShopMenu::ShowGlassessPanel() {
    skins(false);
    customs(false);
    hats(false);
    glasses(true);
}
void ShopMenu::HideSkinsPanel() { skins(false); }
void ShopMenu::HideCustomCharactersPanel() { customs(false); }
void ShopMenu::HideHatPanel() { hats(false); }
void ShopMenu::HideGlassessPanel() { glasses(false); }

void ShopMenu::ShowCustomCharacterButtons() {
    links::show(genderButton, true);
    links::show(glassesButton, true);
    links::show(hatsButton, true);
    if (ShopManager* s = shop(world())) s->SetupButtons();
}

void ShopMenu::HideCustomCharacterButtons() {
    links::show(genderButton, false);
    links::show(hatsButton, false);
    links::show(glassesButton, false);
}

}  // namespace zg
