#pragma once
// The parts of a character model that the controls and the shop reach for: its animator, the
// trophy it holds up after a won tournament, its jump dust, its smash volume and where hats and
// glasses hang. One on every character model, set by the model's template; it lives as long as
// the model. Any field may be empty on a model that lacks the part.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;

class PlayerStuff : public Component {
public:
    Ref<Animator> playerAnimator;
    Ref<GameObject> winTrophy;
    Ref<GameObject> jumpParticle;      // carries a ParticleSystem
    Ref<GameObject> SmashBallTrigger;  // carries a SphereCollider, tagged "SmashBall"
    // Transforms are held through their objects, so a removed part reads as empty.
    Ref<GameObject> hatsParent;
    Ref<GameObject> glassesParent;
};

}  // namespace zg
