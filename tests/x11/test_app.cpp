// The resident application on the real desktop: its status files, its
// hot keys, the command line's "show", a second start and SIGTERM.
#include "support/XDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using namespace bq::xtest;

namespace {

QString binary() {
    return qEnvironmentVariable("BQ_BINARY");
}

QString cacheFile(const QString& name) {
    return qEnvironmentVariable("XDG_CACHE_HOME") + "/app.brisquander/" + name;
}

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Mapped override-redirect windows of a process: the switcher's panel.
int mappedPanels(XDesktop& desk, int64_t pid) {
    xcb_connection_t* c = desk.conn();
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, desk.root()), nullptr);
    if (!tree)
        return 0;
    int n = 0;
    xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        bool panel = attrs && attrs->override_redirect && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attrs);
        if (panel && desk.windowPID(kids[i]) == uint32_t(pid))
            ++n;
    }
    free(tree);
    return n;
}

// The session's accessibility status, as screen readers and toolkits read it.
std::optional<bool> accessibilityEnabled() {
    QDBusMessage get = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

class App : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(cacheFile("shortcuts.txt"));
        QFile::remove(cacheFile("permissions.txt"));
    }
    void TearDown() override {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    bool startApp() {
        QFile::remove(cacheFile("shortcuts.txt"));
        app.setProgram(binary());
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start();
        return app.waitForStarted(30000) && syncWithSwitcher();
    }
    QProcess app;
};

TEST_F(App, StartsAsAnAccessoryAndWritesItsStatusFiles) {
    XDesktop desk;
    auto one = desk.startXterm("one");
    ASSERT_TRUE(one);
    ASSERT_TRUE(startApp());
    EXPECT_EQ(readFile(cacheFile("shortcuts.txt")).toStdString(),
              "Alt+Tab allWindows: ok\nAlt+` currentApp: ok\nother switcher running: none\n");
    EXPECT_EQ(readFile(cacheFile("permissions.txt")).toStdString(),
              "screenRecording=true accessibility=true\n");
    for (xcb_window_t w : desk.clientList())
        EXPECT_NE(desk.windowPID(w), uint32_t(app.processId())) << "the app must not list a window";
    EXPECT_EQ(mappedPanels(desk, app.processId()), 0);
}

TEST_F(App, SwitchesShowsFromTheCommandLineAndEndsCleanly) {
    XDesktop desk;
    auto one = desk.startXterm("one");
    ASSERT_TRUE(one);
    auto two = desk.startXterm("two");
    ASSERT_TRUE(two);
    auto three = desk.startXterm("three");
    ASSERT_TRUE(three);
    for (auto w : {*one, *two, *three}) {
        desk.activate(w);
        ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));
    }
    ASSERT_TRUE(startApp());

    // A quick press goes straight back to the previous window.
    XDesktop::xdotool({"key", "alt+Tab"});
    EXPECT_TRUE(waitFor([&] { return desk.activeWindow() == *two; })) << desk.title(*desk.activeWindow());

    // "show" opens the running instance's switcher, which stays open with
    // nothing held; Escape closes it again.
    Result show = runBrisquander({"show"});
    EXPECT_EQ(show.status, 0);
    EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app.processId()) == 1; }));
    XDesktop::xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app.processId()) == 0; }));
    EXPECT_EQ(desk.activeWindow(), *two);

    // A second start hands over and leaves; the first keeps running.
    Result second = runProgram(binary(), {});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(app.state(), QProcess::Running);

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

// The switcher turns the session's accessibility status on for the tab and
// private-window scans. Killed, it cannot give it back: the next start does,
// at once when nothing needs it any more, else when it quits.
TEST_F(App, GivesTheAccessibilityStatusBackAfterAKill) {
    if (!accessibilityEnabled())
        GTEST_SKIP() << "no accessibility bus on this desktop";
    const QString store = qEnvironmentVariable("XDG_CONFIG_HOME") + "/app.brisquander/app.brisquander.json";
    struct Case {
        const char* name;
        QByteArray settings; // for the start after the kill
        bool onWhileRunning;
    } cases[] = {
        {"tabs still wanted", "{}", true},
        {"no tabs, private windows shown", R"({"tabs": "off", "privateWindows": "show"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(store);
        ASSERT_EQ(accessibilityEnabled(), false) << "the desktop starts without it";
        ASSERT_TRUE(startApp());
        ASSERT_TRUE(waitFor([] { return accessibilityEnabled() == true; })) << "awaited the status on";
        app.kill();
        ASSERT_TRUE(app.waitForFinished(30000));
        ASSERT_EQ(accessibilityEnabled(), true) << "a kill leaves it on";

        QDir().mkpath(QFileInfo(store).path());
        QFile f(store);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.settings);
        f.close();
        ASSERT_TRUE(startApp());
        if (!c.onWhileRunning) {
            EXPECT_TRUE(waitFor([] { return accessibilityEnabled() == false; }))
                << "awaited the status given back at start";
        }
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(30000));
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_EQ(accessibilityEnabled(), false);
    }
}

