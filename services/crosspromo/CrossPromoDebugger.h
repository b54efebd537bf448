#pragma once
// Optional labels that show what the cross-promotion panel is doing (a development aid placed
// in the cross-promotion view): this game's name, whether ads can show, the current game and
// video, the activity flag and the day's main game.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Text;

class CrossPromoDebugger : public Component {
public:
    Ref<Text> thisAppName;
    Ref<Text> canShowAds;
    Ref<Text> currentAdNameandID;
    Ref<Text> isResetDay;
    Ref<Text> todayMainAd;

    // An empty label is skipped.
    void SetText(const Ref<Text>& textObject, const std::string& text);
};

}  // namespace zg
