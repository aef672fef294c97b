// The small on/off switch of the settings rows and the tour: a rounded
// track, filled with the accent when on, its knob at the on or off end.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace bq {

void paintSmallSwitch(QPainter& p, const QRectF& track, bool on, bool enabled, bool focused, bool dark,
                      const QColor& accent);

} // namespace bq
