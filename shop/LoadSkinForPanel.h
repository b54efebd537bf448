#pragma once
// Shows the picture of the skin won at random on the skin-rewarded panel.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class LoadSkinForPanel : public Component {
public:
    Ref<GameObject> imageOFSkin;
    std::vector<Ref<GameObject>> skinImagesList;  // by skin index
    Ref<GameObject> skinImage, grandChild;        // unused

    void Start() override;
    void SetupSkinsLaterGameLater();
};

}  // namespace zg
