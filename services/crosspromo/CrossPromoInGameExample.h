#pragma once
// A driver for a scene that holds a CrossPromo: shows the promotion one second after it starts,
// and offers controls to hide it (and show it again two seconds later), show it, and reload the
// scene. Not placed in the match scene: its reload for every point would start a fetch each time.
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class CrossPromo;

class CrossPromoInGameExample : public Component {
public:
    Ref<CrossPromo> crossPromo;

    void HideCrossPromo();
    void ShowCrossPromo();
    void RestartScene();

    void OnEnable() override;
    void Start() override;

private:
    Co showAfter(double seconds);
};

}  // namespace zg
