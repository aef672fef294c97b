// Files named by other programs or by the user can be anything: every reader
// of a file by name returns at once, with nothing read, when the name is a
// FIFO, a link to /dev/zero, a folder, a huge file, a link to a FIFO or a
// link loop, and says so in at most one line. Every writer fails whole under
// a short write and keeps the old file.
#include "app/StatusFiles.h"
#include "diagnostics/OutputFiles.h"
#include "diagnostics/StoreCopy.h"
#include "onboarding/CoverArt.h"
#include "onboarding/FinaleFilm.h"
#include "platform/AppIdentity.h"
#include "platform/FileDefaults.h"
#include "platform/x11/X11DesktopApps.h"
#include "platform/x11/X11Icons.h"
#include "platform/x11/X11LoginItem.h"
#include "surfaces/DesktopPictureSource.h"
#include "tests/support/ShortWrites.h"
#include "tests/support/WarningCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace bq;

namespace {

// The warnings of the running case.
QStringList& warnings = testlog::WarningCapture::lines();
using LogCapture = testlog::WarningCapture;

enum class Hostile { fifo, deviceLink, folder, huge, linkToFifo, linkLoop };

const std::pair<Hostile, const char*> hostiles[] = {
    {Hostile::fifo, "a FIFO"},
    {Hostile::deviceLink, "a link to /dev/zero"},
    {Hostile::folder, "a folder"},
    {Hostile::huge, "a 100 MB file"},
    {Hostile::linkToFifo, "a link to a FIFO"},
    {Hostile::linkLoop, "a link loop"},
};

// Makes `path` the hostile kind; its folder is created first.
void make(Hostile h, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    const QByteArray fifo = native + ".fifo";
    switch (h) {
    case Hostile::fifo:
        ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
        break;
    case Hostile::deviceLink:
        ASSERT_EQ(symlink("/dev/zero", native.constData()), 0);
        break;
    case Hostile::folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case Hostile::huge: {
        QFile f(path); // sparse: the size without the disk space
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(100LL << 20));
        break;
    }
    case Hostile::linkToFifo:
        ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
        ASSERT_EQ(symlink(fifo.constData(), native.constData()), 0);
        break;
    case Hostile::linkLoop:
        ASSERT_EQ(symlink(native.constData(), native.constData()), 0);
        break;
    }
}

// One reader of a file by name: where it looks under `dir`, and a call that
// answers whether it refused (read nothing).
struct Reader {
    const char* name;
    const char* path; // relative to the folder
    std::function<bool(const QString& dir)> refuses;
};

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"desktop entry by id", "applications/hostile.desktop",
         [](const QString& dir) { return !DesktopEntryIndex({dir + "/applications"}).byId("hostile"); }},
        {"desktop entries by window class", "applications/hostile.desktop",
         [](const QString& dir) {
             return !DesktopEntryIndex({dir + "/applications"}, x11::readDesktopApp)
                         .byStartupWMClass("Hostile");
         }},
        {"desktop entry read through GIO", "applications/hostile.desktop",
         [](const QString& dir) { return !x11::readDesktopApp(dir + "/applications/hostile.desktop"); }},
        {"desktop entry started through GIO", "applications/hostile.desktop",
         [](const QString& dir) { return !x11::launchDesktopApp(dir + "/applications/hostile.desktop"); }},
        {"settings document", "app.brisquander.json",
         [](const QString& dir) {
             FileDefaults d("app.brisquander", dir);
             return d.value("theme").isUndefined();
         }},
        {"copy of the settings store", "app.brisquander.json",
         [](const QString& dir) {
             return StoreCopy(dir + "/app.brisquander.json").value("theme").isUndefined();
         }},
        {"icon file", "icon.png",
         [](const QString& dir) { return x11::themeIcon(dir + "/icon.png", 32).isNull(); }},
        {"wallpaper", "wall.png",
         [](const QString& dir) { return imageThumbnail(dir + "/wall.png", 64).isNull(); }},
        {"wallpaper setter's saved state", ".fehbg",
         [](const QString& dir) {
             for (const auto& read : DesktopPictureSource::standardReaders(dir, nullptr))
                 if (read())
                     return false;
             return true;
         }},
        {"installed app of the tour", "applications/hostile.desktop",
         [](const QString& dir) {
             const QByteArray saved = qgetenv("XDG_DATA_HOME");
             qputenv("XDG_DATA_HOME", QFile::encodeName(dir));
             const bool none = CoverArt::installedApp("hostile").name.isEmpty();
             qputenv("XDG_DATA_HOME", saved);
             return none;
         }},
    };
    return all;
}

