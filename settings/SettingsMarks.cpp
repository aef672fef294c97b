/*
 * Draws key caps, tinted pills, callouts and selectable menu rows. The space that a size hint or
 * layout margin reserves and the positions used in paintEvent() rest on the same fixed insets, so
 * a change to one needs the matching change in the other. Key caps and menu rows look up their
 * colours for the light or dark look at each paint, while pills and callouts derive their fills
 * from the tint they are given.
 */
#include "settings/SettingsMarks.h"

#include "cards/Symbols.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace bq {

namespace {

// The lip is the strip of key edge that shows below the face. minW and minH keep caps with short
// names from becoming too narrow or low.
struct KeyMetrics {
    double font, pad, minW, minH, radius, lip;
};
KeyMetrics keyMetrics(bool large) {
    return large ? KeyMetrics{15, 10, 36, 32, 7, 1.5} : KeyMetrics{12, 7, 24, 22, 5.5, 1};
}

QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}

// A key cap is a key's name, read as text.
QAccessibleInterface* describeKeyCap(const QString&, QObject* object) {
    if (auto* cap = dynamic_cast<KeyCap*>(object))
        return new QAccessibleWidget(cap, QAccessible::StaticText);
    return nullptr;
}

} // namespace

KeyCap::KeyCap(const QString& text, bool large, QWidget* parent)
    : QWidget(parent), text_(text), large_(large) {
    // Before the name: naming a widget makes (and keeps) its interface.
    static const bool described = [] {
        // Registered by the first key cap made, so caps are described even if
        // installSettingsAccessibility() has not run.
        QAccessible::installFactory(describeKeyCap);
        return true;
    }();
    (void)described;
    setFont(SettingsPalette::font(keyMetrics(large).font, QFont::Medium));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The width follows the text, so the layout is told to ask for the size again. The repaint is
// requested separately, because a new text of equal width would not resize the widget.
void KeyCap::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// In a large cap a text 9 wide needs 9 + 20 = 29 and gets the minimum of 36; a text 30 wide gets
// 50.
QSizeF KeyCap::faceSize() const {
    const KeyMetrics m = keyMetrics(large_);
    const QFontMetricsF fm(font());
    return {std::max(m.minW, std::ceil(fm.horizontalAdvance(text_)) + 2 * m.pad),
            std::max(m.minH, std::ceil(fm.height()))};
}

// The lip is added below the face and the sum rounded up: a large face 32 high gives 33.5, so 34.
QSize KeyCap::sizeHint() const {
    const QSizeF f = faceSize();
    return {int(std::ceil(f.width())), int(std::ceil(f.height() + keyMetrics(large_).lip))};
}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    const KeyMetrics m = keyMetrics(large_);
    // The face leaves the lip free at the bottom. The edge is the same shape moved down by the lip
    // and must be painted first, so that the face covers all of it but that strip.
    const QRectF face(0, 0, width(), height() - m.lip);
    p.setPen(Qt::NoPen);
    p.setBrush(SettingsPalette::keyEdge(dark));
    p.drawRoundedRect(face.translated(0, m.lip), m.radius, m.radius);
    p.setBrush(SettingsPalette::keyFace(dark));
    p.drawRoundedRect(face, m.radius, m.radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SettingsPalette::hairline(dark), 1));
    // The half-pixel inset keeps the whole one-pixel line inside the face.
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), m.radius, m.radius);
    p.setPen(SettingsPalette::primary(dark));
    p.drawText(face, Qt::AlignCenter, text_);
}

// ---------------------------------------------------------------------------

Pill::Pill(const QString& text, const std::optional<QString>& symbol, QColor tint, QWidget* parent)
    : QWidget(parent), text_(text), symbol_(symbol), tint_(tint) {
    setFont(SettingsPalette::font(10.5, QFont::DemiBold));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The 14 is a margin of 7 on each side and the 6 is 3 above and below. A symbol takes a square as
// wide as the font is high, plus a gap of 4. With a font height of 13 and a text 40 wide, that
// makes 40 + 17 + 14 = 71 by 19.
QSize Pill::sizeHint() const {
    const QFontMetricsF fm(font());
    double w = std::ceil(fm.horizontalAdvance(text_));
    if (symbol_)
        w += fm.height() + 4;
    return {int(w + 14), int(std::ceil(fm.height()) + 6)};
}

void Pill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(tint_, 0.14));
    // A radius of half the height gives fully round ends.
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const QFontMetricsF fm(font());
    double x = 7;
    if (symbol_) {
        Symbols::draw(p, *symbol_, QRectF(x, 3, fm.height(), fm.height()), 10.5 * 0.8, tint_, true);
        x += fm.height() + 4;
    }
    p.setPen(tint_);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

