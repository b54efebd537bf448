/*
 * Builds the more-games cards and keeps the items they came from. MakeGameList turns ads into
 * items, makes a card for each and stores them in gamesList; OnEnable makes cards from items
 * already stored. The panel starts hidden, so its cards fetch their icons when it is first opened.
 */
#include "services/crosspromo/GameList.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/crosspromo/GameListCard.h"

namespace zg {

void GameList::Awake() {
    if (GameObject* h = gameListHolder.get()) h->setActive(false);
}

void GameList::OnEnable() {
    // With two stored games or fewer, no cards are made here and the button keeps its state;
    // MakeGameList has no such minimum.
    if (gamesList.size() < 3) return;
    for (const GameListItem& item : gamesList) makeCard(item);
    if (GameObject* b = moreGamesButton.get()) b->setActive(true);
}

void GameList::makeCard(const GameListItem& item) {
    if (!gameListCard) return;
    GameObject& card = world().instantiate(gameListCard, gameListParent.get());
    card.setName("GL - " + item.gameName);
    if (auto* view = card.getComponent<GameListCard>())
        view->SetInfo(item);
    else
        Log::warning("cross promo: the card template has no GameListCard");
}

void GameList::MakeGameList(const std::vector<CrossPromoAd>& adsList, const std::string& appName) {
    for (const CrossPromoAd& ad : adsList) {
        // The match is exact, so appName must be spelled as in the ads list.
        if (ad.appName == appName) continue;
        GameListItem item;
        item.gameName = ad.appName;
        item.linkIcon = ad.linkToIcon;
        item.linkAndroid = ad.linkToGoogleStore;
        item.linkiOS = ad.linkToAppleStore;
        // The card must be made first, because the move below empties item.
        makeCard(item);
        gamesList.push_back(std::move(item));
    }
    if (GameObject* b = moreGamesButton.get()) b->setActive(true);
}

void GameList::SHOW_GAMELIST_PANEL() {
    if (GameObject* h = gameListHolder.get()) h->setActive(true);
}

void GameList::HIDE_GAMELIST_PANEL() {
    if (GameObject* h = gameListHolder.get()) h->setActive(false);
}

}  // namespace zg
