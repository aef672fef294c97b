// The file-backed defaults: one JSON document per domain, written through at
// once and atomically, never lost to a crash, never silently overwritten.
#include "platform/FileDefaults.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"
#include "tests/support/ShortWrites.h"
#include "tests/support/WarningCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace bq;

namespace {

// The warnings of the running case.
QStringList& warnings = testlog::WarningCapture::lines();
using LogCapture = testlog::WarningCapture;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(FileDefaults, FolderFollowsXdgConfigHome) {
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg-test");
    EXPECT_EQ(FileDefaults::defaultFolder(), "/tmp/cfg-test/app.brisquander");
    qputenv("XDG_CONFIG_HOME", "relative/path"); // not absolute: ignored
    EXPECT_EQ(FileDefaults::defaultFolder(), QDir::homePath() + "/.config/app.brisquander");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FileDefaults::defaultFolder(), QDir::homePath() + "/.config/app.brisquander");
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
}

TEST(FileDefaults, WritesThroughAndReadsBack) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/app.brisquander"; // created on first write
    {
        FileDefaults d("app.brisquander", folder);
        EXPECT_FALSE(d.contains("layout"));
        d.setValue("layout", "tiles");
        d.setValue("language", QJsonArray{"pt-BR"});
        d.setValue("gone", 1);
        d.remove("gone");
        EXPECT_EQ(d.filePath(), folder + "/app.brisquander.json");
        // Already on disk, before the store goes away.
        QJsonObject onDisk = QJsonDocument::fromJson(readAll(d.filePath())).object();
        EXPECT_EQ(onDisk, (QJsonObject{{"layout", "tiles"}, {"language", QJsonArray{"pt-BR"}}}));
    }
    FileDefaults again("app.brisquander", folder);
    EXPECT_EQ(again.value("layout"), QJsonValue("tiles"));
    EXPECT_FALSE(again.contains("gone"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList{"app.brisquander.json"}); // no temporaries left
}

TEST(FileDefaults, SettingsSurviveARestart) {
    QTemporaryDir dir;
    sim::SimTrackpadSettings trackpad;
    {
        FileDefaults d("app.brisquander", dir.path());
        Preferences p(d, trackpad);
        p.applyLayout(LayoutStyle::magneticGrid);
        p.setExcludedApps({"org.example.App"});
    }
    FileDefaults d("app.brisquander", dir.path());
    Preferences p(d, trackpad);
    EXPECT_EQ(p.layout(), LayoutStyle::magneticGrid);
    EXPECT_EQ(p.style(), StyleParameters::defaults(LayoutStyle::magneticGrid));
    EXPECT_EQ(p.excludedApps(), QStringList{"org.example.App"});
}

TEST(FileDefaults, UnreadableDocumentIsMovedAsideNotOverwritten) {
    for (QByteArray broken :
         {QByteArray("{\"layout\": \"tiles\", \"sty"), QByteArray(""), QByteArray("[1,2]")}) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/app.brisquander.json";
        writeAll(path, broken);
        LogCapture log;
        sim::SimTrackpadSettings trackpad;
        FileDefaults d("app.brisquander", dir.path());
        Preferences p(d, trackpad);
        EXPECT_EQ(p.layout(), LayoutStyle::row) << broken.constData();
        EXPECT_EQ(warnings.size(), 1) << broken.constData();
        ASSERT_FALSE(d.movedAsidePath().isEmpty());
        EXPECT_TRUE(QFileInfo(d.movedAsidePath()).fileName().startsWith("app.brisquander.unreadable"));
        EXPECT_EQ(readAll(d.movedAsidePath()), broken);

        p.setTheme(Theme::dark); // a fresh document; the old one stays aside
        EXPECT_EQ(QJsonDocument::fromJson(readAll(path)).object(), (QJsonObject{{"theme", "dark"}}));
        EXPECT_EQ(readAll(d.movedAsidePath()), broken);
    }
}

