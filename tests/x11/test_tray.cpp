// The tray icon on the real desktop: it docks into a real XEmbed tray
// (trayer), a click on it opens the panel under it with the icon
// highlighted, a style button switches the layout, a click on the desktop
// or Escape closes it, and "Quit Brisquander" ends the application with
// status 0.
#include "support/NotifierWatcher.h"
#include "support/XDesktop.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace bq::xtest;

namespace {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Box> rootGeometry(xcb_connection_t* c, xcb_window_t root, xcb_window_t w) {
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return std::nullopt;
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    Box b{t ? t->dst_x : 0, t ? t->dst_y : 0, g->width, g->height};
    free(g);
    free(t);
    return b;
}

// Every window below `w`, depth first.
void descendants(xcb_connection_t* c, xcb_window_t w, const std::function<void(xcb_window_t)>& fn) {
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return;
    xcb_window_t* kids = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    for (int i = 0; i < n; ++i) {
        fn(kids[i]);
        descendants(c, kids[i], fn);
    }
    free(tree);
}

bool viewable(xcb_connection_t* c, xcb_window_t w, bool* overrideRedirect = nullptr) {
    auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool on = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    if (overrideRedirect)
        *overrideRedirect = a && a->override_redirect;
    free(a);
    return on;
}

// The app's viewable override-redirect window straight under the root: the panel.
std::optional<Box> panelOf(XDesktop& desk, int64_t pid) {
    std::optional<Box> out;
    auto* tree = xcb_query_tree_reply(desk.conn(), xcb_query_tree(desk.conn(), desk.root()), nullptr);
    if (!tree)
        return out;
    xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        bool unmanaged = false;
        if (viewable(desk.conn(), kids[i], &unmanaged) && unmanaged &&
            desk.windowPID(kids[i]) == uint32_t(pid))
            out = rootGeometry(desk.conn(), desk.root(), kids[i]);
    }
    free(tree);
    return out;
}

// The screen's pixels inside `b`, 4 bytes each (BGRX); empty when refused.
std::vector<uint8_t> pixels(XDesktop& desk, const Box& b) {
    auto* img =
        xcb_get_image_reply(desk.conn(),
                            xcb_get_image(desk.conn(), XCB_IMAGE_FORMAT_Z_PIXMAP, desk.root(), int16_t(b.x),
                                          int16_t(b.y), uint16_t(b.width), uint16_t(b.height), ~0u),
                            nullptr);
    if (!img)
        return {};
    const uint8_t* p = xcb_get_image_data(img);
    std::vector<uint8_t> out(p, p + xcb_get_image_data_length(img));
    free(img);
    return out;
}

// Pixels of the accent blue inside `b` on the screen.
int bluePixels(XDesktop& desk, const Box& b) {
    const std::vector<uint8_t> p = pixels(desk, b);
    if (p.empty())
        return -1;
    int blue = 0;
    for (size_t i = 0; i + 3 < p.size(); i += 4)
        blue += p[i] > p[i + 2] + 80 ? 1 : 0; // BGRX: blue well above red
    return blue;
}

// Every settings document of the app, as text.
QString storedSettings() {
    QString all;
    const QDir dir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/app.brisquander");
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(f.readAll());
    }
    return all;
}

void click(const Box& b, int dx, int dy) {
    XDesktop::xdotool({"mousemove", QString::number(b.x + dx), QString::number(b.y + dy)});
    XDesktop::xdotool({"click", "1"});
}

