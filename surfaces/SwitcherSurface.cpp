/*
 * Holds the icon choice and the size arithmetic shared by the views. Both fitting functions first
 * turn negative or non-finite sides into 0.
 */
#include "surfaces/SwitcherSurface.h"

#include <algorithm>
#include <cmath>

namespace bq {

QImage SurfaceCard::iconForDrawing() const {
    if (appIcon && !appIcon->isNull())
        return *appIcon;
    if (icon && !icon->isNull())
        return *icon;
    if (content && !content->image.isNull())
        return content->image;
    return {};
}

namespace {
double side(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

FittedSize fittedCardSize(QSizeF content, double boxHeight, double lo, double hi) {
    const double w = std::max(side(content.width()), 1.0);
    const double h = std::max(side(content.height()), 1.0);
    const double H = side(boxHeight);
    if (!(lo > 0) || !std::isfinite(lo))
        lo = 0.01;
    // std::clamp needs lo <= hi, so a bad upper bound collapses to the lower one.
    if (!(hi >= lo) || !std::isfinite(hi))
        hi = lo;
    const double a = std::clamp(w / h, lo, hi);
    // Content 400 x 200 with height 100 and a limit of 1.5 has a 150 x 100 target; the larger
    // factor, 0.5, gives 200 x 100, which covers it.
    const double s = std::max(H * a / w, H / h);
    return {QSizeF(w * s, h * s), s};
}

FittedSize defaultFittedCardSize(QSizeF content, QSizeF box) {
    const double w = side(content.width()), h = side(content.height());
    const double W = side(box.width()), H = side(box.height());
    const double sW = w > 1 ? W / w : W;
    const double sH = h > 1 ? H / h : H;
    const double s = std::min(sW, sH);
    return {QSizeF(w * s, h * s), s};
}

} // namespace bq
