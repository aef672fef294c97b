// The command-line words on the sim desktop: texts, places, the note, exit
// statuses, and what focus does when parts of the desktop refuse.
#include "app/cli/CommandLine.h"
#include "app/cli/front/FrontOptions.h"
#include "diagnostics/DeveloperOptions.h"
#include "platform/sim/SimDesktop.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>

using namespace bq;
using bq::sim::SimDesktop;

namespace {

// An empty status means run() left the arguments to its caller. The tests keep that apart from
// status 0, which means a word was handled.
struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

// One simulated desktop with two switches that make the desktop or the notification bus refuse.
// The switches are read through references when the command line asks for either, so a test can
// flip them between runs.
struct Fixture {
    SimDesktop desk;
    bool desktopReachable = true;
    bool busReachable = true;

    // Builds a new CommandLine for each call over the same desk: what one command changes is still
    // there for the next, while the collected texts start empty.
    Outcome run(std::vector<std::string> args) {
        Outcome r;
        CommandLine cli(
            [&](std::string* error) -> std::optional<Platform> {
                if (!desktopReachable) {
                    *error = "no X display (DISPLAY is not set)";
                    return std::nullopt;
                }
                return desk.platform();
            },
            [&]() -> DistributedNotifications* { return busReachable ? &desk.notifications : nullptr; },
            [&](std::string_view s) { r.out += s; }, [&](std::string_view s) { r.err += s; });
        r.status = cli.run(args);
        return r;
    }
};

} // namespace

// Keeps empty lines, and text ending in a newline yields one last empty line: "a\n" gives "a" and
// "". The loop condition is <= so that this last piece is taken, and at = size + 1 is what ends
// it.
static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    return lines;
}

// What a user reads to learn the commands: the usage of a mistyped word and
// the --help name each command with its description on the same line, the
// descriptions in one column; the help fits an 80-column terminal.
TEST(CommandLine, UsageAndHelpListEveryCommand) {
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"list", "windows of all apps"},
        {"focus <id>", "bring that window forward"},
        {"show", "open the switcher"}};
    for (const std::string* text : {&CommandLine::usageText, &helpText}) {
        // Starts empty for each text, so usage and help may use different columns; a single
        // element at the end means the descriptions of that text began at the same offset.
        std::set<size_t> columns;
        for (const auto& [command, description] : commands) {
            const std::vector<std::string> lines = linesOf(*text);
            // The spaces around the command keep "list" from matching inside a longer word and
            // demand a gap before the description.
            auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(" " + command + " ") != std::string::npos &&
                       l.find(description) != std::string::npos;
            });
            // An ASSERT, because the next line dereferences the iterator.
            ASSERT_NE(line, lines.end()) << command << " in\n" << *text;
            columns.insert(line->find(description));
        }
        EXPECT_EQ(columns.size(), 1u) << "descriptions in one column:\n" << *text;
    }
    for (const std::string& line : linesOf(helpText))
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_NE(helpText.find("--help"), std::string::npos);
    EXPECT_NE(helpText.find("--version"), std::string::npos);
}

