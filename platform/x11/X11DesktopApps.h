// Desktop entries read and started the way the desktop's own launcher does,
// through GIO's desktop app info: names in the user's language, TryExec,
// Hidden, field codes and quoting of Exec, Terminal=true in a terminal, and
// D-Bus activation for entries that ask for it. The file's bytes are read
// through the safe reader first (a FIFO or a device is refused at once) and
// only then handed to GIO, which never opens the path itself. GIO is loaded
// the first time an entry is started, not before.
#pragma once

#include "platform/AppIdentity.h"

#include <QString>

#include <optional>

namespace bq::x11 {

// The application an entry describes; nothing for a file refused by the
// safe reader, one that is no application, is Hidden or whose TryExec
// program is missing. (Unlike GIO's list of apps, an entry whose Exec
// program is not on the PATH is read: it names the windows of a program
// that runs all the same.)
std::optional<DesktopEntry> readDesktopApp(const QString& path);
// Starts the entry's application with no files; false when the entry is
// refused (as above) or could not be started.
bool launchDesktopApp(const QString& path);

} // namespace bq::x11
