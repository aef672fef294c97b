/*
 * Lays out two keycaps and a status line for the model's primary shortcut and keeps them in step
 * with the practice attempt. The constructor creates the children and then calls sync(), which
 * needs all three; later sync() calls read the model again and pass on the pressed states and the
 * status. keysFrame() is the rectangle by which the keycaps, the status line and the page's card
 * are placed. The status line keeps the line it replaced, so its paintEvent can blend the two by a
 * spring.
 */
#include "onboarding/PracticePage.h"

#include "onboarding/TourControls.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Fonts.h"
#include "switcher/Keys.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace bq {

namespace {
// Keycaps keep room around the key for its side and shadow.
constexpr int capRoomX = 24, capRoomY = 24;
} // namespace

PracticePage::PracticePage(OnboardingModel& model, QWidget* parent) : TourPage(model, parent) {
    // Mouse events pass through the page and its children, so the keycaps are pictures, not
    // buttons.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ShortcutConfig s = model_.primaryShortcut();
    const double modWidth = s.modifiers.size() < 2 ? 112 : 160;
    modifier_ = new Keycap(s.modifierLabel(), QString(), modWidth, 96, this);
    key_ = new Keycap(keySymbol(s.keyCode), keyName(s.keyCode), 148, 96, this);
    QRectF keys = keysFrame();
    // Keycap paints its face 12 px in and 4 px down inside its widget. Subtracting both puts the
    // face itself, not the widget, 26 px and 24 px inside the card.
    modifier_->move(int(keys.left() + 26 - capRoomX / 2), int(keys.top() + 24 - 4));
    key_->move(int(keys.left() + 26 + modWidth + 14 - capRoomX / 2), int(keys.top() + 24 - 4));
    // The look for false is set first so that the spring has a state to start from.
    setWidgetLook(modifier_, PopIn{0.22}.look(false));
    springWidgetLook(modifier_, PopIn{0.22}.look(true), PopIn{0.22}.spring());
    setWidgetLook(key_, PopIn{0.32}.look(false));
    springWidgetLook(key_, PopIn{0.32}.look(true), PopIn{0.32}.spring());

    status_ = new StatusLine(this);
    // Full width and fixed, so a new text stays centred without moving it.
    status_->setGeometry(0, int(keysFrame().bottom() + 22), stageWidth, 22);
    sync();
    setWidgetLook(status_, FadeUp{0.5, 14}.look(false));
    springWidgetLook(status_, FadeUp{0.5, 14}.look(true), FadeUp{0.5, 14}.spring());
}

// Side insets, both keys and the 14 px between them make the width: 26 + 112 + 14 + 148 + 26 = 326
// with fewer than two modifiers, 374 otherwise. The sizes are repeated in the constructor, so
// change both together or the keys leave their card.
QRectF PracticePage::keysFrame() const {
    ShortcutConfig s = model_.primaryShortcut();
    const double modWidth = s.modifiers.size() < 2 ? 112 : 160;
    const double w = 26 + modWidth + 14 + 148 + 26, h = 24 + 96 + 32;
    // Centres the keys together with 40 px for the status below, so the card alone sits above the
    // middle of the stage.
    const double top = (stageHeight - (h + 22 + 18)) / 2;
    return QRectF((stageWidth - w) / 2, top, w, h);
}

PageFrame PracticePage::words() const {
    ShortcutConfig s = model_.primaryShortcut();
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Try it");
    // Both values go in by one arg() call, so a percent sign in the first is not taken for a
    // placeholder.
    w.title =
        QCoreApplication::translate("Tour", "Hold %1, tap %2.").arg(s.modifierLabel(), keyName(s.keyCode));
    w.text = QCoreApplication::translate(
        "Tour", "Tap again to move along, let go to switch. Nothing really switches while you practice.");
    w.lead = 0.2;
    return w;
}

PageCard PracticePage::card() const {
    return {keysFrame(), 26, TourPalette::cardFill(), false};
}

// The order decides, the furthest stage first: after one move with the modifier still held, the
// answer is to let go, not to keep holding.
QString PracticePage::statusText(const OnboardingModel& m) {
    if (m.practicedOnce())
        return QCoreApplication::translate("Tour", "That's all there is to it.");
    if (m.moves() >= 1)
        return QCoreApplication::translate("Tour", "Now let go to switch.");
    if (m.keyDown() || m.modifierDown())
        return QCoreApplication::translate("Tour", "Keep holding and tap again to move along.");
    return QCoreApplication::translate("Tour", "Your turn.");
}

QString PracticePage::shownStatus() const {
    return status_->text();
}

void PracticePage::sync() {
    modifier_->setPressed(model_.modifierDown());
    key_->setPressed(model_.keyDown());
    const bool done = model_.practicedOnce();
    // Runs on every sync; setLine() ignores an unchanged line, so a fade under way is not
    // restarted.
    status_->setLine(done ? QStringLiteral("\u2714") : QStringLiteral("\u25CC"),
                     done ? QColor::fromRgbF(0.2f, 0.78f, 0.35f) : TourPalette::faintInk(),
                     statusText(model_), done ? TourPalette::ink() : TourPalette::mutedInk());
}

// --- StatusLine ------------------------------------------------------------------

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), shown_(std::make_unique<TourValue>(0.2, 1, 1, this)) {
    setFont(Fonts::system(13, QFont::Medium));
}

StatusLine::~StatusLine() = default;

void StatusLine::setLine(const QString& mark, const QColor& markColor, const QString& text,
                         const QColor& color) {
    Line next{mark, text, markColor, color};
    if (next.text == now_.text && next.mark == now_.mark && next.color == now_.color &&
        next.markColor == now_.markColor)
        return;
    // Only a changed text on a visible, non-empty line fades. A new mark or colour alone is
    // swapped at once.
    const bool fade = isVisible() && !now_.text.isEmpty() && next.text != now_.text;
    // One earlier line is kept: a change in mid-fade drops the older line and fades from the one
    // that was coming in.
    before_ = now_;
    now_ = next;
    // A fresh value starts the spring from nothing to the new line.
    shown_ = std::make_unique<TourValue>(0.2, 1, fade ? 0 : 1, this);
    // Does nothing when the value already starts at 1, so no timer runs without a fade.
    shown_->setTarget(1);
    update();
}

QString StatusLine::fadingText() const {
    return shown_->value() < 1 ? before_.text : QString();
}

void StatusLine::drawLine(QPainter& p, const Line& line) const {
    QFontMetricsF fm(font());
    const double gap = 7;
    const double markWidth = fm.horizontalAdvance(line.mark), textWidth = fm.horizontalAdvance(line.text);
    // Centres mark, gap and text as one group; the extra pixel in the rectangles below allows for
    // rounding.
    double x = (width() - markWidth - gap - textWidth) / 2;
    const QRectF row(0, 0, width(), height());
    p.setPen(line.markColor);
    p.drawText(QRectF(x, 0, markWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter, line.mark);
    p.setPen(line.color);
    p.drawText(QRectF(x + markWidth + gap, 0, textWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
               line.text);
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    // The two opacities add up to 1: at 0.25 the old line is drawn at 0.75 and the new one at
    // 0.25.
    const double shown = std::clamp(shown_->value(), 0.0, 1.0);
    if (shown < 1) {
        p.setOpacity(1 - shown);
        drawLine(p, before_);
    }
    p.setOpacity(shown);
    drawLine(p, now_);
}

} // namespace bq
