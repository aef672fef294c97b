// A small 3D scene drawn on the CPU: nodes with transforms, a perspective
// camera, extruded rounded-rectangle slabs (a cube is a slab with equal
// sides and no rounding) with a textured front and back and tinted sides,
// and a reflective floor. Enough for the tiles switcher and a logo, no more.
//
// Units are scene units; y grows upward, the camera looks down -z by
// default. Node properties animate when set with a duration (the
// interpolation is numeric, so a turn of 2 pi is a visible full turn).
// Main thread only.
#pragma once

#include "render/layers/Timing.h"
#include "render/layers/Transform3D.h"

#include <QColor>
#include <QImage>
#include <QPointF>

#include <memory>
#include <vector>

namespace bq {

// An extruded rounded rectangle centred on its node's origin: `width` x
// `height` in x and y, `depth` along z. The front (+z) and back faces show
// `texture` stretched over the face (a null texture shows `faceColor`);
// the sides are `sideColor`. Faces are unlit.
struct Slab {
    double width = 1, height = 1, depth = 0.1;
    double cornerRadius = 0;
    QImage texture;
    QColor faceColor = QColor::fromRgbF(0.2, 0.2, 0.2);
    QColor sideColor = QColor::fromRgbF(0.3, 0.3, 0.3);
    // When valid, the back face is this flat colour instead of the texture.
    QColor backColor;
    // When not empty, the face's outline (counter-clockwise, z = 0) in place
    // of the rounded rectangle; the texture then carries its own shape.
    std::vector<QPointF> shape;

    // The outline of the face (counter-clockwise, z = 0), flattened to
    // about `flatness` units; cached until the size changes.
    const std::vector<QPointF>& outline(double flatness = 0.002) const;
    // The pictures below carry a clear margin of this many pixels on every
    // side (the blit samples around what it draws); the face is the inside.
    static constexpr int kMargin = 8;
    // The texture with its corners cut to the face's rounding, then halved
    // down to the smallest level at least `pixels` wide (cached).
    const QImage& faceImage(double pixels) const;
    // The reflection picture of the face: the part of faceImage within
    // `fade` units of its bottom edge, faded from opaque there to clear
    // (cached per fade). It covers min(fade, height) units of the face.
    const QImage& reflectionImage(double pixels, double fade) const;

private:
    struct Cache;
    // A copy starts with an empty cache: the cached pictures belong to one
    // slab's texture.
    struct CacheHandle {
        std::shared_ptr<Cache> cache;
        CacheHandle() = default;
        CacheHandle(const CacheHandle&) {}
        CacheHandle& operator=(const CacheHandle&) {
            cache.reset();
            return *this;
        }
    };
    mutable CacheHandle cache_;
    Cache& cache() const;
    // The index of the level faceImage(pixels) shows.
    size_t levelFor(double pixels) const;
};

struct NodeState {
    Point3 position;
    Point3 euler; // radians about x, y, z; applied z first, then y, then x
    double opacity = 1;
};

class SceneNode {
public:
    static std::shared_ptr<SceneNode> make() { return std::make_shared<SceneNode>(); }

    // The model values (what the node heads to).
    const NodeState& state() const { return model_; }
    // Sets the model; with a positive duration the node moves there from
    // where it is presented at `now` along `timing`, else at once.
    void setState(const NodeState& to, double duration = 0, double now = 0,
                  TimingFunction timing = TimingFunction::defaultCurve());
    // The values drawn at `time`.
    NodeState presented(double time) const;
    bool isAnimating(double time) const;

    // This node's placement in its parent at `time`: the turn, then the move.
    Transform3D localTransform(double time) const;
    // Node space to world space at `time` (with its ancestors).
    Transform3D worldTransform(double time) const;
    double worldOpacity(double time) const;

    void addChild(const std::shared_ptr<SceneNode>& child);
    void removeFromParent();
    void removeAllChildren();
    const std::vector<std::shared_ptr<SceneNode>>& children() const { return children_; }
    SceneNode* parent() const { return parent_; }

    std::shared_ptr<Slab> slab; // null: the node draws nothing itself

private:
    NodeState model_, from_;
    double begin_ = 0, duration_ = 0;
    TimingFunction timing_;
    SceneNode* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneNode>> children_;
};
using SceneNodePtr = std::shared_ptr<SceneNode>;

// A perspective camera at `position` looking at `target`, y up; `fieldOfView`
// is the vertical angle in degrees.
struct Camera {
    double fieldOfView = 60;
    double zNear = 0.1, zFar = 400;
    Point3 position{0, 0, 10};
    Point3 target{0, 0, 0};
};

// A horizontal mirror at height `y`: what stands on it shows mirrored below
// it, at `reflectivity` where it touches the floor and fading to nothing
// `falloff` units down.
struct Floor {
    double y = 0;
    double reflectivity = 0;
    double falloff = 1.4;
};

struct Scene {
    SceneNodePtr root = SceneNode::make();
    Camera camera;
    Floor floor;
};

// Where a world point lands in a view `viewSize` points big (y up, origin
// lower-left), and how far in front of the camera it is (negative: behind).
struct Projected {
    QPointF point;
    double depth = 0;
};
Projected projectPoint(const Camera& camera, QSizeF viewSize, const Point3& world);

} // namespace bq
