#include "platform/SafeFiles.h"

#include <QSaveFile>
#include <QSet>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace bq::SafeFiles {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

Opened refused(Refusal refusal, QString reason) {
    Opened out;
    out.refusal = refusal;
    out.reason = std::move(reason);
    return out;
}

Opened refusedByErrno(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return refused(Refusal::missing, systemError(error));
    if (error == ELOOP)
        return refused(Refusal::notRegular, systemError(error));
    return refused(Refusal::unreadable, systemError(error));
}

Opened checked(const struct stat& st, qint64 maxBytes) {
    if (!S_ISREG(st.st_mode))
        return refused(Refusal::notRegular, QStringLiteral("not a regular file"));
    if (st.st_size > maxBytes)
        return refused(Refusal::tooLarge,
                       QStringLiteral("larger than %1 bytes (%2)").arg(maxBytes).arg(qint64(st.st_size)));
    return {};
}

} // namespace

void logSkipped(const QString& path, const char* what, const QString& reason) {
    static std::mutex mutex;
    static QSet<QString> logged;
    std::lock_guard g(mutex);
    if (logged.contains(path) || logged.size() >= 1024)
        return;
    logged.insert(path);
    qWarning().noquote() << "skipped the" << what << path << "(" + reason + ")";
}

Opened open(const QString& path, qint64 maxBytes) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.contains('\0'))
        return refused(Refusal::missing, QStringLiteral("no path"));
    // Looked at before it is opened: opening a device can have effects of
    // its own, and opening a FIFO can wait for a writer.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return refusedByErrno(errno);
    if (Opened no = checked(st, maxBytes); no.refusal != Refusal::none)
        return no;
    // The path may have been swapped since: O_NONBLOCK keeps a FIFO from
    // waiting, and the open file itself is checked again.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refusedByErrno(errno);
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refusedByErrno(error);
    }
    if (Opened no = checked(st, maxBytes); no.refusal != Refusal::none) {
        ::close(fd);
        return no;
    }
    Opened out;
    out.file = std::make_unique<QFile>();
    if (!out.file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(Refusal::unreadable, out.file->errorString());
    }
    return out;
}

Read read(const QString& path, qint64 maxBytes) {
    Opened opened = open(path, maxBytes);
    if (!opened)
        return {std::nullopt, opened.refusal, opened.reason};
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes = opened.file->read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {std::nullopt, Refusal::tooLarge, QStringLiteral("grew past %1 bytes").arg(maxBytes)};
    if (opened.file->error() != QFileDevice::NoError)
        return {std::nullopt, Refusal::unreadable, opened.file->errorString()};
    return {std::move(bytes), Refusal::none, {}};
}

std::optional<QByteArray> readOrSkip(const QString& path, qint64 maxBytes, const char* what) {
    Read r = read(path, maxBytes);
    if (!r.bytes && r.refusal != Refusal::missing)
        logSkipped(path, what, r.reason);
    return std::move(r.bytes);
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Unbuffered: every write below reaches the kernel, which answers how
    // much it took.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const int fd = file.handle();
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    int failure = 0;
    while (left > 0 && !failure) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failure = errno;
        else if (n == 0)
            failure = EIO;
        else
            at += n, left -= n;
    }
    // Some file systems find out about a full disk only when the data goes out.
    if (!failure && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        failure = errno;
    if (failure) {
        file.cancelWriting();
        if (error)
            *error = systemError(failure);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace bq::SafeFiles
