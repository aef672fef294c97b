/*
 * Lets one process at a time hold a lock path, through an flock on a file that stays open as long
 * as the InstanceLock object lives. acquire takes the lock or reads the holder's process id, which
 * announce stored there, and askToReopen sends that id a signal. The lock alone decides who holds;
 * the id in the file is only a hint.
 */
#include "app/InstanceLock.h"

#include "app/cli/front/ResidentChannel.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace bq {

namespace {

std::string executableOf(int32_t pid) {
    char buf[4096];
    std::string link = "/proc/" + (pid ? std::to_string(pid) : std::string("self")) + "/exe";
    // readlink adds no terminating null, so its length bounds the string. A vanished process or an
    // unreadable link gives an empty one.
    ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

} // namespace

QString InstanceLock::defaultPath() {
    return QFile::decodeName(QByteArray::fromStdString(instanceFilePath(".lock")));
}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const QString& path, Outcome* outcome, int32_t* holder) {
    *outcome = Outcome::unavailable;
    *holder = 0;
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symbolic link at the path, and O_CLOEXEC keeps a program started later
    // from holding the lock on through an inherited descriptor.
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        qWarning().noquote() << "single instance:" << path << "cannot be used as a lock ("
                             << (fd < 0 ? std::strerror(errno) : "not a regular file") << ")";
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // A process id left by an earlier holder names no one now.
        [[maybe_unused]] int cleared = ftruncate(fd, 0);
        *outcome = Outcome::acquired;
        return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
    }
    if (errno == EWOULDBLOCK) {
        *outcome = Outcome::heldByAnother;
        // Zeroed and read one byte short, so the text ends in a null. An empty file, as before the
        // holder's announce, leaves holder at 0.
        char buf[16] = {};
        ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
        if (n > 0)
            *holder = int32_t(std::strtol(buf, nullptr, 10));
    } else {
        qWarning().noquote() << "single instance: cannot lock" << path << "(" << std::strerror(errno) << ")";
    }
    ::close(fd);
    return nullptr;
}

bool InstanceLock::askToReopen(int32_t holder) {
    // kill takes 0 and negative ids for process groups, and 1 is init.
    if (holder <= 1 || holder == int32_t(getpid()))
        return false;
    // Only a process of this same program: the file could name any process.
    const std::string self = executableOf(0);
    if (self.empty() || executableOf(holder) != self)
        return false;
    return ::kill(pid_t(holder), SIGUSR1) == 0;
}

InstanceLock::~InstanceLock() {
    ::close(fd_);
}

void InstanceLock::announce() {
    const std::string pid = std::to_string(getpid()) + "\n";
    // Truncating first leaves no digits of a longer earlier id behind the new one.
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        qWarning() << "single instance: cannot note the process id in the lock file";
}

} // namespace bq
