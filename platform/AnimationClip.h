#pragma once
// Keyframed motion of a model's parts, made in code. A track names a transform by its path below
// the animated object ("" is the object itself, "Body/ArmL" a grandchild) and holds keys for
// local position, rotation and scale; each channel is optional and interpolated linearly (rotation
// by shortest-path slerp). Times are seconds from the clip's start; length() is the last key's
// time unless set longer. Events call a named function on the animator at their time.
// Shared and read-only once built: hold it as std::shared_ptr<const AnimationClip>.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zg {

class Transform;

class AnimationClip {
public:
    template <class V>
    struct Key {
        float time;
        V value;
    };
    // The part of a shortest-path slerp between two neighbouring rotation keys that does not
    // depend on the blend, worked out when the keys are set instead of at every sample.
    struct Arc {
        glm::quat to{1, 0, 0, 0};  // the later key, negated when that is the shorter way
        bool linear = true;        // keys this close blend component by component
        float angle = 0;
        float sinAngle = 0;
        glm::quat at(const glm::quat& from, float blend) const;
    };
    struct Track {
        std::string path;
        std::vector<Key<glm::vec3>> position;
        std::vector<Key<glm::quat>> rotation;
        std::vector<Key<glm::vec3>> scale;
        std::vector<Arc> rotationArcs;  // rotationArcs[i] runs from key i to key i + 1
    };
    struct Event {
        float time;
        std::string function;
    };

    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float length() const;
    void setLength(float seconds) { length_ = seconds; }

    // Keys are kept sorted by time; a key at an existing time replaces it.
    AnimationClip& positionKey(const std::string& path, float time, glm::vec3 p);
    AnimationClip& rotationKey(const std::string& path, float time, glm::quat q);
    // Rotation key from Euler degrees (engine convention).
    AnimationClip& eulerKey(const std::string& path, float time, glm::vec3 degrees);
    AnimationClip& scaleKey(const std::string& path, float time, glm::vec3 s);
    AnimationClip& event(float time, std::string function);

    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Event>& events() const { return events_; }
    // Moves on with every key or event added: a pose sampled before may differ now.
    unsigned revision() const { return revision_; }
    const Track* track(const std::string& path) const;

    // Values at a time (clamped to the keys); nullopt when the channel has no keys.
    static std::optional<glm::vec3> sample(const std::vector<Key<glm::vec3>>& keys, float t);
    static std::optional<glm::quat> sample(const std::vector<Key<glm::quat>>& keys, float t);
    // The same rotation as sample(track.rotation, t), bit for bit, through the track's arcs.
    static std::optional<glm::quat> sampleRotation(const Track& track, float t);
    // Writes every track's pose at time t onto the transforms under root; missing paths skipped.
    void apply(Transform& root, float t) const;
    // The transform each track names under root, in track order (nullptr where none is), and
    // the pose written onto such a list: an animator finds its targets once, not every frame.
    void resolve(Transform& root, std::vector<Transform*>& targets) const;
    void apply(const std::vector<Transform*>& targets, float t) const;

private:
    Track& trackFor(const std::string& path);
    void extendTo(float time) {
        keysEnd_ = time > keysEnd_ ? time : keysEnd_;
        ++revision_;
    }
    std::string name_;
    float length_ = 0;
    float keysEnd_ = 0;  // the last key's or event's time, asked for every frame
    unsigned revision_ = 0;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

}  // namespace zg
