// The command line on the real desktop: `list` places and names, `focus`
// across desktops and out of minimized, bad input, no display, `show` on
// the session bus, and the same answers from the resident switcher.
#include "support/XDesktop.h"

#include "app/cli/CommandLine.h"
#include "app/cli/front/FrontOptions.h"
#include "platform/x11/X11DistributedNotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace bq;
using namespace bq::xtest;

namespace {

// Installs a desktop file in the session's own data folder.
void installDesktopFile(const QString& id, const QString& contents) {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(home.isEmpty()) << "XDG_DATA_HOME is not set: run inside tools/xsession.sh";
    QDir().mkpath(home + "/applications");
    QFile f(home + "/applications/" + id + ".desktop");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents.toUtf8());
}

// The cells of one printed row apart from its title, which is the map's key. The id stays text, so
// it compares directly with idOf().
struct Row {
    std::string id, app, where;
};

// `list` parsed by title; fails on a title listed twice.
std::map<std::string, Row> listByTitle() {
    // Checks here are EXPECT and not ASSERT: a fatal check only compiles in a function that
    // returns void.
    Result r = runBrisquander({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    auto rows = table(r.out);
    std::map<std::string, Row> out;
    if (rows.empty())
        return out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"ID", "APP", "WHERE", "TITLE"}));
    // Row 0 is the heading. A row without exactly four cells is reported and skipped, since cells
    // 0 to 3 are read below.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].size(), 4u) << "row " << i;
        if (rows[i].size() != 4)
            continue;
        EXPECT_FALSE(out.count(rows[i][3])) << "listed twice: " << rows[i][3];
        out[rows[i][3]] = {rows[i][0], rows[i][1], rows[i][2]};
    }
    return out;
}

// The decimal form of a window id, as the ID column prints it and `focus` takes it.
std::string idOf(xcb_window_t w) {
    return std::to_string(w);
}

} // namespace

// One desktop serves the whole suite: it is built once, and the tests share its windows. What a
// test changes, such as the active window, the current desktop or a minimized state, is still
// there for the next one, so a test either puts it back or sets what it needs first.
class CommandLineOnDesktop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        installDesktopFile("bq-term", "[Desktop Entry]\nType=Application\nName=Bq Terminal\nExec=xterm\n"
                                      "StartupWMClass=BqTerm\n");
        installDesktopFile("bq-multiwindow", "[Desktop Entry]\nType=Application\nName=Multi Window\n"
                                             "Exec=bq_multiwindow\n");
        desk = new XDesktop;
        auto here = desk->startXterm("cli-here", "BqTerm");
        auto away = desk->startXterm("cli-away");
        auto mini = desk->startXterm("cli-mini");
        auto full = desk->startXterm("cli-full");
        multi = desk->startMultiWindow("cli-multi", 3);
        // The optionals are checked together before any is dereferenced below.
        ASSERT_TRUE(here && away && mini && full);
        ASSERT_EQ(multi.size(), 3u);
        hereWindow = *here, awayWindow = *away, miniWindow = *mini, fullWindow = *full;
        // Desktops count from 0 here but from 1 in the printed list: desktop 1 shows as "Desktop
        // 2".
        desk->setDesktop(awayWindow, 1);
        desk->minimize(miniWindow);
        desk->setFullScreen(fullWindow, true);
        desk->setDesktop(fullWindow, 2);
        // The window manager carries out these requests in its own time, so the tests may only
        // start once it has published all the results.
        ASSERT_TRUE(waitFor([] {
            return desk->windowDesktop(awayWindow) == 1u && desk->isIconic(miniWindow) &&
                   desk->isFullScreen(fullWindow) && desk->windowDesktop(fullWindow) == 2u;
        }));
        desk->activate(hereWindow);
        ASSERT_TRUE(waitFor([] { return desk->activeWindow() == hereWindow; }));
    }
    static void TearDownTestSuite() {
        delete desk;
        desk = nullptr;
    }

    static XDesktop* desk;
    static xcb_window_t hereWindow, awayWindow, miniWindow, fullWindow;
    static std::vector<xcb_window_t> multi;
};

// The ids are 0 until SetUpTestSuite fills them in.
XDesktop* CommandLineOnDesktop::desk = nullptr;
xcb_window_t CommandLineOnDesktop::hereWindow = 0, CommandLineOnDesktop::awayWindow = 0,
             CommandLineOnDesktop::miniWindow = 0, CommandLineOnDesktop::fullWindow = 0;
