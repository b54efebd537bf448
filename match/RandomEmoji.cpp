/*
 * Replaces a picture and a label with random picks, each half skipped on its own when its list is
 * empty or its target is gone.
 */
#include "match/RandomEmoji.h"

#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

void RandomEmoji::ChangeEmoji() {
    // Two independent draws: the picture and the message.
    if (!emojis.empty())
        if (Image* img = emojiImage.get())
            img->sprite =
                emojis[static_cast<size_t>(world().random().range(0, int(emojis.size())))];
    // The list is tested before the draw, so an empty one uses up no random number.
    if (!randomMessageText.empty())
        if (Text* t = randomMessage.get())
            t->setText(randomMessageText[static_cast<size_t>(
                world().random().range(0, int(randomMessageText.size())))]);
}

}  // namespace zg
