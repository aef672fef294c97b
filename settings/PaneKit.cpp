/*
 * Draws and measures the small push buttons of the settings panes, in framed and unframed styles.
 * The setters store text, symbol or tint and ask for a repaint or a new layout, while paintEvent()
 * works out colours from the kind, the tint and the mouse state. sizeHint() and paintEvent()
 * compute the content width separately with the same numbers, so a change to one must be made in
 * the other.
 */
#include "settings/PaneKit.h"

#include "cards/Symbols.h"
#include "settings/SettingsPalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace bq {

PaneButton::PaneButton(Kind kind, const QString& text, const QString& symbol, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), symbol_(symbol) {
    setText(text);
    setFont(SettingsPalette::font(kind == Kind::link ? 12 : 12,
                                  kind == Kind::prominent ? QFont::Medium : QFont::Normal));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
}

void PaneButton::setLabel(const QString& text, const QString& symbol) {
    setText(text);
    symbol_ = symbol;
    // An empty text keeps the earlier accessible name, so a button reduced to its symbol can still
    // be announced.
    setAccessibleName(text.isEmpty() ? accessibleName() : text);
    updateGeometry();
    update();
}

void PaneButton::setTint(std::optional<QColor> tint) {
    tint_ = tint;
    update();
}

QSize PaneButton::sizeHint() const {
    const double textWidth = text().isEmpty() ? 0 : QFontMetricsF(font()).horizontalAdvance(text());
    // The 5 is the gap to the text and counts only when both are present. With text 40.3 wide and
    // a symbol of 12, a bordered button needs 40.3 + 21 + 20 = 81.3, rounded up to 82.
    const double symbolWidth = symbol_.isEmpty() ? 0 : symbolSize_ + 4 + (text().isEmpty() ? 0 : 5);
    const bool framed = kind_ == Kind::bordered || kind_ == Kind::prominent;
    const double pad = framed ? 20 : 2;
    return {int(std::ceil(textWidth + symbolWidth + pad)), framed ? 24 : std::max(20, int(symbolSize_) + 6)};
}

void PaneButton::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}
void PaneButton::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void PaneButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fg = SettingsPalette::primary(dark);
    if (kind_ == Kind::bordered) {
        QColor fill = SettingsPalette::subtleFill(dark);
        // QColor::darker() with a factor below 100 brightens, so 80 lifts the fill on a dark
        // background where 110 dims it on a light one.
        if (isDown() || hovering_)
            fill = fill.darker(dark ? 80 : 110);
        p.setBrush(fill);
        p.setPen(QPen(SettingsPalette::hairline(dark), 1));
        p.drawRoundedRect(r, 6, 6);
        if (tint_)
            fg = *tint_;
        // Comes after the tint, so destructive red wins when both are set.
        if (destructive_)
            fg = QColor(0xff, 0x3b, 0x30);
    } else if (kind_ == Kind::prominent) {
        QColor fill = tint_.value_or(SettingsPalette::accent(dark));
        if (isDown())
            fill = fill.darker(120);
        p.setBrush(fill);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 6, 6);
        fg = Qt::white;
    } else if (kind_ == Kind::link) {
        fg = tint_.value_or(SettingsPalette::accent(dark));
    } else {
        fg = tint_.value_or(SettingsPalette::accent(dark));
    }
    // Tested before the pressed state, so a disabled button just fades.
    if (!isEnabled())
        fg.setAlphaF(0.4f);
    else if (isDown() && kind_ != Kind::prominent)
        fg = fg.darker(130);

    const double textWidth = text().isEmpty() ? 0 : QFontMetricsF(font()).horizontalAdvance(text());
    const double symbolWidth = symbol_.isEmpty() ? 0 : symbolSize_ + 4;
    const double gap = symbol_.isEmpty() || text().isEmpty() ? 0 : 5;
    const double total = textWidth + symbolWidth + gap;
    const bool framed = kind_ == Kind::bordered || kind_ == Kind::prominent;
    // Framed content is centred; the other kinds start at 1, half of their padding of 2.
    double x = framed ? (width() - total) / 2 : 1;
    if (!symbol_.isEmpty()) {
        Symbols::draw(p, symbol_, QRectF(x, 0, symbolWidth, height()), symbolSize_ * 0.8, fg, true);
        x += symbolWidth + gap;
    }
    if (!text().isEmpty()) {
        QFont f = font();
        f.setUnderline(kind_ == Kind::link && hovering_);
        p.setFont(f);
        p.setPen(fg);
        p.drawText(QRectF(x, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(SettingsPalette::accent(dark), 1.5));
        p.drawRoundedRect(r, 6, 6);
    }
}

} // namespace bq
