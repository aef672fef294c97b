/*
 * Draws a card that follows a GuideState and sends clicks and drops back to it. When the guide
 * signals changed(), sync() places the child widgets, shows the button that fits the phase and
 * starts or stops the arrow's wiggle, then asks for a repaint. Child places, painted text and the
 * size hint come from the same layout(), worked out anew from the guide's state at each use, so
 * they agree. The buttons and the drag never change the card themselves: they call the guide, and
 * the card moves on when the guide signals back.
 */
#include "onboarding/GuideCard.h"

#include "onboarding/GuideState.h"
#include "onboarding/LogoChoreography.h"
#include "render/layers/Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QTextOption>

#include <cmath>
#include <numbers>

namespace bq {

namespace {

constexpr double kOuter = 1, kSide = 16, kTop = 12, kBottom = 16, kSpacing = 12;
// Text gets 228 pt: the 260 of the glass less 16 on both sides. With kOuter on both sides the
// widget is 262 wide, which is GuideCard::cardWidth, so kInner and that constant must change
// together.
constexpr double kInner = 260, kContent = kInner - 2 * kSide;
constexpr double kDragRow = 140, kIcon = 64, kArrowGap = 10, kArrowWidth = 20;

QColor primaryInk(bool dark) {
    return dark ? QColor(245, 245, 247) : QColor(29, 29, 31);
}
QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}
QColor accentColor(const QWidget* w) {
    const QColor c = w->palette().color(QPalette::Highlight);
    return c.isValid() ? c : QColor(0, 122, 255);
}

// The 1e6 height leaves only the width to limit the wrapping. The font must be the one
// paintEvent() later draws with, or the text may outgrow the rectangle measured here.
double textHeight(const QString& text, const QFont& font, double width) {
    QFontMetricsF fm(font);
    return std::ceil(
        fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text).height());
}

// Draws an arrow pointing left or right, centred on `c`, about 16 pt long.
void drawArrow(QPainter& p, QPointF c, bool left, const QColor& color) {
    // The path is laid out for an arrow to the right, and dir mirrors its x offsets: to the left,
    // the shaft runs from c.x + 7.5 to the tip at c.x - 7.5.
    const double dir = left ? -1 : 1;
    QPainterPath path;
    path.moveTo(c.x() - 7.5 * dir, c.y());
    path.lineTo(c.x() + 7.5 * dir, c.y());
    path.moveTo(c.x() + 1.5 * dir, c.y() - 6);
    path.lineTo(c.x() + 7.5 * dir, c.y());
    path.lineTo(c.x() + 1.5 * dir, c.y() + 6);
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

namespace CardGlass {

void draw(QPainter& p, const QRectF& rect, bool dark) {
    QPainterPath shape;
    shape.addRoundedRect(rect, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? QColor(44, 44, 48, 240) : QColor(248, 248, 250, 240));
    p.drawPath(shape);
    // The hairline lies inside the edge.
    QPainterPath edge;
    // The inset is half the 0.5 pen, so the stroke's outer side meets the glass's edge; the radius
    // shrinks by the same 0.25 to keep the corners parallel.
    edge.addRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), 17.75, 17.75);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(primaryInk(dark), 0.08), 0.5));
    p.drawPath(edge);
}

} // namespace CardGlass

double Nudge::offset(double elapsed, bool left) {
    if (elapsed < 0)
        return 0;
    // One cycle lasts 0.5 + 0.8 = 1.3 s. At 1.0 s the arrow rests at 0; at 1.4 s t is 0.1 and the
    // next wiggle has begun.
    const double t = std::fmod(elapsed, wiggle + rest);
    if (t >= wiggle)
        return 0;
    // Three swings that die away.
    const double x = t / wiggle;
    // The sine makes three half waves while x goes from 0 to 1, and 1 - x shrinks them to nothing.
    // The absolute value below turns the middle one round, so the arrow never swings away from the
    // window. At x = 0.2 the swing is 0.95 * 0.8 * 4, about 3.04 pt, returned as -3.04 for left.
    const double swing = std::sin(x * 3 * std::numbers::pi) * (1 - x) * reach;
    return left ? -std::abs(swing) : std::abs(swing);
}

