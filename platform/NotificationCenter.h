// The application's in-process notifications: a poster and any number of
// observers that need not know each other. The application owns the one
// instance and hands it to the posters. Delivery is synchronous, on the
// posting thread (the main thread).
#pragma once

#include <QObject>

namespace bq {

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A shortcut recording started (true) or ended (false): the global
    // shortcuts are off meanwhile, so the recorder hears every combination.
    void shortcutRecording(bool recording);
    // The user asked to see the welcome tour again.
    void welcomeTourAsked();
};

} // namespace bq
