/*
 * Builds the panel from child widgets that supply geometry and clicks, while the view itself
 * paints the glass, the header text, the style block and the sliding fill into their rectangles.
 * Signals from the model, the preferences and the shortcut health all end in the two-argument
 * refresh(), which recomputes the header state, checks the matching button, retargets the spring
 * and shows or hides rows. A click on a style button goes out to the preferences and comes back as
 * layoutChanged; a click on a row runs one of the caller's actions. A parent paints before its
 * children, so the button symbols land on top of the fill.
 */
#include "settings/StatusMenuView.h"

#include "cards/Symbols.h"
#include "preferences/Preferences.h"
#include "settings/SettingsPalette.h"
#include "settings/StatusMenuModel.h"
#include "settings/WidgetSpring.h"
#include "switcher/ShortcutHealth.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace bq {

namespace {
using namespace SettingsPalette;

// Scales the colour's own alpha instead of replacing it: a colour at 0.5 given 0.5 ends at 0.25.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}
const QColor orange = QColor(255, 149, 0);
const QColor green = QColor(52, 199, 89);

QIcon appIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("app.brisquander"));
    // A theme without this icon gives a null QIcon, and the bundled picture takes its place.
    return icon.isNull() ? QIcon(QStringLiteral(":/settings/app.brisquander.svg")) : icon;
}
} // namespace

// --- PanelRow

PanelRow::PanelRow(QString symbol, std::optional<QColor> tint, const QString& title, QString shortcut,
                   QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(tint), shortcut_(std::move(shortcut)) {
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::ArrowCursor);
    // Neither a click nor Tab moves the keyboard focus here, so the row does not take key presses
    // from the window.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize PanelRow::sizeHint() const {
    // The 16 are the view's side margins of 8 each, which leaves a row 284 wide.
    return {StatusMenuView::width - 16, 30};
}

void PanelRow::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void PanelRow::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void PanelRow::paintEvent(QPaintEvent*) {
    const bool dark = isDark(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hovering_) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent(dark));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    // Hover wins over the tint, because a tinted symbol would be hard to see on the accent fill;
    // without either, the text colour is dimmed.
    const QColor symbolColor = hovering_ ? QColor(Qt::white) : tint_ ? *tint_ : withAlpha(primary(dark), 0.7);
    Symbols::draw(p, symbol_, QRectF(9, 0, 18, height()), 13, symbolColor, false);
    QFont title = SettingsPalette::font(13);
    p.setFont(title);
    p.setPen(hovering_ ? QColor(Qt::white) : primary(dark));
    // The title starts at 36, past a 9 margin, the 18 wide symbol and a 9 gap, and stops 9 before
    // the right edge: 36 to 275 in a row 284 wide.
    QRectF textBox(9 + 18 + 9, 0, width() - 36 - 9, height());
    if (!shortcut_.isEmpty()) {
        QFont small = SettingsPalette::font(12);
        const double w = QFontMetricsF(small).horizontalAdvance(shortcut_);
        // Moving the right edge also narrows the box, so the title is elided before it meets the
        // shortcut. A shortcut 40 wide in a 284 row ends the title at 227, 8 short of the
        // shortcut.
        textBox.setRight(width() - 9 - w - 8);
        p.setFont(small);
        p.setPen(hovering_ ? withAlpha(Qt::white, 0.8) : secondary(dark));
        p.drawText(QRectF(width() - 9 - w, 0, w, height()), Qt::AlignVCenter | Qt::AlignRight, shortcut_);
        // The painter still has the shortcut's font and colour, so the title's are set again.
        p.setFont(title);
        p.setPen(hovering_ ? QColor(Qt::white) : primary(dark));
    }
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(title).elidedText(text(), Qt::ElideRight, textBox.width()));
}

// --- StyleButton

