#include "platform/bullet/OverlapTests.h"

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
bool boxBox(const btTransform& ta, const btVector3& ha, const btTransform& tb, const btVector3& hb) {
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
    auto radius = [](const btCollisionShape* s) { return static_cast<const btSphereShape*>(s)->getRadius(); };
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return result(sphereSphere(ta.getOrigin(), radius(sa), tb.getOrigin(), radius(sb)));
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return result(sphereBox(ta.getOrigin(), radius(sa), tb, half(sb)));
    if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return result(sphereBox(tb.getOrigin(), radius(sb), ta, half(sa)));
    if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return result(boxBox(ta, half(sa), tb, half(sb)));
    return OverlapResult::Unknown;
}

}  // namespace zg
