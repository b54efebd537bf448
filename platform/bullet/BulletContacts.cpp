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

// Handlers go to every component of the collider's object and of its body's object (when that
// is another one), enabled or not, while the object is active; only to components whose type
// overrides the handler (`bit`). Components are freed only by the world's sweep, never during a
// physics step, and ones a handler adds wait for the next report.
template <class F>
void forReceivers(Collider& self, Rigidbody* body, unsigned bit, F&& call) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (body && body->isActiveAndEnabled() && &body->gameObject() != targets[0])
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

void sendTrigger(Collider& self, Rigidbody* body, Collider& other, Phase phase) {
    static constexpr unsigned kBits[] = {kTriggerEnterHandler, kTriggerStayHandler,
                                         kTriggerExitHandler};
    forReceivers(self, body, kBits[static_cast<int>(phase)], [&](Component& c) {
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
    static constexpr unsigned kBits[] = {kCollisionEnterHandler, kCollisionStayHandler,
                                         kCollisionExitHandler};
    const unsigned bit = kBits[static_cast<int>(phase)];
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

void deliverAll(const std::vector<ContactTracker::Event>& events, const ContactTracker& tracker,
                bool trigger) {
    for (auto& e : events) {
        // A handler may have switched a collider off meanwhile; its exit went out then.
        if (e.phase != Phase::Exit && tracker.removedSinceUpdate() && !tracker.contains(e.pair))
            continue;
        deliver(e.pair, e.phase, trigger);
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
    for (auto& r : colliders)
        if (!r->inWorld && r->object) r->object->setWorldTransform(colliderPose(*r->collider));
}

void BulletPhysics::Scene::dispatchTriggers() {
    const size_t n = colliders.size();
    // Kept between steps: the step allocates nothing once the scene has settled.
    std::vector<btVector3>& lo = boxLo;
    std::vector<btVector3>& hi = boxHi;
    lo.resize(n);
    hi.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const btCollisionObject* o = colliders[i]->object.get();
        if (o) o->getCollisionShape()->getAabb(o->getWorldTransform(), lo[i], hi[i]);
    }
    std::vector<ContactPair> now;
    now.reserve(triggers.size() + 4);
    for (size_t i = 0; i < n; ++i) {
        ColliderRec& a = *colliders[i];
        if (!a.object) continue;
        for (size_t j = i + 1; j < n; ++j) {
            ColliderRec& b = *colliders[j];
            if (!b.object) continue;
            if (!a.trigger && !b.trigger) continue;
            if (!a.body && !b.body) continue;  // a static trigger never sees a static collider
            if (a.body && a.body == b.body) continue;
            if (!TestAabbAgainstAabb2(lo[i], hi[i], lo[j], hi[j])) continue;
            // The broadphase boxes report early and late; the narrow phase is exact.
            const OverlapResult quick = generalNarrowPhaseOnly ? OverlapResult::Unknown
                                                               : quickOverlap(*a.object, *b.object);
            if (quick == OverlapResult::Apart) continue;
            OverlapTest test;
            if (quick == OverlapResult::Overlap) {
                test.hit = true;
                test.point = (a.object->getWorldTransform().getOrigin() +
                              b.object->getWorldTransform().getOrigin()) *
                             0.5f;
            } else {
                world.contactPairTest(a.object.get(), b.object.get(), test);
                if (!test.hit) continue;
            }
            ContactPair p;
            p.a = a.seq;
            p.b = b.seq;
            p.ca = a.ref;
            p.cb = b.ref;
            if (a.body) p.ra = a.body->ref;
            if (b.body) p.rb = b.body->ref;
            p.point = toGlm(test.point);
            now.push_back(std::move(p));
        }
    }
    auto events = triggers.update(std::move(now));
    deliverAll(events, triggers, true);
}

void BulletPhysics::Scene::dispatchCollisions() {
    std::vector<ContactPair> now;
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
        ContactPair p;
        p.point = toGlm(pt->getPositionWorldOnB());
        const Ref<Rigidbody> r0 = c0->body ? c0->body->ref : Ref<Rigidbody>();
        const Ref<Rigidbody> r1 = c1->body ? c1->body->ref : Ref<Rigidbody>();
        if (c0->seq < c1->seq) {
            p.a = c0->seq, p.b = c1->seq, p.ca = c0->ref, p.cb = c1->ref;
            p.ra = r0, p.rb = r1;
            p.normal = n;
            p.relativeVelocity = toGlm(v0 - v1);
        } else {
            p.a = c1->seq, p.b = c0->seq, p.ca = c1->ref, p.cb = c0->ref;
            p.ra = r1, p.rb = r0;
            p.normal = -n;
            p.relativeVelocity = toGlm(v1 - v0);
        }
        now.push_back(std::move(p));
    }
    auto events = collisions.update(std::move(now));
    deliverAll(events, collisions, false);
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
