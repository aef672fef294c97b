/*
 * Shrinks, blurs and saturates a screen capture, then keeps the result in one process-wide map
 * keyed by top-level window. attach() stores or removes an entry, and of() finds it from any
 * widget inside that window. The map has no lock, so both belong on the thread that owns the
 * widgets.
 */
#include "render/layers/Backdrop.h"

#include "render/layers/Blur.h"

#include <QPointer>
#include <QWidget>

#include <cmath>
#include <map>

namespace bq {

std::shared_ptr<Backdrop> Backdrop::make(const QImage& capture, const QRectF& screenRect, double radius,
                                         double saturation, int reduction) {
    // The sizes are tested as !(x > 0) so that NaN is refused too.
    if (capture.isNull() || capture.width() <= 0 || capture.height() <= 0 || !(screenRect.width() > 0) ||
        !(screenRect.height() > 0))
        return nullptr;
    reduction = std::clamp(reduction, 1, 16);
    auto b = std::make_shared<Backdrop>();
    b->image = boxDownscale(capture, reduction);
    // The radius is in points; the capture may be at any pixel density.
    double pixelsPerPoint = capture.width() / screenRect.width();
    // A 3840-pixel capture of a 1920-point screen has 2 pixels per point, so radius 42 at
    // reduction 8 blurs with sigma 10.5.
    blurImage(b->image, std::isfinite(radius) ? radius * pixelsPerPoint / reduction : 0);
    saturateImage(b->image, saturation);
    b->screenRect = screenRect;
    return b;
}

namespace {
struct Attached {
    // Turns null when the window is destroyed, which tells a stale key from a live one.
    QPointer<QWidget> window;
    std::shared_ptr<const Backdrop> backdrop;
};
std::map<const QWidget*, Attached>& table() {
    static std::map<const QWidget*, Attached> t;
    return t;
}
} // namespace

std::shared_ptr<const Backdrop> Backdrop::of(const QWidget* widget) {
    if (!widget)
        return nullptr;
    const QWidget* top = widget->window();
    auto& t = table();
    auto it = t.find(top);
    if (it == t.end())
        return nullptr;
    if (!it->second.window) { // the window went away; its address may be reused
        t.erase(it);
        return nullptr;
    }
    return it->second.backdrop;
}

void Backdrop::attach(QWidget* widget, std::shared_ptr<const Backdrop> backdrop) {
    if (!widget)
        return;
    QWidget* top = widget->window();
    auto& t = table();
    // Drops the entries of destroyed windows, whose pictures would otherwise stay in memory.
    for (auto it = t.begin(); it != t.end();)
        it = it->second.window ? std::next(it) : t.erase(it);
    if (backdrop)
        t[top] = {top, std::move(backdrop)};
    else
        t.erase(top);
    top->update();
    for (QWidget* w : top->findChildren<QWidget*>())
        w->update();
}

} // namespace bq