StyleButton::StyleButton(LayoutStyle layout, QWidget* parent) : QAbstractButton(parent), layout_(layout) {
    // setChecked() has no effect on a button that is not checkable, and selected() reads that
    // state.
    setCheckable(true);
    setAutoExclusive(false);
    setToolTip(title(layout));
    setAccessibleName(title(layout));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // Expanding lets a button shrink below its hint of 40 as well as grow, so the row shares
    // whatever width the block has.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString StyleButton::symbol(LayoutStyle layout) {
    // There is no default case, so a compiler that warns about switches can name a layout left out
    // here. A value outside the cases gets an empty name.
    switch (layout) {
    case LayoutStyle::coverFlow:
        return QStringLiteral("rectangle.on.rectangle.angled");
    case LayoutStyle::shelf:
        return QStringLiteral("sidebar.left");
    case LayoutStyle::tiles:
        return QStringLiteral("square.stack.3d.up.fill");
    case LayoutStyle::row:
        return QStringLiteral("rectangle.split.3x1");
    case LayoutStyle::magneticGrid:
        return QStringLiteral("square.grid.2x2");
    case LayoutStyle::list:
        return QStringLiteral("list.bullet.rectangle");
    case LayoutStyle::apps:
        return QStringLiteral("command");
    }
    return {};
}

QSize StyleButton::sizeHint() const {
    return {40, 30};
}

void StyleButton::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void StyleButton::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void StyleButton::paintEvent(QPaintEvent*) {
    const bool dark = isDark(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A selected button paints no background of its own: it would cover the fill that the view has
    // already drawn underneath.
    if (!selected()) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(primary(dark), hovering_ ? 0.10 : 0.05));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    Symbols::draw(p, symbol(layout_), QRectF(rect()), 13,
                  selected() ? QColor(Qt::white) : withAlpha(primary(dark), 0.75), false);
}

// --- StatusMenuView

StatusMenuView::StatusMenuView(StatusMenuModel& model, Preferences& prefs, ShortcutHealth* health,
                               Actions actions, QWidget* parent)
    : QWidget(parent), model_(model), prefs_(prefs), health_(health), actions_(std::move(actions)) {
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    // The header is painted by the panel; its label carries what it says
    // to a screen reader.
    header_ = new QLabel(this);
    // The 34 is the icon's height and the 4 is the gap above it that paintHeader() takes off
    // again.
    header_->setFixedHeight(4 + 34);
    column->addWidget(header_);

    module_ = new QWidget(this);
    module_->setAccessibleName(tr("Style"));
    auto* block = new QVBoxLayout(module_);
    // The top margin of 32 keeps the buttons clear of the caption that paintModule() draws: 10 of
    // padding, a line of 14 and a gap of 8. Change it together with that method.
    block->setContentsMargins(10, 10 + 14 + 8, 10, 10);
    auto* styles = new QHBoxLayout;
    styles->setSpacing(4);
    block->addLayout(styles);
    for (LayoutStyle layout : offeredLayouts()) {
        auto* b = new StyleButton(layout, module_);
        styles->addWidget(b);
        buttons_.push_back(b);
        connect(b, &QAbstractButton::clicked, this, [this, layout] { prefs_.applyLayout(layout); });
    }
    column->addWidget(module_);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    permissionsRow_ = new PanelRow(QStringLiteral("exclamationmark.triangle.fill"), orange,
                                   tr("Turn On Window Previews…"), {}, this);
    settingsRow_ = new PanelRow(QStringLiteral("gearshape"), std::nullopt, tr("Settings…"),
                                QStringLiteral("Ctrl+,"), this);
    updatesRow_ = new PanelRow(QStringLiteral("arrow.triangle.2.circlepath"), std::nullopt,
                               tr("Check for Updates…"), {}, this);
    quitRow_ = new PanelRow(QStringLiteral("power"), std::nullopt, tr("Quit Brisquander"),
                            QStringLiteral("Ctrl+Q"), this);
    // Each connection keeps a pointer into actions_, not a copy of the function. That holds
    // because the view is the connection's context, so no click is delivered once the view is
    // gone. An action left empty is ignored.
    const std::pair<PanelRow*, std::function<void()>*> wiring[] = {{permissionsRow_, &actions_.permissions},
                                                                   {settingsRow_, &actions_.settings},
                                                                   {updatesRow_, &actions_.updates},
                                                                   {quitRow_, &actions_.quit}};
    for (auto [row, action] : wiring) {
        rows->addWidget(row);
        connect(row, &QAbstractButton::clicked, this, [action] {
            if (*action)
                (*action)();
        });
    }
    column->addLayout(rows);
    // The layout sets the view to its size hint whenever it is activated, so the panel gets
    // shorter when a row is hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The selected fill slides to a newly chosen layout with a short spring.
    selection_ = new WidgetSpring(
        0.2, 0.85, 0, [this](double) { update(); }, this);

    // Preferences publish a change before they hold it: the value comes
    // with the signal.
    connect(&model_, &StatusMenuModel::changed, this, [this] { refresh(); });
    connect(&prefs_, &Preferences::layoutChanged, this,
            [this](LayoutStyle layout) { refresh(layout, prefs_.shortcuts()); });
    connect(&prefs_, &Preferences::shortcutsChanged, this,
            [this](const QList<ShortcutConfig>& shortcuts) { refresh(prefs_.layout(), shortcuts); });
    // Without a health object the header can report neither a rival nor blocked shortcuts.
    if (health_) {
        connect(health_, &ShortcutHealth::rivalChanged, this, [this] { refresh(); });
        connect(health_, &ShortcutHealth::blockedChanged, this, [this] { refresh(); });
    }
    refresh();
    const qsizetype at = offeredLayouts().indexOf(prefs_.layout());
    // indexOf() gives -1 for a layout that is not offered; the spring then starts at the first
    // button.
    selection_->setTarget(at < 0 ? 0 : double(at), false);
}

