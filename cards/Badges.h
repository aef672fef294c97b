// The round status badges of cards and the red pill that shows an app's
// launcher badge label over its icon. Drawing functions paint into the
// painter they are given; images are premultiplied ARGB32. Geometry here is
// y-down (QPainter's), with the placements converted from y-up.
#pragma once

#include "cards/CardBadge.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace bq {

// Grapheme clusters of a string (what a reader counts as characters), so a
// cut never splits an accent or an emoji from its base.
QStringList graphemes(const QString& s);

// The 22 x 22 pt badge (44 x 44 px) for `badge`, drawn once and cached for
// the process (per case, per number for desktop badges); two calls return
// the same image (shared data). Main thread only.
std::optional<QImage> badgeImage(const CardBadge& badge);
// Draws the badge (dark disc, hairline ring, white glyph or number) in `r`.
void drawBadgeGlyph(QPainter& p, const CardBadge& badge, const QRectF& r);

// The text of a pill: labels of more than 4 characters become their first
// 3 followed by "…".
QString pillLabel(const QString& label);
// Font size of pill text for a pill of `height`: height x 0.62, semibold.
double pillFontSize(double height);
// Width of a pill of `height` showing `label`: max(h, 0.62 h + text width).
double pillWidth(const QString& label, double height);
// Draws the red pill with `label` into `r`; `iconSide` scales its shadow.
void drawPill(QPainter& p, const QString& label, const QRectF& r, double iconSide);
// Draws `icon` over `rect` (side `side`) and the pill over its top-right corner.
void drawIconWithBadge(QPainter& p, const QImage& icon, const QString& label, const QRectF& rect,
                       double side);
// The pill's rectangle for drawIconWithBadge, in y-down coordinates of a
// square of side `side` whose top-left is (0, 0).
QRectF iconPillRect(const QString& label, double side);
// A copy of a square image with the pill over its top-right corner (pill
// height 0.24 of the side); a null image gives a null image.
QImage badgedIconImage(const QImage& image, const QString& label);
// The pill rectangle badgedIconImage uses, y-down, in pixels of a side-s image.
QRectF badgedIconPillRect(const QString& label, double side);

} // namespace bq