TEST(HostileFiles, EveryReaderRefusesAtOnce) {
    for (const Reader& reader : readers()) {
        for (const auto& [h, kind] : hostiles) {
            QTemporaryDir dir;
            const QString path = dir.path() + "/" + reader.path;
            make(h, path);
            LogCapture log;
            auto answer = std::async(std::launch::async, [&] { return reader.refuses(dir.path()); });
            if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                std::fprintf(stderr, "%s: still reading %s after 20 s\n", reader.name, kind);
                // A blocked open() of a FIFO returns once a writer comes.
                const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
                    _exit(1); // reading /dev/zero forever: the thread cannot be got back
                ::close(writer);
                ADD_FAILURE() << reader.name << " blocked on " << kind;
                continue;
            }
            EXPECT_TRUE(answer.get()) << reader.name << " read " << kind;
            EXPECT_LE(warnings.size(), 1)
                << reader.name << ", " << kind << ": " << qPrintable(warnings.join('\n'));
        }
    }
}

// A regular file of the same names is read: the refusals above are not a
// reader that reads nothing.
TEST(HostileFiles, RegularFilesAreRead) {
    QTemporaryDir dir;
    auto put = [&](const QString& rel, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(dir.path() + "/" + rel).absolutePath());
        QFile f(dir.path() + "/" + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("applications/hostile.desktop", "[Desktop Entry]\nType=Application\nName=Hostile\nExec=true\n"
                                        "StartupWMClass=Hostile\n");
    put("app.brisquander.json", R"({"theme": "dark"})");
    put(".fehbg", "feh --bg-fill '/pics/a.png'\n");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.path() + "/icon.png") && picture.save(dir.path() + "/wall.png"));
    for (const Reader& reader : readers()) {
        if (std::strcmp(reader.name, "desktop entry started through GIO") == 0)
            continue; // starting `true` proves nothing about reading
        EXPECT_FALSE(reader.refuses(dir.path())) << reader.name;
    }
}

// Every writer of the app under a file size limit below its file (a short
// write, as on a full disk): false or a warning, and the old file whole.
TEST(HostileFiles, EveryWriterKeepsTheOldFileOnAShortWrite) {
    struct Writer {
        const char* name;
        std::function<QString(const QString& dir)> path;
        std::function<bool(const QString& path)> write; // its answer; false for one that answers nothing
    };
    const QString big(20000, 'n');
    // A picture that compresses badly: its file is far past the limit.
    QImage busy(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x)
            busy.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x ^ y) % 255));
    const std::vector<Writer> writers = {
        {"status file", [](const QString&) { return StatusFiles::folder() + "/shortcuts.txt"; },
         [&](const QString&) {
             StatusFiles::write("shortcuts.txt", big);
             return false;
         }},
        {"autostart entry", [](const QString& dir) { return dir + "/autostart/app.brisquander.desktop"; },
         [&](const QString& path) { return x11::X11LoginItem(path, "/usr/bin/" + big).registerItem(); }},
        {"developer job's text", [](const QString& dir) { return dir + "/log.txt"; },
         [&](const QString& path) { return OutputFiles::writeText(path, big); }},
        {"snapshot", [](const QString& dir) { return dir + "/shot.png"; },
         [&](const QString& path) { return OutputFiles::writeImage(path, busy, "PNG"); }},
        {"film frame", [](const QString& dir) { return dir + "/frame.jpg"; },
         [&](const QString& path) { return writeImage(busy, path); }},
    };
    QTemporaryDir cache;
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    for (const Writer& w : writers) {
        QTemporaryDir dir;
        const QString path = w.path(dir.path());
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray old = "the old file, whole";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << w.name;
            f.write(old);
        }
        LogCapture log;
        bool said;
        {
            testfiles::FileSizeLimit limit(4096);
            said = w.write(path);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << w.name;
        EXPECT_EQ(f.readAll(), old) << w.name;
        EXPECT_FALSE(said) << w.name;
        ASSERT_EQ(warnings.size(), 1) << w.name;
        EXPECT_TRUE(warnings[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << qPrintable(warnings[0]);
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()})
            << w.name << ": no temporary file left";
    }
    qputenv("XDG_CACHE_HOME", savedCache);
}

} // namespace
