// X pixels against Qt's points. Windows, the pointer and screen reads are in
// X pixels; Qt lays screens and widgets out in points. Qt keeps each
// screen's top-left at its pixel position and divides only the size by the
// screen's device pixel ratio.
#pragma once

#include <QRectF>

class QScreen;

namespace bq {

// A screen's frame in X pixels.
QRectF pixelFrame(const QScreen& screen);

} // namespace bq
