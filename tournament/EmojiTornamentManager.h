#pragma once
// A reaction bubble of three faces drawn at random (repeats allowed) when it first shows.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

namespace zg {

class EmojiTornamentManager : public Component {
public:
    std::vector<std::shared_ptr<const Sprite>> smileyEmoticons;
    Ref<Image> position1, position2, position3;
    int position1ID = 0, position2ID = 0, position3ID = 0;

    // Drawn as it shows, so its first frame on screen already has its faces.
    void OnEnable() override { Start(); }
    void Start() override;

private:
    bool drawn_ = false;
};

}  // namespace zg