TEST(Tray, IconDocksAndOpensThePanelUnderIt) {
    XDesktop desk;
    xcb_connection_t* c = desk.conn();
    const int64_t tray = desk.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request",
                                               "--height", "28", "--SetDockType", "true", "--SetPartialStrut",
                                               "true", "--transparent", "false", "--tint", "0x202020"});
    ASSERT_NE(tray, 0) << "trayer is missing (tools/deps.sh installs it)";
    ASSERT_TRUE(waitFor([&] { return desk.waitForWindowOf(tray, 0.1).has_value(); }));

    const std::optional<xcb_window_t> term = desk.startXterm("work");
    ASSERT_TRUE(term);
    desk.activate(*term);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == term; }));

    QProcess app;
    app.setProgram(qEnvironmentVariable("BQ_BINARY"));
    app.setArguments({"--settings"});
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start();
    ASSERT_TRUE(app.waitForStarted(30000));
    struct End {
        QProcess& p;
        ~End() {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(3000);
            }
        }
    } end{app};

    // The icon: a window of the app inside the tray's window.
    const xcb_window_t trayWindow = *desk.waitForWindowOf(tray, 1);
    std::optional<Box> icon;
    ASSERT_TRUE(waitFor([&] {
        descendants(c, trayWindow, [&](xcb_window_t w) {
            if (desk.windowPID(w) == uint32_t(app.processId()) && viewable(c, w))
                icon = rootGeometry(c, desk.root(), w);
        });
        return icon && icon->width > 0;
    })) << "the icon did not dock";
    EXPECT_LE(icon->y + icon->height, 28);
    EXPECT_EQ(bluePixels(desk, *icon), 0);

    click(*icon, icon->width / 2, icon->height / 2);
    std::optional<Box> panel;
    ASSERT_TRUE(waitFor([&] { return (panel = panelOf(desk, app.processId())).has_value(); }));
    // Under the icon, 6 below it, 300 wide; at the right edge it keeps 8 from it.
    EXPECT_EQ(panel->width, 300);
    EXPECT_NEAR(panel->y, icon->y + icon->height + 6, 1);
    const int iconMid = icon->x + icon->width / 2;
    EXPECT_NEAR(panel->x, std::min(iconMid - 150, 1920 - 8 - 300), 1);
    EXPECT_TRUE(waitFor([&] { return bluePixels(desk, *icon) > 0; })) << "the icon is not highlighted";
    if (const QString dir = qEnvironmentVariable("BQ_SHOT_DIR"); !dir.isEmpty())
        QProcess::execute("import", {"-window", "root", dir + "/tray-panel.png"});

    // A style button switches the layout at once; the panel stays open,
    // as it does for a click in another window of the app.
    click(*panel, 8 + 10 + 44 + 22, 8 + 38 + 8 + 10 + 14 + 8 + 15);
    EXPECT_TRUE(waitFor([] { return storedSettings().contains("\"layout\": \"tiles\""); }))
        << storedSettings().toStdString();
    const std::optional<xcb_window_t> settings = desk.waitForWindowOf(app.processId());
    ASSERT_TRUE(settings) << "the settings window did not open";
    const std::optional<Box> frame = rootGeometry(c, desk.root(), *settings);
    click(*frame, frame->width / 2, frame->height - 20);
    EXPECT_TRUE(waitFor([&] { return desk.activeWindow() == settings; }));
    EXPECT_FALSE(waitFor([&] { return !panelOf(desk, app.processId()); }, 0.4)) << "a click of ours hid it";

    // A click on the desktop closes it; the icon opens it again.
    click(Box{40, 1040, 0, 0}, 0, 0);
    EXPECT_TRUE(waitFor([&] { return !panelOf(desk, app.processId()); }));
    EXPECT_TRUE(waitFor([&] { return bluePixels(desk, *icon) == 0; }));
    desk.activate(*term);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == term; }));
    click(*icon, icon->width / 2, icon->height / 2);
    ASSERT_TRUE(waitFor([&] { return (panel = panelOf(desk, app.processId())).has_value(); }));

    // It takes the keyboard; Escape closes it, and the keyboard goes back to
    // the window that had it.
    ASSERT_TRUE(waitFor([&] {
        auto* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool ours = f && desk.windowPID(f->focus) == uint32_t(app.processId());
        free(f);
        return ours;
    })) << "the panel did not take the keyboard";
    XDesktop::xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([&] { return !panelOf(desk, app.processId()); }));
    EXPECT_TRUE(waitFor([&] { return desk.activeWindow() == term; })) << "the terminal is active again";
    EXPECT_TRUE(waitFor([&] {
        auto* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool back = f && f->focus == *term;
        free(f);
        return back;
    })) << "the keyboard did not go back";
    click(*icon, icon->width / 2, icon->height / 2);
    ASSERT_TRUE(waitFor([&] { return (panel = panelOf(desk, app.processId())).has_value(); }));

    // The last row, "Quit Brisquander", 8 above the panel's bottom.
    click(*panel, 60, panel->height - 8 - 15);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

