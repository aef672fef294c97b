#include "switcher/ScreenGeometry.h"

#include <QScreen>

namespace bq {

QRectF pixelFrame(const QScreen& screen) {
    const QRect g = screen.geometry();
    return QRectF(QPointF(g.topLeft()), QSizeF(g.size()) * screen.devicePixelRatio());
}

} // namespace bq
