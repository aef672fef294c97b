// Launcher badge labels from the session bus: apps broadcast
// com.canonical.Unity.LauncherEntry.Update(app_uri, properties) with
// "count" (a number) and "count-visible" (a flag); the URI is
// "application://<desktop-id>.desktop". The latest announcement per app
// wins; an app's labels go when its bus connection goes.
#pragma once

#include "platform/LauncherBadges.h"

#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

#include <mutex>
#include <optional>

class QDBusServiceWatcher;

namespace bq::x11 {

class X11LauncherBadges : public QObject, protected QDBusContext, public LauncherBadges {
    Q_OBJECT
public:
    X11LauncherBadges();
    ~X11LauncherBadges() override;

    std::map<QString, QString> labels() const override;
    bool listening() const override { return listening_; }

    // The app id of a launcher URI, or nullopt when it is not one.
    static std::optional<QString> appIdFromUri(const QString& uri);
    // Applies one announcement (also used by tests): `sender` is the bus
    // name that sent it (empty when unknown).
    void apply(const QString& uri, const QVariantMap& properties, const QString& sender);

private slots:
    void onUpdate(const QString& uri, const QVariantMap& properties);
    void onOwnerGone(const QString& service);

private:
    struct Entry {
        qlonglong count = 0;
        bool hasCount = false;
        bool visible = false;
        QString sender;
    };
    mutable std::mutex mutex_;
    std::map<QString, Entry> entries_;
    bool listening_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace bq::x11
