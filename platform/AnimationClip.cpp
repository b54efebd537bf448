/*
 * Builds keyframe tracks and turns a time into a pose. The key methods keep each channel sorted,
 * and rotation keys also rebuild the arcs that sampling later reads. Applying a clip first
 * resolves each track's path to a transform, then samples the three channels and writes those that
 * have keys. Tracks and resolved targets are matched by index alone, so the track order must not
 * change between the two steps.
 */
#include "platform/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/MathUtil.h"
#include "platform/Transform.h"

namespace zg {

namespace {
template <class V>
void insertKey(std::vector<AnimationClip::Key<V>>& keys, float time, V v) {
    // The first key not earlier than the given time is either an exact match to overwrite or the
    // place to insert before.
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const auto& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == time)
        it->value = v;
    else
        keys.insert(it, {time, v});
}

// Index of the key at or before t and the blend towards the next one.
template <class V>
std::pair<size_t, float> locate(const std::vector<AnimationClip::Key<V>>& keys, float t) {
    // The list must not be empty. Outside the keys the nearest end is held with blend 0. With keys
    // at 0, 1 and 3, time 2 gives index 1 and blend (2 - 1) / 2 = 0.5.
    if (t <= keys.front().time) return {0, 0.0f};
    if (t >= keys.back().time) return {keys.size() - 1, 0.0f};
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const auto& k) { return v < k.time; });
    const size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}
// The blend-free half of the shortest-path slerp from x to y (the same steps in the same order,
// so a sample through it keeps the slerp's bits).
AnimationClip::Arc arcBetween(const glm::quat& x, const glm::quat& y) {
    AnimationClip::Arc a;
    a.to = y;
    float cosTheta = glm::dot(x, y);
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // negated key is nearer.
    if (cosTheta < 0.0f) {
        a.to = -y;
        cosTheta = -cosTheta;
    }
    // For nearly equal keys the sine is close to 0 and dividing by it would spoil the result. Keys
    // 90 degrees apart have a dot product of about 0.707 and an angle of 45 degrees.
    a.linear = cosTheta > 1.0f - glm::epsilon<float>();
    if (!a.linear) {
        a.angle = std::acos(cosTheta);
        a.sinAngle = std::sin(a.angle);
    }
    return a;
}

// Every arc is rebuilt, since one new key changes its neighbours and shifts later indexes. A track
// with n keys has n - 1 arcs, and one with a single key has none.
void refreshArcs(AnimationClip::Track& tr) {
    tr.rotationArcs.clear();
    for (size_t i = 0; i + 1 < tr.rotation.size(); ++i)
        tr.rotationArcs.push_back(arcBetween(tr.rotation[i].value, tr.rotation[i + 1].value));
}
}  // namespace

glm::quat AnimationClip::Arc::at(const glm::quat& from, float blend) const {
    const float a = math::clamp01(blend);
    if (linear)
        return glm::quat(glm::mix(from.w, to.w, a), glm::mix(from.x, to.x, a),
                         glm::mix(from.y, to.y, a), glm::mix(from.z, to.z, a));
    // Halfway along a 45 degree arc both keys get the weight sin(22.5) / sin(45), about 0.54.
    return (std::sin((1.0f - a) * angle) * from + std::sin(a * angle) * to) / sinAngle;
}

// setLength can add time after the last key or event but cannot cut any off: with the last key at
// 1.2, a length of 1 still gives 1.2.
float AnimationClip::length() const { return std::max(keysEnd_, length_); }

AnimationClip::Track& AnimationClip::trackFor(const std::string& path) {
    for (Track& t : tracks_)
        if (t.path == path) return t;
    // Adding a track may move the others in memory, so references and pointers to tracks last only
    // until the next new path.
    tracks_.push_back({path, {}, {}, {}, {}});
    return tracks_.back();
}

const AnimationClip::Track* AnimationClip::track(const std::string& path) const {
    for (const Track& t : tracks_)
        if (t.path == path) return &t;
    return nullptr;
}

AnimationClip& AnimationClip::positionKey(const std::string& path, float time, glm::vec3 p) {
    insertKey(trackFor(path).position, time, p);
    extendTo(time);
    return *this;
}
AnimationClip& AnimationClip::rotationKey(const std::string& path, float time, glm::quat q) {
    Track& tr = trackFor(path);
    // Normalized first, because the arc's acos takes the dot product as the cosine between unit
    // quaternions.
    insertKey(tr.rotation, time, glm::normalize(q));
    refreshArcs(tr);
    extendTo(time);
    return *this;
}
AnimationClip& AnimationClip::eulerKey(const std::string& path, float time, glm::vec3 degrees) {
    return rotationKey(path, time, math::euler(degrees));
}
AnimationClip& AnimationClip::scaleKey(const std::string& path, float time, glm::vec3 s) {
    insertKey(trackFor(path).scale, time, s);
    extendTo(time);
    return *this;
}
AnimationClip& AnimationClip::event(float time, std::string function) {
    // Events at the same time are all kept, in the order added, where a key would be replaced.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    events_.insert(it, {time, std::move(function)});
    extendTo(time);
    return *this;
}

std::optional<glm::vec3> AnimationClip::sample(const std::vector<Key<glm::vec3>>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    const auto [i, f] = locate(keys, t);
    // A blend of 0 is also what the last key gives, so returning here keeps i + 1 inside the list.
    if (f == 0.0f) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

std::optional<glm::quat> AnimationClip::sample(const std::vector<Key<glm::quat>>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    const auto [i, f] = locate(keys, t);
    if (f == 0.0f) return keys[i].value;
    return math::slerp(keys[i].value, keys[i + 1].value, f);
}

std::optional<glm::quat> AnimationClip::sampleRotation(const Track& track, float t) {
    const auto& keys = track.rotation;
    if (keys.empty()) return std::nullopt;
    const auto [i, f] = locate(keys, t);
    if (f == 0.0f) return keys[i].value;
    return track.rotationArcs[i].at(keys[i].value, f);
}

void AnimationClip::apply(Transform& root, float t) const {
    std::vector<Transform*> targets;
    resolve(root, targets);
    apply(targets, t);
}

void AnimationClip::resolve(Transform& root, std::vector<Transform*>& targets) const {
    targets.clear();
    // A missing transform still takes a slot, which keeps targets lined up with tracks.
    for (const Track& tr : tracks_) targets.push_back(tr.path.empty() ? &root : root.find(tr.path));
}

void AnimationClip::apply(const std::vector<Transform*>& targets, float t) const {
    for (size_t i = 0; i < tracks_.size() && i < targets.size(); ++i) {
        Transform* target = targets[i];
        if (!target) continue;
        const Track& tr = tracks_[i];
        // A channel without keys yields nothing, and the transform keeps its own value there.
        if (auto p = sample(tr.position, t)) target->setLocalPosition(*p);
        if (auto q = sampleRotation(tr, t)) target->setLocalRotation(*q);
        if (auto s = sample(tr.scale, t)) target->setLocalScale(*s);
    }
}

}  // namespace zg
