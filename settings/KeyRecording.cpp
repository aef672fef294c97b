#include "settings/KeyRecording.h"

#include "platform/Dispatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace bq {

RecordingGuard::RecordingGuard(KeyRecorder& recorder, QWidget* control)
    : QObject(control), recorder_(recorder), control_(control) {
    qApp->installEventFilter(this);
    control->installEventFilter(this);
}

bool RecordingGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!recorder_.isRecording())
        return false;
    const QEvent::Type t = event->type();
    // Any window of the application that stops being the active one, and
    // the control going out of sight, end the recording.
    // The stop waits for the end of this event: a hide runs over the
    // control's children, which the stop rebuilds.
    if ((t == QEvent::WindowDeactivate && watched->isWidgetType() &&
         static_cast<QWidget*>(watched)->isWindow()) ||
        (watched == control_ && t == QEvent::Hide))
        QMetaObject::invokeMethod(
            this, [this] { recorder_.stop(); }, Qt::QueuedConnection);
    return false;
}

namespace keyfield {

QColor faded(QColor c, double a) {
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}

double clock() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return double(t.nsecsElapsed()) / 1e9;
}

void afterUnlessGone(QObject* owner, double seconds, std::function<void()> fn) {
    QPointer<QObject> guard(owner);
    Dispatch::afterDetached(seconds, [guard, fn = std::move(fn)] {
        if (guard)
            fn();
    });
}

QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

} // namespace keyfield

} // namespace bq