// --- DragIconView ----------------------------------------------------------

DragIconView::DragIconView(QWidget* parent) : QWidget(parent), image_(ownAppIconImage(128)) {
    // Must match kIcon, the room that layout() gives the icon, and the size of the drag pixmap.
    setFixedSize(64, 64);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(QCoreApplication::translate("GuideCard", "Drag Brisquander into the list"));
    setToolTip(QCoreApplication::translate("GuideCard", "Drag Brisquander into the list"));
}

QUrl DragIconView::dragURL() {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                 QStringLiteral("app.brisquander.desktop"));
    // locate() gives an empty string when it finds no such entry.
    if (!entry.isEmpty())
        return QUrl::fromLocalFile(entry);
    return QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
}

void DragIconView::setGranted(bool granted) {
    if (granted_ == granted)
        return;
    granted_ = granted;
    update();
}

void DragIconView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull()) {
        p.setOpacity(granted_ ? 0.35 : 1);
        p.drawImage(QRectF(rect()), image_);
        // Back to full strength, or the check mark would be as faint as the icon.
        p.setOpacity(1);
    }
    if (!granted_)
        return;
    // The check mark on a green circle over the dimmed icon.
    const QPointF m = QRectF(rect()).center();
    const QRectF c(m.x() - 17, m.y() - 17, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 199, 89));
    p.drawEllipse(c);
    QPainterPath tick;
    tick.moveTo(m + QPointF(-7, 0.5));
    tick.lineTo(m + QPointF(-2, 5.5));
    tick.lineTo(m + QPointF(7.5, -5));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void DragIconView::mousePressEvent(QMouseEvent* e) {
    // Taken here, so a press on the icon never moves the panel.
    pressed_ = e->button() == Qt::LeftButton;
    // mouseMoveEvent() uses this point twice: to measure how far the pointer has gone, and as the
    // hot spot of the drag. A press of another button clears pressed_ and so starts no drag.
    pressedAt_ = e->position().toPoint();
    e->accept();
}

namespace {

// While a drag of the icon runs, no widget of this app takes it.
class RefuseOwnDrops : public QObject {
public:
    // The data is compared by address and never read, so only the drag carrying this very object
    // is refused; drags from elsewhere pass through.
    explicit RefuseOwnDrops(const QMimeData* data) : data_(data) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Returning true
            // ends the event here, before a widget could accept it.
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (d->mimeData() == data_) {
                d->setDropAction(Qt::IgnoreAction);
                d->ignore();
                return true;
            }
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData() == data_) {
                d->ignore();
                return true;
            }
        }
        return false;
    }

private:
    const QMimeData* data_;
};

} // namespace

