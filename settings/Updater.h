// What the application's updates run on: an updater behind an interface
// (UpdateChecker.h holds ours) and the build's settings it is made from.
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

namespace bq {

// An updater: a check-for-updates action, whether one may start now, and
// its own stored automatic-checks choice.
class Updater : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    // A check the user asked for: its outcome is always shown.
    virtual void checkForUpdates() = 0;

signals:
    void canCheckForUpdatesChanged(bool canCheck);
};

// Where this build looks for updates and the key its releases are signed with.
struct UpdateSettings {
    QString feed;
    QString publicKey; // base64 of the raw 32-byte Ed25519 public key
};

} // namespace bq
