// Desktop entries on the real desktop: an application is started the way the
// desktop's launcher starts it (a Terminal=true entry in a terminal, TryExec
// and Hidden obeyed, field codes dropped), and a FIFO named like a program's
// entry never holds up the command line. The desktop's settings are read in
// the process, and a schema that is not installed is no answer, not an end.
#include "support/XDesktop.h"

#include "platform/x11/X11Backend.h"
#include "platform/x11/X11DesktopSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::xtest;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// First in this program: GIO reads the schema folder once, on first use.
TEST(DesktopApps, DesktopSettingsAreReadThroughGio) {
    QTemporaryDir schemas;
    QFile xml(schemas.path() + "/org.example.bq-test.gschema.xml");
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(R"(<schemalist><schema id="org.example.bq-test" path="/org/example/bq-test/">
  <key name="picture-uri" type="s"><default>'file:///pics/a b.png'</default></key>
  <key name="count" type="i"><default>3</default></key>
  <key name="empty" type="s"><default>''</default></key>
</schema></schemalist>)");
    xml.close();
    const Result compiled = runProgram("glib-compile-schemas", {schemas.path()});
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas.path()));
    qputenv("GSETTINGS_BACKEND", "memory");
    struct Row {
        const char *schema, *key;
        std::optional<QString> value;
    };
    const Row rows[] = {
        {"org.example.bq-test", "picture-uri", QString("file:///pics/a b.png")},
        {"org.example.bq-test", "count", std::nullopt},   // not a string
        {"org.example.bq-test", "empty", std::nullopt},   // no value
        {"org.example.bq-test", "missing", std::nullopt}, // no such key
        {"org.example.not-installed", "picture-uri", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(x11::desktopSettingString(row.schema, row.key), row.value) << row.schema << " " << row.key;
    qunsetenv("GSETTINGS_SCHEMA_DIR"); // not handed to the programs started below
    qunsetenv("GSETTINGS_BACKEND");
}

TEST(DesktopApps, StartsEntriesAsTheDesktopDoes) {
    XDesktop desk;
    std::string error;
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    QTemporaryDir dir;
    struct Row {
        const char* name;
        const char* lines; // after Type, Name and Exec
        bool starts;
        const char* marker; // what the program writes: its terminal, or "not a tty"
    };
    const Row rows[] = {
        {"Terminal=true", "Terminal=true\n", true, "/dev/pts/"},
        {"no terminal", "Terminal=false\n", true, "not a tty"},
        {"TryExec of a missing program", "TryExec=/nonexistent/program\n", false, ""},
        {"Hidden", "Hidden=true\n", false, ""},
    };
    int n = 0;
    for (const Row& row : rows) {
        const QString marker = dir.path() + "/marker" + QString::number(++n);
        const QString entry = dir.path() + "/bq-test-" + QString::number(n) + ".desktop";
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The field code stands for files, of which none are passed.
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Marker\n"
                               "Exec=sh -c \"tty > %1 2>&1\" %U\n%2")
                    .arg(marker, QString::fromLatin1(row.lines))
                    .toUtf8());
        f.close();
        EXPECT_EQ(backend->workspace->openApplication(entry), row.starts) << row.name;
        if (!row.starts)
            continue;
        ASSERT_TRUE(waitFor([&] { return readAll(marker).endsWith('\n'); }, 30))
            << row.name << ": awaited the program's marker file " << marker.toStdString();
        EXPECT_TRUE(readAll(marker).startsWith(row.marker))
            << row.name << ": " << readAll(marker).constData();
    }
    // Refused entries started nothing.
    EXPECT_FALSE(QFile::exists(dir.path() + "/marker3"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/marker4"));
}

TEST(DesktopApps, FifoNamedLikeAProgramsEntryDoesNotHoldUpTheList) {
    XDesktop desk;
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath("applications"));
    for (const char* name : {"xterm", "XTerm", "bq-fifo"})
        ASSERT_EQ(
            mkfifo(QFile::encodeName(data.path() + "/applications/" + name + ".desktop").constData(), 0600),
            0);
    ASSERT_TRUE(desk.startXterm("fifo-entry", "bq-fifo"));
    const Result r = runBrisquander({"list"}, {"XDG_DATA_HOME=" + data.path()});
    ASSERT_EQ(r.status, 0) << "awaited `brisquander list` to answer within 20 s: " << r.err;
    EXPECT_NE(r.out.find("fifo-entry"), std::string::npos) << r.out;
}

} // namespace