void DragIconView::mouseMoveEvent(QMouseEvent* e) {
    // Below the platform's drag distance a move still counts as a press. The length adds both
    // axes: 6 across and 5 down make 11, enough where the distance is 10.
    if (!pressed_ ||
        (e->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before exec(), so later moves of the same press cannot start a second drag.
    pressed_ = false;
    // Qt deletes the drag once it is over, and the drag owns its mime data, so neither is freed
    // here.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({dragURL()});
    drag->setMimeData(data);
    if (!image_.isNull())
        drag->setPixmap(
            QPixmap::fromImage(image_.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The pixmap is scaled to the widget's own 64 by 64, so the press point fits it unchanged and
    // the icon stays under the pointer where it was gripped.
    drag->setHotSpot(pressedAt_);
    RefuseOwnDrops refuse(data);
    // exec() returns when the drag is over, so a filter on the stack lives long enough. It sits on
    // the application to see events ahead of the widgets they are meant for.
    qApp->installEventFilter(&refuse);
    // A move is not offered, since a target carrying it out would take the file itself away.
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
    qApp->removeEventFilter(&refuse);
    dragEnded(done);
}

// IgnoreAction stands for a refused or cancelled drag alike. onDropped may be unset, hence the
// test before the call.
void DragIconView::dragEnded(Qt::DropAction action) {
    if (action != Qt::IgnoreAction && onDropped)
        onDropped();
}

// --- GuideButton -----------------------------------------------------------

GuideButton::GuideButton(Look look, const QString& text, QWidget* parent)
    : QAbstractButton(parent), look_(look) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // This look has no text, so without a name a screen reader would have nothing to say.
    if (look == Look::close)
        setAccessibleName(QCoreApplication::translate("GuideCard", "Close"));
    // Set once here because sizeHint() measures with font() and paintEvent() draws with it.
    setFont(
        Fonts::system(look == Look::link ? 11 : 13, look == Look::prominent ? QFont::Medium : QFont::Normal));
}

QSize GuideButton::sizeHint() const {
    if (look_ == Look::close)
        return {18, 18};
    // The sums add room around the text: a prominent label 90.3 wide becomes 91 + 28 = 119 by 28.
    QFontMetricsF fm(font());
    const double w = std::ceil(fm.horizontalAdvance(text()));
    if (look_ == Look::link)
        return {int(w) + 4, int(std::ceil(fm.height())) + 2};
    return {int(w) + 28, 28};
}

void GuideButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only a GuideCard parent can tell dark from light; under any other parent, or none, the light
    // colours are used.
    auto* card = qobject_cast<GuideCard*>(parentWidget());
    const bool dark = card && card->dark();
    const QColor accent = accentColor(this);
    const QRectF r = QRectF(rect());
    switch (look_) {
    case Look::close: {
        // A filled circle with a cross cut out of it.
        const double d = 15;
        const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        QPainterPath circle;
        circle.addEllipse(c);
        QPainterPath cross;
        const QPointF m = c.center();
        QPainterPathStroker stroker;
        stroker.setWidth(1.6);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath lines;
        lines.moveTo(m + QPointF(-3, -3));
        lines.lineTo(m + QPointF(3, 3));
        lines.moveTo(m + QPointF(3, -3));
        lines.lineTo(m + QPointF(-3, 3));
        cross = stroker.createStroke(lines);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(primaryInk(dark), underMouse() ? 0.45 : 0.3));
        // Subtracting the stroked lines leaves a real hole, so the card's background shows through
        // the cross and needs no matching colour.
        p.drawPath(circle.subtracted(cross));
        break;
    }
    case Look::link:
        p.setPen(isDown() ? accent.darker(130) : accent);
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, text());
        break;
    case Look::prominent: {
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? accent.darker(120) : accent);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, text());
        break;
    }
    }
}

// --- GuideCard -------------------------------------------------------------

struct GuideCard::Geometry {
    // In the card's own coordinates. second and action stay empty when the phase has no such part,
    // and paintEvent() and sync() test for that.
    QRectF glass;
    QRectF header;
    QRectF icon, arrow;
    QRectF main, second;
    QRectF action;
    QSize size;
};

// The guide is kept by reference and read at each layout and paint, so it must outlive the card.
// The child widgets belong to the card as their parent.
GuideCard::GuideCard(GuideState& guide, QWidget* parent) : QWidget(parent), guide_(guide) {
    setAttribute(Qt::WA_TranslucentBackground);
    icon_ = new DragIconView(this);
    icon_->onDropped = [this] { guide_.iconDropped(Dispatch::time()); };
    close_ = new GuideButton(GuideButton::Look::close, QString(), this);
    link_ =
        new GuideButton(GuideButton::Look::link,
                        QCoreApplication::translate("GuideCard", "Not working? Let macOS ask instead"), this);
    relaunch_ = new GuideButton(GuideButton::Look::prominent,
                                QCoreApplication::translate("GuideCard", "Relaunch Brisquander"), this);
    connect(close_, &QAbstractButton::clicked, this, [this] { guide_.finish(false); });
    connect(link_, &QAbstractButton::clicked, this, [this] { guide_.askInstead(); });
    connect(relaunch_, &QAbstractButton::clicked, this, [this] { guide_.relaunch(); });
    connect(&guide_, &GuideState::changed, this, [this] { sync(); });
    // Needs the children made above. The card is not visible yet, so this places them without
    // starting the wiggle; showEvent() does that.
    sync();
}

