/*
 * Computes the list panel's rectangles, the window of visible rows, the row texts and the
 * picture's size from plain values, keeping no state between calls. The list rectangle from
 * listGeometry() gives listVisibleRows() its count, which listFirstVisible() needs for scrolling.
 * With y up, a QRectF's bottom() is its upper edge on screen and top() its lower one.
 */
#include "surfaces/ListLayout.h"

#include "surfaces/SearchBar.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace bq {

using namespace ListMetrics;

ListGeometry listGeometry(QSizeF size, int count, double z) {
    const double W = std::max(0.0, size.width()), H = std::max(0.0, size.height());
    // Written as a negation so that NaN falls back to 1 as well.
    if (!(z > 0) || !std::isfinite(z))
        z = 1;
    // For 1440 x 900 at z = 1 the width is min(1360, 1036.8, 1000) = 1000 and the height limit
    // min(820, 612, 600) = 600. Five rows need 326 and get the minimum of 436; twelve need 676 and
    // are cut to 600, so the list scrolls.
    const double pw = std::min({std::max(W - 80, 300.0), W * 0.72, 1000 * z});
    const double hl = std::min({std::max(H - 80, 240.0), H * 0.68, 600 * z});
    const double ph = std::min(
        std::max(380 * z + searchBand, std::max(count, 1) * rowHeight + 2 * margin + searchBand), hl);

    ListGeometry g;
    g.panel =
        QRectF(std::floor((W - pw) / 2), std::floor(H * 0.03 + (H - ph) / 2), std::floor(pw), std::floor(ph));
    const QRectF& p = g.panel;
    double lw = pw * 0.4 <= 300 ? 300 : std::floor(std::min(pw * 0.4, 440.0));
    // A narrow panel keeps its list inside it; the picture area gives way first.
    lw = std::min(lw, std::max(0.0, p.width() - 2 * margin));
    g.list =
        QRectF(p.left() + margin, p.top() + margin, lw, std::max(0.0, p.height() - searchBand - 2 * margin));
    const double ax = g.list.right() + 20;
    g.pictureArea = QRectF(ax, p.top() + 66, std::max(0.0, p.right() - 22 - ax),
                           std::max(0.0, p.height() - searchBand - 66 - 20));
    return g;
}

QSizeF listCardBox(const ListGeometry& g) {
    return QSizeF(std::max(std::floor(g.pictureArea.width()), 200.0),
                  std::max(std::floor(g.pictureArea.height()), 140.0));
}

int listVisibleRows(const QRectF& list) {
    return std::max(int(list.height() / rowHeight), 1);
}

int listFirstVisible(int firstVisible, int selection, int count, int visibleRows) {
    const int v = std::max(visibleRows, 1);
    if (selection < firstVisible)
        firstVisible = selection;
    if (selection >= firstVisible + v)
        firstVisible = selection - v + 1;
    // With 8 rows visible of 12, selecting row 9 from the top gives 9 - 8 + 1 = 2, within the
    // limit of 4.
    return std::clamp(firstVisible, 0, std::max(count - v, 0));
}

std::pair<QString, std::optional<QString>> listRowTexts(const SurfaceCard& card, bool windowMode) {
    const bool recent = card.badge && card.badge->kind == CardBadge::Kind::recent;
    if (windowMode && !recent && card.detail && !card.detail->isEmpty()) {
        QStringList pieces = card.detail->split(separator);
        const QString first = pieces.takeFirst();
        QString title, subtitle;
        // Card "Mail" with detail "Inbox  ·  Desktop 2" becomes "Inbox" over "Mail  ·  Desktop 2".
        // If the first piece just repeats the card's title, it is dropped.
        if (first.isEmpty() || first == card.title) {
            title = card.title;
            subtitle = pieces.join(separator);
        } else {
            title = first;
            pieces.prepend(card.title);
            subtitle = pieces.join(separator);
        }
        if (subtitle.isEmpty())
            return {title, std::nullopt};
        return {title, subtitle};
    }
    return {card.title, recent ? card.detail : std::nullopt};
}

QSizeF listFitCardSize(double aspect, double w, double h) {
    const double a = std::isfinite(aspect) ? std::clamp(aspect, 0.3, 4.0) : 1;
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    // A box narrower than the aspect is limited by its width, otherwise by its height.
    if (w / std::max(h, 1.0) < a)
        return QSizeF(std::floor(w), std::floor(w / a));
    return QSizeF(std::floor(h * a), std::floor(h));
}

QString listSearchHint(const QString& query, int matches, bool active) {
    if (!query.isEmpty())
        return SearchBar::countText(matches);
    if (!active)
        return QCoreApplication::translate("ListSwitcherView", "Space to search");
    return {};
}

} // namespace bq
