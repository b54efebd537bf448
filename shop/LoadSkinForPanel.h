#pragma once
// Presents the skin won from the skin offer. Stand-in until the shop screens land.
#include "platform/Component.h"

namespace zg {

class LoadSkinForPanel : public Component {
public:
    int setups = 0;

    void SetupSkinsLaterGameLater() { ++setups; }
};

}  // namespace zg
