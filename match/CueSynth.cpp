/*
 * Synthesises the game's sound effects sample by sample. Each builder works out its length, then
 * hands synth a function that fills a buffer from running phases, seeded noise, filters and
 * envelopes; synth passes that buffer through shape, which levels it and fades its ends. These
 * functions capture by value because they can run after the builder has returned. bank calls the
 * builders once with fixed seeds, so the clips sound the same on each run.
 */
#include "match/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/AudioClip.h"
#include "platform/MathUtil.h"

namespace zg {

namespace {

constexpr float kTwoPi = 2.0f * math::kPi;
constexpr float kDt = 1.0f / CueSynth::kRate;

std::string variantName(const char* base, unsigned seed) { return base + std::to_string(seed); }

int count(float seconds) { return static_cast<int>(seconds * CueSynth::kRate); }

// Small, seedable white noise in -1..1; the same seed makes the same clip.
class Noise {
public:
    // Seed 0 gives state 1 rather than 0, a state the xor shifts could not leave. The multiply
    // spreads neighbouring seeds far apart.
    explicit Noise(unsigned seed) : s_(seed * 2654435761u + 1u) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // Dividing a 32-bit value by 2^31 gives 0 to 2, and subtracting 1 centres it on zero.
        return static_cast<float>(s_) / 2147483648.0f - 1.0f;
    }

private:
    unsigned s_;
};

// A state-variable filter: band-pass and low-pass outputs around a centre that may move.
class Svf {
public:
    void step(float in, float hz, float q) {
        // A large f makes this kind of filter unstable. Capping hz at a sixth of the rate, 3675
        // Hz, holds f to at most 2 sin(pi / 6) = 1.
        const float f = 2.0f * std::sin(math::kPi * std::min(hz, CueSynth::kRate / 6.0f) * kDt);
        low += f * band;
        // Dividing by q sets the damping: a larger q gives a narrower band that rings longer.
        const float high = in - low - band / q;
        band += f * high;
    }
    float low = 0, band = 0;
};

// Attack then exponential decay, 0..1.
float env(float t, float attack, float decay) {
    // At t == attack both branches meet at 1, so there is no step; one `decay` later the level is
    // about 0.37.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Scales the loudest sample to `peak` so every cue sits at a similar level.
void shape(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    // A silent buffer has m == 0 and is left alone, which avoids dividing by zero.
    if (m > 0)
        for (float& v : s) v *= peak / m;
    // A few milliseconds of fade at both ends keep the starts and cuts free of clicks.
    const int edge = std::min<int>(static_cast<int>(s.size()) / 4, count(0.004f));
    // edge is at most a quarter of the clip, so the two fades cannot overlap; the 4 ms term is 88
    // samples. An empty buffer gives edge 0 and skips the loop.
    for (int i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / edge;
        s[static_cast<size_t>(i)] *= g;
        s[s.size() - 1 - static_cast<size_t>(i)] *= g;
    }
}

// A clip of n samples that `make` synthesises when a back end first plays it: headless runs
// only need the length.
template <class F>
CueSynth::Clip synth(std::string name, int n, float peak, F make) {
    // The length is announced before any samples exist, so `make` has to return exactly n of them;
    // the builders size their buffers with the same n.
    return AudioClip::onDemand(std::move(name), n, CueSynth::kRate, [peak, make] {
        std::vector<float> s = make();
        shape(s, peak);
        return s;
    });
}

}  // namespace

CueSynth::Clip CueSynth::whoosh(float seconds, float fromHz, float toHz, unsigned seed) {
    const int n = count(seconds);
    return synth(variantName("jumpWhoosh", seed), n, 0.45f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(seed);
        Svf f;
        for (int i = 0; i < n; ++i) {
            const float u = static_cast<float>(i) / n;
            // The glide is geometric, covering equal musical intervals in equal times: from 500 to
            // 2200 Hz the centre is about 1049 Hz halfway through. Both frequencies must be above
            // zero.
            const float hz = fromHz * std::pow(toHz / fromHz, u);
            f.step(noise.next(), hz, 2.5f);
            s[static_cast<size_t>(i)] = f.band * std::sin(math::kPi * u);  // swell and fade
        }
        return s;
    });
}

