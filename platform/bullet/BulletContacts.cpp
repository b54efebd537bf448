// Trigger and collision reports of BulletPhysics: one enter / stay / exit per collider pair.
#include <algorithm>

#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "platform/bullet/BulletScene.h"
#include "platform/bullet/BulletShapes.h"
#include "platform/bullet/OverlapTests.h"

namespace zg {
namespace {

using Phase = ContactTracker::Phase;

// Whether a report with handler `bit` can reach anyone (see forReceivers): most pairs of a
// match have no receiver for their stay, and this asks nothing of the handle registry.
bool mayHear(const Collider& self, const Rigidbody* body, unsigned bit) {
    return (self.gameObject().handlerBits() & bit) ||
           (body && (body->gameObject().handlerBits() & bit));
}

// Handlers go to every component of the collider's object and of its body's object (when that
// is another one), enabled or not, while the object is active; only to components whose type
// overrides the handler (`bit`). Components are freed only by the world's sweep, never during a
// physics step, and ones a handler adds wait for the next report.
template <class F>
void deliverTo(GameObject& obj, unsigned bit, F& call) {
    if (!(obj.handlerBits() & bit) || obj.dead() || !obj.activeInHierarchy()) return;
    const auto& receivers = obj.contactReceivers();
    const size_t n = receivers.size();
    for (size_t i = 0; i < n && i < receivers.size(); ++i) {
        const GameObject::ContactReceiver& r = receivers[i];
        if ((r.handlers & bit) && !r.component->engineState().destroyed) call(*r.component);
    }
}

template <class F>
void forReceivers(Collider& self, Rigidbody* body, unsigned bit, F&& call) {
    GameObject& own = self.gameObject();
    const bool ownHears = own.handlerBits() & bit;
    // Decided before any handler runs. One on the collider's object may give the body's object
    // a receiver, so the body's object is kept whenever a handler runs first.
    GameObject* bodyObject = nullptr;
    if (body && &body->gameObject() != &own &&
        (ownHears || (body->gameObject().handlerBits() & bit)) && body->isActiveAndEnabled())
        bodyObject = &body->gameObject();
    if (ownHears) deliverTo(own, bit, call);
    if (bodyObject) deliverTo(*bodyObject, bit, call);
}

constexpr unsigned kTriggerBits[] = {kTriggerEnterHandler, kTriggerStayHandler,
                                     kTriggerExitHandler};
constexpr unsigned kCollisionBits[] = {kCollisionEnterHandler, kCollisionStayHandler,
                                       kCollisionExitHandler};

void sendTrigger(Collider& self, Rigidbody* body, Collider& other, Phase phase) {
    const unsigned bit = kTriggerBits[static_cast<int>(phase)];
    if (!mayHear(self, body, bit)) return;
    forReceivers(self, body, bit, [&](Component& c) {
        World& w = c.world();
        switch (phase) {
            case Phase::Enter:
                w.invoke(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
                break;
            case Phase::Stay:
                w.invoke(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
                break;
            case Phase::Exit:
                w.invoke(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
                break;
        }
    });
}

// `sign` turns the pair's data (seen from ca) round for cb.
void sendCollision(Collider& self, Rigidbody* body, Collider& other, Rigidbody* otherBody,
                   const ContactPair& p, float sign, Phase phase) {
    const unsigned bit = kCollisionBits[static_cast<int>(phase)];
    if (!mayHear(self, body, bit)) return;
    Collision col;
    col.collider = Ref<Collider>(other);
    col.gameObject = Ref<GameObject>(other.gameObject());
    col.rigidbody =
        Ref<Rigidbody>(otherBody && otherBody->isActiveAndEnabled() ? otherBody : nullptr);
    col.point = p.point;
    col.normal = p.normal * sign;
    // The other's velocity relative to the receiver's.
    col.relativeVelocity = -p.relativeVelocity * sign;
    col.relativeSpeed = glm::length(p.relativeVelocity);
    forReceivers(self, body, bit, [&](Component& c) {
        World& w = c.world();
        switch (phase) {
            case Phase::Enter:
                w.invoke(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(col); });
                break;
            case Phase::Stay:
                w.invoke(c, "OnCollisionStay", [&] { c.OnCollisionStay(col); });
                break;
            case Phase::Exit:
                w.invoke(c, "OnCollisionExit", [&] { c.OnCollisionExit(col); });
                break;
        }
    });
}

// A pair of an earlier step: its colliders and bodies may be gone, so through the refs.
void deliverExit(const TriggerPair& p) {
    Collider* a = p.ca.get();
    Collider* b = p.cb.get();
    if (!a || !b) return;
    sendTrigger(*a, p.ra.get(), *b, Phase::Exit);
    if ((a = p.ca.get()) && (b = p.cb.get())) sendTrigger(*b, p.rb.get(), *a, Phase::Exit);
}

void deliverExit(const ContactPair& p) {
    Collider* a = p.ca.get();
    Collider* b = p.cb.get();
    if (!a || !b) return;
    sendCollision(*a, p.ra.get(), *b, p.rb.get(), p, 1.0f, Phase::Exit);
    if ((a = p.ca.get()) && (b = p.cb.get()))
        sendCollision(*b, p.rb.get(), *a, p.ra.get(), p, -1.0f, Phase::Exit);
}

// Enter and stay go out through the pointers of the step that found the pair, read before the
// first handler runs (a handler may switch either collider off; the other side still hears).
// A pair that a handler took out before its turn has had its exit instead.
void deliverTriggers(const std::vector<PairTracker<TriggerPair>::Event>& events) {
    for (auto& e : events) {
        const TriggerPair& p = *e.pair;
        if (e.phase == Phase::Exit) {
            deliverExit(p);
            continue;
        }
        if (p.gone) continue;
        Collider& a = *p.ka->collider;
        Collider& b = *p.kb->collider;
        Rigidbody* ra = p.pra;
        Rigidbody* rb = p.prb;
        const unsigned bit = kTriggerBits[static_cast<int>(e.phase)];
        if (!mayHear(a, ra, bit) && !mayHear(b, rb, bit)) continue;
        sendTrigger(a, ra, b, e.phase);
        sendTrigger(b, rb, a, e.phase);
    }
}

void deliverCollisions(const std::vector<ContactTracker::Event>& events) {
    for (auto& e : events) {
        const ContactPair& p = *e.pair;
        if (e.phase == Phase::Exit) {
            deliverExit(p);
            continue;
        }
        if (p.gone) continue;
        sendCollision(*p.pa, p.pra, *p.pb, p.prb, p, 1.0f, e.phase);
        sendCollision(*p.pb, p.prb, *p.pa, p.pra, p, -1.0f, e.phase);
    }
}

// Bullet's TestAabbAgainstAabb2, stopping at the first axis apart (NaN bounds meet, as there).
bool boxesMeet(const btVector3& loA, const btVector3& hiA, const btVector3& loB,
               const btVector3& hiB) {
    return !(loA.x() > hiB.x() || hiA.x() < loB.x()) && !(loA.z() > hiB.z() || hiA.z() < loB.z()) &&
           !(loA.y() > hiB.y() || hiA.y() < loB.y());
}

struct OverlapTest : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) hit = true;
        return 0;
    }
};

Rigidbody* bodyOf(const ColliderRec& r) { return r.body ? r.body->rb : nullptr; }

// The pair's colliders and bodies, `first` the lower key.
void identify(TriggerPair& p, ColliderRec& first, ColliderRec& second) {
    p.a = first.seq, p.b = second.seq, p.ka = &first, p.kb = &second;
    p.ca = first.ref, p.cb = second.ref;
    p.pra = bodyOf(first), p.prb = bodyOf(second);
    if (first.body) p.ra = first.body->ref;
    if (second.body) p.rb = second.body->ref;
}

void identify(ContactPair& p, const ColliderRec& first, const ColliderRec& second) {
    p.a = first.seq, p.b = second.seq, p.ca = first.ref, p.cb = second.ref;
    p.pa = first.collider, p.pb = second.collider;
    if (first.body) {
        p.ra = first.body->ref;
        p.pra = first.body->rb;
    }
    if (second.body) {
        p.rb = second.body->ref;
        p.prb = second.body->rb;
    }
}

// Solid contacts closer than this count as touching; a test at 0 lets a resting ball flicker.
constexpr float kTouchDistance = 0.01f;

}  // namespace

