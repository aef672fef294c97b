#include "surfaces/CardTitles.h"

#include "cards/Badges.h"
#include "platform/TitleLimits.h"
#include "render/layers/Fonts.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

const QString kEllipsis = QStringLiteral("…");

// The middle cut down to `keep` characters: dropping the middle one again
// and again leaves a head of (keep + 1) / 2 characters and the rest as tail.
QStringList middleCutTo(const QStringList& chars, int keep) {
    const int left = (keep + 1) / 2;
    return chars.mid(0, left) + chars.mid(chars.size() - (keep - left));
}

} // namespace

namespace {

// The first `n` code units of `text`, ending on a character boundary; only
// a short stretch around the cut is examined.
QString headOf(const QString& text, qsizetype n) {
    if (text.size() <= n)
        return text;
    const QString probe = text.left(n + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, probe);
    finder.setPosition(int(n));
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(0, finder.position()));
}

// The last `n` code units of `text`, starting on a character boundary.
QString tailOf(const QString& text, qsizetype n) {
    if (text.size() <= n)
        return text;
    const QString probe = text.right(n + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, probe);
    finder.setPosition(1);
    if (!finder.isAtBoundary())
        finder.toNextBoundary();
    return probe.mid(std::max<qsizetype>(0, finder.position()));
}

} // namespace

QString shownTitle(const QString& text, TitleCut cut) {
    QString kept;
    if (text.size() <= kLongestShownTitle) {
        kept = text;
    } else {
        switch (cut) {
        case TitleCut::end:
            kept = headOf(text, kLongestShownTitle);
            break;
        case TitleCut::start:
            kept = tailOf(text, kLongestShownTitle);
            break;
        case TitleCut::middle:
            kept = headOf(text, kLongestShownTitle / 2) + tailOf(text, kLongestShownTitle / 2);
            break;
        }
    }
    kept.replace(QLatin1Char('\n'), QLatin1Char(' '));
    kept.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return kept;
}

QString truncatedTitle(const QString& text, TitleCut cut, const std::function<double(const QString&)>& width,
                       double maxWidth) {
    if (!std::isfinite(maxWidth))
        return text;
    const QStringList chars = graphemes(text);
    const int n = int(chars.size());
    // The shortest candidate keeps this many characters; each longer one
    // keeps one more, up to all but one.
    const int fewest = cut == TitleCut::middle ? 8 : 4;
    if (n <= fewest)
        return text;
    auto candidate = [&](int keep) -> QString {
        switch (cut) {
        case TitleCut::middle: {
            const QStringList kept = middleCutTo(chars, keep);
            return kept.mid(0, keep / 2).join(QString()) + kEllipsis + kept.mid(keep / 2).join(QString());
        }
        case TitleCut::start:
            return kEllipsis + chars.mid(n - keep).join(QString()).trimmed();
        case TitleCut::end:
            break;
        }
        return chars.mid(0, keep).join(QString()).trimmed() + kEllipsis;
    };
    // A candidate grows with what it keeps. The longest that fits is found
    // by doubling, then halving: a logarithmic number of measures, none of
    // a candidate more than twice as long as the answer, so a title of any
    // length costs about what one that just fits does.
    auto fits = [&](int keep) { return width(candidate(keep)) <= maxWidth; };
    if (!fits(fewest))
        return text;
    int lo = fewest, hi = n - 1; // lo fits; the answer lies in [lo, hi]
    while (lo < hi) {
        const int next = std::min(hi, lo * 2);
        if (!fits(next)) {
            hi = next - 1;
            break;
        }
        lo = next;
    }
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return candidate(lo);
}

QString truncatedTitle(const QString& text, const QFont& font, double maxWidth, TitleCut cut) {
    QFontMetricsF fm(font);
    return truncatedTitle(
        text, cut, [&](const QString& s) { return fm.horizontalAdvance(s); }, maxWidth);
}

namespace {

QString secondLine(const QString& primary, const std::optional<QString>& detail) {
    if (!detail || *detail == primary)
        return {};
    return *detail;
}

// Titles arrive from other apps: keep each on one line.
QString oneLine(QString s) {
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

} // namespace

namespace {

// Whether `text` is wider than `maxWidth` in `font`. A long text is measured
// by growing heads, so that one far too wide costs about one line's measure.
bool widerThan(const QFontMetricsF& fm, const QString& text, double maxWidth) {
    for (qsizetype n = 64; n < text.size(); n *= 2)
        if (fm.horizontalAdvance(headOf(text, n)) > maxWidth)
            return true;
    return fm.horizontalAdvance(text) > maxWidth;
}

} // namespace

double titleFontSize(const QString& primaryIn, const std::optional<QString>& detail, double maxWidth) {
    const QString primary = oneLine(primaryIn);
    const QString d = oneLine(secondLine(primaryIn, detail));
    for (double h : {15.0, 14.0, 13.0, 12.0}) {
        if (!widerThan(QFontMetricsF(Fonts::system(h, QFont::DemiBold)), primary, maxWidth) &&
            (d.isEmpty() || !widerThan(QFontMetricsF(Fonts::system(h - 1, QFont::Normal)), d, maxWidth)))
            return h;
    }
    return 11;
}

AttributedText titleAttributes(const QString& primaryIn, const std::optional<QString>& detail, bool onDark,
                               double maxWidth, TitleCut cut) {
    const QColor base = onDark ? Qt::white : Qt::black;
    QString primary = oneLine(primaryIn);
    QString d = oneLine(secondLine(primaryIn, detail));
    const double h = titleFontSize(primaryIn, detail, maxWidth);
    const QFont pf = Fonts::system(h, QFont::DemiBold);
    const QFont df = Fonts::system(h - 1, QFont::Normal);
    if (widerThan(QFontMetricsF(pf), primary, maxWidth))
        primary = truncatedTitle(primary, pf, maxWidth, cut);
    if (!d.isEmpty() && widerThan(QFontMetricsF(df), d, maxWidth))
        d = truncatedTitle(d, df, maxWidth, cut);

    AttributedText t;
    t.alignment = TextAlignment::center;
    t.lineSpacing = 2;
    t.truncation = TruncationMode::none; // clipped at the line end
    QColor c1 = base;
    c1.setAlphaF(0.95);
    t.runs.push_back({primary, pf, c1});
    if (!d.isEmpty()) {
        QColor c2 = base;
        c2.setAlphaF(0.6);
        t.runs.push_back({QStringLiteral("\n") + d, df, c2});
    }
    return t;
}

} // namespace bq
