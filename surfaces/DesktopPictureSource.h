// The user's own desktop picture, for the previews of the settings window and
// the tour: a picture of what the desktop shows under every window (the root
// window's background as wallpaper setters publish it, or a desktop manager's
// window), else the picture file the desktop was set from, read from the
// desktop's settings (GNOME, Cinnamon, MATE, Xfce) or from the saved state of
// the common wallpaper setters (nitrogen, feh). Neither fails loudly: no
// picture is an answer, and the caller shows its own backdrop.
//
// Wallpaper locations come from other programs: they are only ever read as
// local file paths (plain absolute paths or file:// URLs), the file must be a
// regular file of bounded size, and it is decoded as a thumbnail at the size
// asked for; nothing is run, fetched or expanded by a shell.
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bq {

class Permissions;
class ScreenCapture;
class SerialQueue;

// The size of a desktop capture for `maxWidth` points on a display of
// `display` points: scaled down (never up) so its longer side fits, at two
// pixels per point.
QSize desktopCaptureSize(QSizeF display, int maxWidth);
// A wallpaper setting's value as a local file path: an absolute path, a
// "~/" path under `home`, or a file:// URL; nothing for anything else.
std::optional<QString> wallpaperFilePath(const QString& value, const QString& home);
// The image in a file scaled down to at most `maxPixelSize` on its longer
// side, with its orientation applied; null for a file that is not a regular
// file, is too large, or does not decode.
QImage imageThumbnail(const QString& path, int maxPixelSize);

class DesktopPictureSource {
public:
    // One place a desktop stores its wallpaper: the raw value found there
    // (a path or a URL), or nothing.
    using SettingReader = std::function<std::optional<QString>()>;
    // A string key of a desktop settings schema (GSettings); nothing when
    // the schema or the key is missing or the value is empty.
    using DesktopSetting = std::function<std::optional<QString>(const QString& schema, const QString& key)>;

    // The desktops' own settings, then the setters' saved state, in that order.
    static std::vector<SettingReader> standardReaders(const QString& home, DesktopSetting setting);

    // `capture` and `permissions` may be null (no capture then); `display`
    // answers the main display's size in points.
    DesktopPictureSource(ScreenCapture* capture, Permissions* permissions, std::function<QSizeF()> display,
                         std::vector<SettingReader> readers, QString home);
    ~DesktopPictureSource();

    // Asynchronous; `done` runs on the main thread, with a null image for no picture.
    void captureDesktop(int maxWidth, std::function<void(QImage)> done);
    void loadDesktopBackdrop(int maxPixelSize, std::function<void(QImage)> done);

    // The same, blocking (any thread); `display` in points (empty: the picture's own size).
    QImage captureDesktopNow(int maxWidth, QSizeF display) const;
    QImage loadDesktopBackdropNow(int maxPixelSize) const;
    // The first setting that names a readable regular file.
    std::optional<QString> wallpaperPath() const;

private:
    ScreenCapture* capture_;
    Permissions* permissions_;
    std::function<QSizeF()> display_;
    std::vector<SettingReader> readers_;
    QString home_;
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace bq
