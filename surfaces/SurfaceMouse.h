// Mouse input shared by the views: clicks and wheel events delivered to
// a surface's callbacks the way every view reports them.
#pragma once

#include "surfaces/SwitcherSurface.h"

#include <functional>

class QMouseEvent;
class QWheelEvent;

namespace bq {

// Pixel deltas when the device has them (precise), else 10 points per line.
SurfaceScrollEvent surfaceScrollEvent(const QWheelEvent& event);

// A click at `point` (view coordinates, y up) on card `index` (-1: none): a
// primary click reports the card or the background, a secondary click only
// a card.
void deliverClick(SwitcherSurface& surface, int index, bool primary, QPointF point, QPoint globalPosition);
// A press of the left or right button, with the card under it from
// `cardAt`; a surface that takes no mouse ignores it (the host gets it).
void deliverMousePress(SwitcherSurface& surface, QMouseEvent* event,
                       const std::function<int(QPointF)>& cardAt);
// Every wheel event goes to onScroll; ignored when the surface takes no mouse.
void deliverWheel(SwitcherSurface& surface, QWheelEvent* event);

} // namespace bq
