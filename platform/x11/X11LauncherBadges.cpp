/*
 * Keeps a table of badge counts by application id, filled from session bus signals and read
 * through labels(). A signal arrives in onUpdate, which adds the sender's bus name and passes it
 * to apply; apply merges the properties into the entry and puts a watch on the sender. When that
 * name leaves the bus, onOwnerGone drops the entries it sent last. mutex_ guards the table, and
 * listeners are notified only after it is released, so they can call labels() without a deadlock.
 */
#include "platform/x11/X11LauncherBadges.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace bq::x11 {

namespace {
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
} // namespace

X11LauncherBadges::X11LauncherBadges() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus listening_ stays false and watcher_ null; apply still works then, but
    // watches no sender.
    if (!bus.isConnected())
        return;
    // The empty service and path match signals from any sender and any object path.
    listening_ = bus.connect(QString(), QString(), kInterface, QStringLiteral("Update"), this,
                             SLOT(onUpdate(QString, QVariantMap)));
    watcher_ = new QDBusServiceWatcher(this);
    watcher_->setConnection(bus);
    watcher_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &X11LauncherBadges::onOwnerGone);
}

X11LauncherBadges::~X11LauncherBadges() = default;

std::optional<QString> X11LauncherBadges::appIdFromUri(const QString& uri) {
    static const QString scheme = QStringLiteral("application://");
    static const QString suffix = QStringLiteral(".desktop");
    if (!uri.startsWith(scheme))
        return std::nullopt;
    QString id = uri.mid(scheme.size());
    if (id.endsWith(suffix))
        id.chop(suffix.size());
    // A desktop-file id names a file: no path parts, nothing empty.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.size() > 255)
        return std::nullopt;
    return id;
}

void X11LauncherBadges::onUpdate(const QString& uri, const QVariantMap& properties) {
    apply(uri, properties, calledFromDBus() ? message().service() : QString());
}

void X11LauncherBadges::apply(const QString& uri, const QVariantMap& properties, const QString& sender) {
    auto id = appIdFromUri(uri);
    if (!id)
        return;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // Starts from the stored entry because an update may carry only one property: "count" 3
        // followed by a lone "count-visible" true gives the label "3".
        Entry e = entries_.count(*id) ? entries_[*id] : Entry{};
        auto it = properties.find(QStringLiteral("count"));
        if (it != properties.end()) {
            bool ok = false;
            qlonglong n = it->toLongLong(&ok);
            // A count that doesn't convert to a number leaves the previous one in place.
            if (ok) {
                e.count = n;
                e.hasCount = true;
            }
        }
        it = properties.find(QStringLiteral("count-visible"));
        if (it != properties.end())
            e.visible = it->toBool();
        // The latest known sender owns the entry, which decides whose departure removes it.
        if (!sender.isEmpty())
            e.sender = sender;
        auto old = entries_.find(*id);
        // A new sender alone is no change, as labels() doesn't show it.
        changed = old == entries_.end() || old->second.count != e.count || old->second.visible != e.visible ||
                  old->second.hasCount != e.hasCount;
        entries_[*id] = e;
    }
    // The entry is already stored here, so a departure reported by the watch or by the reply below
    // finds it.
    if (!sender.isEmpty() && watcher_ && !watcher_->watchedServices().contains(sender)) {
        watcher_->addWatchedService(sender);
        // The sender may have left before the watch began (a one-shot
        // announcer): ask the bus once whether it is still there.
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        ask << sender;
        auto* call = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, [this, sender](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<bool> reply = *w;
            // An error reply says nothing about the sender, so its entries stay.
            if (reply.isValid() && !reply.value())
                onOwnerGone(sender);
            w->deleteLater();
        });
    }
    if (changed)
        this->changed.notify();
}

// Reached from the watcher or from the NameHasOwner reply; a second call for the same name finds
// no entries and notifies nobody.
void X11LauncherBadges::onOwnerGone(const QString& service) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.sender == service) {
                it = entries_.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    if (watcher_)
        watcher_->removeWatchedService(service);
    if (changed)
        this->changed.notify();
}

std::map<QString, QString> X11LauncherBadges::labels() const {
    std::lock_guard lock(mutex_);
    std::map<QString, QString> out;
    // A visible count of 0 still gives the label "0"; an entry that never had a valid count gives
    // none.
    for (auto& [id, e] : entries_)
        if (e.visible && e.hasCount)
            out[id] = QString::number(e.count);
    return out;
}

} // namespace bq::x11
