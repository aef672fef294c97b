#include "switcher/SwitcherPanel.h"

#include <QResizeEvent>

namespace bq {

SwitcherPanel::SwitcherPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      content_(new QWidget(this)) {
    setObjectName(QStringLiteral("SwitcherPanel"));
    setWindowTitle(QStringLiteral("Brisquander"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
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
    if (!isVisible())
        show();
    raise();
}

void SwitcherPanel::orderOut() {
    if (isVisible())
        hide();
}

void SwitcherPanel::park() {
    orderOut();
    // Creating the native window now takes that cost out of the next show.
    winId();
    parked_ = true;
}

void SwitcherPanel::setIgnoresMouseEvents(bool ignore) {
    setAttribute(Qt::WA_TransparentForMouseEvents, ignore);
}

void SwitcherPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    content_->setGeometry(rect());
}

} // namespace bq
