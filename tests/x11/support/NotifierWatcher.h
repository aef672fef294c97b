// A StatusNotifierItem watcher of the test's own, as a desktop panel runs
// one: it takes the items that register and answers that a host is there.
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <optional>
#include <utility>

namespace bq::xtest {

class NotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registered)

public:
    ~NotifierWatcher() override;
    // Takes the watcher's name on the session bus; false when refused.
    bool serve();
    // The service and object path of the first item, once one registered
    // (within `seconds`).
    std::optional<std::pair<QString, QString>> waitForItem(double seconds);

    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registered() const { return items; }
    QStringList items;

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message);
    void RegisterStatusNotifierHost(const QString&) {}

private:
    bool serving_ = false;
};

} // namespace bq::xtest
