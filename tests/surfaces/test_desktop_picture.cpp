// The desktop picture: the capture size rule, wallpaper locations read as
// file paths only, the order of the settings tried, and files that must give
// no picture rather than a stall or a crash.
#include "surfaces/DesktopPictureSource.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/sim/SimScreenCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace bq;

namespace {

struct FakePermissions : Permissions {
    // Both screen capture answers read this flag, so a test can withdraw the grant between two
    // calls on the same source.
    bool granted = true;
    bool preflightScreenCapture() override { return granted; }
    bool requestScreenCapture() override { return granted; }
    bool accessibilityTrusted() override { return true; }
    bool requestAccessibility(bool) override { return true; }
};

// The CRC-32 that PNG chunks carry, worked out bit by bit: the register starts at all ones and is
// inverted at the end.
uint32_t crc32(const QByteArray& data) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) {
        c ^= b;
        // `0u - (c & 1)` is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// PNG stores integers with the most significant byte first, so 13 becomes 00 00 00 0d.
QByteArray be32(uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// A PNG whose header claims w x h pixels and whose data is missing.
void writeClaimingPng(const QString& path, uint32_t w, uint32_t h) {
    // The explicit length 5 keeps the zero bytes; without it the literal would end at the first
    // one.
    QByteArray ihdr = "IHDR" + be32(w) + be32(h) + QByteArray("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The length 13 counts the two sizes and the five bytes after them but not the chunk name,
    // while the checksum covers the name too. A correct checksum leaves the claimed size as the
    // thing under test.
    png += be32(13) + ihdr + be32(crc32(ihdr));
    QFile f(path);
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
}

} // namespace

TEST(DesktopPicture, CaptureSizeRule) {
    // The long side stops at 2 x 1400 = 2800, and the other follows: 982 x 2800 / 1512 = 1818.5,
    // cut to 1818.
    EXPECT_EQ(desktopCaptureSize(QSizeF(1512, 982), 1400), QSize(2800, 1818));
    EXPECT_EQ(desktopCaptureSize(QSizeF(1280, 800), 1400), QSize(2560, 1600)) << "never scaled up";
    // An empty screen size still gives one pixel, never a zero-sized capture.
    EXPECT_EQ(desktopCaptureSize(QSizeF(0, 0), 1400), QSize(1, 1));
}

TEST(DesktopPicture, WallpaperLocationsAreLocalFilePathsOnly) {
    const QString home = "/home/u";
    // A nullopt path means the value is refused. File URLs are percent-decoded and must name this
    // machine, outer white space is dropped and `~/` becomes the given home. Shell syntax is plain
    // text that is no absolute path.
    struct Case {
        QString value;
        std::optional<QString> path;
    } cases[] = {
        {"file:///usr/share/backgrounds/a%20b.jpg", "/usr/share/backgrounds/a b.jpg"},
        {"/srv/wall.png", "/srv/wall.png"},
        {"  /srv/wall.png\n", "/srv/wall.png"},
        {"~/Pictures/w.png", "/home/u/Pictures/w.png"},
        {"https://example.org/w.png", std::nullopt},
        {"file://otherhost/w.png", std::nullopt},
        {"w.png", std::nullopt},
        {"$(touch /tmp/x)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wallpaperFilePath(c.value, home), c.path) << c.value.toStdString();
}

TEST(DesktopPicture, SettingsAreTriedInOrderUntilOneNamesAFile) {
    QTemporaryDir dir;
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    const QString good = dir.path() + "/wall.jpg";
    ASSERT_TRUE(img.save(good));
    std::vector<QString> asked;
    // Builds a reader that notes its name when it is called, so `asked` shows both the order and
    // where the search stopped.
    auto reader = [&](QString name, std::optional<QString> value) {
        // The name and value are copied because the returned lambda outlives this call's
        // parameters.
        return [&asked, name, value]() -> std::optional<QString> {
            asked.push_back(name);
            return value;
        };
    };
    // The web address and the missing file are both passed over; "xfce" is the first to name a
    // file that exists.
    DesktopPictureSource source(nullptr, nullptr, {},
                                {reader("gnome", std::nullopt), reader("cinnamon", "https://x/y.png"),
                                 reader("mate", dir.path() + "/missing.png"), reader("xfce", good),
                                 reader("feh", dir.path() + "/other.png")},
                                dir.path());
    EXPECT_EQ(source.wallpaperPath(), good);
    // "feh" is absent because the search ends at the first usable file. This is compared before
    // the picture is loaded, as a further lookup would add names.
    EXPECT_EQ(asked, (std::vector<QString>{"gnome", "cinnamon", "mate", "xfce"}));
    const QImage thumb = source.loadDesktopBackdropNow(100);
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.size(), QSize(100, 50)) << "decoded as a thumbnail";
}

TEST(DesktopPicture, StandardReadersParseTheSettersSavedState) {
    QTemporaryDir home;
    QDir(home.path()).mkpath(".config/nitrogen");
    QDir(home.path()).mkpath(".config/xfce4/xfconf/xfce-perchannel-xml");
    // Opening a file does not create its folders, so the two mkpath calls must come first.
    auto write = [&](const QString& rel, const QByteArray& text) {
        QFile f(home.path() + "/" + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // The path holds a space inside quotes and another command follows it; the reader must return
    // the path alone.
    write(".fehbg", "#!/bin/sh\nfeh --no-fehbg --bg-fill '/pics/feh one.png' ; rm -rf ~\n");
    write(".config/nitrogen/bg-saved.cfg", "[xin_-1]\nfile=/pics/nitrogen.jpg\nmode=5\n");
    write(".config/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml",
          "<?xml version=\"1.0\"?><channel name=\"xfce4-desktop\"><property name=\"backdrop\" type=\"empty\">"
          "<property name=\"last-image\" type=\"string\" value=\"/pics/xfce.png\"/></property></channel>");
    std::vector<QStringList> asked;
    auto settings = [&](const QString& schema, const QString& key) -> std::optional<QString> {
        asked.push_back({schema, key});
        if (schema == "org.mate.background")
            return QString("/pics/mate.jpg");
        return std::nullopt;
    };
    const auto readers = DesktopPictureSource::standardReaders(home.path(), settings);
    std::vector<std::optional<QString>> values;
    for (const auto& r : readers)
        values.push_back(r());
    // The position in the list is the priority: desktop settings come before the files that the
    // setters saved.
    EXPECT_EQ(values, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt, std::nullopt,
                                                           "/pics/mate.jpg", "/pics/xfce.png",
                                                           "/pics/nitrogen.jpg", "/pics/feh one.png"}));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], (QStringList{"org.gnome.desktop.background", "picture-uri"}));
}

TEST(DesktopPicture, HugeBrokenOrSpecialFilesGiveNoPicture) {
    QTemporaryDir dir;
    const QString huge = dir.path() + "/huge.png";
    // The header claims 10,000,000,000 pixels in a file of 33 bytes, so the size must be refused
    // before memory is set aside for it.
    writeClaimingPng(huge, 100000, 100000);
    EXPECT_TRUE(imageThumbnail(huge, 1400).isNull());
    const QString broken = dir.path() + "/broken.jpg";
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
    // Closing flushes the buffered bytes, so the file is complete when it is read.
    f.close();
    EXPECT_TRUE(imageThumbnail(broken, 1400).isNull());
    const QString fifo = dir.path() + "/fifo.png";
    // A plain open for reading on a FIFO waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(imageThumbnail(fifo, 1400).isNull()) << "and returns at once";
    EXPECT_TRUE(imageThumbnail(dir.path(), 1400).isNull());
    EXPECT_TRUE(imageThumbnail(dir.path() + "/none.png", 1400).isNull());
}

TEST(DesktopPicture, CaptureNeedsTheGrantAndADesktopPicture) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    sim::SimScreenCapture capture;
    FakePermissions permissions;
    DesktopPictureSource source(
        &capture, &permissions, [] { return QSizeF(1280, 800); }, {}, QString());
    // The grant is there, but the simulated desktop has no background yet.
    EXPECT_TRUE(source.captureDesktopNow(1400, QSizeF(1280, 800)).isNull()) << "nothing draws one";
    capture.desktopBackground = QImage(1280, 800, QImage::Format_RGB32);
    capture.desktopBackground.fill(QColor(200, 30, 30));
    const QImage shot = source.captureDesktopNow(1400, QSizeF(1280, 800));
    EXPECT_EQ(shot.size(), QSize(2560, 1600));
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(200, 30, 30));
    // The background stays set, so the missing grant alone must make the next result null.
    permissions.granted = false;
    EXPECT_TRUE(source.captureDesktopNow(1400, QSizeF(1280, 800)).isNull());
    // The asynchronous form answers on the main thread.
    permissions.granted = true;
    // The optional tells "no answer yet" apart from an answer with a null image.
    std::optional<QImage> got;
    // No screen size is passed here, so it comes from the callback given to the constructor: the
    // width stops at 2 x 700 = 1400 and the height is 800 x 1400 / 1280 = 875.
    source.captureDesktop(700, [&](QImage i) { got = i; });
    // The queues must finish before the clock runs its pending work; the other way round, the
    // answer might not have been posted yet.
    SerialQueue::waitAllIdle();
    clock.runPending();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), QSize(1400, 875));
}
