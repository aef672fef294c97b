// The named symbols the interface draws (badge glyphs, buttons), painted
// with QPainter paths so they look the same on every desktop. One table maps
// each name to its drawing.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace bq {

namespace Symbols {
// True when `name` is in the table.
bool has(const QString& name);
// Draws the symbol centred in `box` (y-down), sized to about `pointSize`
// (the symbol's cap height), in `color`, with a stroke weight that follows
// `bold`. Unknown names draw nothing and return false.
bool draw(QPainter& p, const QString& name, const QRectF& box, double pointSize, const QColor& color,
          bool bold = true);
} // namespace Symbols

} // namespace bq
