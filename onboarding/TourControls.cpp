/*
 * Paints the tour's small controls by hand and animates several of them with TourValue, a spring
 * whose position is worked out from the clock. A setter stores the new state at once and gives the
 * spring a target; the spring's timer then asks the owning widget to repaint, and paintEvent reads
 * the position at that moment. What a control reports can therefore be ahead of what it shows.
 * Keycaps and step dots also install an accessibility factory before they are first named.
 */
#include "onboarding/TourControls.h"

#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "platform/Dispatch.h"
#include "render/layers/Animation.h"
#include "render/layers/Fonts.h"
#include "render/layers/SmallSwitch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace bq {

// --- TourValue ----------------------------------------------------------

struct TourValue::Impl {
    TourSpring spring;
    // The constructor sets from and to to the same value, so the start time does not matter until
    // the first setTarget().
    double from, to, start = 0;
    QTimer timer;
};

TourValue::TourValue(double response, double dampingFraction, double initial, QWidget* owner)
    : d_(std::make_unique<Impl>()), to_(initial) {
    d_->spring = {response, dampingFraction, 0};
    d_->from = d_->to = initial;
    d_->timer.setInterval(16);
    // The owner is the connection's context, so it ends with the owner as well as with the timer.
    // d_ is read again after onTick, so a callback must not destroy this TourValue.
    QObject::connect(&d_->timer, &QTimer::timeout, owner, [this, owner] {
        owner->update();
        if (onTick)
            onTick();
        SpringAnimation s;
        s.stiffness = d_->spring.stiffness();
        s.damping = d_->spring.damping();
        // The repaint was requested before this check, so the last tick still leads to a paint,
        // and that one reads the exact target.
        if (Dispatch::time() - d_->start > s.settlingDuration())
            d_->timer.stop();
    });
}

TourValue::~TourValue() = default;

// Depends on elapsed time, not on ticks, so late ticks make the motion coarser but not slower.
// From 0.3 to 1 at progress 0.5 it gives 0.65. Past the settling time it returns the target
// exactly, which lets callers test for 1.
double TourValue::value() const {
    SpringAnimation s;
    s.stiffness = d_->spring.stiffness();
    s.damping = d_->spring.damping();
    double t = Dispatch::time() - d_->start;
    if (t >= s.settlingDuration())
        return d_->to;
    return d_->from + (d_->to - d_->from) * s.progress(t);
}

void TourValue::setTarget(double target) {
    // Repeating the target must not restart the motion, since setters call this even when nothing
    // changed.
    if (target == to_)
        return;
    // Read before the target and start time change, because value() uses both. A switch turned
    // back at 0.6 thus sets off from 0.6 without a jump; only the position is carried over.
    d_->from = value();
    d_->to = to_ = target;
    d_->start = Dispatch::time();
    d_->timer.start();
}

namespace {

QColor grey(double level) {
    return QColor::fromRgbF(level, level, level);
}

void drawShadowed(QPainter& p, const QPainterPath& shape, QColor shadow, double radius, QPointF offset) {
    // A soft shadow as a few widening, fading copies of the shape.
    int rings = std::max(1, int(std::ceil(radius / 2)));
    // A stroke straddles the outline, so it reaches out by half its width. Radius 12 gives six
    // rings reaching 12, 10, 8 and so on down to 2 px. Each has a sixth of the alpha, and they
    // overlap towards the shape, where the shadow is strongest.
    for (int i = rings; i >= 1; --i) {
        QColor c = shadow;
        c.setAlphaF(shadow.alphaF() / rings);
        p.save();
        p.translate(offset);
        QPainterPathStroker st;
        st.setWidth(2.0 * radius * i / rings);
        st.setJoinStyle(Qt::RoundJoin);
        p.fillPath(st.createStroke(shape).united(shape), c);
        p.restore();
    }
}

} // namespace

namespace {

// A key picture and the page dots are read as text.
QAccessibleInterface* describeTourControl(const QString&, QObject* object) {
    if (auto* key = dynamic_cast<Keycap*>(object))
        return new QAccessibleWidget(key, QAccessible::StaticText);
    if (auto* dots = dynamic_cast<StepDots*>(object))
        return new QAccessibleWidget(dots, QAccessible::StaticText);
    // Null tells Qt that this factory does not handle the object, so it can look elsewhere.
    return nullptr;
}

// Before a control's name: naming a widget makes (and keeps) its interface.
void installTourAccessibility() {
    // The static initialiser runs once, however many controls are built.
    static const bool installed = [] {
        QAccessible::installFactory(describeTourControl);
        return true;
    }();
    (void)installed;
}

// A key without a caption (a modifier) is named by its face.
QString spokenKey(const QString& label, const QString& caption) {
    return caption.isEmpty() ? label : caption;
}

} // namespace