ColliderRec* BulletPhysics::Scene::colliderAt(const btCollisionObject* o, int child) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kUserCollider) return static_cast<ColliderRec*>(o->getUserPointer());
    if (o->getUserIndex() != kUserBody) return nullptr;
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    if (b->children.empty()) return nullptr;
    return b->children[child >= 0 && child < int(b->children.size()) ? child : 0];
}

void BulletPhysics::Scene::updateQueryPoses() {
    for (auto& r : colliders) {
        if (r->inWorld || !r->object || !movedSince(r->collider->transform(), r->poseSeen))
            continue;
        const btTransform pose = colliderPose(*r->collider);
        const btTransform& was = r->object->getWorldTransform();
        if (pose.getOrigin() != was.getOrigin() || !(pose.getBasis() == was.getBasis()))
            place(*r, pose);
    }
}

void BulletPhysics::Scene::listPartners() {
    const size_t n = colliders.size();
    candidates.resize(n);
    listedColliders.resize(n);
    withObject.clear();
    withBody.clear();
    triggersAll.clear();
    triggersWithBody.clear();
    for (size_t i = 0; i < n; ++i) {
        const ColliderRec& r = *colliders[i];
        listedColliders[i] = {&r, listedKind(r)};
        candidates[i].present = false;
        if (!r.object) continue;
        candidates[i] = {r.boxLo, r.boxHi, r.body, true, r.trigger, true};
        const auto k = static_cast<uint32_t>(i);
        withObject.push_back(k);
        if (r.body) withBody.push_back(k);
        if (r.trigger) triggersAll.push_back(k);
        if (r.trigger && r.body) triggersWithBody.push_back(k);
    }
}

