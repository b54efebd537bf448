#include "platform/bullet/RoundContactAlgorithm.h"

#include <algorithm>
#include <new>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

namespace zg {
namespace {

// Below this distance between the inner shapes (a segment and the box shrunk by its margin) the
// direction between them is noise: they count as overlapping.
constexpr btScalar kTouching = 1e-6f;

// A sphere or capsule: the segment p0-p1 (one point for a sphere) grown by r.
struct Round {
    btVector3 p0, p1;
    btScalar r;
};

bool asRound(const btCollisionShape& s, const btTransform& t, Round& out) {
    if (s.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        out.p0 = out.p1 = t.getOrigin();
        out.r = static_cast<const btSphereShape&>(s).getRadius();
        return true;
    }
    if (s.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& c = static_cast<const btCapsuleShape&>(s);
        btVector3 half(0, 0, 0);
        half[c.getUpAxis()] = c.getHalfHeight();
        out.p0 = t(-half);
        out.p1 = t(half);
        out.r = c.getRadius();
        return true;
    }
    return false;
}

btVector3 clampToBox(const btVector3& p, const btVector3& e) {
    return {std::clamp(p.x(), -e.x(), e.x()), std::clamp(p.y(), -e.y(), e.y()),
            std::clamp(p.z(), -e.z(), e.z())};
}

btScalar squaredDistanceToBox(const btVector3& p, const btVector3& e) {
    return (p - clampToBox(p, e)).length2();
}

// The t in [0, 1] whose point a + t d is nearest the box [-e, e]. The squared distance is a
// convex quadratic between the t where the segment crosses a face's plane, so each piece is
// solved exactly and the best kept.
btScalar nearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& e) {
    btScalar cuts[8];  // both ends and at most two planes per axis
    int n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const btScalar plane : {-e[i], e[i]}) {
            const btScalar t = (plane - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    for (int i = 1; i < n; ++i)  // insertion sort: at most eight
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    btScalar bestT = 0, best = BT_LARGE_FLOAT;
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar lo = cuts[k], hi = cuts[k + 1];
        const btScalar mid = (lo + hi) * 0.5f;
        btScalar dd = 0, dOff = 0;  // the piece's squared distance: sum over axes of (off + t d)^2
        for (int i = 0; i < 3; ++i) {
            const btScalar x = a[i] + mid * d[i];
            if (x > e[i])
                dOff += d[i] * (a[i] - e[i]);
            else if (x < -e[i])
                dOff += d[i] * (a[i] + e[i]);
            else
                continue;
            dd += d[i] * d[i];
        }
        const btScalar t = dd > 0 ? std::clamp(-dOff / dd, lo, hi) : lo;
        const btScalar f = squaredDistanceToBox(a + d * t, e);
        if (f < best) {
            best = f;
            bestT = t;
        }
    }
    return bestT;
}

void roundBox(const Round& s, const btBoxShape& box, const btTransform& tb, RoundContact& out) {
    const btVector3 e = box.getHalfExtentsWithoutMargin();
    const btScalar margin = box.getMargin();
    const btVector3 a = tb.invXform(s.p0);
    const btVector3 d = tb.invXform(s.p1) - a;
    const btVector3 p = a + d * nearestOnSegment(a, d, e);
    btVector3 q = clampToBox(p, e);
    btVector3 n = p - q;
    btScalar inner = n.length();
    if (inner > kTouching) {
        n /= inner;
    } else {
        // The segment reaches the inner box: out through the face that needs the least push.
        inner = -BT_LARGE_FLOAT;
        const btVector3 b = a + d;
        for (int i = 0; i < 3; ++i)
            for (const btScalar side : {btScalar(-1), btScalar(1)}) {
                const bool aDeeper = side * a[i] <= side * b[i];
                const btVector3& deepest = aDeeper ? a : b;
                const btScalar push = e[i] - side * deepest[i];
                if (-push <= inner) continue;
                inner = -push;
                n = btVector3(0, 0, 0);
                n[i] = side;
                q = clampToBox(deepest, e);
                q[i] = side * e[i];
            }
    }
    out.distance = inner - s.r - margin;
    out.normalOnB = tb.getBasis() * n;
    out.pointOnB = tb(q + n * margin);
}

btVector3 nearestOnSegmentTo(const Round& s, const btVector3& c) {
    const btVector3 d = s.p1 - s.p0;
    const btScalar len2 = d.length2();
    if (len2 <= 0) return s.p0;
    return s.p0 + d * std::clamp((c - s.p0).dot(d) / len2, btScalar(0), btScalar(1));
}

// A sphere against a capsule or sphere: the nearest points of a point and a segment.
void roundRound(const Round& a, const Round& b, RoundContact& out) {
    const bool aIsPoint = a.p0 == a.p1;
    const btVector3 onA = aIsPoint ? a.p0 : nearestOnSegmentTo(a, b.p0);
    const btVector3 onB = aIsPoint ? nearestOnSegmentTo(b, a.p0) : b.p0;
    btVector3 n = onA - onB;
    const btScalar inner = n.length();
    n = inner > kTouching ? n / inner : btVector3(0, 1, 0);
    out.distance = inner - a.r - b.r;
    out.normalOnB = n;
    out.pointOnB = onB + n * b.r;
}

// The same contact seen from the other shape.
RoundContact swapped(const RoundContact& c) {
    return {-c.normalOnB, c.pointOnB + c.normalOnB * c.distance, c.distance};
}

class RoundContactAlgorithm : public btActivatingCollisionAlgorithm {
public:
    RoundContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                          const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(ci, a, b), manifold_(ci.m_manifold) {
        if (!manifold_ &&
            m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) {
            manifold_ =
                m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            ownManifold_ = true;
        }
    }
    ~RoundContactAlgorithm() override {
        if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* out) override {
        if (!manifold_) return;
        out->setPersistentManifold(manifold_);
        RoundContact c;
        if (roundContact(*a->getCollisionShape(), a->getWorldTransform(), *b->getCollisionShape(),
                         b->getWorldTransform(), c) &&
            c.distance <
                manifold_->getContactBreakingThreshold() + out->m_closestPointDistanceThreshold)
            out->addContactPoint(c.normalOnB, c.pointOnB, c.distance);
        if (ownManifold_) out->refreshContactPoints();
    }

