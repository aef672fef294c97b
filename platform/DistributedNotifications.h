// Notifications between processes of this user: one process posts a name,
// every observer of that name in any process is called.
//
// On the desktop they are D-Bus signals on the session bus. A name
// "a.b.member" travels as the signal `member` of interface "a.b" on object
// path "/a/b" (dots turned into slashes), with no arguments: so
// "app.brisquander.show" is the signal "show" of interface "app.brisquander"
// on "/app/brisquander". The sim delivers in process.
#pragma once

#include <QString>

#include <functional>

namespace bq {

// Posted by `brisquander show`, observed by the running app.
inline const QString showCommandNotification = QStringLiteral("app.brisquander.show");
// Posted by a second start of the application, observed by the running one.
inline const QString reopenCommandNotification = QStringLiteral("app.brisquander.reopen");

class DistributedNotifications {
public:
    virtual ~DistributedNotifications() = default;

    // Posts `name` with no payload and returns once it has been handed to the
    // bus (so a process may exit right after). False when there is no bus.
    virtual bool post(const QString& name) = 0;
    // Calls fn on the main thread whenever `name` is posted; returns an id.
    // Zero when the bus cannot be reached.
    virtual int observe(const QString& name, std::function<void()> fn) = 0;
    virtual void removeObserver(int id) = 0;
};

} // namespace bq
