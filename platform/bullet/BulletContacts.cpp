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
void forReceivers(Collider& self, Rigidbody* body, unsigned bit, F&& call) {
    GameObject& own = self.gameObject();
    const bool ownHears = own.handlerBits() & bit;
    GameObject* targets[2] = {ownHears ? &own : nullptr, nullptr};
    // Decided before any handler runs. One on the collider's object may give the body's object
    // a receiver, so the body's object is kept whenever a handler runs first.
    if (body && &body->gameObject() != &own &&
        (ownHears || (body->gameObject().handlerBits() & bit)) && body->isActiveAndEnabled())
        targets[1] = &body->gameObject();
    for (GameObject* obj : targets) {
        if (!obj || !(obj->handlerBits() & bit) || obj->dead() || !obj->activeInHierarchy())
            continue;
        const size_t n = obj->components().size();
        for (size_t i = 0; i < n && i < obj->components().size(); ++i) {
            Component* c = obj->components()[i].get();
            auto& st = c->engineState();
            if ((st.frameHandlers & bit) && !st.destroyed) call(*c);
        }
    }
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
void deliver(const ContactPair& p, Phase phase, bool trigger) {
    Collider* a = p.ca.get();
    Collider* b = p.cb.get();
    if (!a || !b) return;
    if (trigger) {
        sendTrigger(*a, p.ra.get(), *b, phase);
        if ((a = p.ca.get()) && (b = p.cb.get())) sendTrigger(*b, p.rb.get(), *a, phase);
    } else {
        sendCollision(*a, p.ra.get(), *b, p.rb.get(), p, 1.0f, phase);
        if ((a = p.ca.get()) && (b = p.cb.get()))
            sendCollision(*b, p.rb.get(), *a, p.ra.get(), p, -1.0f, phase);
    }
}

// A pair found in this step: its pointers hold until the step ends.
void deliverFound(const ContactPair& p, Phase phase, bool trigger) {
    if (trigger) {
        sendTrigger(*p.pa, p.pra, *p.pb, phase);
        sendTrigger(*p.pb, p.prb, *p.pa, phase);
    } else {
        sendCollision(*p.pa, p.pra, *p.pb, p.prb, p, 1.0f, phase);
        sendCollision(*p.pb, p.prb, *p.pa, p.pra, p, -1.0f, phase);
    }
}

void deliverAll(const std::vector<ContactTracker::Event>& events, const ContactTracker& tracker,
                bool trigger) {
    for (auto& e : events) {
        if (e.phase == Phase::Exit) {
            deliver(e.pair, e.phase, trigger);
            continue;
        }
        // A handler may have switched a collider off meanwhile; its exit went out then.
        if (tracker.removedSinceUpdate() && !tracker.contains(e.pair)) continue;
        deliverFound(e.pair, e.phase, trigger);
    }
}

struct OverlapTest : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btVector3 point{0, 0, 0};
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (!hit && cp.getDistance() <= 0) {
            hit = true;
            point = cp.getPositionWorldOnB();
        }
        return 0;
    }
};

// The pair's colliders and bodies, `first` the lower key: handles for reports that may outlive
// the step, raw pointers for the ones sent within it.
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

void BulletPhysics::Scene::dispatchTriggers() {
    const size_t n = colliders.size();
    // What the pair loop reads of each collider, side by side, so that the many candidates that
    // fail on their boxes cost a few loads each.
    candidates.resize(n);
    withObject.clear();
    withBody.clear();
    triggersAll.clear();
    triggersWithBody.clear();
    for (size_t i = 0; i < n; ++i) {
        ColliderRec& r = *colliders[i];
        const btCollisionObject* o = r.object.get();
        if (!o) continue;
        if (r.boxStale) {
            o->getCollisionShape()->getAabb(o->getWorldTransform(), r.boxLo, r.boxHi);
            r.boxStale = false;
        }
        candidates[i] = {r.boxLo, r.boxHi, r.body, r.moved};
        const auto k = static_cast<uint32_t>(i);
        withObject.push_back(k);
        if (r.body) withBody.push_back(k);
        if (r.trigger) triggersAll.push_back(k);
        if (r.trigger && r.body) triggersWithBody.push_back(k);
    }
    std::vector<ContactPair>& now = pairsFound;
    now.clear();
    // The last step's pairs, walked along with this step's candidates (both in key order): a pair
    // of two colliders that have not moved since is what it was then.
    const std::vector<ContactPair>& before = triggers.pairs();
    auto last = before.begin();
    auto takeOver = [&](const ColliderRec& a, const ColliderRec& b) {
        while (last != before.end() && (last->a < a.seq || (last->a == a.seq && last->b < b.seq)))
            ++last;
        if (last == before.end() || last->a != a.seq || last->b != b.seq) return;
        ContactPair& p = now.emplace_back(*last);
        p.pa = a.collider;
        p.pb = b.collider;
        p.pra = a.body ? a.body->rb : nullptr;
        p.prb = b.body ? b.body->rb : nullptr;
    };
    auto test = [&](ColliderRec& a, ColliderRec& b) {
        // The broadphase boxes report early and late; the narrow phase is exact.
        const OverlapResult quick =
            generalNarrowPhaseOnly ? OverlapResult::Unknown : quickOverlap(*a.object, *b.object);
        if (quick == OverlapResult::Apart) return;
        OverlapTest overlap;
        if (quick == OverlapResult::Overlap) {
            overlap.hit = true;
            overlap.point = (a.object->getWorldTransform().getOrigin() +
                             b.object->getWorldTransform().getOrigin()) *
                            0.5f;
        } else {
            world.contactPairTest(a.object.get(), b.object.get(), overlap);
            if (!overlap.hit) return;
        }
        ContactPair& p = now.emplace_back();
        identify(p, a, b);
        p.point = toGlm(overlap.point);
    };
    // A pair needs a trigger and a body among its two, so each collider is tried only against
    // the list that can complete it. Both loops go up the registration order, so the pairs come
    // out in key order, as the tracker wants them.
    for (const uint32_t i : withObject) {
        ColliderRec& a = *colliders[i];
        const Candidate& ca = candidates[i];
        const std::vector<uint32_t>& partners = a.trigger ? (a.body ? withObject : withBody)
                                                : a.body  ? triggersAll
                                                          : triggersWithBody;
        for (auto it = std::upper_bound(partners.begin(), partners.end(), i); it != partners.end();
             ++it) {
            const Candidate& cb = candidates[*it];
            if (ca.body && ca.body == cb.body) continue;
            if (!ca.moved && !cb.moved) {
                takeOver(a, *colliders[*it]);
                continue;
            }
            if (TestAabbAgainstAabb2(ca.lo, ca.hi, cb.lo, cb.hi)) test(a, *colliders[*it]);
        }
    }
    // Before any handler runs: one may place a collider (a raycast rebuilds the scene).
    for (auto& r : colliders) r->moved = false;
    triggers.update(now, triggerEvents);
    deliverAll(triggerEvents, triggers, true);
}

void BulletPhysics::Scene::dispatchCollisions() {
    std::vector<ContactPair>& now = pairsFound;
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
    deliverAll(collisionEvents, collisions, false);
}

void BulletPhysics::Scene::reportExits(uint64_t seq) {
    for (auto& p : triggers.remove(seq)) deliver(p, Phase::Exit, true);
    for (auto& p : collisions.remove(seq)) deliver(p, Phase::Exit, false);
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
