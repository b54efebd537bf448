#pragma once
// Scene builder pieces of the cross-promotion: the surviving "CrossPromo" object (its canvas,
// CrossPromo, GameList and CrossPromoView) and the match menu's banner. The match scene builder
// calls buildCrossPromo on every load; the object is made once and kept across loads, so a
// point's reload starts no fetch and the more-games list stays.
//
// Tree: CrossPromo (Canvas, CrossPromo, GameList, CrossPromoView)
//         crossPromoView (hidden): crossPromoCard, adHolder (video Image, VideoPlayer, tap ->
//           OnClick) with adTextTMP, moreGamesButton (hidden until the list arrives),
//           noInternetPanel (hidden) with its "Retry" control, closeCrossPromo
//         gameListHolder (hidden): gameListCard, gameListParent (cards "GL - <name>"),
//           HIDE_GAMELIST_PANEL
#include <glm/glm.hpp>

namespace zg {

class GameObject;
class World;

// Above the game's panels, below the privacy panel and the adverts.
inline constexpr int kCrossPromoCanvasOrder = 700;

GameObject& buildCrossPromo(World& world);
// A banner (CrossPromoBanner "crossPromoBanner") under `parent` at `pos` about its centre.
GameObject& buildCrossPromoBanner(World& world, GameObject& parent, glm::vec2 pos);

}  // namespace zg