void BulletPhysics::Scene::dispatchTriggers() {
    const size_t n = colliders.size();
    // The partner lists change only with the colliders or with their kinds: registering and
    // unregistering, or a rebuild giving one an object, a body or a trigger flag.
    bool listed = listedColliders.size() == n;
    for (size_t i = 0; i < n && listed; ++i)
        listed = listedColliders[i].rec == colliders[i].get() &&
                 listedColliders[i].kind == listedKind(*colliders[i]);
    if (!listed) listPartners();
    movedAll.clear();
    movedWithBody.clear();
    movedTriggers.clear();
    movedTriggersWithBody.clear();
    for (size_t i = 0; i < n; ++i) {
        ColliderRec& r = *colliders[i];
        const btCollisionObject* o = r.object.get();
        if (!o) continue;
        // Every change of its box or body places the collider, which marks it moved.
        if (!r.moved) {
            candidates[i].moved = false;
            continue;
        }
        if (r.boxStale) {
            o->getCollisionShape()->getAabb(o->getWorldTransform(), r.boxLo, r.boxHi);
            r.quick = measureQuickShape(*o);
            r.boxStale = false;
        }
        candidates[i] = {r.boxLo, r.boxHi, r.body, true, r.trigger, true};
        const auto k = static_cast<uint32_t>(i);
        movedAll.push_back(k);
        if (r.body) movedWithBody.push_back(k);
        if (r.trigger) movedTriggers.push_back(k);
        if (r.trigger && r.body) movedTriggersWithBody.push_back(k);
    }
    // Exact, lower index first (the tests are not symmetric to the last bit).
    auto overlaps = [&](const ColliderRec& a, const ColliderRec& b) __attribute__((always_inline)) {
        const btTransform& ta = a.object->getWorldTransform();
        const btTransform& tb = b.object->getWorldTransform();
        const OverlapResult quick = generalNarrowPhaseOnly ? OverlapResult::Unknown
                                                           : quickOverlap(a.quick, ta, b.quick, tb);
        if (quick != OverlapResult::Unknown) return quick == OverlapResult::Overlap;
        OverlapTest test;
        world.contactPairTest(a.object.get(), b.object.get(), test);
        return test.hit;
    };
    // Most candidates fail on their boxes, so that comes first.
    auto meets = [](const Candidate& a, const Candidate& b) __attribute__((always_inline)) {
        return boxesMeet(a.lo, a.hi, b.lo, b.hi) && !(a.body && a.body == b.body);
    };
    // A pair needs a trigger and a body among its two and is tested only when one of them was
    // placed or reshaped since the last step (a pair of two that were not is what it was then).
    // Going up the lower collider and then the higher one, the overlaps come out in key order.
    std::vector<Overlap>& found = overlapsFound;
    found.clear();
    // The moved colliders by what they can pair with, like the partner lists, each with the
    // first of its entries above lo (lo only goes up).
    const std::vector<uint32_t>* movedLists[4] = {&movedAll, &movedWithBody, &movedTriggers,
                                                  &movedTriggersWithBody};
    size_t above[4] = {0, 0, 0, 0};
    for (uint32_t lo = 0; lo < n; ++lo) {
        const Candidate& cl = candidates[lo];
        if (!cl.present) continue;
        const ColliderRec& a = *colliders[lo];
        // The lists that can complete a pair with it.
        const int kind = a.trigger ? (a.body ? 0 : 1) : a.body ? 2 : 3;
        if (cl.moved) {
            const std::vector<uint32_t>& partners = *partnerLists[kind];
            const auto end = partners.end();
            for (auto it = std::upper_bound(partners.begin(), end, lo); it != end; ++it)
                if (meets(cl, candidates[*it])) {
                    const ColliderRec& b = *colliders[*it];
                    if (overlaps(a, b)) found.push_back({a.seq, b.seq, lo, *it});
                }
            continue;
        }
        const std::vector<uint32_t>& moved = *movedLists[kind];
        const size_t count = moved.size();
        size_t m = above[kind];
        while (m < count && moved[m] <= lo) ++m;
        above[kind] = m;
        for (; m < count; ++m) {
            const uint32_t hi = moved[m];
            if (meets(cl, candidates[hi])) {
                const ColliderRec& b = *colliders[hi];
                if (overlaps(a, b)) found.push_back({a.seq, b.seq, lo, hi});
            }
        }
    }
    // This step's pairs in key order and their events, in one walk along the last step's pairs
    // and the overlaps found: a pair of two colliders that stood still stays as it was.
    const std::vector<TriggerPair>& before = triggers.pairs();
    std::vector<TriggerPair>& now = triggerPairsFound;
    std::vector<PairTracker<TriggerPair>::Event>& events = triggerEvents;
    now.clear();
    events.clear();
    // The events point into `now`: it must not move while it fills.
    now.reserve(before.size() + found.size());
    events.reserve(before.size() + found.size());
    auto f = found.begin();
    auto last = before.begin();
    for (;;) {
        while (last != before.end() && last->gone) ++last;  // its exit went out then
        const bool foundLeft = f != found.end(), lastLeft = last != before.end();
        if (!foundLeft && !lastLeft) break;
        if (foundLeft && (!lastLeft || f->a < last->a || (f->a == last->a && f->b <= last->b))) {
            const bool stays = lastLeft && f->a == last->a && f->b == last->b;
            TriggerPair& p = now.emplace_back();
            identify(p, *colliders[f->lo], *colliders[f->hi]);
            events.push_back({&p, stays ? Phase::Stay : Phase::Enter});
            ++f;
            if (stays) ++last;
        } else if (last->ka->moved || last->kb->moved) {
            events.push_back({&*last, Phase::Exit});
            ++last;
        } else {
            TriggerPair& p = now.emplace_back(*last);
            p.pra = bodyOf(*p.ka);
            p.prb = bodyOf(*p.kb);
            events.push_back({&p, Phase::Stay});
            ++last;
        }
    }
    // Before any handler runs: one may place a collider (a raycast rebuilds the scene).
    for (auto& r : colliders) r->moved = false;
    triggers.commit(now);
    deliverTriggers(events);
}

