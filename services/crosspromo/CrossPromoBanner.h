#pragma once
// A banner that sometimes shows one game of the more-games list: each time it is enabled it
// draws 0-99 and, above 70, shows a game of the list picked at random. Until it has shown one,
// its `content` stays hidden.
#include <functional>

#include "services/crosspromo/GameCardView.h"

namespace zg {

class GameObject;

class CrossPromoBanner : public GameCardView {
public:
    Ref<GameObject> content;  // the visible part, shown once a game is set
    // Draws below n; empty uses the world's cosmetic random stream.
    std::function<int(int)> draw;

    void MaybeActivate();
    void OnEnable() override;  // draws, then gets a pending icon
};

}  // namespace zg
