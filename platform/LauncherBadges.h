// Badge labels that apps put on their launcher icons (unread counts). On
// Linux desktops apps broadcast them on the session bus
// (com.canonical.Unity.LauncherEntry "Update" with "count" and
// "count-visible"); the backend keeps the latest label per app. Keys are app
// identifiers (the desktop-file id without ".desktop"), as everywhere else.
#pragma once

#include "platform/Signal.h"

#include <QString>

#include <map>

namespace bq {

class LauncherBadges {
public:
    virtual ~LauncherBadges() = default;
    // App id -> label (non-empty). Empty when no app announced one.
    // Thread-safe.
    virtual std::map<QString, QString> labels() const = 0;
    // False when the backend cannot listen (no session bus).
    virtual bool listening() const = 0;
    // Fired on the main thread after the table changed.
    Signal<> changed;
};

} // namespace bq
