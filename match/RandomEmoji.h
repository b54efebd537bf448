#pragma once
// One random emoji picture with one random message, changed at every smash hit (the ball calls
// ChangeEmoji). Its lists and labels are scene settings; each list must hold an entry.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zg {

class Image;
class Sprite;
class Text;

class RandomEmoji : public Component {
public:
    std::vector<std::shared_ptr<const Sprite>> emojis;
    Ref<Image> emojiImage;
    std::vector<std::string> randomMessageText;
    Ref<Text> randomMessage;

    void ChangeEmoji();
};

}  // namespace zg