StatusMenuView::~StatusMenuView() = default;

void StatusMenuView::setTranslucent(bool on) {
    translucent_ = on;
    update();
}

QImage StatusMenuView::renderImage(double scale) {
    // A widget that was never shown has not been polished or laid out yet, so both are forced
    // before its size is read.
    ensurePolished();
    if (layout())
        layout()->activate();
    adjustSize();
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painting goes on in points while the image holds `scale` times as many
    // pixels: 300 points wide at scale 2 gives 600 pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised memory. The corners stay clear because DrawChildren alone
    // leaves out the window background.
    image.fill(Qt::transparent);
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::vector<PanelRow*> StatusMenuView::rows() const {
    std::vector<PanelRow*> out;
    // isHidden() reads the row's own flag, whereas isVisible() would be false for every row while
    // the panel is not on the screen.
    for (PanelRow* r : {permissionsRow_, settingsRow_, updatesRow_, quitRow_})
        if (!r->isHidden())
            out.push_back(r);
    return out;
}

void StatusMenuView::refresh() {
    refresh(prefs_.layout(), prefs_.shortcuts());
}

void StatusMenuView::refresh(LayoutStyle current, const QList<ShortcutConfig>& shortcuts) {
    // The rival's name is passed only while there is a rival, since any value at all, even an
    // empty string, selects that line.
    const StatusMenuModel::HeaderState s = StatusMenuModel::headerState(
        model_.canFocus(),
        health_ && health_->rival() ? std::optional<QString>(health_->rivalName()) : std::nullopt,
        health_ && !health_->blocked().empty(), shortcuts);
    state_ = {s.text, s.attention};
    header_->setAccessibleName(QStringLiteral("Brisquander, ") + state_.text);
    layout_ = current;
    const qsizetype at = offeredLayouts().indexOf(current);
    // Every button is set, so the previous one is cleared; a layout that is not offered leaves
    // none checked.
    for (StyleButton* b : buttons_)
        b->setChecked(b->layout() == current);
    // For a layout that is not offered the target stays where it was, and paintModule() draws no
    // fill.
    if (at >= 0)
        selection_->setTarget(double(at), isVisible());
    // The row goes away only when both permissions are there: focus granted and capture refused
    // still shows it.
    permissionsRow_->setVisible(!(model_.canFocus() && model_.canCapture()));
    updatesRow_->setVisible(model_.updatesConfigured());
    // Showing or hiding a row merely schedules a new layout. Activating it here makes the size
    // correct for a caller that reads it straight after.
    if (layout())
        layout()->activate();
    update();
}

void StatusMenuView::paintEvent(QPaintEvent*) {
    const bool dark = isDark(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // The glass: the page colour, slightly see-through where a compositor
    // blends it, and a faint edge inside the shape.
    p.fillPath(shape, withAlpha(pageBackground(dark), translucent_ ? 0.94 : 1.0));
    p.setPen(QPen(withAlpha(primary(dark), 0.08), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius - 0.25,
                      cornerRadius - 0.25);
    paintHeader(p, header_->geometry(), dark);
    paintModule(p, module_->geometry(), dark);
}

void StatusMenuView::paintHeader(QPainter& p, const QRect& box, bool dark) {
    const QRect inner = box.adjusted(6, 4, -6, 0);
    const QRect icon(inner.left(), inner.top() + (inner.height() - 34) / 2, 34, 34);
    appIcon().paint(&p, icon);
    const QFont name = SettingsPalette::font(13.5, QFont::DemiBold);
    const QFont detail = SettingsPalette::font(11.5);
    const QFontMetricsF nm(name), dm(detail);
    const double textHeight = nm.height() + 2 + dm.height();
    // QRect::right() is the last pixel inside, hence the 1: an icon at 14 ends at 47, and the text
    // starts at 58 after a gap of 10.
    const double x = icon.right() + 1 + 10;
    // The name, a gap of 2 and the state line are centred as one block.
    double y = inner.top() + (inner.height() - textHeight) / 2;
    p.setFont(name);
    p.setPen(primary(dark));
    p.drawText(QRectF(x, y, inner.right() - x, nm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Brisquander"));
    y += nm.height() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(state_.attention ? orange : green);
    p.drawEllipse(QRectF(x, y + (dm.height() - 7) / 2, 7, 7));
    p.setFont(detail);
    p.setPen(secondary(dark));
    // The dot's 7 and the gap of 5 shift the text by 12, so the width loses the same 12.
    const QRectF text(x + 7 + 5, y, inner.right() - x - 12, dm.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               dm.elidedText(state_.text, Qt::ElideRight, text.width()));
}

void StatusMenuView::paintModule(QPainter& p, const QRect& box, bool dark) {
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(primary(dark), 0.06));
    p.drawRoundedRect(QRectF(box), 12, 12);
    const QFont label = SettingsPalette::font(11.5, QFont::DemiBold);
    const QRectF line(box.left() + 10, box.top() + 10, box.width() - 20, 14);
    p.setFont(label);
    p.setPen(secondary(dark));
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, tr("Style"));
    p.setFont(SettingsPalette::font(11.5, QFont::Medium));
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, title(layout_));
    // The selected fill, at the spring's position between two buttons.
    if (buttons_.empty() || !offeredLayouts().contains(layout_))
        return;
    // A spring can run past its target, and the clamp keeps both indices inside buttons_. The
    // subtraction relies on the check for an empty vector above, as an unsigned 0 - 1 would wrap.
    const double at = std::clamp(selection_->value(), 0.0, double(buttons_.size() - 1));
    const int lo = int(std::floor(at));
    // At the last button `hi` equals `lo`, so nothing past the end is read.
    const int hi = std::min(lo + 1, int(buttons_.size()) - 1);
    // At 1.25 the fill lies a quarter of the way from button 1 to button 2.
    const double f = at - lo;
    // Button geometry is relative to the style block, so it is moved into the view's coordinates,
    // where this painter works.
    const QRectF a = QRectF(buttons_[size_t(lo)]->geometry()).translated(box.topLeft());
    const QRectF b = QRectF(buttons_[size_t(hi)]->geometry()).translated(box.topLeft());
    // The width is blended too, because the layout may give neighbouring buttons slightly
    // different widths.
    const QRectF fill(a.left() + (b.left() - a.left()) * f, a.top(), a.width() + (b.width() - a.width()) * f,
                      a.height());
    QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
    const QColor base = accent(dark);
    gradient.setColorAt(0, base.lighter(118));
    gradient.setColorAt(1, base);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(fill, 8, 8);
}

} // namespace bq
