/*
 * Switches the view on before asking for the promotion, and on closing hides the games panel
 * first. The open state is read from the object itself, so no separate flag can disagree with it.
 */
#include "services/crosspromo/CrossPromoView.h"

#include "platform/GameObject.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/GameList.h"

namespace zg {

void CrossPromoView::Open() {
    if (GameObject* v = view.get()) v->setActive(true);
    if (CrossPromo* cp = crossPromo.get()) cp->ShowPromo();
}

void CrossPromoView::Close() {
    if (GameList* list = gameList.get()) list->HIDE_GAMELIST_PANEL();
    if (GameObject* v = view.get()) v->setActive(false);
}

bool CrossPromoView::isOpen() const {
    const GameObject* v = view.get();
    return v && v->activeSelf();
}

}  // namespace zg
