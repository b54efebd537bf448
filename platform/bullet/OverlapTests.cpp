#include "platform/bullet/OverlapTests.h"

#include <algorithm>
#include <cmath>

namespace zg {
namespace {

bool sphereSphere(const btVector3& ca, btScalar ra, const btVector3& cb, btScalar rb) {
    return (ca - cb).length2() <= (ra + rb) * (ra + rb);
}

bool sphereBox(const btVector3& c, btScalar r, const btTransform& box, const btVector3& half) {
    const btVector3 local = box.invXform(c);
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);
    return (local - nearest).length2() <= r * r;
}

// Separating axes of two oriented boxes (the 3 + 3 face normals and 9 edge crossings).
bool boxBox(const btTransform& ta, const btVector3& ha, const btTransform& tb,
            const btVector3& hb) {
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    btScalar R[3][3], AbsR[3][3];
    const btScalar eps = btScalar(1e-6);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            AbsR[i][j] = std::abs(R[i][j]) + eps;
        }
    const btScalar t[3] = {d.dot(A.getColumn(0)), d.dot(A.getColumn(1)), d.dot(A.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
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
            const btScalar ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            const btScalar rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            const btScalar tt = std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (tt > ra + rb) return false;
        }
    }
    return true;
}

// A capsule as the segment between its two cap centres and a radius.
struct Segment {
    btVector3 a, b;
    btScalar radius;
};

Segment capsuleSegment(const btCollisionShape* s, const btTransform& t) {
    const auto* c = static_cast<const btCapsuleShape*>(s);
    btVector3 axis(0, 0, 0);
    axis[c->getUpAxis()] = c->getHalfHeight();
    return {t(axis), t(-axis), c->getRadius()};
}

btVector3 nearestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    const btScalar t = len2 > 0 ? btClamped((p - a).dot(ab) / len2, btScalar(0), btScalar(1)) : 0;
    return a + ab * t;
}

bool capsuleSphere(const Segment& s, const btVector3& c, btScalar r) {
    return (nearestOnSegment(s.a, s.b, c) - c).length2() <= (s.radius + r) * (s.radius + r);
}

// The squared distance from the box to a point of the segment is convex along the segment, so a
// golden-section search finds its least value; 48 rounds narrow the segment to below 1e-9 of
// its length, well under float resolution.
bool capsuleBox(const Segment& s, const btTransform& box, const btVector3& half) {
    const btVector3 a = box.invXform(s.a), b = box.invXform(s.b);
    auto dist2 = [&](btScalar t) {
        const btVector3 p = a + (b - a) * t;
        btVector3 q = p;
        q.setMax(-half);
        q.setMin(half);
        return (p - q).length2();
    };
    const btScalar r2 = s.radius * s.radius;
    if (dist2(0) <= r2 || dist2(1) <= r2) return true;
    const btScalar g = btScalar(0.6180339887);
    btScalar lo = 0, hi = 1;
    btScalar x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    btScalar f1 = dist2(x1), f2 = dist2(x2);
    for (int i = 0; i < 48 && f1 > r2 && f2 > r2; ++i) {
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

OverlapResult quickOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    const int ka = sa->getShapeType(), kb = sb->getShapeType();
    const btTransform& ta = a.getWorldTransform();
    const btTransform& tb = b.getWorldTransform();
    auto result = [](bool hit) { return hit ? OverlapResult::Overlap : OverlapResult::Apart; };
    auto half = [](const btCollisionShape* s) {
        return static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
    };
    auto radius = [](const btCollisionShape* s) {
        return static_cast<const btSphereShape*>(s)->getRadius();
    };
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return result(sphereSphere(ta.getOrigin(), radius(sa), tb.getOrigin(), radius(sb)));
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return result(sphereBox(ta.getOrigin(), radius(sa), tb, half(sb)));
    if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return result(sphereBox(tb.getOrigin(), radius(sb), ta, half(sa)));
    if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return result(boxBox(ta, half(sa), tb, half(sb)));
    if (ka == CAPSULE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return result(capsuleSphere(capsuleSegment(sa, ta), tb.getOrigin(), radius(sb)));
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == CAPSULE_SHAPE_PROXYTYPE)
        return result(capsuleSphere(capsuleSegment(sb, tb), ta.getOrigin(), radius(sa)));
    if (ka == CAPSULE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return result(capsuleBox(capsuleSegment(sa, ta), tb, half(sb)));
    if (ka == BOX_SHAPE_PROXYTYPE && kb == CAPSULE_SHAPE_PROXYTYPE)
        return result(capsuleBox(capsuleSegment(sb, tb), ta, half(sa)));
    return OverlapResult::Unknown;
}

}  // namespace zg
