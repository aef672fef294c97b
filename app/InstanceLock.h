// One resident switcher per display, also without a session bus: an flock on
// $XDG_RUNTIME_DIR/app.brisquander-<display>.lock (the cache folder when
// XDG_RUNTIME_DIR is unset). The kernel drops the lock with the process, so
// a crash never leaves a stale one. The holder writes its process id into
// the file once it handles SIGUSR1, the signal a later start sends to ask it
// to reopen.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace bq {

class InstanceLock {
public:
    enum class Outcome { acquired, heldByAnother, unavailable };

    // The lock file for $DISPLAY in this session.
    static QString defaultPath();
    // Takes the lock without waiting. `heldByAnother`: another process has it
    // (and `holder` is its process id when it has announced one);
    // `unavailable`: the file cannot be made (logged once), nothing is held.
    static std::unique_ptr<InstanceLock> acquire(const QString& path, Outcome* outcome, int32_t* holder);
    // Asks a holder to reopen (SIGUSR1), only when it runs this very program.
    static bool askToReopen(int32_t holder);

    ~InstanceLock();
    // Writes this process's id into the file: call once SIGUSR1 is handled.
    void announce();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace bq
