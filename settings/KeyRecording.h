// What the Shortcuts pane's key fields share: the guard that ends a
// recording when its window goes to the back, and small drawing helpers.
#pragma once

#include "switcher/ShortcutRecorder.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace bq {

// Stops a recording when its window stops being the active one or the
// control goes away.
class RecordingGuard : public QObject {
public:
    RecordingGuard(KeyRecorder& recorder, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRecorder& recorder_;
    QPointer<QWidget> control_;
};

namespace keyfield {

QColor faded(QColor c, double a);
// Seconds on one steady clock, for the fields' animations.
double clock();
// Runs `fn` after `seconds` unless `owner` is gone by then.
void afterUnlessGone(QObject* owner, double seconds, std::function<void()> fn);
QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);

} // namespace keyfield

} // namespace bq
