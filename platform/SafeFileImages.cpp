// The picture readers and writers of SafeFiles, apart so that a program
// reading only text files does not link the graphical libraries.
#include "platform/SafeFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace bq::SafeFiles {

QImage readImage(const QString& path, qint64 maxBytes, const char* what, QSize fit) {
    Opened opened = open(path, maxBytes);
    if (!opened) {
        if (opened.refusal != Refusal::missing)
            logSkipped(path, what, opened.reason);
        return {};
    }
    QImageReader reader(opened.file.get());
    reader.setDecideFormatFromContent(true);
    if (fit.isValid() && !fit.isEmpty()) {
        // Raster pictures only shrink; a drawing is drawn at the size asked for.
        const QSize size = reader.size();
        const bool vector = reader.format().startsWith("svg");
        if (size.isValid() && !size.isEmpty() &&
            (vector || size.width() > fit.width() || size.height() > fit.height()))
            reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

bool writeImage(const QString& path, const QImage& image, const char* format, int quality, QString* error) {
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    const bool jpeg = qstricmp(format, "jpeg") == 0 || qstricmp(format, "jpg") == 0;
    if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return write(path, encoded, error);
}

} // namespace bq::SafeFiles
