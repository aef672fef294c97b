#include "switcher/PointerGlide.h"

#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bq {

namespace {
// A pointer found this far from where the glide put it was moved by the user.
constexpr double kUserMotion = 2;
constexpr double kMinSide = 40;
} // namespace

double pointerFollowDelay(WindowInfo::Kind kind) {
    switch (kind) {
    case WindowInfo::Kind::visible:
        return 0.04;
    case WindowInfo::Kind::otherDesktop:
    case WindowInfo::Kind::fullScreen:
        return 0.7;
    case WindowInfo::Kind::minimized:
    case WindowInfo::Kind::hidden:
        return 0.45;
    }
    return 0.04;
}

QPointF pointerTarget(const QRectF& f) {
    return QPointF(f.center().x(), f.top() + 0.45 * f.height());
}

QPointF clampToScreens(QPointF p, const std::vector<QRectF>& screens) {
    double best = std::numeric_limits<double>::infinity();
    QPointF out = p;
    for (const QRectF& s : screens) {
        if (s.isEmpty())
            continue;
        const QPointF c(std::clamp(p.x(), s.left(), s.right() - 1),
                        std::clamp(p.y(), s.top(), s.bottom() - 1));
        const double d = std::hypot(c.x() - p.x(), c.y() - p.y());
        if (d < best) {
            best = d;
            out = c;
        }
    }
    return out;
}

PointerGlide::PointerGlide(Input& input, std::function<std::vector<QRectF>()> screens)
    : input_(input), screens_(std::move(screens)) {}

PointerGlide::~PointerGlide() {
    timer_.cancel();
    pending_.cancel();
}

int PointerGlide::screenIndex(QPointF p, const std::vector<QRectF>& screens) const {
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].contains(p))
            return int(i);
    return -1;
}

void PointerGlide::glide(const QRectF& frame, GlideOptions options) {
    if (!(frame.width() > kMinSide) || !(frame.height() > kMinSide))
        return;
    const std::optional<QPointF> pointer = input_.pointerPosition();
    if (!pointer || frame.contains(*pointer))
        return;
    const std::vector<QRectF> screens = screens_ ? screens_() : std::vector<QRectF>{};
    const QPointF target = pointerTarget(frame);
    if (options.otherScreenOnly) {
        const int a = screenIndex(*pointer, screens), b = screenIndex(target, screens);
        if (a == b)
            return; // both on one screen, or both on none
    }
    timer_.cancel();
    // The pointer never lands outside every screen.
    to_ = clampToScreens(target, screens);
    if (!options.animate) {
        input_.movePointer(to_);
        return;
    }
    from_ = last_ = *pointer;
    start_ = Dispatch::time();
    step();
}

void PointerGlide::step() {
    const double t = std::min((Dispatch::time() - start_) / duration, 1.0);
    if (t > 0) {
        // A real motion since the last tick: the user has the pointer.
        if (const std::optional<QPointF> now = input_.pointerPosition();
            now && std::hypot(now->x() - last_.x(), now->y() - last_.y()) > kUserMotion) {
            timer_.cancel();
            return;
        }
        const double eased = 1 - std::pow(1 - t, 3);
        last_ = from_ + (to_ - from_) * eased;
        input_.movePointer(last_);
    }
    if (t >= 1) {
        timer_.cancel();
        return;
    }
    timer_ = Dispatch::after(tick, [this] { step(); });
}

void PointerGlide::follow(const WindowInfo& window, PointerFollow setting, bool animate,
                          std::function<std::optional<QRectF>(uint32_t)> bounds) {
    if (setting == PointerFollow::never)
        return;
    pending_.cancel();
    const uint32_t id = window.id;
    const bool otherScreenOnly = setting == PointerFollow::otherScreen;
    pending_ = Dispatch::after(pointerFollowDelay(window.kind), [this, id, otherScreenOnly, animate, bounds] {
        const std::optional<QRectF> frame = bounds ? bounds(id) : std::nullopt;
        if (frame)
            glide(*frame, {.otherScreenOnly = otherScreenOnly, .animate = animate});
    });
}

} // namespace bq