// Without a session bus the instance lock keeps one switcher: of ten starts
// at once nine leave with status 0, and the one left holds the shortcuts. A
// later start asks it to reopen (SIGUSR1), which it survives.
TEST_F(App, TenStartsWithoutASessionBusLeaveOne) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 10; ++i) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->setProcessEnvironment(env);
        starts.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        starts.back()->start(binary(), QStringList{});
    }
    auto running = [&] {
        int n = 0;
        for (auto& p : starts) {
            p->waitForFinished(0); // notes an exit without an event loop
            n += p->state() != QProcess::NotRunning ? 1 : 0;
        }
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return running() == 1; })) << running() << " still running";
    for (auto& p : starts) {
        if (p->state() == QProcess::NotRunning) {
            EXPECT_EQ(p->exitCode(), 0);
        }
    }
    ASSERT_TRUE(waitFor([] { return QFile::exists(cacheFile("shortcuts.txt")); }));
    EXPECT_TRUE(readFile(cacheFile("shortcuts.txt")).startsWith("Alt+Tab allWindows: ok\n"))
        << readFile(cacheFile("shortcuts.txt")).toStdString();

    Result again = runProgram(binary(), {}, {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(running(), 1) << "the first switcher survives the request to reopen";
    for (auto& p : starts) {
        if (p->state() == QProcess::NotRunning)
            continue;
        ::kill(pid_t(p->processId()), SIGTERM);
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitCode(), 0);
    }
}

// Under openbox's own key bindings Alt-Tab belongs to the window manager.
TEST(AppStockOpenbox, ReportsTheTakenShortcut) {
    QString script =
        // Openbox publishes itself a moment before it takes its keys.
        QStringLiteral("\"$BQ_XCLIENT\" --await-alt-tab-taken || exit 1; \"$BQ_BINARY\" & pid=$!; "
                       "for i in $(seq 400); do [ -f \"$XDG_CACHE_HOME/app.brisquander/shortcuts.txt\" ] "
                       "&& break; sleep 0.05; done; "
                       "cat \"$XDG_CACHE_HOME/app.brisquander/shortcuts.txt\"; kill $pid; wait $pid");
    Result r = runProgram(qEnvironmentVariable("BQ_SOURCE_DIR") + "/tools/xsession.sh",
                          {"--stock-openbox", "sh", "-c", script}, {"BQ_XCLIENT=" BQ_XCLIENT}, 30);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Alt+Tab allWindows: TAKEN by another app\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Alt+` currentApp: ok\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("other switcher running: Openbox (window manager)\n"), std::string::npos) << r.out;
    // One line that says who holds it and what to do.
    EXPECT_NE(r.err.find("Brisquander: Alt+Tab is taken by the window manager (Openbox): free Alt+Tab in "
                         "Openbox's rc.xml, or pick another shortcut in Settings \u203a Shortcuts.\n"),
              std::string::npos)
        << r.err;
}

// X11 only: without a display it says so; in a Wayland session it says
// what it can see there.
TEST(AppSessions, NamesWhatItNeedsAndWhatWaylandAllows) {
    Result none = runProgram(binary(), {}, {"DISPLAY="});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("needs an X11 session; Wayland is not supported"), std::string::npos) << none.err;

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WAYLAND_DISPLAY", "wayland-0");
    app.setProcessEnvironment(env);
    app.start(binary(), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    QByteArray err;
    const bool said = waitFor([&] {
        app.waitForReadyRead(50);
        err += app.readAllStandardError();
        return err.contains(
            "Wayland session: only XWayland windows are seen, and the shortcut works only while "
            "one of them has focus");
    });
    ::kill(pid_t(app.processId()), SIGTERM);
    app.waitForFinished(5000);
    EXPECT_TRUE(said) << err.toStdString();
}

} // namespace
