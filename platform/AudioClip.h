#pragma once
// A sound made in code: mono float samples in -1..1 at sampleRate, or a length only (a silent
// placeholder whose duration still times playback). Shared and read-only once built: hold it as
// std::shared_ptr<const AudioClip>.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zg {

class AudioClip {
public:
    static constexpr int kDefaultRate = 44100;

    // A clip with a duration and no samples.
    static std::shared_ptr<const AudioClip> silent(std::string name, float seconds);
    // A sine tone with a linear fade-out, for cues.
    static std::shared_ptr<const AudioClip> tone(std::string name, float hz, float seconds,
                                                 float volume = 0.5f,
                                                 int sampleRate = kDefaultRate);
    // Samples (clamped to -1..1); a non-positive rate is logged and replaced by the default.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name,
                                                        std::vector<float> samples,
                                                        int sampleRate = kDefaultRate);
    // `count` samples made by `make` when they are first read (an audio back end playing the
    // clip), so runs without sound never synthesise it; the length is known at once. `make` is
    // called once, from whichever thread reads first; a result of another size is logged and
    // cut or padded with silence.
    static std::shared_ptr<const AudioClip> onDemand(std::string name, int count, int sampleRate,
                                                     std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int sampleRate() const { return rate_; }
    // Empty for a silent clip. Makes an on-demand clip's samples on the first call.
    const std::vector<float>& samples() const;
    bool hasSamples() const { return count_ > 0; }
    // Whether the samples exist yet (an on-demand clip nobody has played has none).
    bool samplesMade() const { return made_.load(std::memory_order_acquire); }

private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0;
    int rate_ = kDefaultRate;
    size_t count_ = 0;
    mutable std::once_flag once_;
    mutable std::function<std::vector<float>()> make_;  // dropped once it has run
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> made_{true};
};

}  // namespace zg