TEST(FileDefaults, UnwritableFolderKeepsChangesInMemory) {
    QTemporaryDir dir;
    writeAll(dir.path() + "/blocker", "a file where the folder should be");
    const QString folder = dir.path() + "/blocker/app.brisquander";
    LogCapture log;
    sim::SimTrackpadSettings trackpad;
    FileDefaults d("app.brisquander", folder);
    Preferences p(d, trackpad);
    p.setTheme(Theme::dark);
    p.setVimKeys(true);
    p.resetToDefaults();
    p.setVimKeys(true);
    EXPECT_TRUE(p.vimKeys());
    EXPECT_EQ(d.value("vimKeys"), QJsonValue(true));
    EXPECT_FALSE(d.lastWriteSucceeded());
    EXPECT_EQ(warnings.size(), 1); // one line, not one per change
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A writer killed at a random point of its writes leaves a complete document:
// the last one it committed, never part of one.
TEST(FileDefaults, KilledWriterLeavesTheStoreWhole) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/app.brisquander.json";
    const int big = 400000; // large enough that a write takes a while
    auto payload = [&](int n) { return QJsonObject{{"n", n}, {"blob", QString(big, QChar('a' + n % 26))}}; };
    {
        FileDefaults d("app.brisquander", dir.path());
        d.setValue("payload", payload(0));
    }
    for (int round = 0; round < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Reports each committed write, then starts the next at once.
            FileDefaults d("app.brisquander", dir.path());
            for (int n = 1;; ++n) {
                d.setValue("payload", payload(n));
                char c = 1;
                if (write(ready[1], &c, 1) != 1)
                    _exit(1);
            }
        }
        close(ready[1]);
        // After a few commits the child is busy with the next write; each
        // round kills it a little further into that write.
        for (int commits = 0; commits < 2; ++commits) {
            char c;
            ASSERT_EQ(read(ready[0], &c, 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        QJsonParseError error{};
        QJsonObject doc = QJsonDocument::fromJson(readAll(path), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "round " << round;
        QJsonObject p = doc.value("payload").toObject();
        int n = p.value("n").toInt();
        EXPECT_EQ(p, payload(n)) << "round " << round;
        FileDefaults reopened("app.brisquander", dir.path());
        EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
        EXPECT_EQ(reopened.value("payload").toObject().value("n").toInt(), n);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"app.brisquander.json"});
    }
}

// A FIFO, a device or a folder where the document should be: start-up goes on
// at once (no open() that waits for a writer), with the defaults kept in
// memory and the odd file left as it is.
TEST(FileDefaults, SettingsPathThatIsNotARegularFileIsRefusedWithoutBlocking) {
    enum Kind { fifo, device, folder };
    for (Kind kind : {fifo, device, folder}) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/app.brisquander.json";
        const QByteArray native = QFile::encodeName(path);
        if (kind == fifo)
            ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
        else if (kind == device)
            ASSERT_EQ(symlink("/dev/zero", native.constData()), 0);
        else
            ASSERT_TRUE(QDir().mkpath(path));
        LogCapture log;
        auto opened = std::async(std::launch::async, [&] {
            auto d = std::make_unique<FileDefaults>("app.brisquander", dir.path());
            d->setValue("theme", "dark");
            return d;
        });
        if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked open() return so that the test can end.
            int unblock = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            opened.wait();
            ::close(unblock);
            FAIL() << "start-up blocked on kind " << kind;
        }
        std::unique_ptr<FileDefaults> d = opened.get();
        EXPECT_EQ(d->value("theme"), QJsonValue("dark")) << kind;
        EXPECT_EQ(warnings.size(), 1) << kind;
        struct stat st {};
        ASSERT_EQ(lstat(native.constData(), &st), 0);
        EXPECT_TRUE(kind == fifo     ? S_ISFIFO(st.st_mode)
                    : kind == device ? S_ISLNK(st.st_mode)
                                     : S_ISDIR(st.st_mode))
            << "left as it was: " << kind;
    }
}