CueSynth::Clip CueSynth::hup(float hz, unsigned seed) {
    const int n = count(0.2f);
    return synth(variantName("jumpVocal", seed), n, 0.35f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(seed);
        Svf formant;
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            const float pitch =
                hz * (1.0f + 0.25f * std::exp(-t / 0.03f));  // a quick drop, as a voice
            // Phase counts cycles and is summed step by step; computing pitch * t instead would
            // bend the wave wrongly while the pitch moves.
            phase += pitch * kDt;
            // The fraction of the phase makes a sawtooth from -1 to 1, whose many harmonics give
            // the 700 Hz filter something to colour like a vowel.
            const float saw = 2.0f * (phase - std::floor(phase)) - 1.0f + 0.05f * noise.next();
            formant.step(saw, 700.0f, 3.0f);
            s[static_cast<size_t>(i)] = (formant.band + 0.3f * formant.low) * env(t, 0.015f, 0.06f);
        }
        return s;
    });
}

CueSynth::Clip CueSynth::thump(float hz, float seconds, unsigned seed) {
    const int n = count(seconds);
    return synth(variantName("hitThump", seed), n, 0.6f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(seed);
        Svf click;
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            // A 120 Hz thump starts at 300 Hz and has dropped to about 186 Hz after 12 ms.
            phase += hz * (1.0f + 1.5f * std::exp(-t / 0.012f)) * kDt;  // the skin's pitch drop
            click.step(noise.next(), 2500.0f, 1.0f);
            // The tone's decay is a quarter of the clip, so it has faded to about 2% by the end
            // whatever the length; the noise click dies far sooner.
            s[static_cast<size_t>(i)] = std::sin(kTwoPi * phase) * env(t, 0.002f, seconds / 4) +
                                        0.35f * click.band * env(t, 0.001f, 0.008f);
        }
        return s;
    });
}

CueSynth::Clip CueSynth::crack(float seconds, unsigned seed) {
    const int n = count(seconds);
    return synth(variantName("smashCrack", seed), n, 0.7f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(seed);
        Svf body;
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            const float white = noise.next();
            body.step(white, 1800.0f, 0.8f);
            const float bright = white - body.low;  // the top end, for the slap
            phase += 90.0f * (1.0f + std::exp(-t / 0.02f)) * kDt;
            s[static_cast<size_t>(i)] = bright * env(t, 0.0005f, 0.025f) +
                                        0.8f * std::sin(kTwoPi * phase) * env(t, 0.002f, 0.07f);
        }
        return s;
    });
}

CueSynth::Clip CueSynth::cheer(float seconds, unsigned seed, bool withCrack) {
    const int n = count(seconds);
    return synth(variantName("smashFinish", seed), n, 0.7f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(seed);
        Svf voices[3];
        const float centres[3] = {500.0f, 1100.0f, 2300.0f};
        // Built in here, the slap costs nothing until the cheer itself is synthesised. It arrives
        // already shaped to a 0.7 peak, and the sum is scaled again afterwards. The seed offset
        // gives it different noise from the cheer's.
        const Clip slap = withCrack ? crack(0.3f, seed + 100) : nullptr;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            const float u = static_cast<float>(i) / n;
            // Many voices: band-limited noise whose loudness flutters and swells, then dies away.
            const float flutter = 0.75f + 0.25f * std::sin(kTwoPi * (5.0f + seed % 3) * t) *
                                              std::sin(kTwoPi * 1.3f * t);
            // Loudness rises over the first quarter second while the power term falls towards
            // zero; halfway through, that term is about 0.35.
            const float swell = std::min(1.0f, t / 0.25f) * std::pow(1.0f - u, 1.5f);
            float v = 0;
            const float white = noise.next();
            for (int k = 0; k < 3; ++k) {
                // Adding k shifts each band's wobble by a radian, so the three centres do not
                // drift in step.
                voices[k].step(white, centres[k] * (1.0f + 0.1f * std::sin(kTwoPi * 0.7f * t + k)),
                               4.0f);
                v += voices[k].band;
            }
            s[static_cast<size_t>(i)] = 0.6f * v * flutter * swell;
            // The slap is shorter than the cheers in the bank, so the bound stops reading at its
            // end and leaves the crowd alone.
            if (slap && i < static_cast<int>(slap->samples().size()))
                s[static_cast<size_t>(i)] += slap->samples()[static_cast<size_t>(i)];
        }
        return s;
    });
}

