/*
 * Supplies two pictures: a capture of the desktop, and a thumbnail of the wallpaper file named in
 * the desktop's settings. Setting readers are asked in order, and the first value that leads to an
 * existing file wins. The Now methods work on the calling thread; their asynchronous counterparts
 * run them on one serial queue and hand the result to the callback on the main thread. Failure is
 * reported as a null image.
 */
#include "surfaces/DesktopPictureSource.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/SafeFiles.h"
#include "platform/ScreenCapture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

// A wallpaper file larger than this is not a picture we read.
constexpr qint64 kMaxFileBytes = 256LL << 20;
// Nor is one that claims more pixels than this (a decompression bomb).
constexpr qint64 kMaxPixels = 200LL * 1000 * 1000;
// Settings files are small; anything larger is not read.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

std::optional<QByteArray> readSmallFile(const QString& path) {
    return SafeFiles::readOrSkip(path, kMaxSettingsBytes, "desktop setting");
}

} // namespace

// maxWidth limits the longer side, whichever it is, and the result has two pixels per point. A
// 1920 by 1080 display with maxWidth 960 gives t = 0.5 and 1920 by 1080 pixels. t stops at 1, so a
// larger limit adds nothing, and an empty display still gives 1 by 1.
QSize desktopCaptureSize(QSizeF display, int maxWidth) {
    const double dw = std::max(0.0, display.width()), dh = std::max(0.0, display.height());
    const double longer = std::max({dw, dh, 1.0});
    const double t = std::min(double(std::max(maxWidth, 0)) / longer, 1.0);
    return QSize(std::max(1, int(t * dw * 2)), std::max(1, int(t * dh * 2)));
}

std::optional<QString> wallpaperFilePath(const QString& raw, const QString& home) {
    const QString value = raw.trimmed();
    QString path;
    if (value.startsWith(QLatin1String("file://"))) {
        const QUrl url(value, QUrl::StrictMode);
        // A URL with a host part is refused, as it names a file on another machine.
        if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
            return std::nullopt;
        path = url.toLocalFile();
    } else if (value.startsWith('/')) {
        path = value;
    } else if (value.startsWith(QLatin1String("~/")) && !home.isEmpty()) {
        path = home + value.mid(1);
    } else {
        return std::nullopt; // another scheme or a relative path
    }
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    return QFileInfo(path).absoluteFilePath();
}

QImage imageThumbnail(const QString& path, int maxPixelSize) {
    if (maxPixelSize <= 0)
        return {};
    // Only a regular file: a FIFO or a device would block the read.
    const SafeFiles::Opened file = SafeFiles::open(path, kMaxFileBytes);
    if (!file || file.file->size() <= 0)
        return {};
    QImageReader reader(file.file.get());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The size is asked for before decoding, so the pixel limit applies before memory is spent on
    // the picture; a format that reports no size is refused. One factor is widened to 64 bits so
    // the product cannot overflow.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    // A smaller picture keeps its size. 6000 by 4000 with a limit of 1500 becomes 1500 by 1000;
    // 10000 by 1 with a limit of 100 would get height 0, which the minimum below raises to 1.
    QSize target = size;
    if (std::max(size.width(), size.height()) > maxPixelSize)
        target = size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
    // Decoders that can (JPEG) decode straight at the reduced size.
    reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (std::max(image.width(), image.height()) > maxPixelSize)
        image = image.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::vector<DesktopPictureSource::SettingReader>
DesktopPictureSource::standardReaders(const QString& home, DesktopSetting setting) {
    // The order is the priority, since wallpaperPath takes the first usable answer. Nothing is
    // read here: the readers hold copies of what they need and do their work when called.
    std::vector<SettingReader> readers;
    // GNOME, Cinnamon and MATE keep it in their settings schemas.
    const std::pair<const char*, const char*> keys[] = {
        {"org.gnome.desktop.background", "picture-uri"},
        {"org.gnome.desktop.background", "picture-uri-dark"},
        {"org.cinnamon.desktop.background", "picture-uri"},
        {"org.mate.background", "picture-filename"},
    };
    for (auto [schema, key] : keys)
        readers.push_back([setting, schema = QString::fromLatin1(schema),
                           key = QString::fromLatin1(key)]() -> std::optional<QString> {
            return setting ? setting(schema, key) : std::nullopt;
        });
    // Xfce: its desktop channel, the first monitor's last image.
    readers.push_back([home]() -> std::optional<QString> {
        const auto data = readSmallFile(
            home + QStringLiteral("/.config/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml"));
        if (!data)
            return std::nullopt;
        QXmlStreamReader xml(*data);
        // atEnd() also turns true on a parse error, so a damaged file ends the loop.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("property")) {
                const auto a = xml.attributes();
                const auto name = a.value(QLatin1String("name"));
                if ((name == QLatin1String("last-image") || name == QLatin1String("image-path")) &&
                    !a.value(QLatin1String("value")).isEmpty())
                    return a.value(QLatin1String("value")).toString();
            }
        }
        return std::nullopt;
    });
    // nitrogen's saved state: "file=/path" lines.
    readers.push_back([home]() -> std::optional<QString> {
        const auto data = readSmallFile(home + QStringLiteral("/.config/nitrogen/bg-saved.cfg"));
        if (!data)
            return std::nullopt;
        for (const QByteArray& line : data->split('\n'))
            if (line.startsWith("file="))
                return QString::fromUtf8(line.mid(5)).trimmed();
        return std::nullopt;
    });
    // feh's ~/.fehbg is a shell script: its last single-quoted word is the
    // picture. It is only read, never run.
    readers.push_back([home]() -> std::optional<QString> {
        const auto data = readSmallFile(home + QStringLiteral("/.fehbg"));
        if (!data)
            return std::nullopt;
        const QString text = QString::fromUtf8(*data);
        std::optional<QString> last;
        // Quotes are taken in pairs: for '/a.png' '/b.png' the result is /b.png. An unclosed quote
        // ends the loop and keeps the last complete word.
        for (qsizetype i = text.indexOf('\''); i >= 0;) {
            const qsizetype j = text.indexOf('\'', i + 1);
            if (j < 0)
                break;
            last = text.mid(i + 1, j - i - 1);
            i = text.indexOf('\'', j + 1);
        }
        return last;
    });
    return readers;
}

