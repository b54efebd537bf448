#pragma once
// Pair bookkeeping for contacts: turns this step's set of touching collider pairs into one
// enter / stay / exit per pair (never one per contact point). Pairs are keyed and ordered by the
// colliders' registration sequences, so events come out in the same order on every run.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Handle.h"
#include "platform/PairDiff.h"

namespace zg {

class Collider;
class Rigidbody;

struct ContactPair {
    uint64_t a = 0, b = 0;  // registration sequences, a < b
    Ref<Collider> ca, cb;
    Ref<Rigidbody> ra, rb;  // the bodies ca and cb move with, as the physics scene has them
    // The same as pointers, good only in the step that found the pair (components are freed by
    // the world's sweep, never during a step): enter and stay reports read these, exits the refs.
    Collider* pa = nullptr;
    Collider* pb = nullptr;
    Rigidbody* pra = nullptr;
    Rigidbody* prb = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            // from cb towards ca
    glm::vec3 relativeVelocity{0.0f};  // velocity of ca minus that of cb
    bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameKey(const ContactPair& o) const { return a == o.a && b == o.b; }
};

class ContactTracker {
public:
    using Phase = PairPhase;
    using Event = PairEvent<ContactPair>;

    // Makes `now` the current set (duplicates keep the first) and fills `events` with the events
    // in pair order. An exit carries the pair's last contact data. `now` comes back empty,
    // holding the old set's storage, so a caller that keeps both vectors stops allocating.
    void update(std::vector<ContactPair>& now, std::vector<Event>& events);
    // Drops every pair of a collider that goes away; returns them for their exit events.
    std::vector<ContactPair> remove(uint64_t seq);
    bool contains(const ContactPair& p) const;
    // Whether remove() took pairs out since the last update: until it does, every pair that
    // update reported is still current.
    bool removedSinceUpdate() const { return removedSinceUpdate_; }
    size_t size() const { return pairs_.size(); }
    // The current set, in key order.
    const std::vector<ContactPair>& pairs() const { return pairs_; }

private:
    std::vector<ContactPair> pairs_;  // sorted by key
    bool removedSinceUpdate_ = false;
};

}  // namespace zg
