/*
 * Builds a ring of icon slabs in a small 3D scene and moves them by giving their nodes new target
 * states. update() drives it: it builds once, then turns step changes into a slide or a jump, and
 * a departure into a single fly-off. A slab's place follows from its offset to the current step,
 * plus its own running spin in spins_, which shares its index with holders_. Delayed moves go
 * through life_.
 */
#include "onboarding/IconCarousel.h"

#include "platform/Dispatch.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bq {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

TimingFunction poseCurve() {
    return TimingFunction::bezier(0.42, 0, 0.16, 1);
}

} // namespace

// view_ takes scene_, which the class declares first and which is therefore constructed by now.
IconCarousel::IconCarousel() : view_(scene_) {
    scene_.camera.fieldOfView = 22;
    scene_.camera.zNear = 0.1;
    scene_.camera.zFar = 100;
    scene_.camera.position = {0, 0.3, 14};
    scene_.camera.target = {0, -0.5, 0};
    scene_.floor.y = -1.02;
    scene_.floor.reflectivity = 0.14;
    scene_.floor.falloff = 1.5;
}

IconCarousel::~IconCarousel() {
    // The delayed moves reach the carousel through life_, so it ends before the members they use
    // are destroyed.
    life_.end();
}

int IconCarousel::offset(int i, int n, int s) {
    if (n <= 0)
        return 0;
    // Adding n makes a negative remainder positive. With n = 7, icon 0 at step 3 gives -3, then 4,
    // and as that is over 3, the offset -3. With an even n the far place is on the right only: n =
    // 8 gives -3 to 4.
    int r = ((i - s) % n + n) % n;
    return r > n / 2 ? r - n : r;
}

NodeState IconCarousel::pose(int t) {
    NodeState st;
    if (t == 0) {
        st.position = {0, 0, 1.3};
        return st;
    }
    int k = std::abs(t);
    double side = t > 0 ? 1 : -1;
    // The first neighbour stands 2.15 from the middle and the next ones 0.92 further each: t = -3
    // gives x = -3.99. Beyond four places an icon is clear.
    st.position = {side * ((k - 1) * 0.92 + 2.15), 0, -0.4};
    st.euler = {0, -side, 0};
    st.opacity = k <= 4 ? 1 : 0;
    return st;
}

NodeState IconCarousel::poseOf(size_t i, int t) const {
    NodeState st = pose(t);
    st.euler.y += spins_[i];
    return st;
}

QImage IconCarousel::facePicture(const QImage& icon) {
    QImage face(faceSide, faceSide, QImage::Format_ARGB32_Premultiplied);
    if (face.isNull())
        return {};
    face.fill(Qt::white);
    if (!icon.isNull()) {
        QPainter p(&face);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // About 1002 for a face of 768, so origin is about -117 and the picture's outer parts fall
        // outside the face and are clipped.
        const double side = 1.05 * 1024 / 824 * faceSide;
        const double origin = (faceSide - side) / 2;
        p.drawImage(QRectF(origin, origin, side, side), icon);
    }
    return face;
}

QColor IconCarousel::rimColor(const QImage& face) {
    QImage small(24, 24, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, 24, 24), face);
    }
    double r = 0, g = 0, b = 0;
    int count = 0;
    auto add = [&](int x, int y) {
        QRgb px = small.pixel(x, y);
        r += qRed(px);
        g += qGreen(px);
        b += qBlue(px);
        ++count;
    };
    // Samples lie one pixel in from the edge and keep to 6 to 17, away from the corners: 12 on
    // each of four sides, 48 in all.
    for (int c = 6; c <= 17; ++c) {
        add(c, 1);
        add(c, 22);
    }
    for (int row = 6; row <= 17; ++row) {
        add(1, row);
        add(22, row);
    }
    double d = std::max(count, 1) * 255.0;
    r /= d;
    g /= d;
    b /= d;
    // A mean of 0.5 becomes 0.5 + 0.5 * 0.28 = 0.64; a nearly white 0.9 takes the larger share and
    // becomes 0.94.
    double f = std::min({r, g, b}) > 0.85 ? 0.4 : 0.28;
    return QColor::fromRgbF(float(r + (1 - r) * f), float(g + (1 - g) * f), float(b + (1 - b) * f));
}

