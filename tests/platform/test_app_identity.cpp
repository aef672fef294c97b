// Which program a window belongs to, against a small folder of desktop files.
#include "platform/AppIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Gives each test its own temporary user and system folders, filled with entries that can each be
// found by a different route. The index is built from these folders alone, so the programs
// installed on the machine have no say in the results.
class AppIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        user_ = dir_.path() + QStringLiteral("/user/applications");
        system_ = dir_.path() + QStringLiteral("/system/applications");
        QDir().mkpath(user_);
        // Creates the missing parents as well, so the system folder itself comes into being here
        // along with its sub-folder.
        QDir().mkpath(system_ + QStringLiteral("/vendor"));
        // The id is not the class, so for a window of class XTerm the StartupWMClass line is what
        // leads here.
        write(system_, "debian-xterm", "Name=XTerm\nExec=xterm\nIcon=mini.xterm\nStartupWMClass=XTerm\n");
        write(system_, "xfce4-terminal", "Name=Xfce Terminal\nExec=xfce4-terminal\nIcon=org.xfce.terminal\n");
        // Runs the same program as the entry above it, so the executable alone could not tell the
        // two apart.
        write(system_, "xfce4-terminal-settings",
              "Name=Terminal Settings\nExec=xfce4-terminal --preferences\n");
        // The program is neither the first word of Exec nor the id: env and its assignment must be
        // skipped to reach gimp-2.10.
        write(system_, "gimp", "Name=GIMP\nExec=env GDK_BACKEND=x11 gimp-2.10 %U\n");
        write(system_ + QStringLiteral("/vendor"), "tool", "Name=Vendor Tool\nExec=/opt/vendor/bin/vtool\n");
        write(system_, "retired", "Name=Retired\nExec=retired\nHidden=true\n");
        write(system_, "notes", "Name=Notes (system)\nExec=notes\n");
        write(user_, "notes", "Name=Notes\nExec=notes\n"); // the user's own copy wins
    }

    // Wraps the body in a main group that names an application and adds an action group after it.
    // The action has its own Name and StartupWMClass, so a reader that ran on past the main group
    // would take up the wrong values. The file is closed, and so flushed, when the QFile goes out
    // of scope.
    void write(const QString& dir, const char* id, const char* body) {
        QFile f(dir + u'/' + QLatin1String(id) + QStringLiteral(".desktop"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# fixture\n[Desktop Entry]\nType=Application\n");
        f.write(body);
        f.write("\n[Desktop Action other]\nName=Not the program\nStartupWMClass=Other\n");
    }

    // The order of the list matters: the user's folder comes first, so its entries win over system
    // entries with the same id.
    DesktopEntryIndex index() { return DesktopEntryIndex({user_, system_}); }

    QTemporaryDir dir_;
    QString user_, system_;
};

// One line of the grouping table: the facts known about a window and the identity they must lead
// to. Without an entry, desktopID holds the class or else the executable, and is empty when
// neither is known.
struct Row {
    const char* what;
    ProgramFacts facts;
    const char* desktopID;
    AppMatch match;
    const char* groupKey;
};

} // namespace

TEST_F(AppIdentityTest, GroupingTable) {
    // Process, window and machine may be left out; zero stands for an unknown number and an empty
    // machine for a local client.
    auto facts = [](const char* cls, const char* instance, const char* exe, int32_t process = 0,
                    uint32_t window = 0, const char* machine = "") {
        ProgramFacts f;
        f.wmClass = QString::fromLatin1(cls);
        f.wmInstance = QString::fromLatin1(instance);
        f.executable = QString::fromLatin1(exe);
        f.process = process;
        f.window = window;
        f.machine = QString::fromLatin1(machine);
        return f;
    };
    // The rows go from the strongest evidence to the weakest: StartupWMClass, the class as an id,
    // the instance as an id, the executable, and then keys made without an entry. The first route
    // that fits is the one reported, so the first row gives startupWMClass although its executable
    // would fit as well. Window keys are written in decimal, so 0x400001 becomes 4194305. A remote
    // client keeps its entry but has its machine added to the key.
    const Row rows[] = {
        {"StartupWMClass names the class", facts("XTerm", "xterm", "xterm", 10), "debian-xterm",
         AppMatch::startupWMClass, "entry:debian-xterm"},
        {"StartupWMClass names the instance", facts("Whatever", "XTerm", "", 0, 5), "debian-xterm",
         AppMatch::startupWMClass, "entry:debian-xterm"},
        {"class is a desktop-file id (any case)",
         facts("Xfce4-terminal", "xfce4-terminal", "xfce4-terminal", 20), "xfce4-terminal", AppMatch::wmClass,
         "entry:xfce4-terminal"},
        {"instance is a desktop-file id", facts("Notes-window", "notes", "", 30), "notes",
         AppMatch::wmInstance, "entry:notes"},
        {"executable named by Exec behind env", facts("Gimp-2.10", "gimp-2.10", "gimp-2.10", 40), "gimp",
         AppMatch::executable, "entry:gimp"},
        {"entry in a sub-folder has a dashed id", facts("VT", "vt", "vtool", 41), "vendor-tool",
         AppMatch::executable, "entry:vendor-tool"},
        {"no entry: grouped by class", facts("XCalc", "xcalc", "xcalc", 50), "XCalc", AppMatch::none,
         "class:XCalc"},
        {"a hidden entry is no entry", facts("Retired", "retired", "", 51), "Retired", AppMatch::none,
         "class:Retired"},
        {"no entry, no class: by executable", facts("", "", "daemon", 60), "daemon", AppMatch::none,
         "exe:daemon"},
        {"nothing known but the process", facts("", "", "", 70), "", AppMatch::none, "process:70"},
        {"nothing known at all: the window alone", facts("", "", "", 0, 0x400001), "", AppMatch::none,
         "window:4194305"},
        {"a remote client never joins a local group", facts("XTerm", "xterm", "", 0, 9, "far.example.org"),
         "debian-xterm", AppMatch::startupWMClass, "entry:debian-xterm@far.example.org"},
    };
    DesktopEntryIndex entries = index();
    for (const Row& row : rows) {
        // Adds the row's description to a failure, as the checks below are shared by all the rows.
        SCOPED_TRACE(row.what);
        AppIdentity id = identifyApp(entries, row.facts);
        EXPECT_EQ(id.desktopID, QString::fromLatin1(row.desktopID));
        EXPECT_EQ(id.match, row.match);
        EXPECT_EQ(id.groupKey, QString::fromLatin1(row.groupKey));
        // An entry is present exactly when some route matched. A filled desktopID does not prove
        // it: XCalc has one, but no entry.
        EXPECT_EQ(id.entry.has_value(), row.match != AppMatch::none);
    }
}

