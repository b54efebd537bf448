#pragma once
// The audio back ends' table of clips converted for their device: a clip is converted on its
// first play and kept until the back end closes. Each entry remembers the clip it was made from
// (sample buffer, length, name), so a new clip at an old one's address is converted afresh and
// the stale conversion released.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/AudioClip.h"

namespace zg {

template <class Converted>
class AudioClipCache {
public:
    explicit AudioClipCache(std::function<void(Converted&)> release = {})
        : release_(std::move(release)) {}
    ~AudioClipCache() { clear(); }
    AudioClipCache(const AudioClipCache&) = delete;
    AudioClipCache& operator=(const AudioClipCache&) = delete;

    // The clip's conversion; `convert(clip)` (an optional) makes it when there is none yet.
    // nullptr when the conversion fails.
    template <class Convert>
    Converted* get(const AudioClip& clip, Convert&& convert) {
        const std::vector<float>& s = clip.samples();
        if (auto it = entries_.find(&clip); it != entries_.end()) {
            const Entry& e = it->second;
            if (e.samples == s.data() && e.count == s.size() && e.name == clip.name())
                return &it->second.value;
            if (release_) release_(it->second.value);
            entries_.erase(it);
        }
        std::optional<Converted> made = convert(clip);
        if (!made) return nullptr;
        Entry& e = entries_[&clip] = Entry{clip.name(), s.data(), s.size(), std::move(*made)};
        return &e.value;
    }

    size_t size() const { return entries_.size(); }

    void clear() {
        if (release_)
            for (auto& [clip, e] : entries_) release_(e.value);
        entries_.clear();
    }

private:
    struct Entry {
        std::string name;
        const float* samples = nullptr;
        size_t count = 0;
        Converted value;
    };
    std::unordered_map<const AudioClip*, Entry> entries_;
    std::function<void(Converted&)> release_;
};

}  // namespace zg