CueSynth::Clip CueSynth::knock() {
    const int n = count(0.12f);
    return synth("wallKnock", n, 0.45f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            phase += 320.0f * (1.0f + 0.6f * std::exp(-t / 0.01f)) * kDt;
            // The overtone at 2.7 times the pitch is not a whole multiple, which makes the sound a
            // struck knock rather than a note.
            s[static_cast<size_t>(i)] =
                (std::sin(kTwoPi * phase) + 0.3f * std::sin(kTwoPi * 2.7f * phase)) *
                env(t, 0.001f, 0.025f);
        }
        return s;
    });
}

CueSynth::Clip CueSynth::whistle() {
    // Two blasts, short then long, with the pea's trill.
    const int n = count(0.62f);
    return synth("pointWhistle", n, 0.4f, [=] {
        std::vector<float> s(static_cast<size_t>(n));
        Noise noise(7);
        Svf breath;
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float t = i * kDt;
            // The blasts run from 0 to 0.14 s and from 0.2 to 0.6 s. Phase and filter keep
            // advancing through the gap; only the level is switched.
            const bool on = t < 0.14f || (t > 0.2f && t < 0.6f);
            const float trill = 1.0f + 0.03f * std::sin(kTwoPi * 28.0f * t);
            phase += 2900.0f * trill * kDt;
            breath.step(noise.next(), 2900.0f, 6.0f);
            const float level = on ? 1.0f : 0.0f;
            s[static_cast<size_t>(i)] = level * (std::sin(kTwoPi * phase) + 0.4f * breath.band);
        }
        // Soften each blast's edges.
        Svf smooth;
        // The low-pass runs over the finished buffer because the hard on and off steps exist only
        // after the level is applied. Svf's cap turns the 4000 Hz asked for into 3675 Hz.
        for (float& v : s) {
            smooth.step(v, 4000.0f, 0.7f);
            v = smooth.low;
        }
        return s;
    });
}

CueSynth::Clip CueSynth::jingle() {
    // C5 E5 G5 then a held C6, each note a bell-like tone with two overtones.
    const float notes[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
    const float starts[4] = {0.0f, 0.14f, 0.28f, 0.42f};
    const float total = 1.3f;
    const int n = count(total);
    return synth("winJingle", n, 0.5f, [=] {
        std::vector<float> s(static_cast<size_t>(n), 0.0f);
        for (int k = 0; k < 4; ++k) {
            const float decay = k == 3 ? 0.35f : 0.12f;
            // Each note sounds from its start to the end of the buffer and is added in, so tails
            // overlap; the last decays about three times more slowly to hold the chord's top.
            for (int i = count(starts[k]); i < n; ++i) {
                const float t = i * kDt - starts[k];
                const float w = kTwoPi * notes[k] * t;
                s[static_cast<size_t>(i)] +=
                    (std::sin(w) + 0.3f * std::sin(2 * w) + 0.1f * std::sin(3 * w)) *
                    env(t, 0.005f, decay);
            }
        }
        return s;
    });
}

const CueSynth::Bank& CueSynth::bank() {
    // A local static is initialised once, even if threads race to the first call. Only the clip
    // objects are made here, not their samples.
    static const Bank b = [] {
        Bank k;
        k.jumpWhoosh = {whoosh(0.28f, 500, 2200, 1), whoosh(0.24f, 600, 2600, 2),
                        whoosh(0.32f, 420, 1900, 3)};
        k.jumpVocal = {hup(190, 1), hup(230, 2)};
        k.hitThump = {thump(120, 0.16f, 1), thump(140, 0.14f, 2), thump(105, 0.18f, 3)};
        k.smashCrack = {crack(0.32f, 1), crack(0.28f, 2)};
        k.smashFinish = {cheer(1.6f, 1, true), cheer(1.8f, 2, true), cheer(1.5f, 3, true),
                         cheer(1.7f, 4, true)};
        k.wallKnock = knock();
        k.pointWhistle = whistle();
        k.winJingle = jingle();
        return k;
    }();
    return b;
}

}  // namespace zg