// --- MiniSwitch -----------------------------------------------------------

MiniSwitch::MiniSwitch(QWidget* parent)
    : QWidget(parent), travel_(std::make_unique<TourValue>(0.3, 0.72, 0, this)) {
    setFixedSize(40, 22);
    // Matches the spring's initial 0, as setOn() may not be called for a switch that starts off.
    setAccessibleName(QCoreApplication::translate("Tour", "Off"));
}

MiniSwitch::~MiniSwitch() = default;

void MiniSwitch::setOn(bool on) {
    on_ = on;
    setAccessibleName(on ? QCoreApplication::translate("Tour", "On")
                         : QCoreApplication::translate("Tour", "Off"));
    travel_->setTarget(on ? 1 : 0);
    update();
}

void MiniSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The spring may overshoot, and the knob shows it within these limits. The track colour is
    // clamped again to 0..1, since mixing beyond that could give channels out of range.
    double t = std::clamp(travel_->value(), -0.2, 1.2);
    QColor off = QColor::fromRgbF(0, 0, 0, 0.1f);
    QColor on = TourPalette::accent();
    QColor track = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * std::clamp(t, 0.0, 1.0),
                                    off.greenF() + (on.greenF() - off.greenF()) * std::clamp(t, 0.0, 1.0),
                                    off.blueF() + (on.blueF() - off.blueF()) * std::clamp(t, 0.0, 1.0),
                                    off.alphaF() + (1 - off.alphaF()) * std::clamp(t, 0.0, 1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(0, 0, 40, 22), 11, 11);
    // At 0 the knob's centre is at 11 and at 1 it is at 29, which leaves 2 px between the knob and
    // the end of the track.
    double cx = 20 + (-9 + 18 * t);
    QPainterPath knob;
    knob.addEllipse(QPointF(cx, 11), 9, 9);
    drawShadowed(p, knob, QColor::fromRgbF(0, 0, 0, 0.22f), 1.5, QPointF(0, 1));
    p.fillPath(knob, Qt::white);
}

// --- Keycap ----------------------------------------------------------------

Keycap::Metrics Keycap::metrics(double h) {
    // Everything scales with the key's height, except that the second size never falls below 10, a
    // floor that takes effect for heights under about 77.
    return {0.28 * h, std::max(10.0, 0.13 * h), 0.14 * h, 0.16 * h, 0.045 * h, 0.04 * h};
}

Keycap::Keycap(QString label, QString caption, double width, double height, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), caption_(std::move(caption)), width_(width), height_(height),
      press_(std::make_unique<TourValue>(0.16, 0.62, 0, this)) {
    // The widget is larger than the key: 12 px on each side and 4 px above, with the rest below.
    // paintEvent relies on these margins, and so does code that positions a key by its face.
    Metrics m = metrics(height);
    // Room below for the side and the shadow.
    setFixedSize(int(std::ceil(width + 24)), int(std::ceil(height + m.side + 20)));
    installTourAccessibility();
    setAccessibleName(spokenKey(label_, caption_));
}

Keycap::~Keycap() = default;

QSize Keycap::sizeHint() const {
    return size();
}

void Keycap::setPressed(bool pressed) {
    pressed_ = pressed;
    // Needs no update() of its own: a changed target starts the timer, which repaints.
    press_->setTarget(pressed ? 1 : 0);
}

// The widget keeps the size it was built with, so a longer label gets no more room.
void Keycap::setLabel(const QString& label, const QString& caption) {
    label_ = label;
    caption_ = caption;
    setAccessibleName(spokenKey(label_, caption_));
    update();
}