// ---------------------------------------------------------------------------

Callout::Callout(const QString& symbol, QColor tint, const QString& text, QWidget* actions, QWidget* parent)
    : QWidget(parent), symbol_(symbol), tint_(tint) {
    auto* row = new QHBoxLayout(this);
    // The symbol is painted, not laid out, so the left margin keeps its place free: 12 inset, 18
    // symbol and 10 gap. paintEvent() draws it in the same 12 and 18.
    row->setContentsMargins(12 + 18 + 10, 12, 12, 12);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(9);
    text_ = new QLabel(text, this);
    // Plain text keeps characters such as "<" in a message from being read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(SettingsPalette::font(12));
    text_->setForegroundRole(SettingsPalette::primaryRole);
    column->addWidget(text_);
    // The actions widget becomes a child of the callout once the column joins the row, and is
    // deleted with it. Null means that the callout holds only its message.
    if (actions)
        column->addWidget(actions, 0, Qt::AlignLeft);
    row->addLayout(column, 1);
    setAccessibleName(text);
}

void Callout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(withAlpha(tint_, 0.1));
    p.setPen(QPen(withAlpha(tint_, 0.3), 1));
    p.drawRoundedRect(r, 10, 10);
    // The symbol stands level with the message's first line.
    const double line = QFontMetricsF(text_->font()).height();
    Symbols::draw(p, symbol_, QRectF(12, 12, 18, line), 14 * 0.85, tint_, true);
}

// ---------------------------------------------------------------------------

MenuOptionRow::MenuOptionRow(const QString& symbol, QColor tint, const QString& title,
                             const std::optional<QString>& detail, bool selected,
                             std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), title_(title), detail_(detail), selected_(selected) {
    auto* row = new QHBoxLayout(this);
    // The right margin of 28 reserves the checkmark's column, 12 wide with 8 on either side, even
    // while the row is unselected, so selecting it does not move the text.
    row->setContentsMargins(8, 6, 8 + 12 + 8, 6);
    row->setSpacing(10);
    row->addWidget(new AppIconTile(symbol, tint, 26, this));
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* t = new QLabel(title, this);
    t->setTextFormat(Qt::PlainText);
    t->setFont(SettingsPalette::font(13, QFont::Medium));
    t->setForegroundRole(SettingsPalette::primaryRole);
    // The labels let mouse events through, so a press on the text reaches the button.
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(t);
    if (detail) {
        auto* d = new QLabel(*detail, this);
        d->setTextFormat(Qt::PlainText);
        d->setFont(SettingsPalette::font(11));
        d->setForegroundRole(SettingsPalette::secondaryRole);
        d->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(d);
    }
    row->addLayout(column, 1);
    setCheckable(true);
    setChecked(selected);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        // A click runs the action; the selection itself follows the model.
        setChecked(selected_);
        if (action)
            action();
    });
}

QSize MenuOptionRow::sizeHint() const {
    return layout()->sizeHint();
}

// Painting reads selected_ while assistive technologies see Qt's checked state, so the two are set
// together.
void MenuOptionRow::setSelected(bool selected) {
    selected_ = selected;
    setChecked(selected);
    update();
}

void MenuOptionRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    // Selection wins over hovering. A row with neither gets alpha 0, so its fill is invisible.
    QColor fill = selected_ ? withAlpha(SettingsPalette::accent(dark), 0.12)
                            : withAlpha(SettingsPalette::primary(dark), hovering_ ? 0.06 : 0.0);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    if (selected_)
        Symbols::draw(p, QStringLiteral("checkmark"), QRectF(width() - 8 - 12, 0, 12, height()), 12 * 0.8,
                      SettingsPalette::accent(dark), true);
}

void MenuOptionRow::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void MenuOptionRow::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

} // namespace bq
