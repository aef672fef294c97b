/*
 * Turns slabs into outlines and prescaled pictures, moves nodes through time and projects world
 * points into a view. The Slab methods share one lazily made cache; levelFor brings its levels up
 * to date, so faceImage and reflectionImage call it before they touch the cached pictures. A
 * SceneNode blends from its stored start state to its model state, and world transforms and
 * opacities combine those blended values up the raw parent pointers. projectPoint depends on none
 * of this and is what the renderer uses to place the resulting geometry.
 */
#include "render/scene/Scene.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace bq {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Enough segments for a smooth corner at any size a tile is drawn.
constexpr int kMaxCornerSegments = 10;
// Pictures are never halved (or cut) below this many pixels a side: the
// perspective blit samples a margin around what it draws.
constexpr int kMinSide = 8;

Point3 sub(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Point3 cross(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector becomes (0, 0, -1), so a camera whose target equals its position looks down -z
// instead of dividing by zero.
Point3 normalized(const Point3& a) {
    const double l = std::sqrt(dot(a, a));
    return l > 0 ? Point3{a.x / l, a.y / l, a.z / l} : Point3{0, 0, -1};
}
Point3 lerp(const Point3& a, const Point3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace

// The outline and the pictures have separate keys: size, radius and flatness for the first,
// texture key and radius for the others. levels[0] is the full-size cut texture; framed uses the
// same indices but may be shorter or hold null images until faceImage fills them.
struct Slab::Cache {
    double w = -1, h = -1, r = -1, flatness = -1;
    std::vector<QPointF> outline;
    qint64 textureKey = 0;
    double maskedFor = -1;                                // the corner radius the levels were cut for
    std::vector<QImage> levels;                           // halvings of the cut texture
    std::vector<QImage> framed;                           // the same with their margin, made on first use
    std::map<std::pair<size_t, int>, QImage> reflections; // (level, fade in 1/1000 units)
};

Slab::Cache& Slab::cache() const {
    if (!cache_.cache)
        cache_.cache = std::make_shared<Cache>();
    return *cache_.cache;
}

const std::vector<QPointF>& Slab::outline(double flatness) const {
    if (!shape.empty())
        return shape;
    Cache& c = cache();
    if (c.w == width && c.h == height && c.r == cornerRadius && c.flatness == flatness)
        return c.outline;
    c.w = width;
    c.h = height;
    c.r = cornerRadius;
    c.flatness = flatness;
    c.outline.clear();
    // Capping the radius at half the shorter side keeps the corner centres from crossing over.
    const double r = std::clamp(cornerRadius, 0.0, std::min(width, height) / 2);
    const double hx = width / 2, hy = height / 2;
    int segments = 0;
    if (r > 0) {
        // The segment angle is the one whose cosine falls short of 1 by flatness / r. With
        // flatness 0.002, r = 0.1 gives about 0.2 radians and 8 segments; r = 0.5 asks for 18 and
        // is cut to 10. The lower bounds on flatness and step keep the divisor above zero.
        const double step = std::acos(std::clamp(1 - std::max(flatness, 1e-6) / r, -1.0, 1.0));
        segments = std::clamp(int(std::ceil((kPi / 2) / std::max(step, 1e-3))), 1, kMaxCornerSegments);
    }
    // Corner centres counter-clockwise from the lower right.
    const QPointF centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int k = 0; k < 4; ++k) {
        const double a0 = -kPi / 2 + k * kPi / 2;
        if (segments == 0) {
            c.outline.push_back(centres[k]);
            continue;
        }
        // Both ends of the quarter turn are included, so 8 segments give 9 points a corner and 36
        // in all.
        for (int s = 0; s <= segments; ++s) {
            const double a = a0 + (kPi / 2) * s / segments;
            c.outline.push_back(centres[k] + QPointF(r * std::cos(a), r * std::sin(a)));
        }
    }
    return c.outline;
}

namespace {
// A copy with a clear border of Slab::kMargin pixels.
QImage withMargin(const QImage& image) {
    if (image.isNull())
        return image;
    QImage out(image.width() + 2 * Slab::kMargin, image.height() + 2 * Slab::kMargin,
               QImage::Format_ARGB32_Premultiplied);
    // A failed allocation returns here, before a painter is opened on a null image.
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(Slab::kMargin, Slab::kMargin, image);
    return out;
}
} // namespace

// Finds the level for a drawn width, rebuilding the chain when the texture key or radius changes.
// The framed copies and reflections derive from the levels, so they are dropped with them. Index 0
// exists even for a null texture, which lets callers index levels without a check.
size_t Slab::levelFor(double pixels) const {
    Cache& c = cache();
    if (c.textureKey != texture.cacheKey() || c.maskedFor != cornerRadius || c.levels.empty()) {
        c.textureKey = texture.cacheKey();
        c.maskedFor = cornerRadius;
        c.levels.clear();
        c.framed.clear();
        c.reflections.clear();
        QImage base = texture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (cornerRadius > 0 && !base.isNull() && width > 0 && height > 0) {
            // Cut the corners so the face's rounding shows in perspective too.
            QImage cut(base.size(), QImage::Format_ARGB32_Premultiplied);
            cut.fill(Qt::transparent);
            QPainter p(&cut);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            // The radius is scaled per axis because the texture is stretched over the face. A
            // radius of 0.1 on a 2 x 1 slab with a 400 x 400 texture is 20 pixels across and 40
            // down, which looks round once stretched.
            path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(base.size())),
                                cornerRadius / width * base.width(), cornerRadius / height * base.height());
            p.setClipPath(path);
            p.drawImage(0, 0, base);
            p.end();
            base = cut;
        }
        c.levels.push_back(base);
    }
    // Halve while the next level would still be at least `pixels` wide, so
    // bilinear sampling never skips texels.
    size_t i = 0;
    // For 200 pixels, a 1024-pixel square goes to 512, then 256, and stops because 128 would be
    // too small. A level with either side under 16 is not halved.
    while (true) {
        const QImage& level = c.levels[i];
        if (level.isNull() || level.width() / 2 < std::max(pixels, 1.0) || level.width() < 2 * kMinSide ||
            level.height() < 2 * kMinSide)
            break;
        // The scaled image is complete before push_back may move the vector, and `level` is not
        // read after that.
        if (i + 1 == c.levels.size())
            c.levels.push_back(level.scaled(level.width() / 2, level.height() / 2, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
        ++i;
    }
    return i;
}

const QImage& Slab::faceImage(double pixels) const {
    const size_t i = levelFor(pixels);
    Cache& c = cache();
    // Growing the vector can move its images, so a reference returned earlier may not outlive a
    // later faceImage call.
    if (c.framed.size() < c.levels.size())
        c.framed.resize(c.levels.size());
    if (c.framed[i].isNull())
        c.framed[i] = withMargin(c.levels[i]);
    return c.framed[i];
}

const QImage& Slab::reflectionImage(double pixels, double fade) const {
    const size_t level = levelFor(pixels);
    Cache& c = cache();
    // Fades that round to the same thousandth share one picture, made with whichever came first.
    const std::pair<size_t, int> key(level, int(std::lround(fade * 1000)));
    auto it = c.reflections.find(key);
    if (it != c.reflections.end())
        return it->second;
    const QImage& face = c.levels[level];
    if (face.isNull())
        return c.reflections.emplace(key, QImage()).first->second;
    // Only the rows the fade leaves visible are kept: the rest would be
    // sampled for nothing on every frame.
    const int all = face.height();
    const double part = height > 0 ? std::clamp(fade / height, 0.0, 1.0) : 1.0;
    // A 256-row face of height 1 with fade 0.25 keeps its bottom 64 rows. Rounding up and the
    // 8-row minimum can make the strip taller than the fade, so the loop below measures heights
    // from `covered`, not from `fade`.
    const int rows = std::min(all, std::max(kMinSide, int(std::ceil(all * part))));
    QImage out = face.copy(0, all - rows, face.width(), rows);
    const double covered = double(rows) / all * height; // units of the face this strip spans
    for (int y = 0; y < rows; ++y) {
        // Height above the face's bottom edge, where it touches the floor.
        const double above = (1 - (y + 0.5) / rows) * covered;
        const double a = fade > 0 ? std::clamp(1 - above / fade, 0.0, 1.0) : 0.0;
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
        const uint32_t k = uint32_t(std::lround(a * 256));
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t v = line[x];
            // Scales two channels per multiplication; k runs from 0 to 256, and 255 * 256 still
            // fits in 16 bits, so no channel spills into its neighbour. Alpha and green stay in
            // the high bytes and need no shift back. All four scale alike because the pixels are
            // premultiplied.
            const uint32_t rb = ((v & 0x00ff00ffu) * k >> 8) & 0x00ff00ffu;
            const uint32_t ag = (((v >> 8) & 0x00ff00ffu) * k) & 0xff00ff00u;
            line[x] = rb | ag;
        }
    }
    return c.reflections.emplace(key, withMargin(out)).first->second;
}

void SceneNode::setState(const NodeState& to, double duration, double now, TimingFunction timing) {
    if (duration > 0) {
        // Must come before the other assignments: presented still needs the old timing and model
        // here. Interrupting a running move thus starts the new one from where the node is seen.
        from_ = presented(now);
        begin_ = now;
        duration_ = duration;
        timing_ = timing;
    } else {
        duration_ = 0;
    }
    model_ = to;
}

NodeState SceneNode::presented(double time) const {
    if (duration_ <= 0 || time >= begin_ + duration_)
        return model_;
    // A time before begin_ counts as progress 0. With begin_ 2 and duration_ 0.5, time 2.25 feeds
    // 0.5 to the curve.
    const double t = timing_.value(std::max(0.0, time - begin_) / duration_);
    NodeState s;
    s.position = lerp(from_.position, model_.position, t);
    s.euler = lerp(from_.euler, model_.euler, t);
    s.opacity = from_.opacity + (model_.opacity - from_.opacity) * t;
    return s;
}

// Covers this node and its descendants; an ancestor's animation does not count, though it moves
// this node too.
bool SceneNode::isAnimating(double time) const {
    if (duration_ > 0 && time < begin_ + duration_)
        return true;
    return std::any_of(children_.begin(), children_.end(),
                       [&](const SceneNodePtr& c) { return c->isAnimating(time); });
}

Transform3D SceneNode::localTransform(double time) const {
    const NodeState s = presented(time);
    // The left factor acts first, which is why worldTransform appends each parent on the right.
    return Transform3D::rotation(s.euler.z, 0, 0, 1) * Transform3D::rotation(s.euler.y, 0, 1, 0) *
           Transform3D::rotation(s.euler.x, 1, 0, 0) *
           Transform3D::translation(s.position.x, s.position.y, s.position.z);
}

Transform3D SceneNode::worldTransform(double time) const {
    Transform3D t = localTransform(time);
    for (const SceneNode* p = parent_; p; p = p->parent_)
        t = t * p->localTransform(time);
    return t;
}

double SceneNode::worldOpacity(double time) const {
    double o = presented(time).opacity;
    for (const SceneNode* p = parent_; p; p = p->parent_)
        o *= p->presented(time).opacity;
    return o;
}

void SceneNode::addChild(const SceneNodePtr& child) {
    if (!child || child.get() == this)
        return;
    // `child` may refer to an element of the old parent's list, which removeFromParent erases; the
    // copy keeps the node alive and the pointer valid. Adding an existing child again moves it to
    // the end.
    SceneNodePtr keep = child;
    keep->removeFromParent();
    keep->parent_ = this;
    children_.push_back(std::move(keep));
}

void SceneNode::removeFromParent() {
    if (!parent_)
        return;
    // The erase may release the last reference to this node, so the parent is copied out and
    // parent_ cleared first, and no member is touched afterwards.
    SceneNode* p = parent_;
    parent_ = nullptr;
    auto& list = p->children_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const SceneNodePtr& c) { return c.get() == this; }),
        list.end());
}