GuideCard::~GuideCard() {
    // The pending callback holds a bare pointer to this card and must not fire after it is gone.
    nudgeTimer_.cancel();
}

bool GuideCard::dark() const {
    return palette().color(QPalette::Window).lightness() < 128;
}

QString GuideCard::mainText() const {
    return guide_.phase() == GuideState::Phase::granted
               ? QCoreApplication::translate("GuideCard", "Allowed")
               : QCoreApplication::translate("GuideCard", "Drag Brisquander into the list");
}

QString GuideCard::secondText() const {
    return guide_.phase() == GuideState::Phase::waiting
               ? QCoreApplication::translate("GuideCard", "Then confirm with Touch ID or your password.")
               : QString();
}

bool GuideCard::dotsShown() const {
    return guide_.steps().size() >= 2;
}

bool GuideCard::arrowLeadsIcon() const {
    // The arrow stands on the side where the settings window is. A card to the right of that
    // window has the arrow first, pointing left; inside is treated the same way.
    return guide_.side() != GuideState::Side::left;
}

GuideCard::Geometry GuideCard::layout() const {
    Geometry g;
    const double left = kOuter + kSide;
    double y = kOuter + kTop;
    const QFont titleFont = Fonts::system(11.5, QFont::Medium);
    // At least 18, the height of the close button that sync() centres in the header.
    const double headerHeight = std::max(std::ceil(QFontMetricsF(titleFont).height()), 18.0);
    g.header = QRectF(left, y, kContent, headerHeight);
    y += headerHeight + kSpacing;

    // The drag row: 140 wide, centred; the arrow points at the settings window.
    const double rowLeft = kOuter + (kInner - kDragRow) / 2;
    // Arrow, gap and icon take 20 + 10 + 64 = 94 of the 140, so with the row at 61 they start at
    // 61 + 23 = 84. A leading arrow spans 84 to 104 and the icon 114 to 178; otherwise the icon
    // spans 84 to 148 and the arrow 158 to 178.
    const double used = kArrowWidth + kArrowGap + kIcon;
    const double start = rowLeft + (kDragRow - used) / 2;
    if (arrowLeadsIcon()) {
        g.arrow = QRectF(start, y, kArrowWidth, kIcon);
        g.icon = QRectF(start + kArrowWidth + kArrowGap, y, kIcon, kIcon);
    } else {
        g.icon = QRectF(start, y, kIcon, kIcon);
        g.arrow = QRectF(start + kIcon + kArrowGap, y, kArrowWidth, kIcon);
    }
    y += kIcon + kSpacing;

    const double mainHeight = textHeight(mainText(), Fonts::system(14, QFont::DemiBold), kContent);
    g.main = QRectF(left, y, kContent, mainHeight);
    y += mainHeight;
    if (!secondText().isEmpty()) {
        y += 4;
        const double h = textHeight(secondText(), Fonts::system(11.5), kContent);
        g.second = QRectF(left, y, kContent, h);
        y += h;
    }
    const GuideState::Phase phase = guide_.phase();
    // Once granted there is nothing left to press, so the card ends below the text and action
    // stays empty.
    if (phase != GuideState::Phase::granted) {
        const GuideButton* b = phase == GuideState::Phase::waiting ? link_ : relaunch_;
        const QSize hint = b->sizeHint();
        y += kSpacing;
        g.action = QRectF(kOuter + (kInner - hint.width()) / 2.0, y, hint.width(), hint.height());
        y += hint.height();
    }
    y += kBottom;
    // y started at kOuter, which is taken off again for the glass's height and added once more
    // below for the widget's lower margin.
    g.glass = QRectF(kOuter, kOuter, kInner, y - kOuter);
    g.size = QSize(cardWidth, int(std::ceil(y + kOuter)));
    return g;
}

QSize GuideCard::sizeHint() const {
    return layout().size;
}

