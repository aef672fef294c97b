// The system font: Inter, loaded from the Debian package so that text
// measures the same on every machine, with DejaVu Sans for the modifier
// glyphs (⌘ ⌥ ⌃ ⇧) Inter lacks. Falls back to Qt's default font when the
// files are missing.
#pragma once

#include <QFont>
#include <QString>

namespace bq {

namespace Fonts {
// Registers the font files once (safe to call often, main thread).
void ensureLoaded();
// The family name in use ("Inter", or the default family).
QString family();
// The system font of `pointSize` points (treated as pixels at scale 1, as
// the geometry is) and weight; sizes <= 0 or NaN give 13.
QFont system(double pointSize, QFont::Weight weight = QFont::Normal);
} // namespace Fonts

} // namespace bq
