#pragma once
// Pair bookkeeping for contacts: turns this step's set of touching collider pairs into one
// enter / stay / exit per pair (never one per contact point). Pairs are keyed and ordered by the
// colliders' registration sequences, so events come out in the same order on every run.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Handle.h"
#include "platform/PairDiff.h"

namespace zg {

class Collider;
class Rigidbody;

// A solid contact, with the first contact point's data.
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
    bool gone = false;                 // see PairTracker::remove
    bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameKey(const ContactPair& o) const { return a == o.a && b == o.b; }
};

// `Pair` has the sequences `a` < `b`, a `gone` flag, operator< and sameKey on (a, b).
template <class Pair>
class PairTracker {
public:
    using Phase = PairPhase;
    // Points into pairs the tracker keeps until the next update: an enter or stay at the current
    // set, an exit (with the pair's last contact data) at the last one.
    struct Event {
        const Pair* pair;
        Phase phase;
    };

    // Makes `now` the current set (duplicates keep the first) and fills `events` in pair order.
    // `now` comes back empty, holding old storage, so a caller that keeps both vectors stops
    // allocating.
    void update(std::vector<Pair>& now, std::vector<Event>& events) {
        // Stable so that, of several manifolds of one pair, the first found is kept.
        if (!std::is_sorted(now.begin(), now.end())) std::stable_sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end(),
                              [](const Pair& x, const Pair& y) { return x.sameKey(y); }),
                  now.end());
        updateSorted(now, events);
    }
    // The same for a `now` already in key order without duplicates.
    void updateSorted(std::vector<Pair>& now, std::vector<Event>& events) {
        events.clear();
        events.reserve(current_.size() + now.size());
        forEachPairChange(current_, now, [&](const Pair& p, Phase phase) {
            // A pair taken out by remove() has had its exit.
            if (!p.gone) events.push_back({&p, phase});
        });
        commit(now);
    }
    // Makes `now` (in key order, without duplicates) the current set, for a caller that worked
    // out the events itself, pointing into pairs() and `now`. Swapping keeps the pairs where
    // they are, so those pointers hold until the next update.
    void commit(std::vector<Pair>& now) {
        previous_.swap(current_);
        current_.swap(now);
        now.clear();
    }
    // Marks every current pair of a collider that goes away as gone (an event of this step that
    // points at it is then skipped) and returns copies for their exit events. Gone pairs stay in
    // place until the next update drops them, so events delivered meanwhile keep their pairs.
    std::vector<Pair> remove(uint64_t seq) {
        std::vector<Pair> out;
        for (Pair& p : current_)
            if (!p.gone && (p.a == seq || p.b == seq)) {
                out.push_back(p);
                p.gone = true;
            }
        return out;
    }
    // The current set in key order, gone pairs included.
    const std::vector<Pair>& pairs() const { return current_; }

private:
    std::vector<Pair> current_;   // sorted by key
    std::vector<Pair> previous_;  // the set before the last update, for that update's exits
};

using ContactTracker = PairTracker<ContactPair>;

}  // namespace zg
