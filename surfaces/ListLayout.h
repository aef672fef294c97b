// Geometry and texts of the list layout, as plain functions: the panel with
// its search band, the list of 50 pt rows on the left and the picture area on
// the right; the row texts; scrolling; the search hint. Rectangles are y-up
// points in the view, as the view draws them.
#pragma once

#include "surfaces/SwitcherSurface.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

namespace bq {

namespace ListMetrics {
constexpr double rowHeight = 50;
constexpr double searchBand = 56;
constexpr double margin = 10;
// Joins the pieces of a window's detail ("title  ·  Desktop 2").
inline const QString separator = QStringLiteral("  \u00B7  ");
} // namespace ListMetrics

struct ListGeometry {
    QRectF panel;
    QRectF list;
    QRectF pictureArea;
};

// The panel for `count` rows in bounds `size` at size factor `z`. Small
// bounds never give negative sizes: the list and the picture area shrink to
// zero rather than past the panel.
ListGeometry listGeometry(QSizeF size, int count, double z);
// The card box: the picture area, at least 200 x 140.
QSizeF listCardBox(const ListGeometry& g);
// Rows that fit the list (at least 1).
int listVisibleRows(const QRectF& list);
// The first row shown so that `selection` is visible, moving as little as
// possible from `firstVisible` and never leaving room below the last row.
int listFirstVisible(int firstVisible, int selection, int count, int visibleRows);
// The row's title and subtitle from a card: a window's own title on top and
// the app's name (with the further details) under it.
std::pair<QString, std::optional<QString>> listRowTexts(const SurfaceCard& card, bool windowMode);
// The largest size of aspect `aspect` (clamped to 0.3 ... 4) inside w x h.
QSizeF listFitCardSize(double aspect, double w, double h);
// The hint at the right of the search field.
QString listSearchHint(const QString& query, int matches, bool active);

} // namespace bq