// A write killed before its rename leaves "<document>.XXXXXX"; the next
// start removes those of its own naming and nothing else.
TEST(FileDefaults, UnfinishedWritesOfOurOwnNamingAreRemovedAtStart) {
    QTemporaryDir dir;
    writeAll(dir.path() + "/app.brisquander.json", R"({"theme": "dark"})");
    const QStringList stale = {"app.brisquander.json.AbC123", "app.brisquander.json.x9Y8z7"};
    const QStringList kept = {"app.brisquander.json.notours", "app.brisquander.json.ab12",
                              "other.domain.json.AbC123", "app.brisquander.unreadable-20260101-000000.json"};
    for (const QString& name : stale + kept)
        writeAll(dir.path() + "/" + name, "{\"half");
    FileDefaults d("app.brisquander", dir.path());
    EXPECT_EQ(d.value("theme"), QJsonValue("dark"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = kept + QStringList{"app.brisquander.json"};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

// A write the disk cannot take whole (full, or past a file size limit) fails:
// the document on disk stays the old one, whole, one line says why in the
// system's words, and the next change once there is room writes it all.
TEST(FileDefaults, ShortWritesKeepTheOldDocumentWhole) {
    using testfiles::FileSizeLimit;
    using testfiles::TinyDisk;
    enum Fault { sizeLimitZero, sizeLimitBelowDocument, roomEnough, fullDisk, diskSmallerThanDocument };
    struct Row {
        const char* name;
        Fault fault;
        int newChars; // the new document is about this large
    };
    const Row rows[] = {
        {"no room at all (file size limit 0)", sizeLimitZero, 20000},
        {"less room than the document (file size limit)", sizeLimitBelowDocument, 20000},
        {"room enough", roomEnough, 20000},
        {"a full disk", fullDisk, 2000},
        {"a disk with less room than the document", diskSmallerThanDocument, 100000},
    };
    for (const Row& row : rows) {
        const bool onDisk = row.fault == fullDisk || row.fault == diskSmallerThanDocument;
        TinyDisk disk;
        if (onDisk && !disk.mounted()) {
            std::printf("[ note ] %s: no tmpfs can be mounted here; covered by the size limit rows\n",
                        row.name);
            continue;
        }
        const QString path = disk.path() + "/app.brisquander.json";
        FileDefaults d("app.brisquander", disk.path());
        d.setValue("blob", QString(4000, 'o'));
        const QByteArray old = readAll(path);
        ASSERT_FALSE(old.isEmpty()) << row.name;
        const bool fails = row.fault != roomEnough;
        {
            if (row.fault == fullDisk)
                disk.fill();
            LogCapture log;
            std::optional<FileSizeLimit> limit;
            if (row.fault == sizeLimitZero)
                limit.emplace(0);
            else if (row.fault == sizeLimitBelowDocument)
                limit.emplace(row.newChars / 2);
            d.setValue("blob", QString(row.newChars, 'n'));
            d.setValue("more", 1); // a second change while it still fails: no second line
            limit.reset();
            EXPECT_EQ(d.lastWriteSucceeded(), !fails) << row.name;
            if (fails) {
                EXPECT_EQ(readAll(path), old) << row.name << ": the old document, whole";
                ASSERT_EQ(warnings.size(), 1) << row.name;
                const char* reason = std::strerror(onDisk ? ENOSPC : EFBIG);
                EXPECT_TRUE(warnings[0].contains(QString::fromLocal8Bit(reason)))
                    << row.name << ": " << qPrintable(warnings[0]);
            } else {
                EXPECT_TRUE(warnings.isEmpty()) << row.name;
            }
        }
        QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("filler");
        EXPECT_EQ(left, QStringList{"app.brisquander.json"}) << row.name << ": no temporary file left";
        // With room again, the next change writes the whole new document.
        QFile::remove(disk.path() + "/filler");
        if (row.fault == diskSmallerThanDocument)
            d.setValue("blob", QString(20000, 'n'));
        else
            d.setValue("more", 2);
        EXPECT_TRUE(d.lastWriteSucceeded()) << row.name;
        const QJsonObject doc = QJsonDocument::fromJson(readAll(path)).object();
        EXPECT_EQ(doc.value("blob").toString().size(),
                  row.fault == diskSmallerThanDocument ? 20000 : row.newChars)
            << row.name;
        EXPECT_EQ(doc.value("more"), QJsonValue(row.fault == diskSmallerThanDocument ? 1 : 2)) << row.name;
    }
}

// A document far larger than any settings document is not read into memory:
// it is moved aside like an unreadable one; one at the bound still loads.
TEST(FileDefaults, DocumentPastTheSizeBoundIsMovedAside) {
    const qint64 bound = 16LL << 20;
    struct Row {
        const char* name;
        qint64 size;
        bool valid; // a JSON object (else zeros)
        bool loads;
    };
    const Row rows[] = {
        {"valid JSON at the bound", bound, true, true},
        {"valid JSON one byte past it", bound + 1, true, false},
        {"100 MB", 100LL << 20, false, false},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/app.brisquander.json";
        if (row.valid) {
            const QByteArray head = "{\"theme\": \"dark\", \"blob\": \"", tail = "\"}";
            writeAll(path, head + QByteArray(row.size - head.size() - tail.size(), 'x') + tail);
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(row.size)) << row.name;
        }
        LogCapture log;
        FileDefaults d("app.brisquander", dir.path());
        EXPECT_EQ(d.value("theme") == QJsonValue("dark"), row.loads) << row.name;
        EXPECT_EQ(d.movedAsidePath().isEmpty(), row.loads) << row.name;
        EXPECT_EQ(warnings.size(), row.loads ? 0 : 1) << row.name;
        if (!row.loads) {
            EXPECT_EQ(QFileInfo(d.movedAsidePath()).size(), row.size) << row.name << ": kept aside as it was";
            EXPECT_TRUE(warnings.value(0).contains("too large")) << row.name;
        }
    }
}
