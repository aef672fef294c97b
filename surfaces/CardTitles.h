// The caption under the selected card and the shortening of long titles.
#pragma once

#include "preferences/SettingEnums.h"
#include "platform/layers/Layer.h"

#include <QFont>
#include <QString>

#include <optional>

namespace bq {

// How titles are shortened during the current switch: the switcher copies
// the titleCut setting here when a switch opens (middle until then), so a
// caption never mixes two cuts within one switch. Main thread.
TitleCut activeTitleCut();
void setActiveTitleCut(TitleCut cut);

// The caption: the primary text (semibold) and, unless absent or equal to
// it, the detail on a second line (regular, one size smaller), white on dark
// or black on light, centred, lines clipped at their end, 2 pt apart. The
// size is the first of 15, 14, 13, 12 whose wider line fits `maxWidth`
// (else 11); a line still too wide is shortened with truncatedTitle.
AttributedText titleAttributes(const QString& primary, const std::optional<QString>& detail, bool onDark,
                               double maxWidth);
// The size titleAttributes picks for the primary line.
double titleFontSize(const QString& primary, const std::optional<QString>& detail, double maxWidth);

// `text` shortened with "…" by activeTitleCut so that it fits `maxWidth` in
// `font`, or unchanged when it fits or no candidate does. Works on
// characters (grapheme clusters); middle cuts only titles of 9 or more
// characters, start and end of 5 or more.
QString truncatedTitle(const QString& text, const QFont& font, double maxWidth);
// The same with an explicit cut and width measure (for tests and callers
// that measure differently).
QString truncatedTitle(const QString& text, TitleCut cut, const std::function<double(const QString&)>& width,
                       double maxWidth);

} // namespace bq
