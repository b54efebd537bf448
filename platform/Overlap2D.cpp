/*
 * Finds overlapping collider pairs by testing every entry against each later one, then compares
 * the result with the pairs of the previous step to get enter, stay and exit events. Each event
 * goes to the components on both objects, the collider with the lower sequence number first.
 * Handlers may destroy objects or switch colliders off, so pairs_ is brought up to date before
 * handlers run, both in step() and in remove().
 */
#include "platform/Overlap2D.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/PairDiff.h"
#include "platform/World.h"

namespace zg {
namespace {

using Phase = PairPhase;

// Contact handlers go to every component of an active object, enabled or not.
void notify(Collider2D& self, Collider2D& other, Phase phase) {
    GameObject& obj = self.gameObject();
    if (obj.dead() || !obj.activeInHierarchy()) return;
    // Handlers may add or destroy components, so the loop runs over a copy of references and
    // checks each one again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : obj.components()) comps.emplace_back(c.get());
    World& w = obj.world();
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->engineState().destroyed) continue;
        switch (phase) {
            case Phase::Enter:
                w.invoke(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
                break;
            case Phase::Stay:
                w.invoke(*c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
                break;
            case Phase::Exit:
                w.invoke(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
                break;
        }
    }
}

void notifyBoth(const Ref<Collider2D>& a, const Ref<Collider2D>& b, Phase phase) {
    Collider2D* ca = a.get();
    Collider2D* cb = b.get();
    if (!ca || !cb) return;
    notify(*ca, *cb, phase);
    // The first round of handlers may have destroyed either collider, so both references are read
    // again.
    if ((cb = b.get()) && (ca = a.get())) notify(*cb, *ca, phase);
}

bool overlaps(const Collider2D& a, const Collider2D& b) {
    glm::vec2 amin, amax, bmin, bmax;
    a.worldRect(amin, amax);
    b.worldRect(bmin, bmax);
    // Strict comparisons: rectangles that only share an edge don't overlap. Spans 0 to 1 and 1 to
    // 2 fail on 1 < 1.
    return amin.x < bmax.x && bmin.x < amax.x && amin.y < bmax.y && bmin.y < amax.y;
}

}  // namespace

void Overlap2D::add(Collider2D& c) {
    // A second add keeps the existing entry and its sequence number; adding again after remove()
    // gives a new, higher one.
    for (auto& e : entries_)
        if (e.collider.get() == &c) return;
    entries_.push_back({Ref<Collider2D>(c), nextSeq_++});
}

void Overlap2D::remove(Collider2D& c) {
    std::erase_if(entries_, [&](const Entry& e) { return e.collider.get() == &c || !e.collider; });
    std::vector<Pair> gone;
    // Pairs leave the list before any exit is reported, so a handler that calls remove() again
    // neither reports the same exit twice nor disturbs this loop.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.ca.get() != &c && p.cb.get() != &c) return false;
        gone.push_back(p);
        return true;
    });
    for (auto& p : gone) notifyBoth(p.ca, p.cb, Phase::Exit);
}

void Overlap2D::step() {
    std::erase_if(entries_, [](const Entry& e) { return !e.collider; });
    std::vector<Pair> now;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Collider2D& a = *entries_[i].collider;
        for (size_t j = i + 1; j < entries_.size(); ++j) {
            Collider2D& b = *entries_[j].collider;
            if (!a.isTrigger() && !b.isTrigger()) continue;
            if (!overlaps(a, b)) continue;
            // entries_ only grows at the back, so i < j keeps a < b.
            now.push_back(
                {entries_[i].seq, entries_[j].seq, entries_[i].collider, entries_[j].collider});
        }
    }
    std::sort(now.begin(), now.end());

    const auto events = diffPairs(pairs_, now);
    // Must come before the handlers: remove() called from one then edits the new set, which the
    // check below searches. Stored afterwards, the removed pairs would come back.
    pairs_ = std::move(now);

    for (auto& e : events) {
        // A handler may have switched a collider off meanwhile; its exit was reported then.
        if (e.phase != Phase::Exit && !std::binary_search(pairs_.begin(), pairs_.end(), e.pair))
            continue;
        notifyBoth(e.pair.ca, e.pair.cb, e.phase);
    }
}

}  // namespace zg
