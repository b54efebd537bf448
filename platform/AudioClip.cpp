/*
 * Builds sound clips in three forms: a bare length, finished samples, or a function that makes the
 * samples on first read. Tones are computed here and passed through fromSamples. Whichever way
 * samples arrive, they are clamped before anyone can read them. The made_ flag and once_ let
 * several threads ask for an on-demand clip's samples while the function runs for just one of
 * them.
 */
#include "platform/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/MathUtil.h"

namespace zg {
namespace {
void clamp(std::vector<float>& samples) {
    // NaN and infinities become silence, since std::clamp would let NaN through.
    for (float& v : samples) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name, float seconds) {
    // The constructor is private, so std::make_shared can't reach it.
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->length_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::tone(std::string name, float hz, float seconds,
                                                 float volume, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kDefaultRate;
    // Half a second at 44100 gives 22050 samples; a zero, negative or non-finite length gives an
    // empty clip.
    const int n =
        std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds * sampleRate) : 0;
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        // Falls from 1 at the first sample to 1/n at the last, so the tone ends close to silence
        // without a click.
        const float fade = 1.0f - static_cast<float>(i) / n;
        s[i] = volume * fade * std::sin(2.0f * math::kPi * hz * t);
    }
    return fromSamples(std::move(name), std::move(s), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::vector<float> samples,
                                                        int sampleRate) {
    if (sampleRate <= 0) {
        Log::error(
            cat("audio clip '", name, "': sample rate ", sampleRate, ", using ", kDefaultRate));
        sampleRate = kDefaultRate;
    }
    clamp(samples);
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->rate_ = sampleRate;
    c->length_ = static_cast<float>(samples.size()) / sampleRate;
    c->count_ = samples.size();
    c->samples_ = std::move(samples);
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::onDemand(std::string name, int count, int sampleRate,
                                                     std::function<std::vector<float>()> make) {
    if (sampleRate <= 0) {
        Log::error(
            cat("audio clip '", name, "': sample rate ", sampleRate, ", using ", kDefaultRate));
        sampleRate = kDefaultRate;
    }
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->rate_ = sampleRate;
    c->count_ = static_cast<size_t>(std::max(count, 0));
    c->length_ = static_cast<float>(c->count_) / sampleRate;
    // With no samples to make or no function, made_ keeps its initial true and samples() returns
    // an empty vector without calling make_.
    if (c->count_ > 0 && make) {
        c->make_ = std::move(make);
        c->made_ = false;
    }
    return c;
}

const std::vector<float>& AudioClip::samples() const {
    // Once the samples exist, this check skips call_once. Before that, threads arriving together
    // wait there until the first has finished.
    if (!made_.load(std::memory_order_acquire)) {
        std::call_once(once_, [this] {
            std::vector<float> s = make_();
            // Frees whatever the function captured. If it throws, this isn't reached and the next
            // reader tries again.
            make_ = nullptr;
            if (s.size() != count_) {
                Log::error(cat("audio clip '", name_, "': made ", s.size(), " samples for ", count_,
                               "; cut or padded to fit its length"));
                // Keeps the sample count in step with count_ and length_, which callers may have
                // read already.
                s.resize(count_, 0.0f);
            }
            clamp(s);
            samples_ = std::move(s);
            // Stored last, with release order: a reader that sees true through the acquire load
            // also sees the finished samples_.
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

}  // namespace zg
