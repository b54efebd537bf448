/*
 * Starts a holder's particle effects when it is enabled and stops them when it is disabled,
 * skipping effects that are gone.
 */
#include "match/EffectOnShow.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace zg {

void EffectOnShow::OnEnable() {
    for (const Ref<ParticleSystem>& e : effects) {
        ParticleSystem* ps = e.get();
        if (!ps) continue;
        GameObject& o = ps->gameObject();
        if (GameObject* f = follow ? follow() : nullptr)
            o.transform().setPosition(f->transform().position() + offset);
        // Moved and activated before the burst; without a character to follow, the effect keeps
        // its place.
        o.setActive(true);
        ps->play();
        ps->emit(burst);
    }
}

void EffectOnShow::OnDisable() {
    for (const Ref<ParticleSystem>& e : effects)
        if (ParticleSystem* ps = e.get()) ps->stop();
}

}  // namespace zg
