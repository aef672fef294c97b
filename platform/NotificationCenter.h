// The application's in-process notifications ("BrisquanderShortcutRecording",
// "Brisquander.showWelcomeTour"): a poster and any number of observers that
// need not know each other. Delivery is synchronous, on the posting thread
// (the main thread).
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace bq {

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter& shared();

    void post(const QString& name, const QVariant& object = {}) { emit posted(name, object); }

signals:
    void posted(const QString& name, const QVariant& object);
};

} // namespace bq
