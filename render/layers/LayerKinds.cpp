// Text and gradient layers.
#include "render/layers/Layer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextLayout>

#include <cmath>

namespace bq {

// --- attributed text ---------------------------------------------------------------

QString AttributedText::plainText() const {
    QString s;
    for (auto& r : runs)
        s += r.text;
    return s;
}

// Runs whose strings are all empty count as empty, but a text holding only a newline does not.
bool AttributedText::empty() const {
    for (auto& r : runs)
        if (!r.text.isEmpty())
            return false;
    return true;
}

// The comparison goes run by run, so the same characters divided differently into runs are
// unequal. The size test comes first because the loop indexes both lists by the same i.
bool AttributedText::operator==(const AttributedText& o) const {
    if (runs.size() != o.runs.size() || alignment != o.alignment || lineSpacing != o.lineSpacing ||
        truncation != o.truncation)
        return false;
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].text != o.runs[i].text || runs[i].font != o.runs[i].font ||
            runs[i].color != o.runs[i].color)
            return false;
    return true;
}

namespace {

// Format ranges count from the start of this paragraph's own text, not from the start of the whole
// attributed text.
struct Paragraph {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    QFont font; // of the first run
};

// Only newlines start a paragraph; a run boundary just adds a format range. Runs "a" and "b\nc"
// give "ab" with ranges (0,1) and (1,1), then "c" with (0,1). With no runs the result is still one
// empty paragraph.
std::vector<Paragraph> paragraphsOf(const AttributedText& t) {
    std::vector<Paragraph> out(1);
    bool fontSet = false;
    for (auto& run : t.runs) {
        const QStringList parts = run.text.split(QLatin1Char('\n'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                out.emplace_back();
                out.back().font = run.font;
            }
            Paragraph& p = out.back();
            // While a paragraph has no text, a later run may still replace its font, so an empty
            // run ahead of the first characters does not decide it.
            if (!fontSet || (p.text.isEmpty() && p.formats.isEmpty())) {
                p.font = run.font;
                fontSet = true;
            }
            // An empty part adds no range, but its paragraph stays in the list, which is how blank
            // lines survive.
            if (parts[i].isEmpty())
                continue;
            QTextCharFormat f;
            f.setFont(run.font);
            f.setForeground(run.color);
            // The range starts at the length reached so far, so it must be recorded before the
            // part is appended.
            p.formats.append({int(p.text.size()), int(parts[i].size()), f});
            p.text += parts[i];
        }
    }
    return out;
}

Qt::Alignment qtAlign(TextAlignment a) {
    switch (a) {
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Shortens a one-font paragraph to `width` with "…".
void elide(Paragraph& p, TruncationMode mode, double width) {
    // Measuring and eliding use a single font, so a paragraph with several ranges is left whole.
    // The negated test also turns away a NaN width.
    if (mode == TruncationMode::none || p.formats.size() > 1 || !(width > 0))
        return;
    QFontMetricsF fm(p.font);
    if (fm.horizontalAdvance(p.text) <= width)
        return;
    Qt::TextElideMode m = mode == TruncationMode::start    ? Qt::ElideLeft
                          : mode == TruncationMode::middle ? Qt::ElideMiddle
                                                           : Qt::ElideRight;
    p.text = fm.elidedText(p.text, m, width);
    // The shortened string has a new length, so the one range is reset to cover all of it,
    // ellipsis included.
    if (!p.formats.isEmpty()) {
        p.formats[0].start = 0;
        p.formats[0].length = int(p.text.size());
    }
}

// Each line already holds its position within the whole text, so every layout is drawn at the same
// origin.
struct LaidOut {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    QSizeF size;
};

// Measuring and drawing both come through here, so they break and shorten text alike. Positions
// run y-down from the top of the text. A width that is not positive and finite means no limit.
LaidOut layOut(const AttributedText& t, double width, bool wrapped) {
    LaidOut out;
    double y = 0, maxW = 0;
    bool first = true;
    for (auto& para : paragraphsOf(t)) {
        if (!wrapped)
            elide(para, t.truncation, width);
        auto layout = std::make_unique<QTextLayout>(para.text, para.font);
        // Unwrapped lines are pinned to the absolute left so that the x worked out below is the
        // only alignment applied.
        QTextOption opt(wrapped ? qtAlign(t.alignment) : (Qt::AlignLeft | Qt::AlignAbsolute));
        opt.setWrapMode(wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(opt);
        layout->setFormats(para.formats);
        layout->beginLayout();
        double lineW = (width > 0 && std::isfinite(width)) ? width : 1e6;
        // Bounded: a line always takes at least one character.
        for (int guard = 0; guard < 10000; ++guard) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            // Asking for as many columns as the paragraph has characters keeps it on one line; the
            // minimum of 1 covers empty text.
            if (wrapped)
                line.setLineWidth(lineW);
            else
                line.setNumColumns(std::max(1, int(para.text.size())));
            // Spacing goes between lines, across paragraph breaks too, and never above the first:
            // three lines of height 15 with spacing 2 come to 49.
            if (!first)
                y += t.lineSpacing;
            first = false;
            double x = 0;
            double natural = line.naturalTextWidth();
            // Without a limit the box is the line itself, so x is 0 for every alignment. In a box
            // of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
            double box = width > 0 && std::isfinite(width) ? width : natural;
            // A line wider than the box starts at its leading edge: it is
            // clipped at its end.
            if (natural > box)
                x = 0;
            else if (t.alignment == TextAlignment::center)
                x = (box - natural) / 2;
            else if (t.alignment == TextAlignment::right)
                x = box - natural;
            // QTextLine positions its own alignment only when it has a width;
            // place non-wrapped lines by hand.
            line.setPosition(QPointF(wrapped ? 0 : x, y));
            y += line.height();
            maxW = std::max(maxW, natural);
        }
        layout->endLayout();
        if (para.text.isEmpty() && layout->lineCount() == 0)
            y += QFontMetricsF(para.font).height();
        out.layouts.push_back(std::move(layout));
    }
    out.size = QSizeF(maxW, y);
    return out;
}

} // namespace

void TextLayer::setString(const AttributedText& text) {
    if (text == text_)
        return;
    text_ = text;
    changedContent();
}

// Copying the current text first keeps its alignment, line spacing and truncation; only the runs
// are replaced.
void TextLayer::setText(const QString& text, const QFont& font, const QColor& color) {
    AttributedText t = text_;
    t.runs = {{text, font, color}};
    setString(t);
}

void TextLayer::setWrapped(bool on) {
    if (on == wrapped_)
        return;
    wrapped_ = on;
    changedContent();
}

void TextLayer::setAlignment(TextAlignment a) {
    if (a == text_.alignment)
        return;
    text_.alignment = a;
    changedContent();
}

// An unwrapped text that gets elided is measured at its shortened width.
QSizeF TextLayer::measure(const AttributedText& text, double width, bool wrapped) {
    return layOut(text, width, wrapped).size;
}

void TextLayer::drawOwnContent(QPainter& p, const QRectF& b, const DrawEnv&) const {
    if (text_.empty() || b.width() <= 0 || b.height() <= 0)
        return;
    LaidOut lo = layOut(text_, b.width(), wrapped_);
    p.save();
    // From the layer's y-up space to a y-down box whose origin is the top-left.
    p.translate(b.left(), b.bottom());
    // With bounds at (10, 20) sized 100 by 50, the box's (0, 0) lands on (10, 70) and its (0, 50)
    // on (10, 20).
    p.scale(1, -1);
    p.setClipRect(QRectF(0, 0, b.width(), b.height()), Qt::IntersectClip);
    for (auto& l : lo.layouts)
        l->draw(&p, QPointF(0, 0));
    p.restore();
}

// --- gradient ----------------------------------------------------------------

void GradientLayer::setType(Type t) {
    if (t == type_)
        return;
    type_ = t;
    changedContent();
}
void GradientLayer::setColors(std::vector<QColor> colors) {
    if (colors == colors_)
        return;
    colors_ = std::move(colors);
    changedContent();
}
// The count is not checked against the colors until drawing, so the two can be set in either
// order.
void GradientLayer::setLocations(std::vector<double> locations) {
    if (locations == locations_)
        return;
    locations_ = std::move(locations);
    changedContent();
}
// A non-finite point is ignored and the previous one stays.
void GradientLayer::setStartPoint(const QPointF& p) {
    if (p == start_ || !std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    start_ = p;
    changedContent();
}
void GradientLayer::setEndPoint(const QPointF& p) {
    if (p == end_ || !std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    end_ = p;
    changedContent();
}

void GradientLayer::drawOwnContent(QPainter& p, const QRectF& b, const DrawEnv&) const {
    if (colors_.empty() || b.width() <= 0 || b.height() <= 0)
        return;
    QGradientStops stops;
    for (size_t i = 0; i < colors_.size(); ++i) {
        // Locations count only when there is one per color; otherwise colors are spread evenly,
        // three of them at 0, 0.5 and 1.
        double at = locations_.size() == colors_.size() ? locations_[i]
                    : colors_.size() > 1                ? double(i) / double(colors_.size() - 1)
                                                        : 0.0;
        stops.append({std::clamp(at, 0.0, 1.0), colors_[i]});
    }
    // Start and end are fractions of the bounds: 0.25 across a width of 200 is 50 from the left
    // edge.
    QPointF s(b.x() + start_.x() * b.width(), b.y() + start_.y() * b.height());
    QPointF e(b.x() + end_.x() * b.width(), b.y() + end_.y() * b.height());
    p.save();
    if (type_ == Type::axial) {
        QLinearGradient g(s, e);
        g.setStops(stops);
        p.fillRect(b, g);
    } else {
        // The start is the centre, and the end gives each radius separately: from (50, 50) to
        // (100, 80) is an ellipse with radii 50 and 30.
        double rx = std::fabs(e.x() - s.x()), ry = std::fabs(e.y() - s.y());
        // A flat ellipse would make the brush transform impossible to invert, so nothing is
        // painted. The early return needs its own restore to match the save.
        if (rx < 1e-6 || ry < 1e-6) {
            p.restore();
            return;
        }
        QRadialGradient g(QPointF(0, 0), 1);
        g.setStops(stops);
        // Qt applies the left factor first: the unit circle is stretched, then moved to the
        // centre. Swapped, the centre itself would be scaled.
        QTransform t = QTransform::fromScale(rx, ry) * QTransform::fromTranslate(s.x(), s.y());
        g.setSpread(QGradient::PadSpread);
        QBrush brush(g);
        brush.setTransform(t);
        p.fillRect(b, brush);
    }
    p.restore();
}

} // namespace bq