// capture and permissions are used from the queue and are not owned here, so they must outlive
// this object; null for either makes a capture return a null image.
DesktopPictureSource::DesktopPictureSource(ScreenCapture* capture, Permissions* permissions,
                                           std::function<QSizeF()> display,
                                           std::vector<SettingReader> readers, QString home)
    : capture_(capture), permissions_(permissions), display_(std::move(display)),
      readers_(std::move(readers)), home_(std::move(home)),
      queue_(std::make_unique<SerialQueue>("brisquander.desktop-picture")) {}

DesktopPictureSource::~DesktopPictureSource() {
    // Queued work uses this object, so it must be finished before the members go. A callback
    // already passed to the main thread holds only done and the image and may still run later.
    queue_->waitIdle();
}

QImage DesktopPictureSource::captureDesktopNow(int maxWidth, QSizeF display) const {
    // Asked of the system directly, not through a cached answer.
    if (!capture_ || !permissions_ || !permissions_->preflightScreenCapture())
        return {};
    const QImage desktop = capture_->captureDesktopBackground();
    if (desktop.isNull())
        return {};
    // Without a known display the capture's own size takes its place. The scaling below can ignore
    // the aspect ratio because size already has the display's shape.
    const QSize size = desktopCaptureSize(display.isEmpty() ? QSizeF(desktop.size()) : display, maxWidth);
    return desktop.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QString> DesktopPictureSource::wallpaperPath() const {
    for (const SettingReader& read : readers_) {
        const std::optional<QString> value = read ? read() : std::nullopt;
        if (!value)
            continue;
        const std::optional<QString> path = wallpaperFilePath(*value, home_);
        // A setting may name a file that is gone; the search then goes on with the next reader.
        if (path && QFileInfo(*path).isFile())
            return path;
    }
    return std::nullopt;
}

QImage DesktopPictureSource::loadDesktopBackdropNow(int maxPixelSize) const {
    const std::optional<QString> path = wallpaperPath();
    return path ? imageThumbnail(*path, maxPixelSize) : QImage();
}

void DesktopPictureSource::captureDesktop(int maxWidth, std::function<void(QImage)> done) {
    // The screen is asked on the main thread, the pixels are read off it.
    const QSizeF display = display_ ? display_() : QSizeF();
    // done runs after a failure too, with a null image, and must not be empty, as it is called
    // unchecked.
    queue_->async([this, maxWidth, display, done = std::move(done)] {
        QImage image = captureDesktopNow(maxWidth, display);
        Dispatch::onMain([done, image] { done(image); });
    });
}

void DesktopPictureSource::loadDesktopBackdrop(int maxPixelSize, std::function<void(QImage)> done) {
    queue_->async([this, maxPixelSize, done = std::move(done)] {
        QImage image = loadDesktopBackdropNow(maxPixelSize);
        Dispatch::onMain([done, image] { done(image); });
    });
}

} // namespace bq
