#pragma once
// The shop screen's switcher: opens the shop over the match scene with the showroom camera,
// swaps the panels of each kind and closes it again, putting back the worn choices.
// A panel group is a kind's panel, control group and selection marker, shown and hidden
// together.
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"

namespace zg {

class ShopMenu : public Component {
public:
    Ref<GameObject> ShopCanvas, MainCanvas;
    Ref<GameObject> CharacterCamera, BallCamera;
    Ref<GameObject> skinPanel, ballPanel, customCharacterPanel, hatPanel, glassessPanel;
    Ref<GameObject> skinButtons, ballButtons, customCharacterButtons, hatButtons, glassesButtons;
    Ref<GameObject> skinTrigger, ballTrigger, customCharacterTrigger, hatTrigger, glassesTrigger;
    Ref<GameObject> nameSelectedSKin;
    Ref<GameObject> genderButton, hatsButton, glassesButton;

    void ShowShopCharacter();
    void ShowShopBall();
    void HideShop();
    void ShowCustomCharactersPanel();
    void ShowHatPanel();
    void ShowGlassessPanel();
    void HideSkinsPanel();
    void HideCustomCharactersPanel();
    void HideHatPanel();
    void HideGlassessPanel();
    void ShowCustomCharacterButtons();
    void HideCustomCharacterButtons();

private:
    Co ShowShop();
    void group(const Ref<GameObject>& panel, const Ref<GameObject>& buttons,
               const Ref<GameObject>& trigger, bool shown);
    void skins(bool shown);
    void balls(bool shown);
    void customs(bool shown);
    void hats(bool shown);
    void glasses(bool shown);
};

}  // namespace zg
