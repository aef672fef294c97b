// A 4x4 layer transform in row-vector layout: a point p = (x, y, z, 1)
// maps to p x M, the translation sits in m41..m43 and the perspective term in
// m34 (-1 / eye distance). `a * b` applies a first, then b.
#pragma once

#include <QPointF>
#include <QTransform>

namespace bq {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct Transform3D {
    double m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    static Transform3D identity() { return {}; }
    static Transform3D translation(double tx, double ty, double tz = 0);
    static Transform3D scale(double sx, double sy, double sz = 1);
    // Rotation by `radians` about the axis (x, y, z) (normalised here; a zero
    // axis gives the identity), counter-clockwise looking down the axis.
    static Transform3D rotation(double radians, double x, double y, double z);
    // Identity with m34 = -1 / distance; a distance of 0 or less gives the identity.
    static Transform3D perspective(double distance);

    // Composition helpers: each applies the new step *before* this
    // transform (in the layer's own coordinates).
    Transform3D translated(double tx, double ty, double tz = 0) const;
    Transform3D scaled(double sx, double sy, double sz = 1) const;
    Transform3D rotated(double radians, double x, double y, double z) const;

    // this applied first, then o.
    Transform3D operator*(const Transform3D& o) const;
    bool operator==(const Transform3D& o) const = default;

    bool isIdentity() const { return *this == Transform3D{}; }
    // True when x' and y' depend on x and y alone, with no perspective.
    bool isAffine2D() const;

    // The full homogeneous product: (x', y', z', w').
    void map(double x, double y, double z, double& ox, double& oy, double& oz, double& ow) const;
    // Maps and divides by w (w is clamped to at least `minW` so that points
    // behind the eye stay finite).
    Point3 mapPoint(const Point3& p, double minW = 1e-6) const;

    // The plane-to-plane part for points with z = 0 whose z' is then dropped
    // (how a layer flattens into its parent): rows/columns 1, 2 and 4.
    QTransform flattened() const;

    // Element-wise interpolation (what animations between scale/translate
    // transforms need); t outside 0...1 extrapolates (springs overshoot).
    static Transform3D interpolate(const Transform3D& a, const Transform3D& b, double t);
};

} // namespace bq
