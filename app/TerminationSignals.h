// SIGTERM, SIGINT and SIGHUP, turned into a call on the main thread; and
// SIGUSR1, the request of a later start to reopen (see InstanceLock).
//
// The signal handler itself only writes one byte into a pipe (the only
// async-signal-safe thing worth doing); the main loop reads it and runs the
// handler given here, which does the real work.
#pragma once

#include <functional>

class QSocketNotifier;

namespace bq {

class TerminationSignals {
public:
    // Installs the three handlers; `onSignal` runs on the main thread with the
    // signal number. Installing twice replaces the callback.
    static bool install(std::function<void(int)> onSignal);
    // Handles SIGUSR1 with `onReopen`, on the main thread.
    static bool installReopen(std::function<void()> onReopen);
};

} // namespace bq
