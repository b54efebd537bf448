#pragma once
// The more-games panel: one card per game of the ads list (this game excepted), made under
// `gameListParent` from `gameListCard`, and the control that opens the panel. Lives with
// CrossPromo on the surviving "CrossPromo" object, so its list outlasts the match scene's
// reloads and the match menu's banner can draw from it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/World.h"
#include "services/crosspromo/CrossPromoAd.h"
#include "services/crosspromo/GameListItem.h"

namespace zg {

class GameObject;

class GameList : public Component {
public:
    Ref<GameObject> gameListHolder;
    Ref<GameObject> gameListParent;
    ObjectTemplate gameListCard;  // makes one card's object with a GameListCard
    std::vector<GameListItem> gamesList;
    Ref<GameObject> moreGamesButton;

    void MakeGameList(const std::vector<CrossPromoAd>& adsList, const std::string& appName);
    void SHOW_GAMELIST_PANEL();
    void HIDE_GAMELIST_PANEL();

    void Awake() override;
    void OnEnable() override;

private:
    void makeCard(const GameListItem& item);
};

}  // namespace zg
