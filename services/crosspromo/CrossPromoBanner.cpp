#include "services/crosspromo/CrossPromoBanner.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "services/crosspromo/CrossPromoChances.h"
#include "services/crosspromo/GameList.h"

namespace zg {

void CrossPromoBanner::OnEnable() {
    MaybeActivate();
    GameCardView::OnEnable();
}

void CrossPromoBanner::MaybeActivate() {
    auto roll = [&](int n) { return draw ? draw(n) : world().cosmeticRandom().range(0, n); };
    // With no list the banner stays as it is whatever the draw; not drawing then keeps the
    // cosmetic stream (the backdrop colours) where it would be without the banner.
    GameList* list = world().findObjectOfType<GameList>(true);
    if (!list || list->gamesList.empty()) return;
    if (!crosspromo::bannerShowsGame(roll(100))) return;
    const int n = static_cast<int>(list->gamesList.size());
    int pick = roll(n);
    if (pick < 0 || pick >= n) pick = 0;
    SetInfo(list->gamesList[static_cast<size_t>(pick)]);
    if (GameObject* c = content.get()) c->setActive(true);
}

}  // namespace zg
