// The blurred picture of the screen under a panel. X11 has no blur protocol,
// so without a compositor the switcher captures what lies under its panel
// just before showing it, blurs it once at reduced resolution, and every
// glass layer and blurred background of that window draws from it.
#pragma once

#include <QImage>
#include <QRectF>

#include <memory>

class QWidget;

namespace bq {

struct Backdrop {
    QImage image; // blurred, usually at an eighth of the screen's resolution (a blur this wide keeps no finer
                  // detail)
    QRectF screenRect; // the global screen rectangle (y down, device-independent pixels) it covers

    // Downscales `capture` (the screen picture of `screenRect`) by
    // `reduction`, blurs it with a Gaussian of `radius` points and multiplies
    // its saturation. A null capture or empty rectangle gives null.
    static std::shared_ptr<Backdrop> make(const QImage& capture, const QRectF& screenRect, double radius = 42,
                                          double saturation = 1.35, int reduction = 8);

    // The backdrop of a top-level window (what its glass shows); null when none.
    static std::shared_ptr<const Backdrop> of(const QWidget* widget);
    // Gives the top-level window of `widget` a backdrop (null removes it) and
    // repaints its children.
    static void attach(QWidget* widget, std::shared_ptr<const Backdrop> backdrop);
};

} // namespace bq