void SceneNode::removeAllChildren() {
    // Children held elsewhere survive the clear, so their raw parent pointers are reset first.
    for (const SceneNodePtr& c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

Projected projectPoint(const Camera& camera, QSizeF view, const Point3& world) {
    const Point3 forward = normalized(sub(camera.target, camera.position));
    Point3 right = cross(forward, Point3{0, 1, 0});
    if (dot(right, right) < 1e-12)
        right = Point3{1, 0, 0}; // looking straight up or down
    right = normalized(right);
    // Unit length already, as right and forward are perpendicular unit vectors. Looking straight
    // down, this makes -z the top of the view.
    const Point3 up = cross(right, forward);
    const Point3 d = sub(world, camera.position);
    const double depth = dot(d, forward);
    // The focal length in view points, with the angle halved and turned to radians in one step. At
    // 60 degrees and height 600 it is about 520, so a point 1 unit right at depth 10 lands about
    // 52 points right of centre.
    const double f = (view.height() / 2) / std::tan(camera.fieldOfView * kPi / 360);
    // Only the divisor is nudged off zero. The true depth is returned, and project and
    // projectedBounds compare it with zNear, since a point behind the camera still gets a mirrored
    // position.
    const double z = std::abs(depth) < 1e-9 ? 1e-9 : depth;
    return {QPointF(view.width() / 2 + dot(d, right) * f / z, view.height() / 2 + dot(d, up) * f / z), depth};
}

} // namespace bq
