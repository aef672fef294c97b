/*
 * Turns dotted notification names into D-Bus signals, and arriving signals back into callbacks.
 * Sending and observing both resolve the name with address() and fetch one shared, named
 * connection from sessionBus(); a name without an address or a bus that is not connected ends as
 * false or 0. Each observer is a QObject owned by observers_, and the address kept in it lets its
 * connection be undone later with the same arguments it was made with.
 */
#include "platform/x11/X11DistributedNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QObject>

#include <cstdlib>

namespace bq::x11 {

namespace {

const QString connectionName = QStringLiteral("brisquander-notifications");

// The session bus, found the way the desktop publishes it; never launches a
// new bus (that daemon would outlive us).
QDBusConnection sessionBus() {
    // Constructing by name only looks a connection up. When there is none the object is just not
    // connected, which is also how failure is returned below, so callers must test isConnected().
    QDBusConnection existing(connectionName);
    if (existing.isConnected())
        return existing;
    QString address = QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    if (address.isEmpty()) {
        QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
        QString socket = runtime + QStringLiteral("/bus");
        if (runtime.isEmpty() || !QFileInfo(socket).exists())
            return QDBusConnection(connectionName);
        address = QStringLiteral("unix:path=") + socket;
    }
    return QDBusConnection::connectToBus(address, connectionName);
}

} // namespace

// A QObject, because QtDBus delivers a signal to a slot of a receiver.
class X11DistributedNotifications::Observer : public QObject {
    Q_OBJECT
public:
    explicit Observer(std::function<void()> fn) : fn_(std::move(fn)) {}
public slots:
    void received() { fn_(); }

public:
    Address address;

private:
    std::function<void()> fn_;
};

X11DistributedNotifications::X11DistributedNotifications() = default;

X11DistributedNotifications::~X11DistributedNotifications() {
    // Disconnects while the observers still exist, since disconnect() needs the receiver's
    // pointer.
    for (auto& [id, o] : observers_)
        sessionBus().disconnect(QString(), o->address.path, o->address.interface, o->address.member, o.get(),
                                SLOT(received()));
}

std::optional<X11DistributedNotifications::Address>
X11DistributedNotifications::address(const QString& name) {
    int dot = name.lastIndexOf(u'.');
    // Refuses a name without a dot (-1), with its only dot in front (0) or with a dot at the end.
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    Address a;
    // "com.example.Changed" becomes interface "com.example", member "Changed" and path
    // "/com/example".
    a.interface = name.left(dot);
    a.member = name.mid(dot + 1);
    a.path = u'/' + QString(a.interface).replace(u'.', u'/');
    return a;
}

bool X11DistributedNotifications::post(const QString& name) {
    auto a = address(name);
    QDBusConnection bus = sessionBus();
    if (!a || !bus.isConnected())
        return false;
    if (!bus.send(QDBusMessage::createSignal(a->path, a->interface, a->member)))
        return false;
    // A call on the same connection returns only after everything sent
    // before it has reached the bus: the signal is out when this returns.
    QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // The wait is capped at 2000 ms and the reply is not looked at, so the result rests on send()
    // alone.
    bus.call(ping, QDBus::Block, 2000);
    return true;
}

int X11DistributedNotifications::observe(const QString& name, std::function<void()> fn) {
    auto a = address(name);
    QDBusConnection bus = sessionBus();
    if (!a || !bus.isConnected())
        return 0;
    auto o = std::make_unique<Observer>(std::move(fn));
    o->address = *a;
    // The empty service name accepts the signal from any sender. On failure the observer is freed
    // here and no id is used up.
    if (!bus.connect(QString(), a->path, a->interface, a->member, o.get(), SLOT(received())))
        return 0;
    // Ids start at 1, which leaves 0 to mean failure.
    int id = next_++;
    observers_[id] = std::move(o);
    return id;
}

void X11DistributedNotifications::removeObserver(int id) {
    auto it = observers_.find(id);
    if (it == observers_.end())
        return;
    // This reference points into the observer, so the erase has to come last.
    const Address& a = it->second->address;
    sessionBus().disconnect(QString(), a.path, a.interface, a.member, it->second.get(), SLOT(received()));
    observers_.erase(it);
}

} // namespace bq::x11

#include "X11DistributedNotifications.moc"