void Keycap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double h = height_;
    Metrics m = metrics(h);
    double t = std::clamp(press_->value(), -0.3, 1.3);
    // Blends from the resting to the pressed value: mix(12, 2) is 7 halfway down. Overshoot runs a
    // little past either end. The shadow's offset subtracts the side's shift, which its shape
    // already contains, so it lies 8 px below the face at rest and 1 px when pressed.
    auto mix = [t](double up, double down) { return up + (down - up) * t; };
    // Popping in, the whole key grows from its centre.
    if (QVariant pop = property(motionScaleProperty); pop.isValid() && pop.toDouble() != 1) {
        // Moving the origin to the centre and back keeps the centre in place while the scale
        // changes.
        QPointF c = QRectF(rect()).center();
        p.translate(c);
        p.scale(pop.toDouble(), pop.toDouble());
        p.translate(-c);
    }
    QRectF face(12, 4 + mix(0, m.travel), width_, h);
    QPainterPath shape;
    shape.addRoundedRect(face, m.cornerRadius, m.cornerRadius);
    // Shadow, then the key's side peeking out under the face.
    drawShadowed(p, shape.translated(0, mix(m.side, 0.5)), QColor::fromRgbF(0, 0, 0, mix(0.10, 0.06) / 3),
                 mix(12, 2), QPointF(0, mix(8, 1) - mix(m.side, 0.5)));
    p.fillPath(shape.translated(0, mix(m.side, 0.5)), grey(0.8));
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, grey(mix(1.0, 0.95)));
    g.setColorAt(1, grey(mix(0.965, 0.92)));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.07f), 1));
    p.drawPath(shape);
    // Taken from the moving face, so both texts go down with the key.
    QRectF inner = face.adjusted(m.padding, m.padding, -m.padding, -m.padding);
    QColor labelColor = TourPalette::keyInk();
    labelColor.setAlphaF(0.85f);
    p.setPen(labelColor);
    p.setFont(Fonts::system(m.label));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, label_);
    p.setPen(TourPalette::keyFaintInk());
    p.setFont(Fonts::system(m.caption));
    // Lower case is for the picture only; the accessible name keeps the caption as given.
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, caption_.toLower());
}

// --- StepDots ----------------------------------------------------------------

StepDots::StepDots(QWidget* parent) : QWidget(parent), moving_(std::make_unique<TourValue>(0.3, 1, 0, this)) {
    installTourAccessibility();
}

StepDots::~StepDots() = default;

QSize StepDots::sizeHint() const {
    // Dots are 6 px wide and 12 px apart, with no gap after the last: three need 30 px. No dots
    // would give -6, hence the floor at 0.
    return {std::max(0, count_ * 12 - 6), 6};
}

// current counts from 0 and is spoken from 1, so 0 of 4 reads as step 1 of 4. A negative count is
// treated as none.
void StepDots::setCurrent(int current, int count) {
    bool grew = count != count_;
    current_ = current;
    count_ = std::max(0, count);
    moving_->setTarget(current);
    setAccessibleName(QCoreApplication::translate("Tour", "Step %1 of %2").arg(current + 1).arg(count_));
    // The size hint depends on the count alone, so a mere step does not disturb the layout.
    if (grew)
        updateGeometry();
    update();
}

void StepDots::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    double at = moving_->value();
    double y = height() / 2.0;
    for (int i = 0; i < count_; ++i) {
        // The strong dot cross-fades from the old place to the new one.
        double weight = std::clamp(1 - std::abs(at - i), 0.0, 1.0);
        if (current_ < 0 || current_ >= count_)
            weight = 0;
        // With the spring at 1.25, dot 1 has weight 0.75 and alpha 0.5625, dot 2 has 0.25 and
        // 0.2875, and the others stay at 0.15. A current step out of range leaves them all at
        // 0.15.
        double alpha = 0.15 + (0.7 - 0.15) * weight;
        QColor dot = TourPalette::ink();
        dot.setAlphaF(float(alpha));
        p.setBrush(dot);
        p.drawEllipse(QPointF(3 + i * 12, y), 3, 3);
    }
}

// --- PillButton ----------------------------------------------------------------

