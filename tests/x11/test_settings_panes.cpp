// The settings panes on the real desktop: recording a new shortcut in the
// Shortcuts pane registers it with the X server at once, and pressing it
// opens the switcher.
#include "support/XDesktop.h"

#include <QFile>
#include <QPoint>
#include <QProcess>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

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

std::optional<xcb_window_t> settingsWindow(XDesktop& desk, int64_t pid) {
    for (xcb_window_t w : desk.clientList())
        if (desk.windowPID(w) == uint32_t(pid) && desk.title(w) == "Brisquander")
            return w;
    return std::nullopt;
}

// Where a point of a window's client area is on the screen.
QPoint onScreen(XDesktop& desk, xcb_window_t w, QPoint p) {
    auto* r = xcb_translate_coordinates_reply(
        desk.conn(), xcb_translate_coordinates(desk.conn(), w, desk.root(), int16_t(p.x()), int16_t(p.y())),
        nullptr);
    QPoint out = r ? QPoint(r->dst_x, r->dst_y) : p;
    free(r);
    return out;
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

class SettingsPanes : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(cacheFile("shortcuts.txt")); }
    void TearDown() override {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    QProcess app;
};

TEST_F(SettingsPanes, ARecordedShortcutIsRegisteredAndOpensTheSwitcher) {
    XDesktop desk;
    auto one = desk.startXterm("one");
    ASSERT_TRUE(one);
    auto two = desk.startXterm("two");
    ASSERT_TRUE(two);

    // The settings prepared on the Shortcuts pane, then brought forward.
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(binary(), {"--pane", "shortcuts"});
    ASSERT_TRUE(app.waitForStarted(5000));
    ASSERT_TRUE(waitFor([] { return QFile::exists(cacheFile("shortcuts.txt")); }, 10));
    Result again = runProgram(binary(), {});
    ASSERT_EQ(again.status, 0) << again.err;
    std::optional<xcb_window_t> w;
    ASSERT_TRUE(waitFor([&] {
        w = settingsWindow(desk, app.processId());
        return w && desk.activeWindow() == *w;
    }, 10));

    // The second shortcut's keys (Option-grave), beside the sidebar: click
    // them and press Control-grave.
    QFile::remove(cacheFile("shortcuts.txt"));
    const QPoint keys = onScreen(desk, *w, QPoint(300, 218));
    XDesktop::xdotool({"mousemove", QString::number(keys.x()), QString::number(keys.y()), "click", "1"});
    XDesktop::xdotool({"key", "ctrl+grave"});
    ASSERT_TRUE(waitFor([] { return QFile::exists(cacheFile("shortcuts.txt")); }, 10)) << "nothing registered";
    const QString status = readFile(cacheFile("shortcuts.txt"));
    EXPECT_TRUE(status.contains(QString::fromUtf8("⌥ Tab allWindows: ok\n⌃ ` currentApp: ok\n")))
        << status.toStdString();

    // Held over a terminal, the new shortcut opens the switcher.
    desk.activate(*two);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *two; }));
    XDesktop::xdotool({"keydown", "ctrl"});
    XDesktop::xdotool({"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app.processId()) == 1; })) << "no switcher";
    XDesktop::xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(waitFor([&] { return mappedPanels(desk, app.processId()) == 0; }));
    // The old combination is free again.
    EXPECT_FALSE(status.contains(QString::fromUtf8("⌥ `")));
}

} // namespace
