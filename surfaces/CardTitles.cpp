#include "surfaces/CardTitles.h"

#include "cards/Badges.h"
#include "platform/TitleLimits.h"
#include "platform/layers/Fonts.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

namespace bq {

namespace {

const QString kEllipsis = QStringLiteral("…");

// Candidates are measured one by one; beyond this many characters the
// first steps are taken without measuring (such a title is far wider than
// any caption), so a huge title costs linear time, not quadratic.
constexpr int kMeasuredSteps = 512;

// The middle cut after removing characters down to `keep`: removing index
// n / 2 again and again keeps a head and a tail, which this computes directly.
QStringList middleCutTo(const QStringList& chars, int keep) {
    int left = int(chars.size()), right = 0;
    const int n = int(chars.size());
    for (int m = n; m > keep; --m) {
        int index = m / 2;
        if (index < left) {
            // Removing inside the head: it only ever removes its last
            // character, as the head holds about half of what is left.
            left = index;
            right = m - 1 - left;
        } else {
            right = m - 1 - left;
        }
    }
    return chars.mid(0, left) + chars.mid(n - right);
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
    auto fits = [&](const QString& s) { return width(s) <= maxWidth; };
    QStringList chars = graphemes(text);
    switch (cut) {
    case TitleCut::middle:
        if (chars.size() < 9)
            return text;
        if (chars.size() > kMeasuredSteps + 1)
            chars = middleCutTo(chars, kMeasuredSteps + 1);
        while (chars.size() > 8) {
            chars.removeAt(chars.size() / 2);
            const int m = int(chars.size());
            QString candidate =
                chars.mid(0, m / 2).join(QString()) + kEllipsis + chars.mid(m / 2).join(QString());
            if (fits(candidate))
                return candidate;
        }
        break;
    case TitleCut::start:
        if (chars.size() < 5)
            return text;
        if (chars.size() > kMeasuredSteps + 1)
            chars = chars.mid(chars.size() - kMeasuredSteps - 1);
        while (chars.size() > 4) {
            chars.removeFirst();
            QString candidate = kEllipsis + chars.join(QString()).trimmed();
            if (fits(candidate))
                return candidate;
        }
        break;
    case TitleCut::end:
        if (chars.size() < 5)
            return text;
        if (chars.size() > kMeasuredSteps + 1)
            chars = chars.mid(0, kMeasuredSteps + 1);
        while (chars.size() > 4) {
            chars.removeLast();
            QString candidate = chars.join(QString()).trimmed() + kEllipsis;
            if (fits(candidate))
                return candidate;
        }
        break;
    }
    return text;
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

double titleFontSize(const QString& primaryIn, const std::optional<QString>& detail, double maxWidth) {
    const QString primary = oneLine(primaryIn);
    const QString d = oneLine(secondLine(primaryIn, detail));
    for (double h : {15.0, 14.0, 13.0, 12.0}) {
        double wp = QFontMetricsF(Fonts::system(h, QFont::DemiBold)).horizontalAdvance(primary);
        double wd = d.isEmpty() ? 0 : QFontMetricsF(Fonts::system(h - 1, QFont::Normal)).horizontalAdvance(d);
        if (std::max(wp, wd) <= maxWidth)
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
    if (QFontMetricsF(pf).horizontalAdvance(primary) > maxWidth)
        primary = truncatedTitle(primary, pf, maxWidth, cut);
    if (!d.isEmpty() && QFontMetricsF(df).horizontalAdvance(d) > maxWidth)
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
