#pragma once
// A sound made in code: mono float samples in -1..1 at sampleRate, or a length only (a silent
// placeholder whose duration still times playback). Shared and read-only once built: hold it as
// std::shared_ptr<const AudioClip>.
#include <memory>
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

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int sampleRate() const { return rate_; }
    // Empty for a silent clip.
    const std::vector<float>& samples() const { return samples_; }
    bool hasSamples() const { return !samples_.empty(); }

private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0;
    int rate_ = kDefaultRate;
    std::vector<float> samples_;
};

}  // namespace zg
