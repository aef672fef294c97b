/*
 * Records each call to the methods here as one line in calls, in order, and keeps the latest
 * arguments in fields, so a test can check both the sequence and the resulting state. present
 * replaces the cards that updateCard later edits in place, and sets the selection that select
 * moves. Nothing is drawn, and cardSize and cardHover answer with values the test can set.
 */
#include "tests/support/RecordingSurface.h"

namespace bq {

namespace {
QString mode(CardMode mode) {
    return mode == CardMode::windows ? QStringLiteral("window") : QStringLiteral("apps");
}
} // namespace

QSizeF RecordingSurface::cardSize(CardMode wm, const StyleParameters& st, int count) {
    calls << QStringLiteral("cardSize(%1,%2)").arg(mode(wm)).arg(count);
    style = st;
    return cardSizeValue;
}

void RecordingSurface::present(const std::vector<SurfaceCard>& c, int sel, CardMode wm,
                               const StyleParameters& st, Appearance appearance, double sc) {
    const bool dk = appearance == Appearance::dark;
    calls << QStringLiteral("present(%1,%2,%3,%4,%5)")
                 .arg(c.size())
                 .arg(sel)
                 .arg(mode(wm), dk ? QStringLiteral("dark") : QStringLiteral("light"))
                 .arg(sc);
    cards = c;
    // The recorded line keeps sel as passed, while the field is held to a valid card: with 3
    // cards, 5 becomes 2 and -1 becomes 0. An empty list is handled apart, since clamp needs an
    // upper bound not below the lower one.
    selection = c.empty() ? 0 : std::clamp(sel, 0, int(c.size()) - 1);
    windowMode = wm == CardMode::windows;
    style = st;
    dark = dk;
    scale = sc;
}

void RecordingSurface::select(int index) {
    calls << QStringLiteral("select(%1)").arg(index);
    // Stored as given, without the clamp that present applies.
    selection = index;
}

void RecordingSurface::updateCard(int index, const CardContent& content) {
    calls << QStringLiteral("updateCard(%1)").arg(index);
    // An index outside the cards changes nothing but is still recorded.
    if (index >= 0 && index < int(cards.size()))
        cards[size_t(index)].content = content;
}

void RecordingSurface::showLiveFrame(int index, const std::optional<QImage>& picture,
                                     const std::optional<QImage>& reflection) {
    // Only the presence of each image is recorded, not the image.
    calls << QStringLiteral("showLiveFrame(%1,%2,%3)")
                 .arg(index)
                 .arg(picture ? QStringLiteral("picture") : QStringLiteral("-"),
                      reflection ? QStringLiteral("reflection") : QStringLiteral("-"));
}

void RecordingSurface::setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) {
    calls << QStringLiteral("setTitle(%1|%2,%3)")
                 .arg(primary, detail.value_or(QString()),
                      animated ? QStringLiteral("animated") : QStringLiteral("still"));
    titlePrimary = primary;
    titleDetail = detail;
}

void RecordingSurface::animateEnter() {
    calls << QStringLiteral("animateEnter");
}
void RecordingSurface::animateExit() {
    calls << QStringLiteral("animateExit");
}

void RecordingSurface::showSearch(const QString& query, const QString& prompt, int matches, bool active) {
    calls << QStringLiteral("showSearch(%1|%2,%3,%4)")
                 .arg(query, prompt)
                 .arg(matches)
                 .arg(active ? QStringLiteral("active") : QStringLiteral("inactive"));
}

std::optional<CardHover> RecordingSurface::cardHover(QPointF point) {
    calls << QStringLiteral("cardHover(%1,%2)").arg(point.x()).arg(point.y());
    return hover;
}

void RecordingSurface::rest() {
    calls << QStringLiteral("rest");
}

} // namespace bq