// The docked icon of `app` inside the tray window of process `tray`.
std::optional<Box> dockedIcon(XDesktop& desk, int64_t tray, int64_t app) {
    std::optional<Box> icon;
    const std::optional<xcb_window_t> trayWindow = desk.waitForWindowOf(tray, 10);
    if (!trayWindow)
        return icon;
    waitFor(
        [&] {
            descendants(desk.conn(), *trayWindow, [&](xcb_window_t w) {
                if (desk.windowPID(w) == uint32_t(app) && viewable(desk.conn(), w))
                    icon = rootGeometry(desk.conn(), desk.root(), w);
            });
            return icon && icon->width > 0;
        },
        15);
    return icon;
}

double luminance(const uint8_t* bgrx) {
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(bgrx[2] / 255.0) + 0.7152 * lin(bgrx[1] / 255.0) + 0.0722 * lin(bgrx[0] / 255.0);
}

// The strongest contrast of any pixel of `b` against its corner (the tray).
double iconContrast(XDesktop& desk, const Box& b) {
    const std::vector<uint8_t> p = pixels(desk, b);
    if (p.empty())
        return 0;
    const double tray = luminance(p.data());
    double best = 1;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        const double l = luminance(p.data() + i);
        best = std::max(best, (std::max(l, tray) + 0.05) / (std::min(l, tray) + 0.05));
    }
    return best;
}

TEST(Tray, TheIconStandsOutOnLightAndDarkTrays) {
    for (const char* tint : {"0xf2f2f2", "0x202020"}) {
        SCOPED_TRACE(tint);
        XDesktop desk;
        const int64_t tray =
            desk.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                                  "28", "--transparent", "true", "--alpha", "0", "--tint", tint});
        ASSERT_NE(tray, 0) << "trayer is missing (tools/deps.sh installs it)";
        const int64_t app = desk.start(qEnvironmentVariable("BQ_BINARY"), {});
        ASSERT_NE(app, 0);
        const std::optional<Box> icon = dockedIcon(desk, tray, app);
        ASSERT_TRUE(icon) << "the icon did not dock";
        double contrast = 0;
        // Read where the icon is each time: the tray may still be placing it.
        EXPECT_TRUE(waitFor([&] {
            const std::optional<Box> now = dockedIcon(desk, tray, app);
            return now && (contrast = iconContrast(desk, *now)) >= 3;
        })) << "contrast "
            << contrast << ":1";
        if (const QString dir = qEnvironmentVariable("BQ_SHOT_DIR"); !dir.isEmpty())
            QProcess::execute("import", {"-window", "root", "-crop", "200x40+1720+0",
                                         dir + "/tray-icon-" + QString::fromLatin1(tint) + ".png"});
    }
}

TEST(Tray, TheNotifierItemNamesItsSymbolicIcon) {
    XDesktop desk;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    NotifierWatcher watcher;
    ASSERT_TRUE(watcher.serve());
    const int64_t app = desk.start(qEnvironmentVariable("BQ_BINARY"), {});
    ASSERT_NE(app, 0);
    const std::optional<std::pair<QString, QString>> registered = watcher.waitForItem(20);
    ASSERT_TRUE(registered) << "no item registered with the watcher";
    QDBusInterface item(registered->first, registered->second, "org.kde.StatusNotifierItem", bus);
    EXPECT_EQ(item.property("IconName").toString(), "app.brisquander-symbolic");
}

} // namespace
