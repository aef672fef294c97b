/*
 * Turns Qt mouse and wheel events into calls of the surface's callbacks, each of which may be
 * unset. An accepted event stops here, while an ignored one passes on to the parent widget.
 */
#include "surfaces/SurfaceMouse.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace bq {

SurfaceScrollEvent surfaceScrollEvent(const QWheelEvent& e) {
    SurfaceScrollEvent s;
    if (!e.pixelDelta().isNull()) {
        s.delta = QPointF(e.pixelDelta());
        s.precise = true;
    } else {
        // Qt reports 120 units for one wheel notch, so a delta of 240 becomes 20 points.
        s.delta = QPointF(e.angleDelta()) / 120.0 * 10.0;
    }
    return s;
}

void deliverClick(SwitcherSurface& s, int index, bool primary, QPointF point, QPoint globalPosition) {
    // A secondary click beside the cards is dropped, without falling back to the background
    // callback.
    if (!primary) {
        if (index >= 0 && s.onMenu)
            s.onMenu(index, SurfaceMouseEvent{point, globalPosition});
        return;
    }
    if (index >= 0) {
        if (s.onCardClick)
            s.onCardClick(index);
    } else if (s.onBackgroundClick) {
        s.onBackgroundClick();
    }
}

void deliverMousePress(SwitcherSurface& s, QMouseEvent* event, const std::function<int(QPointF)>& cardAt) {
    if (!s.acceptsMouse) {
        event->ignore(); // a passive picture: the host gets the click
        return;
    }
    const QPointF p = s.toLayer(event->position());
    // Other buttons trigger no callback, yet their press is still accepted below.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        deliverClick(s, cardAt(p), event->button() == Qt::LeftButton, p, event->globalPosition().toPoint());
    event->accept();
}

void deliverWheel(SwitcherSurface& s, QWheelEvent* event) {
    if (!s.acceptsMouse) {
        event->ignore();
        return;
    }
    if (s.onScroll)
        s.onScroll(surfaceScrollEvent(*event));
    event->accept();
}

} // namespace bq
