/*
 * Builds, combines and applies the 4x4 matrices. The factories start from the identity and set
 * only their own entries, the helpers compose through the product operator, and points or whole
 * layers are then projected to the plane by mapPoint or flattened.
 */
#include "render/layers/Transform3D.h"

#include <cmath>

namespace bq {

Transform3D Transform3D::translation(double tx, double ty, double tz) {
    Transform3D t;
    t.m41 = tx;
    t.m42 = ty;
    t.m43 = tz;
    return t;
}

Transform3D Transform3D::scale(double sx, double sy, double sz) {
    Transform3D t;
    t.m11 = sx;
    t.m22 = sy;
    t.m33 = sz;
    return t;
}

Transform3D Transform3D::rotation(double radians, double x, double y, double z) {
    double len = std::sqrt(x * x + y * y + z * z);
    if (!(len > 0) || !std::isfinite(radians))
        return {};
    x /= len;
    y /= len;
    z /= len;
    double c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    // Row-vector form of the axis-angle rotation (the transpose of the
    // column-vector matrix), the layout of every transform here.
    Transform3D t;
    // A quarter turn about z has c = 0, s = 1, k = 1, so m12 = 1 and m21 = -1, and (1, 0, 0) maps
    // to (0, 1, 0).
    t.m11 = x * x * k + c;
    t.m12 = x * y * k + z * s;
    t.m13 = x * z * k - y * s;
    t.m21 = y * x * k - z * s;
    t.m22 = y * y * k + c;
    t.m23 = y * z * k + x * s;
    t.m31 = z * x * k + y * s;
    t.m32 = z * y * k - x * s;
    t.m33 = z * z * k + c;
    return t;
}

Transform3D Transform3D::perspective(double distance) {
    Transform3D t;
    // With distance 500, a point at z = 100 gets w = 1 - 100 / 500 = 0.8, so x = 40 is seen at 50.
    if (distance > 0 && std::isfinite(distance))
        t.m34 = -1.0 / distance;
    return t;
}

Transform3D Transform3D::translated(double tx, double ty, double tz) const {
    // The new step goes on the left to act first: translating a 2x scale by 10 sends x = 1 to 11,
    // then 22.
    return translation(tx, ty, tz) * *this;
}
Transform3D Transform3D::scaled(double sx, double sy, double sz) const {
    return scale(sx, sy, sz) * *this;
}
Transform3D Transform3D::rotated(double radians, double x, double y, double z) const {
    return rotation(radians, x, y, z) * *this;
}

Transform3D Transform3D::operator*(const Transform3D& b) const {
    const double A[4][4] = {
        {m11, m12, m13, m14}, {m21, m22, m23, m24}, {m31, m32, m33, m34}, {m41, m42, m43, m44}};
    const double B[4][4] = {{b.m11, b.m12, b.m13, b.m14},
                            {b.m21, b.m22, b.m23, b.m24},
                            {b.m31, b.m32, b.m33, b.m34},
                            {b.m41, b.m42, b.m43, b.m44}};
    double R[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            R[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j] + A[i][3] * B[3][j];
    Transform3D r;
    r.m11 = R[0][0], r.m12 = R[0][1], r.m13 = R[0][2], r.m14 = R[0][3];
    r.m21 = R[1][0], r.m22 = R[1][1], r.m23 = R[1][2], r.m24 = R[1][3];
    r.m31 = R[2][0], r.m32 = R[2][1], r.m33 = R[2][2], r.m34 = R[2][3];
    r.m41 = R[3][0], r.m42 = R[3][1], r.m43 = R[3][2], r.m44 = R[3][3];
    return r;
}

bool Transform3D::isAffine2D() const {
    // The comparisons are exact, so rounding residue from a rotation counts as not affine. m33 and
    // m43 are free because they affect only z'.
    return m13 == 0 && m23 == 0 && m14 == 0 && m24 == 0 && m34 == 0 && m44 == 1 && m31 == 0 && m32 == 0;
}

void Transform3D::map(double x, double y, double z, double& ox, double& oy, double& oz, double& ow) const {
    ox = x * m11 + y * m21 + z * m31 + m41;
    oy = x * m12 + y * m22 + z * m32 + m42;
    oz = x * m13 + y * m23 + z * m33 + m43;
    ow = x * m14 + y * m24 + z * m34 + m44;
}

Point3 Transform3D::mapPoint(const Point3& p, double minW) const {
    double x, y, z, w;
    map(p.x, p.y, p.z, x, y, z, w);
    // Without the clamp a w of 0 would divide by zero and a negative one would mirror the point
    // through the origin.
    if (w < minW)
        w = minW;
    return {x / w, y / w, z / w};
}

QTransform Transform3D::flattened() const {
    // QTransform keeps its perspective terms in the third column, hence m14, m24 and m44 there.
    // m34 is dropped, so perspective must be multiplied in before flattening: a z shift of 100
    // followed by perspective(500) leaves its effect in m44 = 0.8.
    return QTransform(m11, m12, m14, m21, m22, m24, m41, m42, m44);
}

Transform3D Transform3D::interpolate(const Transform3D& a, const Transform3D& b, double t) {
    // Halfway from the identity to a half turn about z, m11 is 1 + (-1 - 1) * 0.5 = 0, so the
    // layer collapses instead of turning.
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    Transform3D r;
    r.m11 = l(a.m11, b.m11), r.m12 = l(a.m12, b.m12), r.m13 = l(a.m13, b.m13), r.m14 = l(a.m14, b.m14);
    r.m21 = l(a.m21, b.m21), r.m22 = l(a.m22, b.m22), r.m23 = l(a.m23, b.m23), r.m24 = l(a.m24, b.m24);
    r.m31 = l(a.m31, b.m31), r.m32 = l(a.m32, b.m32), r.m33 = l(a.m33, b.m33), r.m34 = l(a.m34, b.m34);
    r.m41 = l(a.m41, b.m41), r.m42 = l(a.m42, b.m42), r.m43 = l(a.m43, b.m43), r.m44 = l(a.m44, b.m44);
    return r;
}

} // namespace bq