void BulletPhysics::Scene::dispatchCollisions() {
    std::vector<ContactPair>& now = contactPairsFound;
    now.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* pt = nullptr;
        for (int k = 0; k < m->getNumContacts() && !pt; ++k)
            if (m->getContactPoint(k).getDistance() < kTouchDistance) pt = &m->getContactPoint(k);
        if (!pt) continue;
        ColliderRec* c0 = colliderAt(m->getBody0(), pt->m_index0);
        ColliderRec* c1 = colliderAt(m->getBody1(), pt->m_index1);
        if (!c0 || !c1 || c0->trigger || c1->trigger) continue;
        const bool dyn0 = c0->body && !c0->body->kinematic;
        const bool dyn1 = c1->body && !c1->body->kinematic;
        if (!dyn0 && !dyn1) continue;
        const btVector3 v0 = c0->body ? c0->body->velocityBefore : btVector3(0, 0, 0);
        const btVector3 v1 = c1->body ? c1->body->velocityBefore : btVector3(0, 0, 0);
        // Bullet's normal points from body 1 towards body 0.
        const glm::vec3 n = toGlm(pt->m_normalWorldOnB);
        ContactPair& p = now.emplace_back();
        p.point = toGlm(pt->getPositionWorldOnB());
        const bool order = c0->seq < c1->seq;
        ColliderRec& first = order ? *c0 : *c1;
        ColliderRec& second = order ? *c1 : *c0;
        identify(p, first, second);
        p.normal = order ? n : -n;
        p.relativeVelocity = order ? toGlm(v0 - v1) : toGlm(v1 - v0);
    }
    collisions.update(now, collisionEvents);
    deliverCollisions(collisionEvents);
}

