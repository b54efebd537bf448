/*
 * Decides whether two shapes overlap, without working out contact points. measureQuickShape boils
 * a collision object down to a small record, and quickOverlap picks a test by the two records'
 * forms. Boxes and spheres take their place from the transforms passed in, but a capsule's end
 * points are stored in world space, so its record must be measured again after the object moves.
 * Shapes that just touch count as overlapping, and a pair without a test gives Unknown.
 */
#include "platform/bullet/OverlapTests.h"

#include <algorithm>
#include <cmath>

namespace zg {
namespace {

// The tests stay out of line, so that the dispatcher below costs a few instructions a pair.

[[gnu::noinline]] bool sphereSphere(const btVector3& ca, btScalar ra, const btVector3& cb,
                                    btScalar rb) {
    return (ca - cb).length2() <= (ra + rb) * (ra + rb);
}

[[gnu::noinline]] bool sphereBox(const btVector3& c, btScalar r, const btTransform& box,
                                 const btVector3& half) {
    // In the box's own frame the box is axis-aligned, so clamping each coordinate gives its
    // nearest point. A centre inside the box is its own nearest point, at distance 0, and so
    // overlaps.
    const btVector3 local = box.invXform(c);
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);
    return (local - nearest).length2() <= r * r;
}

// Separating axes of two oriented boxes (the 3 + 3 face normals and 9 edge crossings).
[[gnu::noinline]] bool boxBox(const btTransform& ta, const btVector3& ha, const btTransform& tb,
                              const btVector3& hb) {
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    btScalar R[3][3], AbsR[3][3];
    // When two edges are nearly parallel their cross product is close to zero, and rounding alone
    // could then pass for a gap. The padding prevents that, at the price of a tiny bias towards
    // overlap.
    const btScalar eps = btScalar(1e-6);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cosine between A's axis i and B's axis j, which lets every later projection work
            // in A's frame.
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            AbsR[i][j] = std::abs(R[i][j]) + eps;
        }
    const btScalar t[3] = {d.dot(A.getColumn(0)), d.dot(A.getColumn(1)), d.dot(A.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
        // B's reach along A's axis i. For unit half extents and B turned 45 degrees about z, rb on
        // x is about 1.414, so the boxes part once the centres are more than 2.414 apart on x.
        const btScalar rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        const btScalar tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is A's edge i crossed with B's edge j, so neither box's own edge adds to
            // its reach. It isn't normalised: both sides of the comparison carry the same length
            // factor.
            const btScalar ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            const btScalar rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            const btScalar tt = std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (tt > ra + rb) return false;
        }
    }
    return true;
}

btVector3 nearestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    // A segment of no length would divide by zero; t = 0 then returns its single point.
    const btScalar t = len2 > 0 ? btClamped((p - a).dot(ab) / len2, btScalar(0), btScalar(1)) : 0;
    return a + ab * t;
}

// A capsule is the segment between its cap centres, widened by its radius.
[[gnu::noinline]] bool capsuleSphere(const QuickShape& s, const btVector3& c, btScalar r) {
    return (nearestOnSegment(s.capA, s.capB, c) - c).length2() <= (s.radius + r) * (s.radius + r);
}

// The squared distance from the box to a point of the segment is convex along the segment, so a
// golden-section search finds its least value; 48 rounds narrow the segment to below 1e-9 of
// its length, well under float resolution.
[[gnu::noinline]] bool capsuleBox(const QuickShape& s, const btTransform& box,
                                  const btVector3& half) {
    const btVector3 a = box.invXform(s.capA), b = box.invXform(s.capB);
    auto dist2 = [&](btScalar t) {
        const btVector3 p = a + (b - a) * t;
        btVector3 q = p;
        q.setMax(-half);
        q.setMin(half);
        return (p - q).length2();
    };
    const btScalar r2 = s.radius * s.radius;
    // The search below probes only inside the segment and would merely creep up on an end, so the
    // ends are tested exactly first.
    if (dist2(0) <= r2 || dist2(1) <= r2) return true;
    const btScalar g = btScalar(0.6180339887);
    btScalar lo = 0, hi = 1;
    btScalar x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    btScalar f1 = dist2(x1), f2 = dist2(x2);
    // Any point within the radius settles the answer, so the search stops at the first one instead
    // of finding the true minimum.
    for (int i = 0; i < 48 && f1 > r2 && f2 > r2; ++i) {
        // The side beyond the worse probe is dropped and the better probe reused, so a round costs
        // one new distance. From probes 0.382 and 0.618, dropping the top makes hi 0.618, x2 0.382
        // and x1 0.236.
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo), f1 = dist2(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo), f2 = dist2(x2);
        }
    }
    return std::min(f1, f2) <= r2;
}

}  // namespace

QuickShape measureQuickShape(const btCollisionObject& o) {
    const btCollisionShape* s = o.getCollisionShape();
    QuickShape q;
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            q.form = QuickShape::kBox;
            // Bullet stores a box's extents less its collision margin; this call adds the margin
            // back to give the full size.
            q.half = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            q.form = QuickShape::kSphere;
            q.radius = static_cast<const btSphereShape*>(s)->getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(s);
            const btTransform& t = o.getWorldTransform();
            btVector3 axis(0, 0, 0);
            // Half the distance between the cap centres, without the caps, which the radius
            // accounts for.
            axis[c->getUpAxis()] = c->getHalfHeight();
            q.form = QuickShape::kCapsule;
            q.capA = t(axis);
            q.capB = t(-axis);
            q.radius = c->getRadius();
            break;
        }
        default:
            break;
    }
    return q;
}

OverlapResult quickOverlap(const QuickShape& a, const btTransform& ta, const QuickShape& b,
                           const btTransform& tb) {
    auto result = [](bool hit) { return hit ? OverlapResult::Overlap : OverlapResult::Apart; };
    using Q = QuickShape;
    // Order matters in the number, so mixed pairs have two cases that swap the arguments. It must
    // stay constexpr to serve as a case label.
    constexpr auto pair = [](Q::Form x, Q::Form y) { return x * 4 + y; };
    switch (pair(a.form, b.form)) {
        case pair(Q::kSphere, Q::kSphere):
            return result(sphereSphere(ta.getOrigin(), a.radius, tb.getOrigin(), b.radius));
        case pair(Q::kSphere, Q::kBox):
            return result(sphereBox(ta.getOrigin(), a.radius, tb, b.half));
        case pair(Q::kBox, Q::kSphere):
            return result(sphereBox(tb.getOrigin(), b.radius, ta, a.half));
        case pair(Q::kBox, Q::kBox):
            return result(boxBox(ta, a.half, tb, b.half));
        case pair(Q::kCapsule, Q::kSphere):
            return result(capsuleSphere(a, tb.getOrigin(), b.radius));
        case pair(Q::kSphere, Q::kCapsule):
            return result(capsuleSphere(b, ta.getOrigin(), a.radius));
        case pair(Q::kCapsule, Q::kBox):
            return result(capsuleBox(a, tb, b.half));
        case pair(Q::kBox, Q::kCapsule):
            return result(capsuleBox(b, ta, a.half));
        // Two capsules also end up here.
        default:
            return OverlapResult::Unknown;
    }
}

}  // namespace zg