std::vector<xcb_window_t> CommandLineOnDesktop::multi;

// Needs the first desktop to be current, as the suite's setup leaves it. The focus test that
// follows moves to the second one, where "cli-away" is listed as Visible.
TEST_F(CommandLineOnDesktop, ListShowsEveryWindowOnceWithItsPlaceAndApp) {
    auto rows = listByTitle();
    struct Expected {
        std::string title;
        xcb_window_t window;
        std::string app, where;
    };
    std::vector<Expected> expected = {
        {"cli-here", hereWindow, "Bq Terminal", "Visible"}, // StartupWMClass match
        {"cli-away", awayWindow, "XTerm", "Desktop 2"},
        {"cli-mini", miniWindow, "XTerm", "Minimized"},
        {"cli-full", fullWindow, "XTerm", "Full Screen"},
    };
    // The titles run from "cli-multi 1" to "cli-multi 3". Their window stays 0, which skips the
    // exact id check below, because nothing here ties a title to a position in `multi`.
    for (int i = 0; i < 3; ++i) // desktop file named after the class
        expected.push_back({"cli-multi " + std::to_string(i + 1), 0, "Multi Window", "Visible"});
    for (const Expected& e : expected) {
        // Checked first because operator[] would quietly add an empty row for a missing title.
        ASSERT_TRUE(rows.count(e.title)) << e.title << " missing";
        const Row& row = rows[e.title];
        if (e.window) {
            EXPECT_EQ(row.id, idOf(e.window)) << e.title;
        }
        EXPECT_EQ(row.app, e.app) << e.title;
        EXPECT_EQ(row.where, e.where) << e.title;
    }
    // The three ids are compared as a set, so the order in which the windows were started does not
    // matter.
    std::set<std::string> multiIDs;
    for (xcb_window_t w : multi)
        multiIDs.insert(idOf(w));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(multiIDs.count(rows["cli-multi " + std::to_string(i)].id));
}

