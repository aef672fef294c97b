// How every developer job writes: whole files at once through a temporary
// file in the same folder and a rename (so a reader never sees half a file
// and nothing lands outside the folder), text logs as lines joined by "\n".
#pragma once

#include "diagnostics/DeveloperOptions.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace bq {

namespace OutputFiles {

// The lines joined by "\n" with one "\n" after the last.
QString logText(const QStringList& lines);
// Writes `text` as UTF-8; false when it could not (nothing is left behind,
// and a line says why: a full disk is a failed write).
bool writeText(const QString& path, const QString& text);
// Writes `image` as "PNG" or "JPEG" (quality 0-100, -1 the default), the same way.
bool writeImage(const QString& path, const QImage& image, const char* format, int quality = -1);
// The path without its last extension: /tmp/shot.png -> /tmp/shot,
// /tmp/shot -> /tmp/shot (dots in folder names are not extensions).
QString withoutExtension(const QString& path);
// Why the job cannot write to `path`: a folder job needs a folder it can
// create and write into, a file job an existing writable folder around a
// path that is no folder. Empty when the path is fine; creates the folder
// of a folder job.
QString problem(DeveloperJob job, const QString& path);

} // namespace OutputFiles

} // namespace bq
