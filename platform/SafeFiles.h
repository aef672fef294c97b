// Reading and writing files named by other programs or by the user without
// ever hanging or losing a file.
//
// Reading: a path is opened only when it names a regular file (through any
// symbolic links) of at most the size asked for. A FIFO, a socket, a device
// (/dev/zero behind a link), a folder or a link loop is refused at once,
// before anything waits or reads, and a file that grows while it is read is
// refused too. Nothing is ever read past the bound.
//
// Writing: a file is written whole through a temporary file and a rename. A
// short write (a full disk, a file size limit) is a failed write: the
// temporary file is dropped, the old file stays as it was, and the error says
// why in the system's words ("No space left on device").
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace bq::SafeFiles {

enum class Refusal {
    none,
    missing,    // no such file (or folder on the way)
    notRegular, // a FIFO, socket, device, folder or link loop
    tooLarge,   // larger than the bound
    unreadable, // another error, say no permission
};

struct Opened {
    std::unique_ptr<QFile> file; // open for reading; null when refused
    Refusal refusal = Refusal::none;
    QString reason; // why it was refused, for a log line
    explicit operator bool() const { return bool(file); }
};

struct Read {
    std::optional<QByteArray> bytes; // the whole file; nothing when refused
    Refusal refusal = Refusal::none;
    QString reason;
};

Opened open(const QString& path, qint64 maxBytes);
Read read(const QString& path, qint64 maxBytes);
// The same, with one log line (once per path and process) for a file that
// exists but is refused; `what` names it ("desktop entry", "icon").
std::optional<QByteArray> readOrSkip(const QString& path, qint64 maxBytes, const char* what);
// That line: once per path and process.
void logSkipped(const QString& path, const char* what, const QString& reason);
// An image file decoded through the same checks, scaled down to fit `fit`
// when given (decoders that can, decode at that size). Null when refused or
// undecodable.
QImage readImage(const QString& path, qint64 maxBytes, const char* what, QSize fit = {});

// Writes `bytes` as the whole new content of `path`; on failure the old file
// is left whole and `error` says why.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// `image` encoded as `format` ("png", "jpeg"; quality 0-100, -1 the default),
// written as above. JPEG has no alpha: the picture is flattened onto black.
bool writeImage(const QString& path, const QImage& image, const char* format, int quality = -1,
                QString* error = nullptr);

} // namespace bq::SafeFiles
