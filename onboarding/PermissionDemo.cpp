/*
 * Draws a small settings page and plays a looping scene on it in which a pointer slides to the
 * app's switch and turns it on. The loop is a chain of delayed steps, each setting a phase and
 * scheduling the next. A phase gives two animated values their targets, and their ticks repaint an
 * overlay where the pointer is drawn. Restarting raises a generation number that makes steps
 * queued earlier do nothing, so one chain runs at a time, and a grant stops it.
 */
#include "onboarding/PermissionDemo.h"

#include "onboarding/TourControls.h"
#include "onboarding/TourPalette.h"
#include "platform/Dispatch.h"
#include "render/layers/Fonts.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace bq {

namespace {

constexpr double rowTop = 68, rowHeight = 50, margin = 12;

// Used both to place the switch and to aim the pointer, so the two cannot drift apart. In the 420
// wide demo x is 420 - 12 - 12 - 40 = 356 and y is 68 + (50 - 22) / 2 = 82: 12 inside the row's
// right edge and centred in its height.
QRectF switchRect() {
    return QRectF(PermissionDemo::demoWidth - margin - margin - 40, rowTop + (rowHeight - 22) / 2, 40, 22);
}

// Draws the pointer over the switch (children paint over their parent).
class PointerOverlay : public QWidget {
public:
    PointerOverlay(std::function<void(QPainter&)> paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paint_(p);
    }

private:
    std::function<void(QPainter&)> paint_;
};

} // namespace

PermissionDemo::PermissionDemo(QString pane, QString symbol, QColor tint, bool granted, QWidget* parent)
    : QWidget(parent), pane_(std::move(pane)), symbol_(std::move(symbol)), tint_(tint), granted_(granted),
      onSwitch_(std::make_unique<TourValue>(0.35, 1, 0, this)),
      press_(std::make_unique<TourValue>(0.25, 0.7, 0, this)),
      self_(std::make_shared<PermissionDemo*>(this)) {
    setFixedSize(demoWidth, demoHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    switch_ = new MiniSwitch(this);
    switch_->setGeometry(switchRect().toRect());
    switch_->setOn(granted_);
    // Created after the switch, so it stacks above it. It covers the whole demo because the
    // pointer also travels outside the switch.
    auto* pointer = new PointerOverlay([this](QPainter& p) { paintPointer(p); }, this);
    pointer->setGeometry(rect());
    onSwitch_->onTick = [pointer] { pointer->update(); };
    press_->onTick = [pointer] { pointer->update(); };
    setAccessibleName(granted_ ? QCoreApplication::translate("Tour", "Brisquander is turned on")
                               : QCoreApplication::translate("Tour", "Turn on Brisquander in %1").arg(pane_));
}

// Steps still waiting hold only weak references to self_, so after this they find nothing to call.
PermissionDemo::~PermissionDemo() {
    *self_ = nullptr;
}

bool PermissionDemo::switchOn() const {
    return granted_ || phase_ == 2;
}

void PermissionDemo::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show starts the loop; hiding and showing again leaves the running chain
    // alone.
    if (!started_) {
        started_ = true;
        startLoop();
    }
}

// Reporting the same state again returns early, so repeated calls do not restart the scene.
void PermissionDemo::setGranted(bool granted) {
    if (granted == granted_)
        return;
    granted_ = granted;
    setAccessibleName(granted_ ? QCoreApplication::translate("Tour", "Brisquander is turned on")
                               : QCoreApplication::translate("Tour", "Turn on Brisquander in %1").arg(pane_));
    switch_->setOn(switchOn());
    update();
    startLoop();
}

// Runs a step later unless the widget is gone or startLoop() has run since. The generation is
// copied when the step is queued: one queued under 3 finds 4 after a restart and is dropped.
void PermissionDemo::after(double seconds, void (PermissionDemo::*step)()) {
    std::weak_ptr<PermissionDemo*> weak = self_;
    int generation = generation_;
    Dispatch::afterDetached(seconds, [weak, generation, step] {
        auto self = weak.lock();
        if (self && *self && (*self)->generation_ == generation)
            ((**self).*step)();
    });
}

// Phase 0 sends the pointer away, 1 brings it to the switch and 2 also presses it. The pointer
// moves towards its target over time, while the switch is told its state at once.
void PermissionDemo::setPhase(int phase) {
    phase_ = phase;
    onSwitch_->setTarget(phase == 0 ? 0 : 1);
    press_->setTarget(phase == 2 ? 1 : 0);
    switch_->setOn(switchOn());
    update();
}