void BulletPhysics::Scene::reportExits(uint64_t seq) {
    for (auto& p : triggers.remove(seq)) deliverExit(p);
    for (auto& p : collisions.remove(seq)) deliverExit(p);
}

// --- raycast ---------------------------------------------------------------------------------

namespace {
struct RayTest : btCollisionWorld::RayResultCallback {
    BulletPhysics::Scene* scene = nullptr;
    int layerMask = ~0;
    ColliderRec* rec = nullptr;
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* c = scene->colliderAt(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        const int layer = c->collider->gameObject().layer;
        if (layer >= 0 && layer < 32 && !(layerMask & (1 << layer))) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        rec = c;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};
}  // namespace

bool BulletPhysics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            RaycastHit& hit, int layerMask) {
    Scene& s = *scene_;
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
    if (s.structureDirty) s.rebuild();
    const float dist = std::min(maxDistance, 1e6f);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction / len * dist);
    RayTest test;
    test.scene = &s;
    test.layerMask = layerMask;
    s.world.rayTest(from, to, test);
    if (!test.rec) return false;
    hit.collider = test.rec->ref;
    hit.rigidbody = Ref<Rigidbody>(test.rec->collider->attachedRigidbody());
    hit.distance = test.m_closestHitFraction * dist;
    hit.point = origin + direction / len * hit.distance;
    hit.normal = glm::normalize(toGlm(test.normal));
    return true;
}

}  // namespace zg
