// The caption under the selected card and the shortening of long titles.
#pragma once

#include "preferences/SettingEnums.h"
#include "render/layers/Layer.h"

#include <QFont>
#include <QString>

#include <optional>

namespace bq {

// A title from another program cut to the longest any card, caption or row
// can show (kLongestShownTitle), keeping the part `cut` would keep: the head
// (end), the tail (start) or both halves (middle); newlines become spaces.
// Cheap on a huge title: only the kept part is looked at. Call it before
// anything measures or searches the text.
QString shownTitle(const QString& text, TitleCut cut);

// The caption: the primary text (semibold) and, unless absent or equal to
// it, the detail on a second line (regular, one size smaller), white on dark
// or black on light, centred, lines clipped at their end, 2 pt apart. The
// size is the first of 15, 14, 13, 12 whose wider line fits `maxWidth`
// (else 11); a line still too wide is shortened with truncatedTitle.
AttributedText titleAttributes(const QString& primary, const std::optional<QString>& detail, bool onDark,
                               double maxWidth, TitleCut cut);
// The size titleAttributes picks for the primary line.
double titleFontSize(const QString& primary, const std::optional<QString>& detail, double maxWidth);

// `text` shortened with "…" by `cut` so that it fits `maxWidth` in `font`,
// or unchanged when it fits or no candidate does. Works on characters
// (grapheme clusters); middle cuts only titles of 9 or more characters,
// start and end of 5 or more.
QString truncatedTitle(const QString& text, const QFont& font, double maxWidth, TitleCut cut);
// The same with an explicit cut and width measure (for tests and callers
// that measure differently).
QString truncatedTitle(const QString& text, TitleCut cut, const std::function<double(const QString&)>& width,
                       double maxWidth);

} // namespace bq