// Every change of the grant ends the running loop and starts a new one.
void PermissionDemo::startLoop() {
    ++generation_;
    // Nothing is scheduled here, and the raised generation has already disabled any pending step,
    // so the scene stays at rest.
    if (granted_) {
        phase_ = 0;
        onSwitch_->setTarget(0);
        press_->setTarget(0);
        switch_->setOn(true);
        update();
        return;
    }
    // The first click comes 0.5 + 1.05 = 1.55 s from here; after that a round lasts 1.05 + 1.8 +
    // 1.0 = 3.85 s.
    setPhase(0);
    after(0.5, &PermissionDemo::glide);
}

void PermissionDemo::glide() {
    setPhase(1);
    after(1.05, &PermissionDemo::click);
}

void PermissionDemo::click() {
    setPhase(2);
    after(1.8, &PermissionDemo::reset);
}

void PermissionDemo::reset() {
    setPhase(0);
    after(1.0, &PermissionDemo::glide);
}

void PermissionDemo::paintPointer(QPainter& p) {
    if (granted_)
        return;
    const double v = onSwitch_->value();
    const double opacity = std::clamp(v, 0.0, 1.0);
    if (opacity <= 0.001)
        return;
    QPointF corner = switchRect().topLeft();
    // From the switch's corner at (356, 82), v = 0 puts the tip at (186, 142), below the 130 high
    // demo, and v = 1 at (374, 92), close to the switch's centre.
    QPointF at = corner + QPointF(-170, 60) + v * QPointF(18 + 170, 10 - 60);
    const double scale = 1 - 0.14 * press_->value();
    // The arrow, tip at its top-left corner, 21 pt tall.
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 17);
    arrow.lineTo(4.2, 13.2);
    arrow.lineTo(7.2, 20);
    arrow.lineTo(9.8, 18.8);
    arrow.lineTo(6.9, 12.2);
    arrow.lineTo(12.4, 12.2);
    arrow.closeSubpath();
    p.save();
    p.setOpacity(opacity);
    // The tip is the path's origin, so moving first and scaling second shrinks the arrow about its
    // tip: a full press scales it to 0.86 and the tip stays put.
    p.translate(at);
    p.scale(scale, scale);
    p.fillPath(arrow.translated(0, 1), QColor::fromRgbF(0, 0, 0, 0.25f));
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    p.restore();
}

void PermissionDemo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Title bar: three quiet window buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.1f));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(14 + i * 17, 11, 10, 10));
    // Header: back chevron, the page's tile, its name.
    QPen chevron(TourPalette::faintInk(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(chevron);
    p.drawPolyline(QPolygonF({QPointF(25, 38), QPointF(21, 44), QPointF(25, 50)}));
    QRectF tile(36, 32, 24, 24);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, tint_.lighter(118));
    g.setColorAt(1, tint_);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, 0.27 * 24, 0.27 * 24);
    p.setPen(Qt::NoPen);
    p.fillPath(tilePath, g);
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.14f), 0.5));
    p.drawPath(tilePath);
    // A theme without this icon gives a null one; a ring with a dot is drawn in its place.
    QIcon glyph = QIcon::fromTheme(symbol_);
    if (!glyph.isNull()) {
        glyph.paint(&p, tile.adjusted(6, 6, -6, -6).toRect());
    } else {
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(tile.center(), 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(tile.center(), 2.2, 2.2);
    }
    p.setPen(TourPalette::ink());
    p.setFont(Fonts::system(15, QFont::DemiBold));
    p.drawText(QRectF(70, 32, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, pane_);
    // The app's row.
    QRectF row(margin, rowTop, demoWidth - 2 * margin, rowHeight);
    QPainterPath rowPath;
    rowPath.addRoundedRect(row, 10, 10);
    p.fillPath(rowPath, TourPalette::cardFill());
    // Static, so it is loaded at the first paint and shared by later ones.
    static const QIcon appIcon(QStringLiteral(":/onboarding/app.brisquander.svg"));
    appIcon.paint(&p, QRect(int(row.left() + 12), int(row.top() + 11), 28, 28));
    p.setPen(TourPalette::ink());
    p.setFont(Fonts::system(13.5));
    p.drawText(QRectF(row.left() + 52, row.top(), 200, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Tour", "Brisquander"));
}

} // namespace bq
