/*
 * Carries signals from the handler to ordinary code through a pipe. onSignal writes the signal
 * number as one byte, and the notifier's reader picks the callback by it: SIGUSR1 goes to the
 * reopen callback, other numbers to the termination callback. Both install functions share the one
 * pipe and handler.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace bq {

namespace {
int pipeFds[2] = {-1, -1};
std::function<void(int)> callback;
std::function<void()> reopenCallback;
QSocketNotifier* notifier = nullptr;

void onSignal(int sig) {
    // The interrupted code may be about to read errno, which write can change.
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] ssize_t n = write(pipeFds[1], &byte, 1);
    errno = saved;
}

// The pipe and its reader, made once, before the first handler is installed.
bool openPipe() {
    if (pipeFds[0] >= 0)
        return true;
    // Non-blocking at both ends: a full pipe cannot stall the signal handler, and the reading loop
    // ends once the pipe is empty.
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    // The notifier belongs to the thread that creates it, so the first install decides where both
    // callbacks run.
    notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char byte = 0;
        while (read(pipeFds[0], &byte, 1) == 1) {
            if (byte == SIGUSR1) {
                if (reopenCallback)
                    reopenCallback();
            } else if (callback) {
                callback(byte);
            }
        }
    });
    return true;
}

void handle(std::initializer_list<int> numbers) {
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : numbers)
        sigaction(sig, &sa, nullptr);
}
} // namespace

bool TerminationSignals::install(std::function<void(int)> onSignalFn) {
    callback = std::move(onSignalFn);
    if (!openPipe())
        return false;
    handle({SIGTERM, SIGINT, SIGHUP});
    return true;
}

bool TerminationSignals::installReopen(std::function<void()> onReopen) {
    reopenCallback = std::move(onReopen);
    if (!openPipe())
        return false;
    handle({SIGUSR1});
    return true;
}

} // namespace bq
