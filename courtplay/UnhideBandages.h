#pragma once
// Shows the bandages of a character model: ShowBandage() activates every descendant named
// "Bandage01" or "Bandage02", hidden ones included. For an animation event or a control. Owned
// by the model.
#include "platform/Component.h"

namespace zg {

class GameObject;

class UnhideBandages : public Component {
public:
    void ShowBandage();

    // The same search, for any subtree (the match and the ladder scene use it on opponents).
    static void showBandagesUnder(GameObject& root);
};

}  // namespace zg
