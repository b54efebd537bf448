#pragma once
// One game of the more-games list, as shown by a card or the banner.
#include <memory>
#include <string>

namespace zg {

class Sprite;

struct GameListItem {
    std::string gameName;
    std::shared_ptr<const Sprite> mySprite;  // not used by the code
    std::string linkAndroid;
    std::string linkiOS;  // stored only
    std::string linkIcon;
};

}  // namespace zg
