// The named symbols the interface draws (badge glyphs, buttons, settings
// icons), from one icon set shipped with the program so they look the same
// on every desktop. One table (symbols.tsv) maps each name to its icon.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace bq {

namespace Symbols {
// True when `name` is in the table.
bool has(const QString& name);
// Every name of the table, sorted.
QStringList names();
// The symbol as a `pixels` square image in `color` (transparent elsewhere);
// null for an unknown name or a size outside 1 ... 4096.
QImage image(const QString& name, int pixels, const QColor& color, bool bold = true);
// Draws the symbol centred in `box` (y-down), sized to about `pointSize`
// (the symbol's cap height), in `color`, with a stroke weight that follows
// `bold`. Unknown names draw nothing and return false.
bool draw(QPainter& p, const QString& name, const QRectF& box, double pointSize, const QColor& color,
          bool bold = true);
} // namespace Symbols

} // namespace bq
