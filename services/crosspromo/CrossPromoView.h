#pragma once
// The cross-promotion view the player opens from the settings panel: opening it shows the
// video panel's frame and asks CrossPromo to show the promotion (which fetches when no video is
// ready); closing it hides the view and the more-games panel. Closing does not block the panel:
// the next opening replays the video.
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class CrossPromo;
class GameList;
class GameObject;

class CrossPromoView : public Component {
public:
    Ref<GameObject> view;
    Ref<CrossPromo> crossPromo;
    Ref<GameList> gameList;

    void Open();
    void Close();
    bool isOpen() const;
};

}  // namespace zg