    // Bullet's discrete world sweeps fast bodies itself; this pair-wise time of impact is unused.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundContactAlgorithm));
            return new (mem) RoundContactAlgorithm(ci, a, b);
        }
    };

private:
    btPersistentManifold* manifold_;
    bool ownManifold_ = false;
};

// The dispatcher's pool holds blocks of the largest default algorithm; this one must fit.
static_assert(sizeof(RoundContactAlgorithm) <= sizeof(btSphereBoxCollisionAlgorithm));

}  // namespace

bool roundContact(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                  const btTransform& tb, RoundContact& out) {
    Round ra, rb;
    const bool aRound = asRound(a, ta, ra), bRound = asRound(b, tb, rb);
    if (aRound && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        roundBox(ra, static_cast<const btBoxShape&>(b), tb, out);
        return true;
    }
    if (bRound && a.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        roundBox(rb, static_cast<const btBoxShape&>(a), ta, out);
        out = swapped(out);
        return true;
    }
    if (aRound && bRound && (ra.p0 == ra.p1 || rb.p0 == rb.p1)) {
        roundRound(ra, rb, out);
        return true;
    }
    return false;
}

void registerRoundContacts(btCollisionDispatcher& dispatcher) {
    static RoundContactAlgorithm::CreateFunc create;
    const int pairs[][2] = {{SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                            {CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                            {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}};
    for (const auto& p : pairs) {
        dispatcher.registerCollisionCreateFunc(p[0], p[1], &create);
        dispatcher.registerCollisionCreateFunc(p[1], p[0], &create);
    }
}

}  // namespace zg
