#pragma once
// Hides other objects while its own object shows, and shows again those it hid when its object
// hides or goes with its scene. For a screen that leaves the game visible behind it (a showroom,
// a translucent card) but must not have another screen's controls or bubbles show through.
// Owned by its GameObject; the targets are only referred to.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class GameManager;

class HideWhileShown : public Component {
public:
    std::vector<Ref<GameObject>> targets;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> hidden_;
};

// Holds the game's time while its object shows during a rally (of the match scene loaded now),
// for a screen whose dim takes every tap: the point would play on behind it and be lost. Only a
// hold of its own is released, so a pause the player chose stays.
class HoldPlayWhileShown : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holding_ = false;
};

// What the match keeps over the court between rallies (the first-rally prompt, the next point's
// prompt, the score board): a screen opened over the match hides them, or they read through its
// cards and the prompt, on a canvas above the menus, takes the taps meant for the screen.
void hideMatchOverlays(HideWhileShown& cover, const GameManager& gm);

}  // namespace zg