TEST_F(AppIdentityTest, ProcessesOfOneProgramShareAGroupAndOthersDoNot) {
    DesktopEntryIndex entries = index();
    ProgramFacts a;
    a.wmClass = QStringLiteral("XTerm");
    a.wmInstance = QStringLiteral("xterm");
    a.process = 100;
    // Differs from the first in its process alone, which must not split the group as long as the
    // class is known.
    ProgramFacts b = a;
    b.process = 101;
    ProgramFacts calc;
    calc.wmClass = QStringLiteral("XCalc");
    calc.process = 102;
    EXPECT_EQ(identifyApp(entries, a).groupKey, identifyApp(entries, b).groupKey);
    // XTerm is grouped by its entry and XCalc by its bare class, so their keys differ in kind as
    // well as in name.
    EXPECT_NE(identifyApp(entries, a).groupKey, identifyApp(entries, calc).groupKey);
}

TEST_F(AppIdentityTest, EarlierFoldersWinAndOnlyTheMainGroupCounts) {
    DesktopEntryIndex entries = index();
    // Both folders hold a notes entry; the name and the path show which of them was kept.
    auto notes = entries.byId(QStringLiteral("notes"));
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->name, QStringLiteral("Notes"));
    EXPECT_TRUE(notes->path.startsWith(user_));
    // The action group's StartupWMClass belongs to no program.
    EXPECT_FALSE(entries.byStartupWMClass(QStringLiteral("Other")));
    // The settings entry runs the same executable, but the program's own id wins.
    ProgramFacts terminal;
    terminal.wmClass = QStringLiteral("Xfce4-terminal");
    // This program is named by the Exec of two entries. The class is tried as an id first, which
    // settles it before the executable is looked at.
    terminal.executable = QStringLiteral("xfce4-terminal");
    EXPECT_EQ(identifyApp(entries, terminal).desktopID, QStringLiteral("xfce4-terminal"));
}

TEST(DesktopEntryFile, OversizedAndForeignFilesAreNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile big(dir.path() + QStringLiteral("/big.desktop"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[Desktop Entry]\nType=Application\nName=Big\n");
    // The file begins as a valid entry and the padding is one long comment line, so its size, just
    // over 512 KiB, is what gets it refused.
    big.write(QByteArray(512 * 1024, '#'));
    // Closed before it is read by name, so that the whole content is on the disk.
    big.close();
    EXPECT_FALSE(readDesktopEntry(big.fileName()));
    QFile link(dir.path() + QStringLiteral("/link.desktop"));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    // Well formed, but of type Link: an entry that starts no program is not taken.
    link.write("[Desktop Entry]\nType=Link\nName=Web\nURL=https://example.org\n");
    link.close();
    EXPECT_FALSE(readDesktopEntry(link.fileName()));
    DesktopEntryIndex index({dir.path()});
    // An id is a name to look up and not a path to follow, so one that climbs out of the folder
    // finds nothing.
    EXPECT_FALSE(index.byId(QStringLiteral("../big")));
}

// The program is the first word left once env and its assignments are skipped, without its quotes
// and its folder: "env A=1 B=2 bar" gives bar. An empty Exec gives an empty name.
TEST(DesktopEntryFile, ExecProgram) {
    EXPECT_EQ(execProgram(QStringLiteral("/usr/bin/foo --x %U")), QStringLiteral("foo"));
    EXPECT_EQ(execProgram(QStringLiteral("env A=1 B=2 bar")), QStringLiteral("bar"));
    EXPECT_EQ(execProgram(QStringLiteral("\"/opt/My/baz\" -q")), QStringLiteral("baz"));
    EXPECT_EQ(execProgram(QString()), QString());
}