// The options the front end answers itself, and those it passes on to the
// switcher, quietly when the switcher reads them.
TEST(CommandLine, FrontEndAnswersHelpAndVersionAndNamesUnknownOptions) {
    struct Case {
        std::vector<std::string> args;
        FrontAnswer answer;
        std::vector<std::string> unknown;
    };
    // The "--settings --version" row shows that the answer need not come from the first argument.
    // In the last row -grid is the value of --layout, so only -x is reported although both begin
    // with a dash.
    const std::vector<Case> cases = {
        {{}, FrontAnswer::none, {}},
        {{"--help"}, FrontAnswer::help, {}},
        {{"-h"}, FrontAnswer::help, {}},
        {{"--settings", "--version"}, FrontAnswer::version, {}},
        {{"-V"}, FrontAnswer::version, {}},
        {{"list", "--help"}, FrontAnswer::none, {}},       // a word answers for itself
        {{"--selftest", "--help"}, FrontAnswer::none, {}}, // a path that looks like an option
        {{"--bogus"}, FrontAnswer::none, {"--bogus"}},
        {{"--settings", "-x", "--layout", "-grid", "--welcome"}, FrontAnswer::none, {"-x"}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& a : c.args)
            label += a + " ";
        EXPECT_EQ(frontAnswer(c.args), c.answer) << label;
        // Rows answered with help or version, or starting with a word, do not have their unknown
        // list checked. The empty() test comes first because args[0] does not exist in the first
        // row.
        if (c.answer == FrontAnswer::none && (c.args.empty() || c.args[0][0] == '-')) {
            EXPECT_EQ(unknownOptions(c.args), c.unknown) << label;
        }
    }
    EXPECT_EQ(unknownOptionLine("--bogus"), "brisquander: ignoring unknown option '--bogus' (see --help)\n");
    // rfind from position 0 can match only at the very start, so a result of 0 means the text has
    // this prefix.
    EXPECT_EQ(versionText().rfind("brisquander ", 0), 0u);
    // Every developer job's option starts the switcher without the warning.
    for (int job = 0; job <= int(DeveloperJob::menuShot); ++job) {
        const QString option = DeveloperOptions::optionName(DeveloperJob(job));
        EXPECT_TRUE(isStartOption(option.toStdString())) << option.toStdString();
    }
    for (const QString& option : DeveloperOptions::automationOptions())
        EXPECT_TRUE(isStartOption(option.toStdString())) << option.toStdString();
}

TEST(CommandLine, WordsAndTheirStatuses) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> status;
        std::string out;
        std::string err = "";
    };
    const std::string usage = CommandLine::usageText + "\n";
    const std::string focusUsage = CommandLine::focusUsage + "\n";
    // No status means the arguments are left to the caller, as when an option comes first. Words
    // are case-sensitive, so LIST gets the usage with status 0, while a bad focus id gets its own
    // usage with status 1, both on standard output. 4294967296 is 2^32, one more than a 32-bit id
    // can hold.
    const std::vector<Case> cases = {
        {{}, std::nullopt, ""},
        {{"--settings"}, std::nullopt, ""},
        {{"-x", "list"}, std::nullopt, ""},
        {{"LIST"}, 0, usage},
        {{"help", "list"}, 0, usage},
        {{"focus"}, 1, focusUsage},
        {{"focus", "abc"}, 1, focusUsage},
        {{"focus", "-5"}, 1, focusUsage},
        {{"focus", "4294967296"}, 1, focusUsage},
        {{"focus", " 7"}, 1, focusUsage},
        {{"focus", "+"}, 1, focusUsage},
        {{"focus", "12345"}, 1, focusUsage}, // names no window
        // Only a running switcher answers it; nothing else can stand in.
        {{"sync"}, 1, "", "brisquander: sync: no Brisquander runs on this display\n"},
    };
    for (const Case& c : cases) {
        // A fresh desktop per row, so the posted notifications and recorded calls checked below
        // can come only from that row.
        Fixture f;
        Outcome r = f.run(c.args);
        std::string label =
            c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.status, c.status) << label;
        EXPECT_EQ(r.out, c.out) << label;
        EXPECT_EQ(r.err, c.err) << label;
        EXPECT_TRUE(f.desk.notifications.posted.empty()) << label;
        // None of these rows may touch a window: the desktop's call log must hold no entry that
        // begins with activateWindow.
        for (const std::string& call : f.desk.calls)
            EXPECT_EQ(call.rfind("activateWindow", 0), std::string::npos) << label << ": " << call;
    }
}

