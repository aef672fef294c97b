#include "switcher/SwitcherPanel.h"

#include "platform/PixelBuffers.h"
#include "render/layers/Renderer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <malloc.h>

namespace bq {

namespace {
// Under the cards when no picture of the screen could be taken.
const QColor kNoPicture(28, 28, 31);
// After the panel hides, the freed memory goes back to the system this much
// later: a switch that follows sooner reuses it without page faults, as it
// reuses the pictures' buffers (PixelBufferPool) kept about as long.
constexpr double kTrimDelay = 3.0;
// The panel takes no keyboard focus (the switcher holds the keyboard), yet
// for a screen reader it is the active window while it is open.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(SwitcherPanel* panel) : QAccessibleWidget(panel, QAccessible::Window) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = widget()->isVisible();
        return s;
    }
};

QAccessibleInterface* describePanel(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<SwitcherPanel*>(object))
        return new PanelAccessible(panel);
    return nullptr;
}

void tellActive(SwitcherPanel* panel) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent event(panel, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

SwitcherPanel::SwitcherPanel(Compositing* compositing)
    : CompositedWindow(compositing, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                                        Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      content_(new QWidget(this)) {
    setObjectName(QStringLiteral("SwitcherPanel"));
    setWindowTitle(QStringLiteral("Brisquander"));
    static const bool described = [] {
        QAccessible::installFactory(describePanel);
        return true;
    }();
    (void)described;
    setAccessibleName(QCoreApplication::translate("SwitcherPanel", "Window switcher"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    // Every pixel is painted here: no system background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    content_->setObjectName(QStringLiteral("SwitcherContent"));
    content_->setMouseTracking(true);
}

void SwitcherPanel::setScreenFrame(const QRect& frame) {
    if (geometry() != frame)
        setGeometry(frame);
    content_->setGeometry(rect());
}

void SwitcherPanel::orderFront() {
    parked_ = false;
    trim_.cancel();
    PixelBufferPool::shared().keep();
    if (!isVisible()) {
        followCompositor();
        show();
        tellActive(this);
    }
    raise();
}

void SwitcherPanel::orderOut() {
    if (!isVisible())
        return;
    hide();
    tellActive(this);
    // The pictures of the switch are let go by now; give their pages back
    // to the system once the panel has been gone a moment.
    trim_.cancel();
    trim_ = Dispatch::after(kTrimDelay, [] { malloc_trim(0); });
    PixelBufferPool::shared().release();
}

void SwitcherPanel::park() {
    orderOut();
    followCompositor();
    // Creating the native window now takes that cost out of the next show.
    winId();
    parked_ = true;
}

void SwitcherPanel::followCompositor() {
    matchCompositor([this](bool translucent) { setAttribute(Qt::WA_OpaquePaintEvent, !translucent); });
}

void SwitcherPanel::setIgnoresMouseEvents(bool ignore) {
    setAttribute(Qt::WA_TransparentForMouseEvents, ignore);
}

void SwitcherPanel::setDesktopPicture(const QImage& picture) {
    if (picture.isNull() && desktop_.isNull())
        return;
    desktop_ = picture;
    update();
}

void SwitcherPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (isTranslucent()) {
        p.fillRect(e->rect(), Qt::transparent); // the compositor shows the desktop
        return;
    }
    if (desktop_.isNull()) {
        p.fillRect(e->rect(), kNoPicture);
        return;
    }
    if (desktop_.size() == size() && devicePixelRatioF() == 1 &&
        copyOpaqueInto(p, desktop_, hiddenRegion ? hiddenRegion() : QRegion()))
        return;
    if (desktop_.size() == size() * devicePixelRatioF()) {
        // One point per pixel (or the screen's density): a straight copy.
        const QRect r = e->rect();
        const double dpr = devicePixelRatioF();
        p.drawImage(QRectF(r), desktop_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), desktop_);
}

void SwitcherPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    content_->setGeometry(rect());
}

} // namespace bq
