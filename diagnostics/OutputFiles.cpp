/*
 * Writes the jobs' results and checks their target paths beforehand. Text and pictures go through
 * SafeFiles, and both writers pass the outcome through one helper that logs a failure and hands
 * the result on. The path check answers with a message instead of a flag, and an empty message
 * means that the job may run.
 */
#include "diagnostics/OutputFiles.h"

#include "platform/SafeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace bq::OutputFiles {

QString logText(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// The error is taken by reference because the callers fill it in the same call expression:
// whichever argument is evaluated first, the text is read only here, after the write.
bool said(bool written, const QString& path, const QString& error) {
    if (!written)
        qWarning().noquote() << "cannot write" << path << "(" + error + ")";
    return written;
}

} // namespace

bool writeText(const QString& path, const QString& text) {
    QString error;
    return said(SafeFiles::write(path, text.toUtf8(), &error), path, error);
}

bool writeImage(const QString& path, const QImage& image, const char* format, int quality) {
    // A null picture, such as a failed capture, returns false without a warning and leaves the
    // path untouched.
    if (image.isNull())
        return false;
    QString error;
    return said(SafeFiles::writeImage(path, image, format, quality, &error), path, error);
}

QString withoutExtension(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // A name that is only a dot and a suffix is kept whole: /tmp/.hidden stays as it is, while
    // /tmp/a.tar.gz loses just ".gz".
    if (suffix.isEmpty() || info.fileName() == QLatin1Char('.') + suffix)
        return path;
    return path.left(path.size() - suffix.size() - 1);
}

QString problem(DeveloperJob job, const QString& path) {
    const QString option = DeveloperOptions::optionName(job);
    if (path.isEmpty())
        return option + QStringLiteral(": the path is empty");
    if (DeveloperOptions::writesFolder(job)) {
        const QFileInfo info(path);
        if (info.exists() && !info.isDir())
            return option + QStringLiteral(": ") + path + QStringLiteral(" is not a folder");
        if (!QDir().mkpath(path))
            return option + QStringLiteral(": cannot create the folder ") + path;
        // Asks through a new QFileInfo, because the one above may have cached that the folder did
        // not exist before mkpath created it.
        if (!QFileInfo(path).isWritable())
            return option + QStringLiteral(": cannot write into the folder ") + path;
        return {};
    }
    const QFileInfo info(path);
    if (info.isDir())
        return option + QStringLiteral(": ") + path + QStringLiteral(" is a folder, not a file");
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return option + QStringLiteral(": the folder ") + folder.filePath() +
               QStringLiteral(" does not exist");
    if (!folder.isWritable())
        return option + QStringLiteral(": cannot write into the folder ") + folder.filePath();
    return {};
}

} // namespace bq::OutputFiles