TEST_F(CommandLineOnDesktop, FocusSwitchesToTheWindowsDesktop) {
    Result r = runBrisquander({"focus", idOf(awayWindow)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_TRUE(waitFor([&] { return desk->activeWindow() == awayWindow && desk->currentDesktop() == 1u; }));
    // The place is relative to the current desktop: the window listed as "Desktop 2" before is
    // Visible now that its desktop is shown.
    EXPECT_EQ(listByTitle()["cli-away"].where, "Visible");
}

TEST_F(CommandLineOnDesktop, FocusBringsAMinimizedWindowBack) {
    // A plus sign in front of the id is accepted and names the same window.
    Result r = runBrisquander({"focus", "+" + idOf(miniWindow)});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(waitFor([&] { return desk->activeWindow() == miniWindow && !desk->isIconic(miniWindow); }));
    EXPECT_EQ(desk->currentDesktop(), 0u) << "the minimized window lives on the first desktop";
    // Minimized again because later tests share this window.
    desk->minimize(miniWindow);
    ASSERT_TRUE(waitFor([&] { return desk->isIconic(miniWindow); }));
}

TEST_F(CommandLineOnDesktop, BadWindowIDsPrintTheUsageLineAndTouchNothing) {
    // Makes an id that is well formed and was valid a moment ago, but no longer names a window.
    auto gone = desk->startXterm("cli-gone");
    ASSERT_TRUE(gone);
    auto pid = desk->windowPID(*gone);
    ASSERT_TRUE(pid);
    desk->stop(*pid);
    // Waits for the window to leave the list and also for another window to become active. Without
    // the second part, the focus moving on after the close could be mistaken below for something
    // the command did.
    ASSERT_TRUE(waitFor([&] {
        auto list = desk->clientList();
        auto active = desk->activeWindow();
        return std::find(list.begin(), list.end(), *gone) == list.end() && active && *active != *gone;
    }));

    auto active = desk->activeWindow();
    auto current = desk->currentDesktop();
    // In turn: no id, not a number, a negative number, a number too large, and the closed window.
    // 4294967296 is 2^32, one more than the largest value a 32-bit window id can hold.
    for (std::vector<std::string> args : {std::vector<std::string>{"focus"},
                                          {"focus", "abc"},
                                          {"focus", "-1"},
                                          {"focus", "4294967296"},
                                          {"focus", idOf(*gone)}}) {
        Result r = runBrisquander(args);
        std::string label = args.size() > 1 ? args[1] : "(no id)";
        EXPECT_EQ(r.status, 1) << label;
        // The usage line is expected on standard output, with standard error empty, although the
        // status is 1.
        EXPECT_EQ(r.out, CommandLine::focusUsage + "\n") << label;
        EXPECT_EQ(r.err, "") << label;
    }
    EXPECT_EQ(desk->activeWindow(), active);
    EXPECT_EQ(desk->currentDesktop(), current);
}

TEST_F(CommandLineOnDesktop, WithoutADisplayListAndFocusSayWhyAndFail) {
    // DISPLAY without a value and DISPLAY naming display 987 are each tried with both commands,
    // which makes four runs.
    for (QString env : {QString("DISPLAY"), QString("DISPLAY=:987")}) {
        for (std::vector<std::string> args :
             {std::vector<std::string>{"list"}, {"focus", idOf(hereWindow)}}) {
            Result r = runBrisquander(args, {env});
            EXPECT_NE(r.status, 0) << env.toStdString() << " " << args[0];
            EXPECT_EQ(r.out, "") << env.toStdString() << " " << args[0];
            // rfind with position 0 only matches at the very start, so this tests for a prefix.
            // The count after it holds the message to a single line.
            EXPECT_EQ(r.err.rfind("brisquander: ", 0), 0u) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

TEST_F(CommandLineOnDesktop, ShowReachesAnObserverOnTheSessionBus) {
    x11::X11DistributedNotifications bus;
    int seen = 0;
    ASSERT_NE(bus.observe(showCommandNotification, [&] { ++seen; }), 0);
    Result r = runBrisquander({"show"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_TRUE(waitFor([&] {
        // The observer lives in this process, so its handler only gets to run when the Qt event
        // loop is turned while waiting.
        QCoreApplication::processEvents();
        return seen == 1;
    }));
    // With a bus address that leads nowhere, `show` must report failure and not succeed silently.
    EXPECT_EQ(runBrisquander({"show"}, {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"}).status, 1);
}

// With the resident switcher running, `brisquander` has it answer: the same
// rows as a process of their own, a real focus. A caller in another language
// is declined and gets its rows from brisquander-command.
TEST_F(CommandLineOnDesktop, TheResidentSwitcherAnswersAsTheCommandWould) {
    const QString binary = qEnvironmentVariable("BQ_BINARY");
    const QString command = QFileInfo(binary).path() + "/brisquander-command";
    // The front end alone in a folder has nothing to fall back to: what it
    // prints came from the resident.
    QTemporaryDir alone;
    const QString front = alone.path() + "/brisquander";
    ASSERT_TRUE(QFile::copy(binary, front));
    // The baseline for the checks below: alone, the front end fails, so a later success has to
    // come from the resident.
    EXPECT_EQ(runProgram(front, {"list"}).status, 1) << "no resident yet";
    // An earlier test may have left another desktop current. The WHERE column depends on it, and
    // this output is later compared character by character with the resident's.
    desk->activate(hereWindow);
    ASSERT_TRUE(waitFor([] { return desk->activeWindow() == hereWindow; }));
    const Result direct = runProgram(command, {"list"});
    ASSERT_EQ(direct.status, 0) << direct.err;

    QProcess resident;
    resident.setProcessChannelMode(QProcess::ForwardedChannels);
    resident.start(binary, {});
    ASSERT_TRUE(resident.waitForStarted(30000));
    // A started process is not yet one that answers, so the front end is only used after a sync
    // has gone through.
    ASSERT_TRUE(syncWithSwitcher()) << "awaited the resident";
    EXPECT_EQ(runProgram(front, {"sync"}).status, 0) << "the front end passes sync on";

    Result r = runProgram(front, {"list"});
    EXPECT_EQ(r.out, direct.out);
    EXPECT_EQ(r.err, direct.err);

    r = runProgram(front, {"focus", QString::fromStdString(idOf(awayWindow))});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_TRUE(waitFor([&] { return desk->activeWindow() == awayWindow && desk->currentDesktop() == 1u; }));
    r = runProgram(front, {"focus", "abc"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, CommandLine::focusUsage + "\n");

    // Picks a language other than the one the resident inherits from this process: French if that
    // is German, otherwise German.
    const QString language = qEnvironmentVariable("LANG") == "de_DE.UTF-8" ? "fr_FR.UTF-8" : "de_DE.UTF-8";
    // The lone front end has no command beside it to fall back to, so being declined shows as
    // status 1. The full installation below still succeeds.
    EXPECT_EQ(runProgram(front, {"list"}, {"LANG=" + language}).status, 1) << "declined";
    EXPECT_EQ(runProgram(front, {"sync"}, {"LANG=" + language}).status, 0)
        << "sync prints nothing to decline";
    Result other = runBrisquander({"list"}, {"LANG=" + language});
    EXPECT_EQ(other.status, 0);
    // The command is run anew because `direct` is out of date: the focus above changed the current
    // desktop, and with it the places.
    EXPECT_EQ(table(other.out), table(runProgram(command, {"list"}).out));

    resident.terminate();
    ASSERT_TRUE(resident.waitForFinished(30000));
    EXPECT_EQ(resident.exitCode(), 0);
    EXPECT_EQ(runProgram(front, {"list"}).status, 1) << "the resident's socket went with it";
    // Unlike `list`, `sync` has nothing to fall back to, so even the full installation fails
    // without a resident.
    const Result none = runBrisquander({"sync"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "brisquander: sync: no Brisquander runs on this display\n");
}

// The built command as a user types it: text, stream and status of its own
// help and version, of a mistyped word and of a window that is not there.
// Help and version start nothing: the same answers from a copy of the
// command alone in a folder, which has nothing to start, and no new window.
TEST_F(CommandLineOnDesktop, TheCommandAnswersHelpVersionAndMistakes) {
    // `startsNothing` marks the cases that must also work from the lone copy.
    struct Case {
        QStringList args;
        std::string out, err;
        int status;
        bool startsNothing;
    };
    const std::string version = versionText();
    const std::vector<Case> cases = {
        {{"--help"}, helpText, "", 0, true},
        {{"-h"}, helpText, "", 0, true},
        {{"--settings", "--help"}, helpText, "", 0, true},
        {{"--version"}, version, "", 0, true},
        {{"-V"}, version, "", 0, true},
        {{"lsit"}, CommandLine::usageText + "\n", "", 0, false},
        {{"focus", "99999999"}, CommandLine::focusUsage + "\n", "", 1, false},
    };
    // The expected version comes from the program's own function, so its beginning is checked
    // separately against fixed text.
    EXPECT_EQ(version.rfind("brisquander ", 0), 0u);
    const QString binary = qEnvironmentVariable("BQ_BINARY");
    QTemporaryDir alone;
    const QString front = alone.path() + "/brisquander";
    ASSERT_TRUE(QFile::copy(binary, front));
    // Taken before the runs and compared at the end, order included, to show that none of them
    // opened a window.
    const std::vector<xcb_window_t> before = desk->clientList();
    for (const Case& c : cases) {
        const std::string label = c.args.join(' ').toStdString();
        // Five cases run by both programs and two by the installed one only, twelve runs in all.
        for (const QString& program : c.startsNothing ? QStringList{binary, front} : QStringList{binary}) {
            Result r = runProgram(program, c.args);
            EXPECT_EQ(r.out, c.out) << label << " by " << program.toStdString();
            EXPECT_EQ(r.err, c.err) << label << " by " << program.toStdString();
            EXPECT_EQ(r.status, c.status) << label << " by " << program.toStdString();
        }
    }
    EXPECT_EQ(desk->clientList(), before) << "no window came or went";
}

// An option nothing reads is named on standard error first, and the
// switcher starts as it would without it.
TEST_F(CommandLineOnDesktop, AnUnknownOptionIsNamedAndTheSwitcherStartsAnyway) {
    QTemporaryDir alone;
    const QString front = alone.path() + "/brisquander";
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("BQ_BINARY"), front));
    // Makes sure no resident is left from another test, which would answer the sync below in place
    // of the new one. The lone copy is used because the full installation would answer `list` by
    // itself.
    ASSERT_EQ(runProgram(front, {"list"}).status, 1) << "no resident yet";
    QProcess resident;
    resident.start(qEnvironmentVariable("BQ_BINARY"), {"--bogus"});
    ASSERT_TRUE(resident.waitForStarted(5000));
    EXPECT_TRUE(syncWithSwitcher(20)) << "the switcher started with --bogus did not come to answer";
    resident.terminate();
    ASSERT_TRUE(resident.waitForFinished(10000));
    EXPECT_EQ(resident.exitCode(), 0);
    // Read after the process has ended, so the text is complete. The channels are not forwarded
    // here, which keeps the output readable from the test.
    const std::string err = resident.readAllStandardError().toStdString();
    // Only the beginning is compared: the line about the option must come first, and other output
    // may follow it.
    EXPECT_EQ(err.rfind(unknownOptionLine("--bogus"), 0), 0u) << err;
}