PillButton::PillButton(QWidget* parent)
    : QPushButton(parent), pressing_(std::make_unique<TourValue>(0.12, 1, 0, this)),
      titleFade_(new QVariantAnimation(this)) {
    setFont(Fonts::system(14, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::pressed, this, [this] { pressing_->setTarget(1); });
    connect(this, &QPushButton::released, this, [this] { pressing_->setTarget(0); });
    titleFade_->setStartValue(0.0);
    titleFade_->setEndValue(1.0);
    titleFade_->setDuration(titleFadeMs);
    connect(titleFade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The old title is needed only during the fade. Stopping the animation midway does not emit
    // finished, so setTitle() can restart it without losing the title it has just saved.
    connect(titleFade_, &QVariantAnimation::finished, this, [this] {
        previous_.clear();
        update();
    });
}

PillButton::~PillButton() = default;

void PillButton::setTitle(const QString& title) {
    if (title == text())
        return;
    // Must be read before setText() replaces it. A hidden button saves nothing and so changes
    // without a fade.
    previous_ = isVisible() ? text() : QString();
    setText(title);
    // start() has no effect on a running animation, so without the stop a second change would join
    // the first fade partway.
    titleFade_->stop();
    if (!previous_.isEmpty())
        titleFade_->start();
}

QString PillButton::fadingTitle() const {
    return titleFade_->state() == QAbstractAnimation::Running ? previous_ : QString();
}

QSize PillButton::sizeHint() const {
    QFontMetricsF fm(font());
    // Leaves 22 px on each side of the text, but at least 120 in all: a text of 100 gives 144, one
    // of 50 gives 120.
    return {std::max(120, int(std::ceil(fm.horizontalAdvance(text()) + 44))), 36};
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    double t = pressing_->value();
    QRectF r = rect();
    // Shrinks about the centre, to 0.98 when fully pressed, while the opacity falls to 0.85.
    p.translate(r.center());
    p.scale(1 - 0.02 * t, 1 - 0.02 * t);
    p.translate(-r.center());
    p.setOpacity(1 - 0.15 * t);
    p.setPen(Qt::NoPen);
    p.setBrush(TourPalette::accent());
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.6f), 1.5));
        p.setBrush(Qt::NoBrush);
        // The radius shrinks by the same 2.5 px as the rectangle, so the ring stays parallel to
        // the pill's edge.
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), r.height() / 2 - 2.5, r.height() / 2 - 2.5);
    }
    p.setPen(Qt::white);
    p.setFont(font());
    const QString leaving = fadingTitle();
    const double shown = leaving.isEmpty() ? 1 : titleFade_->currentValue().toDouble();
    // Keeps the press dimming in the cross-fade, as setOpacity() replaces the value rather than
    // multiplying it. Fully pressed at 0.25, the old title is drawn at 0.6375 and the new one at
    // 0.2125.
    const double base = p.opacity();
    if (!leaving.isEmpty()) {
        p.setOpacity(base * (1 - shown));
        p.drawText(r, Qt::AlignCenter, leaving);
    }
    p.setOpacity(base * shown);
    p.drawText(r, Qt::AlignCenter, text());
}

// --- QuietButton ----------------------------------------------------------------

QuietButton::QuietButton(QWidget* parent) : QPushButton(parent) {
    setFont(Fonts::system(14));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
}

QSize QuietButton::sizeHint() const {
    QFontMetricsF fm(font());
    // Just 10 px on each side and no minimum width, unlike the pill, but the same height so that
    // the two line up.
    return {int(std::ceil(fm.horizontalAdvance(text()) + 20)), 36};
}

void QuietButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QColor c = TourPalette::accent();
    if (isDown())
        c.setAlphaF(0.5f);
    p.setPen(c);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QColor f = c;
        // Replaces the alpha, so the focus ring looks the same whether or not the button is down.
        f.setAlphaF(0.35f);
        p.setPen(QPen(f, 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 4, -1, -4), 6, 6);
    }
}

} // namespace bq

namespace bq {

// --- TourSwitch ------------------------------------------------------------------

TourSwitch::TourSwitch(const QString& title, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    // The base class then flips the checked state on a click; paintEvent reads it directly, so the
    // switch has no state of its own to keep in step.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Fonts::system(13));
}

QSize TourSwitch::sizeHint() const {
    QFontMetricsF fm(font());
    // The text sets the height only when its font is taller than the track with its 4 px of room.
    return {int(std::ceil(trackWidth + gap + fm.horizontalAdvance(text()) + 2)),
            std::max(trackHeight + 4, int(std::ceil(fm.height())))};
}

void TourSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps a one-pixel outline on whole pixels and inside the track's
    // nominal size.
    const QRectF track(0.5, (height() - trackHeight) / 2.0 + 0.5, trackWidth - 1.0, trackHeight - 1.0);
    paintSmallSwitch(p, track, isChecked(), isEnabled(), hasFocus(), TourPalette::dark(),
                     TourPalette::accent());
    p.setPen(TourPalette::mutedInk());
    p.setFont(font());
    p.drawText(QRectF(trackWidth + gap, 0, width() - trackWidth - gap, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace bq
