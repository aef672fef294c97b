// The settings window on the real desktop: `--settings` maps one 820 x 660
// window on the current desktop, a second start brings it forward (to this
// desktop), closing and reopening works, and a relaunch from a folder with a
// space waits for the old instance and ends with one instance holding the
// shortcuts.
#include "support/XDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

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
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The managed windows of a process titled "Brisquander".
std::vector<xcb_window_t> settingsWindows(XDesktop& desk, int64_t pid) {
    std::vector<xcb_window_t> out;
    for (xcb_window_t w : desk.clientList())
        if (desk.windowPID(w) == uint32_t(pid) && desk.title(w) == "Brisquander")
            out.push_back(w);
    return out;
}

QSize clientSize(XDesktop& desk, xcb_window_t w) {
    auto* g = xcb_get_geometry_reply(desk.conn(), xcb_get_geometry(desk.conn(), w), nullptr);
    QSize s = g ? QSize(g->width, g->height) : QSize();
    free(g);
    return s;
}

class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(cacheFile("shortcuts.txt")); }
    void TearDown() override {
        for (QProcess* p : {&app, &next}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
    bool start(QProcess& p, const QString& program, const QStringList& args, const QStringList& env = {}) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString& kv : env)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(program, args);
        return p.waitForStarted(30000);
    }
    QProcess app, next;
};

TEST_F(SettingsWindow, OpensOnTheCurrentDesktopAndComesForwardOnASecondStart) {
    XDesktop desk;
    desk.setCurrentDesktop(1);
    ASSERT_TRUE(waitFor([&] { return desk.currentDesktop() == 1u; }));
    auto term = desk.startXterm("work");
    ASSERT_TRUE(term);

    ASSERT_TRUE(start(app, binary(), {"--settings"}));
    ASSERT_TRUE(waitFor([&] { return settingsWindows(desk, app.processId()).size() == 1; }));
    xcb_window_t w = settingsWindows(desk, app.processId()).front();
    EXPECT_EQ(clientSize(desk, w), QSize(820, 660));
    EXPECT_EQ(desk.windowDesktop(w), 1u);
    EXPECT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));

    // Something else in front at once, then another start: the settings
    // come forward. Until then they never take the focus back, however soon
    // after their showing the other window came forward.
    desk.activate(*term);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *term; }));
    EXPECT_FALSE(waitFor([&] { return desk.activeWindow() != *term; }, 1.5))
        << "the settings took the focus back";
    Result second = runProgram(binary(), {});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(waitFor([&] { return desk.activeWindow() == w; })) << "not brought forward";

    // From another desktop, a start brings the window to that desktop.
    desk.setCurrentDesktop(2);
    ASSERT_TRUE(waitFor([&] { return desk.currentDesktop() == 2u; }));
    Result third = runProgram(binary(), {"--settings"});
    EXPECT_EQ(third.status, 0) << third.err;
    ASSERT_TRUE(waitFor([&] {
        auto ws = settingsWindows(desk, app.processId());
        return ws.size() == 1 && desk.windowDesktop(ws.front()) == 2u && desk.activeWindow() == ws.front();
    })) << "the window did not come to desktop 2";

    // Closed through the window manager (as the title bar's close button
    // is) right after a start brought it from another desktop, and opened
    // again by the next start; a few times, as the close may come at any
    // moment of the move.
    for (uint32_t here : {1u, 2u, 1u}) {
        desk.setCurrentDesktop(here);
        ASSERT_TRUE(waitFor([&] { return desk.currentDesktop() == here; }));
        Result shown = runProgram(binary(), {"--settings"});
        EXPECT_EQ(shown.status, 0) << shown.err;
        ASSERT_TRUE(waitFor([&] {
            auto ws = settingsWindows(desk, app.processId());
            return ws.size() == 1 && desk.windowDesktop(ws.front()) == here;
        })) << "the window did not come to desktop "
            << here;
        w = settingsWindows(desk, app.processId()).front();
        Result closed = runProgram("wmctrl", {"-ic", QString("0x%1").arg(w, 0, 16)});
        ASSERT_EQ(closed.status, 0) << closed.err;
        ASSERT_TRUE(waitFor([&] { return settingsWindows(desk, app.processId()).empty(); }))
            << "the close request on desktop " << here << " was lost";
        EXPECT_EQ(app.state(), QProcess::Running) << "closing the settings must not end the app";
        Result again = runProgram(binary(), {});
        EXPECT_EQ(again.status, 0) << again.err;
        ASSERT_TRUE(waitFor([&] {
            auto ws = settingsWindows(desk, app.processId());
            return ws.size() == 1 && desk.activeWindow() == ws.front();
        })) << "not opened again on desktop "
            << here;
    }
    desk.setCurrentDesktop(0);
}

TEST_F(SettingsWindow, ARelaunchFromAPathWithASpaceLandsOneInstanceWithItsShortcuts) {
    XDesktop desk;
    // The programs, copied into a folder whose name a shell would misread.
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/my apps $(touch pwned) 'q'";
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString resident = QFileInfo(binary()).dir().filePath("brisquander-switcher");
    const QString copy = dir + "/brisquander-switcher";
    ASSERT_TRUE(QFile::copy(resident, copy));

    ASSERT_TRUE(start(app, copy, {}));
    ASSERT_TRUE(waitFor([] { return QFile::exists(cacheFile("shortcuts.txt")); }));
    QFile::remove(cacheFile("shortcuts.txt"));

    // What a relaunch starts: the same program, "--settings", and the id of
    // the instance it replaces; the old one then ends.
    ASSERT_TRUE(
        start(next, copy, {"--settings"}, {"BRISQUANDER_RELAUNCH_PID=" + QString::number(app.processId())}));
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));

    ASSERT_TRUE(waitFor([&] { return settingsWindows(desk, next.processId()).size() == 1; }))
        << "the new instance shows no settings";
    ASSERT_TRUE(waitFor([] { return QFile::exists(cacheFile("shortcuts.txt")); }));
    EXPECT_TRUE(readFile(cacheFile("shortcuts.txt")).startsWith("Alt+Tab allWindows: ok\n"))
        << readFile(cacheFile("shortcuts.txt")).toStdString();
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/pwned"));
}

} // namespace
