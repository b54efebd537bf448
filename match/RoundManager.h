#pragma once
// Says whether a match is under way across the scene reload of every point. One instance lives
// for the whole run: the first one created registers itself and survives scene loads; any later
// copy (each load of the match scene builds one) destroys its own object.
#include "platform/Component.h"
#include "platform/WorldLocal.h"

namespace zg {

class RoundManager : public Component {
public:
    // The live instance; reads empty before the first registration.
    static WorldLocal<Ref<RoundManager>> _roundManager;

    // 1 while a match is under way across point reloads, else 0.
    int isRoundActive = 0;

    void SetValue(int value);

    // Registers before the match controller's start reads isRoundActive.
    int executionOrder() const override { return -100; }
    void Start() override;
    void OnApplicationQuit() override;
};

}  // namespace zg
