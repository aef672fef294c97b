/*
 * Exports this object on the session bus and then claims the watcher's name. Registrations arrive
 * as slot calls that append to items, while waitForItem pumps the Qt event loop so that those
 * calls can be delivered. serve has to succeed before an item can register over the bus.
 */
#include "support/NotifierWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>

namespace bq::xtest {

NotifierWatcher::~NotifierWatcher() {
    if (!serving_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService("org.kde.StatusNotifierWatcher");
    bus.unregisterObject("/StatusNotifierWatcher");
}

bool NotifierWatcher::serve() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    serving_ = bus.isConnected() &&
               bus.registerObject("/StatusNotifierWatcher", this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
               bus.registerService("org.kde.StatusNotifierWatcher");
    return serving_;
}

void NotifierWatcher::RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
    // A bare path names an item on the caller's own connection.
    items << (service.startsWith('/') ? message.service() + service : service);
}

std::optional<std::pair<QString, QString>> NotifierWatcher::waitForItem(double seconds) {
    QDeadlineTimer deadline(qint64(seconds * 1000));
    while (items.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (items.isEmpty())
        return std::nullopt;
    QString service = items.front(), path = QStringLiteral("/StatusNotifierItem");
    // An item that registered by path was stored as sender plus path: ":1.42/org/item" splits at
    // index 5 into ":1.42" and "/org/item". A plain service name has no slash and keeps the
    // default path.
    if (const qsizetype slash = service.indexOf('/'); slash > 0) {
        path = service.mid(slash);
        service = service.left(slash);
    }
    return std::make_pair(service, path);
}

} // namespace bq::xtest