// One leading plus and leading zeros are accepted. 4294967295 is 2^32 - 1, the largest id. The
// twenty nines exceed 64 bits as well, so a parser that wraps around in a wide integer would be
// caught too.
TEST(CommandLine, ParsesWindowIDs) {
    EXPECT_EQ(CommandLine::parseWindowID("+42"), 42u);
    EXPECT_EQ(CommandLine::parseWindowID("4294967295"), 4294967295u);
    EXPECT_EQ(CommandLine::parseWindowID("0007"), 7u);
    EXPECT_FALSE(CommandLine::parseWindowID("99999999999999999999"));
    EXPECT_FALSE(CommandLine::parseWindowID("++1"));
    EXPECT_FALSE(CommandLine::parseWindowID("1 "));
}

// The windows are added from 6 down to 1 and listed from 1 up, except that the minimized and
// hidden ones move to the end: 1, 2, 5, 3, 6. Window 4 is missing because its app is an accessory.
// One place wins where two apply: 5 is on desktop 3 but reads Full Screen, 6 is on desktop 2 but
// reads Hidden. An empty app name becomes "?", and the tab in a title becomes a space, so each row
// keeps four columns.
TEST(CommandLine, ListShowsEveryWindowOnceWithItsPlace) {
    Fixture f;
    f.desk.displays[0].desktops = 4;
    f.desk.addApp(10, "Editor", "editor");
    f.desk.addApp(20, "", "nameless");
    f.desk.addApp(30, "Panel", "panel", ActivationPolicy::accessory);
    f.desk.addApp(40, "Player", "player");
    f.desk.addWindow(6, 40, "song").desktop = 2;
    f.desk.setHidden(40, true);
    auto& full = f.desk.addWindow(5, 20, "movie");
    full.fullScreen = true;
    full.desktop = 3;
    f.desk.addWindow(4, 30, "tool palette");
    f.desk.addWindow(3, 10, "min").minimized = true;
    f.desk.addWindow(2, 10, "away\tand tabbed").desktop = 2;
    f.desk.addWindow(1, 10, "notes");

    Outcome r = f.run({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ID\tAPP\tWHERE\tTITLE\n"
                     "1\tEditor\tVisible\tnotes\n"
                     "2\tEditor\tDesktop 2\taway and tabbed\n"
                     "5\t?\tFull Screen\tmovie\n"
                     "3\tEditor\tMinimized\tmin\n"
                     "6\tPlayer\tHidden\tsong\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, ListNoteGoesToStandardErrorOnlyWithoutScreenRecording) {
    Fixture f;
    f.desk.addApp(10, "Editor");
    f.desk.addWindow(1, 10, "notes");
    f.desk.screenRecordingGranted = false;
    // Standard output must hold the plain table and nothing else, so a script that reads it is not
    // disturbed by the note, and the status stays 0.
    Outcome r = f.run({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ID\tAPP\tWHERE\tTITLE\n1\tEditor\tVisible\tnotes\n");
    EXPECT_EQ(r.err, CommandLine::listNote + "\n");
}

TEST(CommandLine, FocusBringsTheWindowForwardAcrossDesktopsAndFromMinimized) {
    Fixture f;
    f.desk.displays[0].desktops = 2;
    f.desk.addApp(10, "Editor");
    // Window 7 starts minimized, on desktop 2 and added before window 1, so focus has to switch
    // the desktop, restore the window, activate it and raise it. The reference is last used before
    // the next addWindow, so it does not matter whether adding moves the stored windows.
    auto& w = f.desk.addWindow(7, 10, "away");
    w.desktop = 2;
    w.minimized = true;
    f.desk.addWindow(1, 10, "here");
    Outcome r = f.run({"focus", "+7"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(f.desk.displays[0].currentDesktop, 2);
    EXPECT_FALSE(f.desk.window(7)->minimized);
    EXPECT_EQ(f.desk.activeWindow, 7u);
    EXPECT_EQ(f.desk.windows.front().id, 7u);
}

TEST(CommandLine, FocusFallsBackToActivationAndStopsWithoutAccessibility) {
    Fixture f;
    f.desk.addApp(10, "Editor");
    f.desk.addWindow(7, 10, "min").minimized = true;
    f.desk.addWindow(1, 10, "here");
    f.desk.addApp(20, "Other");
    f.desk.addWindow(2, 20, "other");
    // Without the activation facility the window itself cannot be brought forward, so focus
    // activates its app, pid 10. That counts as success: the status is 0 even though window 7
    // stays minimized.
    f.desk.missingFacilities = {WindowServer::Facility::activation};
    f.desk.accessibilityTrusted = false;
    Outcome r = f.run({"focus", "7"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(f.desk.frontmostPID, 10) << "the owner was activated";
    EXPECT_TRUE(f.desk.window(7)->minimized) << "no Accessibility: stays where activation put it";
}

TEST(CommandLine, ShowPostsTheNotification) {
    Fixture f;
    int seen = 0;
    f.desk.notifications.observe(showCommandNotification, [&] { ++seen; });
    Outcome r = f.run({"show", "ignored"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(seen, 1);
    // The name is spelled out instead of taken from showCommandNotification, so a changed constant
    // fails here. The extra argument of show has no effect on what is posted.
    EXPECT_EQ(f.desk.notifications.posted, (std::vector<QString>{"app.brisquander.show"}));
}

TEST(CommandLine, UnreachableDesktopOrBusIsReportedOnStandardError) {
    Fixture f;
    f.desktopReachable = false;
    f.busReachable = false;
    // list and focus need the desktop, show needs the bus. Only the first list names its type; the
    // braced ones after it take theirs from it.
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"focus", "7"}, {"show"}}) {
        Outcome r = f.run(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(r.err.rfind("brisquander: ", 0), 0u) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args[0];
    }
    // A malformed id is still a usage error, display or not.
    EXPECT_EQ(f.run({"focus", "x"}).out, CommandLine::focusUsage + "\n");
}

// The built `brisquander` command maps no Qt library at all: the resident
// switcher answers its words, else brisquander-command beside it, which maps
// Qt Core but none of the graphical stack; that belongs to the switcher. (The
// loader lists what it would map and stops, as ldd does.)
TEST(CommandLine, TheCommandLoadsNoGraphicalLibrary) {
    const QString binary = qEnvironmentVariable("BQ_BINARY");
    if (binary.isEmpty())
        GTEST_SKIP() << "BQ_BINARY (the built brisquander) is not set; ctest sets it";
    const QString command = QFileInfo(binary).path() + "/brisquander-command";
    for (const QString& program : {binary, command})
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString() << " is not built";
    // The loader prints indirect dependencies too, so a graphical library pulled in by another
    // library is also found. It exits before main, so the list argument never runs.
    auto librariesOf = [](const QString& program) {
        QProcess loader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_TRACE_LOADED_OBJECTS", "1");
        loader.setProcessEnvironment(env);
        loader.start(program, {"list"});
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return a string.
        EXPECT_TRUE(loader.waitForFinished(30000));
        return QString::fromLocal8Bit(loader.readAllStandardOutput());
    };
    const QString front = librariesOf(binary);
    // Proves that the loader really printed its list; with empty output the checks for absent
    // libraries below would all pass.
    EXPECT_TRUE(front.contains("libc.so")) << front.toStdString();
    for (const char* heavy : {"libQt6", "libicu", "libglib", "libxcb"})
        EXPECT_FALSE(front.contains(heavy)) << heavy << " in " << front.toStdString();
    const QString libraries = librariesOf(command);
    EXPECT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    // These match as substrings, so libGL also covers names such as libGLX. The Qt Core check
    // above guards against empty output here.
    for (const char* graphical : {"libQt6Widgets", "libQt6Gui", "libGL", "libEGL", "libOpenGL"})
        EXPECT_FALSE(libraries.contains(graphical)) << graphical;
    EXPECT_TRUE(QFileInfo(QFileInfo(binary).path() + "/brisquander-switcher").isExecutable())
        << "the resident switcher sits next to the command";
}
