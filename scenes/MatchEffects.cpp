/*
 * Gives the controller's effect holders their particles and three of the views a shake. For a
 * holder that is set, one hidden particle object per colour is made under a shared parent, and an
 * EffectOnShow on the holder receives those systems, a burst count, an offset and a callback that
 * finds the character to follow. Holders and views that are not set are skipped, so they must be
 * on the controller before this runs.
 */
#include "scenes/MatchEffects.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "courtplay/KickBall.h"
#include "match/CameraShake.h"
#include "match/EffectOnShow.h"
#include "match/GameManager.h"
#include "platform/ParticleSystem.h"
#include "platform/World.h"

namespace zg {

namespace {

// One shape of burst, shared by the colours of an effect; cone is the emission angle and gravity a
// multiplier on the world's gravity.
struct Burst {
    float speed, cone, gravity, lifetime, size;
};

// A fountain of gold and white from the winner's feet.
constexpr Burst kFountain{9.0f, 28.0f, 0.8f, 1.5f, 0.26f};
// Confetti thrown up over the character, drifting down slowly.
constexpr Burst kConfetti{4.0f, 75.0f, 0.22f, 3.2f, 0.22f};
// A low puff of dust round the character's feet.
constexpr Burst kPuff{3.0f, 85.0f, 0.1f, 1.1f, 0.35f};

constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1}, kWhite{1, 1, 1, 1}, kPink{1.0f, 0.4f, 0.7f, 1},
    kGreen{0.3f, 0.9f, 0.4f, 1}, kViolet{0.6f, 0.4f, 1.0f, 1}, kOrange{1.0f, 0.55f, 0.15f, 1},
    kDust{0.78f, 0.74f, 0.66f, 0.8f};

// The holder must not be null. Particle objects go under `parent`, not the holder, so they are not
// its children and do not inherit its transform or its hiding. Their names count from 1, as in
// winFountain1 to winFountain3.
EffectOnShow& effects(World& w, GameObject* holder, GameObject& parent, const std::string& name,
                      const Burst& b, std::initializer_list<glm::vec4> colours, int burst,
                      std::function<GameObject*()> follow, glm::vec3 offset) {
    auto& show = holder->addComponent<EffectOnShow>();
    show.follow = std::move(follow);
    show.offset = offset;
    show.burst = burst;
    int i = 0;
    for (const glm::vec4& c : colours) {
        GameObject& o = w.createObject(name + std::to_string(++i), &parent);
        auto& ps = o.addComponent<ParticleSystem>();
        // With no steady rate the system emits nothing by itself; particles have to come from the
        // burst.
        ps.rateOverTime = 0;
        ps.startSpeed = b.speed;
        ps.shapeAngle = b.cone;
        ps.gravityModifier = b.gravity;
        ps.startLifetime = b.lifetime;
        ps.startSize = b.size;
        ps.startColor = c;
        // A fixed seed makes a system repeat its pattern from run to run, while the index sets the
        // colours of one effect apart: winFountain1 gets 7919 + 11 = 7930 and winFountain2 gets
        // 15849.
        ps.setRandomSeed(static_cast<uint32_t>(i * 7919 + static_cast<int>(name.size())));
        o.setActive(false);
        show.effects.push_back(ps);
    }
    return show;
}

}  // namespace

void MatchEffects::build(World& w, GameManager& gm) {
    GameObject& particles = w.createObject("EffectParticles");
    // Read when the effect shows: the shop may dress the player in another model after the build.
    const Ref<GameManager> self(gm);
    auto player = [self]() -> GameObject* {
        GameManager* g = self.get();
        return g ? g->PlayerAnim.get() : nullptr;
    };
    // The opponent's model is reached through its kick script, and a missing link at either step
    // yields null instead of a character.
    auto opponent = [self]() -> GameObject* {
        GameManager* g = self.get();
        KickBall* kick = g ? g->enemyKickBallScript.get() : nullptr;
        return kick ? kick->EnemyAnim.get() : nullptr;
    };
    if (GameObject* h = gm.winEffects.get())
        effects(w, h, particles, "winFountain", kFountain, {kGold, kWhite, kGold}, 30, player,
                {0, 0.6f, 0});
    if (GameObject* h = gm.winMatchPanelConfeti.get())
        effects(w, h, particles, "winConfetti", kConfetti,
                {kGold, kPink, kGreen, kViolet, kOrange, kWhite}, 28, player, {0, 4.2f, 0});
    // The repeated colour is deliberate in effect: it makes two dust systems, seeded 7928 and
    // 15847, so their puffs differ.
    if (GameObject* h = gm.looseEffects.get())
        effects(w, h, particles, "looseDust", kPuff, {kDust, kDust}, 30, opponent, {0, 0.3f, 0});
    if (GameObject* h = gm.looseEffectsCOnfete.get())
        effects(w, h, particles, "looseConfetti", kConfetti, {kPink, kGreen, kOrange, kWhite}, 24,
                opponent, {0, 4.2f, 0});

    // The views a smash is seen in shake with it.
    for (const Ref<GameObject>* view : {&gm.mainCamera, &gm.betweenRoundsCamera, &gm.feverModeCam})
        if (GameObject* o = view->get()) o->addComponent<CameraShake>();
}

}  // namespace zg