void GuideCard::sync() {
    const Geometry g = layout();
    const GuideState::Phase phase = guide_.phase();
    icon_->setGeometry(g.icon.toRect());
    icon_->setGranted(phase == GuideState::Phase::granted);
    // The header's right end is 1 + 16 + 228 = 245, so the button spans 227 to 245.
    close_->setGeometry(QRectF(g.header.right() - 18, g.header.center().y() - 9, 18, 18).toRect());
    link_->setVisible(phase == GuideState::Phase::waiting);
    relaunch_->setVisible(phase == GuideState::Phase::needsRelaunch);
    if (!g.action.isEmpty())
        (phase == GuideState::Phase::waiting ? link_ : relaunch_)->setGeometry(g.action.toRect());
    updateGeometry();
    if (phase == GuideState::Phase::waiting && isVisible()) {
        // sync() also runs on resizing and on other changes of the guide; a wiggle under way keeps
        // its start time, or the arrow would jump.
        if (!nudgeTimer_.pending()) {
            nudgeStart_ = Dispatch::time();
            nudge();
        }
    } else {
        nudgeTimer_.cancel();
        arrowOffset_ = 0;
    }
    update();
}

void GuideCard::nudge() {
    // The flag that gives the offset its sign also points the arrow in paintEvent(), so the wiggle
    // goes the way the arrow points.
    arrowOffset_ = Nudge::offset(Dispatch::time() - nudgeStart_, arrowLeadsIcon());
    update();
    // Each call books the next one, so this runs on at about 60 frames a second until sync() or
    // hideEvent() cancels the timer.
    nudgeTimer_ = Dispatch::after(1.0 / 60, [this] { nudge(); });
}

void GuideCard::showEvent(QShowEvent*) {
    sync();
}

void GuideCard::hideEvent(QHideEvent*) {
    // No frames are needed while hidden; showEvent() syncs again and can restart the wiggle.
    nudgeTimer_.cancel();
    arrowOffset_ = 0;
}

void GuideCard::resizeEvent(QResizeEvent*) {
    sync();
}

void GuideCard::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Ink and accent are read from the palette while painting, so a repaint is enough and the
    // layout stays.
    if (e->type() == QEvent::PaletteChange)
        update();
}

void GuideCard::paintEvent(QPaintEvent*) {
    const Geometry g = layout();
    const bool isDark = dark();
    const QColor ink = primaryInk(isDark);
    const QColor accent = accentColor(this);
    const GuideState::Phase phase = guide_.phase();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    CardGlass::draw(p, g.glass, isDark);

    // Header: the permission's name, then the run's dots.
    const QFont titleFont = Fonts::system(11.5, QFont::Medium);
    p.setFont(titleFont);
    p.setPen(withAlpha(ink, 0.55));
    const QString title = GuideState::title(guide_.kind());
    p.drawText(g.header, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (dotsShown()) {
        // The dots start 8 pt after the title, 5 wide and 9 apart, leaving gaps of 4. They move
        // with the title's width.
        double x = g.header.left() + std::ceil(QFontMetricsF(titleFont).horizontalAdvance(title)) + 8;
        const double cy = g.header.center().y();
        p.setPen(Qt::NoPen);
        for (GuideState::Kind k : guide_.steps()) {
            // The current step is found by its kind, not by a position in the list.
            p.setBrush(k == guide_.kind() ? accent : withAlpha(ink, 0.18));
            p.drawEllipse(QRectF(x, cy - 2.5, 5, 5));
            x += 9;
        }
    }

    // The arrow: shown only while waiting, but keeping its place.
    if (phase == GuideState::Phase::waiting) {
        const bool left = arrowLeadsIcon();
        drawArrow(p, g.arrow.center() + QPointF(arrowOffset_, 0), left, accent);
    }
    p.setPen(ink);
    p.setFont(Fonts::system(14, QFont::DemiBold));
    p.drawText(g.main, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, mainText());
    if (!g.second.isEmpty()) {
        p.setPen(withAlpha(ink, 0.55));
        p.setFont(Fonts::system(11.5));
        p.drawText(g.second, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, secondText());
    }
}

} // namespace bq