void IconCarousel::update(const std::vector<CoverArt::App>& apps, int step, bool departing) {
    // Until at least five apps are known nothing is built, and steps and departures pass without
    // effect.
    if (!built_) {
        if (apps.size() > 4) {
            built_ = true;
            step_ = step;
            build(apps); // from the apps known now; a longer list later does not rebuild
        }
        return;
    }
    if (departing && !departed_) {
        departed_ = true;
        depart();
        return;
    }
    if (step != step_) {
        int old = step_;
        // Stored before moving, since advanceByOne() and poseAll() read step_.
        step_ = step;
        if (step == old + 1)
            advanceByOne();
        else
            poseAll(0);
    }
}

void IconCarousel::poseAll(double duration) {
    const double now = Dispatch::time();
    const int n = int(holders_.size());
    for (int i = 0; i < n; ++i)
        holders_[i]->setState(poseOf(i, offset(i, n, step_)), duration, now, poseCurve());
}

void IconCarousel::build(const std::vector<CoverArt::App>& apps) {
    for (const CoverArt::App& app : apps) {
        auto slab = std::make_shared<Slab>();
        slab->width = slab->height = 2;
        slab->depth = 0.19;
        slab->cornerRadius = 0.62;
        slab->texture = facePicture(app.icon);
        slab->sideColor =
            slab->texture.isNull() ? QColor::fromRgbF(0.92f, 0.92f, 0.92f) : rimColor(slab->texture);
        slab->faceColor = Qt::white;
        SceneNodePtr slabNode = SceneNode::make();
        slabNode->slab = slab;
        SceneNodePtr holder = SceneNode::make();
        holder->addChild(slabNode);
        scene_.root->addChild(holder);
        holders_.push_back(holder);
        spins_.push_back(0);
    }
    const int n = int(holders_.size());
    std::vector<int> arrivals;
    for (int i = 0; i < n; ++i)
        if (std::abs(offset(i, n, step_)) <= 4)
            arrivals.push_back(i);
    std::sort(arrivals.begin(), arrivals.end(),
              [&](int a, int b) { return offset(a, n, step_) < offset(b, n, step_); });
    poseAll(0);
    // Parked far to the right, clear and one turn ahead; then each flies in,
    // the leftmost first.
    for (int i : arrivals) {
        // The extra turn is taken off again when the icon flies in, so it turns once on the way
        // and ends with the spin it had.
        spins_[i] += twoPi;
        NodeState st = poseOf(i, offset(i, n, step_));
        st.position.x += 9;
        st.opacity = 0;
        holders_[i]->setState(st);
    }
    for (size_t k = 0; k < arrivals.size(); ++k) {
        int i = arrivals[k];
        Dispatch::afterDetached(0.25 + 0.06 * double(k), life_.guard([i](IconCarousel& c) {
            c.spins_[i] -= twoPi;
            const int n = int(c.holders_.size());
            // The offset is worked out when the delay ends, so a step taken meanwhile still lands
            // the icon in its right place.
            c.holders_[i]->setState(c.poseOf(i, offset(i, n, c.step_)), 1.2, Dispatch::time(), poseCurve());
        }));
    }
}

void IconCarousel::advanceByOne() {
    const double now = Dispatch::time();
    const int n = int(holders_.size());
    for (int i = 0; i < n; ++i) {
        int now_ = offset(i, n, step_);
        int was = offset(i, n, step_ - 1);
        // A step forward lowers an offset by one, so a rise can only be the wrap: with n = 11,
        // from -5 to 5.
        if (was < now_) {
            // Wrapped from the far left to the far right, unseen at both ends.
            holders_[i]->setState(poseOf(i, now_), 0, now);
            continue;
        }
        if ((was == 0 && now_ == -1) || (was == 1 && now_ == 0))
            spins_[i] -= twoPi;
        holders_[i]->setState(poseOf(i, now_), 1.1, now, poseCurve());
    }
}

void IconCarousel::depart() {
    const int n = int(holders_.size());
    ++departures_;
    for (int d = 0; d < n; ++d) {
        int t = offset(d, n, step_);
        // The delay grows from left to right: offset -4 leaves after 0.044 s, the front one after
        // 0.132 s and offset 4 after 0.22 s.
        Dispatch::afterDetached((t + 6) * 0.022, life_.guard([d](IconCarousel& c) {
            if (d >= int(c.holders_.size()))
                return;
            SceneNode& node = *c.holders_[d];
            NodeState st = node.state();
            st.position.x -= 13;
            st.position.z -= 2.5;
            st.euler.y -= twoPi;
            st.opacity = 0;
            node.setState(st, 0.5, Dispatch::time(), TimingFunction::bezier(0.55, 0, 0.85, 0.45));
        }));
    }
}

} // namespace bq
