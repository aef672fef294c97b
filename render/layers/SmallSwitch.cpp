/*
 * Paints the switch in one pass, track, then knob, then focus ring, deriving radius and knob size
 * from the track's height and restoring the painter afterwards.
 */
#include "render/layers/SmallSwitch.h"

#include <QPainter>

namespace bq {

void paintSmallSwitch(QPainter& p, const QRectF& track, bool on, bool enabled, bool focused, bool dark,
                      const QColor& accent) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = track.height() / 2;
    QColor fill = on ? accent : (dark ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor::fromRgbF(0, 0, 0, 0.12f));
    if (!enabled)
        fill.setAlphaF(fill.alphaF() * 0.5f);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, r, r);
    // A 36 x 20 track at x = 0 gets a 17 wide knob, at x = 1.5 when off and 17.5 when on.
    const double knob = track.height() - 3;
    const double x = on ? track.right() - 1.5 - knob : track.left() + 1.5;
    p.setBrush(dark ? QColor::fromRgbF(0.95f, 0.95f, 0.95f) : QColor(Qt::white));
    p.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.12f), 0.5));
    p.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    if (focused) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(accent, 1.5));
        // The ring reaches 1.25 outside the track, so a tighter clip would cut it.
        p.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), r, r);
    }
    p.restore();
}

} // namespace bq
