// The desktop's own look on the private desktop: GNOME's color-scheme in a
// private key file (GSETTINGS_BACKEND=keyfile with the installed schema)
// makes the settings window and the switcher panel dark, and a change while
// they run shows in the open window and at the next switch. A portal on the
// session bus is followed too.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/DesktopLook.h"
#include "platform/x11/X11DesktopLook.h"
#include "surfaces/GridSwitcherView.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

using namespace bq;
using namespace bq::xtest;

namespace {

// Before any GSettings is made in this process: the back end is chosen once.
const bool keyfileBackend = [] {
    qputenv("GSETTINGS_BACKEND", "keyfile");
    return true;
}();

void setInterface(const QByteArray& lines) {
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glib-2.0/settings";
    QDir().mkpath(dir);
    QFile f(dir + "/keyfile");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[org/gnome/desktop/interface]\n" + lines);
}

void setScheme(const char* scheme) {
    setInterface(QByteArray("color-scheme='") + scheme + "'\n");
}

// The mean grey level (0..1) of `r` on the screen.
double meanLevel(const QImage& img, const QRect& r) {
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 4)
        for (int x = r.left(); x <= r.right(); x += 4)
            if (img.rect().contains(x, y)) {
                sum += qGray(img.pixel(x, y)) / 255.0;
                ++n;
            }
    return n ? sum / n : -1;
}

void keep(const QImage& image, const QString& name) {
    const QDir dir(qEnvironmentVariable("BQ_SOURCE_DIR") + QStringLiteral("/out/x11"));
    QDir().mkpath(dir.path());
    image.save(dir.filePath(name));
}

TEST(DesktopLook, TheSettingsWindowFollowsTheColorScheme) {
    ASSERT_TRUE(keyfileBackend);
    XDesktop desk;
    setScheme("prefer-dark");
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(qEnvironmentVariable("BQ_BINARY"), {"--settings"});
    ASSERT_TRUE(app.waitForStarted(5000));
    const std::optional<xcb_window_t> w = desk.waitForWindowOf(app.processId(), 20);
    ASSERT_TRUE(w) << "the settings window did not open";
    std::optional<QRect> r;
    double level = -1;
    QImage shot;
    EXPECT_TRUE(waitFor(
        [&] {
            r = screenRect(desk.conn(), desk.root(), *w);
            shot = rootImage(desk.conn(), desk.root());
            // Painted (not the black of a fresh window) and dark.
            return r && (level = meanLevel(shot, *r)) > 0.05 && level < 0.3;
        },
        20))
        << "awaited a dark window; mean level " << level;
    keep(shot, "desktop-look-settings-dark.png");
    // Light while it runs: the open window follows.
    setScheme("prefer-light");
    EXPECT_TRUE(waitFor(
        [&] {
            shot = rootImage(desk.conn(), desk.root());
            return (level = meanLevel(shot, *r)) > 0.7;
        },
        20))
        << "awaited a light window; mean level " << level;
    keep(shot, "desktop-look-settings-light.png");
    ::kill(pid_t(app.processId()), SIGTERM);
    app.waitForFinished(5000);
}

TEST(DesktopLook, ThePanelFollowsTheColorSchemeAtEachSwitch) {
    ASSERT_TRUE(keyfileBackend);
    XDesktop desk;
    setScheme("prefer-dark");
    auto term = desk.startXterm(QStringLiteral("white"));
    ASSERT_TRUE(term);
    SwitchSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.registerShortcuts());
    desk.activate(*term);
    ASSERT_TRUE(spinUntil([&] { return desk.activeWindow() == term; }));
    DesktopLook::watchChanges([] {});
    auto panelLevel = [&](const char* name) {
        EXPECT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
        EXPECT_TRUE(spinUntil(
            [&] { return session.controller->isVisible() && session.controller->panel()->isOrderedIn(); }));
        session.settleTimers(0.6);
        double level = -1;
        if (auto* grid = dynamic_cast<GridSwitcherView*>(session.controller->surface())) {
            const QRectF panel = grid->toWidgetRect(grid->panelFrame());
            const QRect frame(grid->mapToGlobal(panel.topLeft().toPoint()), panel.size().toSize());
            const QImage shot = rootImage(desk.conn(), desk.root());
            keep(shot, QString::fromLatin1(name));
            // The glass around the cards: a band inside the panel's top edge.
            level = meanLevel(shot, QRect(frame.left() + 20, frame.top() + 4, frame.width() - 40, 10));
        }
        EXPECT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
        EXPECT_TRUE(spinUntil([&] { return !session.controller->isActive(); }));
        return level;
    };
    const double dark = panelLevel("desktop-look-panel-dark.png");
    setScheme("prefer-light");
    ASSERT_TRUE(spinUntil([] { return !DesktopLook::prefersDark(); }, 10)) << "awaited the light scheme";
    const double light = panelLevel("desktop-look-panel-light.png");
    EXPECT_GE(dark, 0);
    // The glass is see-through: over a white terminal the dark one is a mid grey.
    EXPECT_LT(dark, 0.6) << "the dark panel";
    EXPECT_GT(light, dark + 0.25) << "the light panel";
}

TEST(DesktopLook, FollowsGnomesInterfaceSettings) {
    ASSERT_TRUE(keyfileBackend);
    XDesktop desk;
    struct Row {
        const char* lines;
        bool dark, reduced;
    };
    const Row rows[] = {
        {"color-scheme='prefer-dark'\n", true, false},
        {"gtk-theme='Adwaita-dark'\nenable-animations=false\n", true, true},
        {"color-scheme='prefer-light'\ngtk-theme='Adwaita-dark'\n", false, false},
        {"enable-animations=true\n", false, false},
    };
    x11::X11DesktopLook look;
    for (const Row& row : rows) {
        setInterface(row.lines);
        // A write is seen at the next read; its answer follows it.
        EXPECT_TRUE(spinUntil([&] {
            return look.prefersDark() == row.dark && look.reducesMotion() == row.reduced;
        })) << "awaited dark "
            << row.dark << ", reduced motion " << row.reduced << " for " << row.lines;
    }
}

// The desktop portal's settings, as far as the look asks: its color-scheme,
// wrapped twice as the portal's Read does.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;
public slots:
    QDBusVariant Read(const QString& ns, const QString& key) {
        if (ns != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

TEST(DesktopLook, FollowsThePortalsColorScheme) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal");
    ASSERT_TRUE(bus.isConnected());
    FakePortal portal;
    const QString path = "/org/freedesktop/portal/desktop";
    ASSERT_TRUE(bus.registerObject(path, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.portal.Desktop"));
    x11::X11DesktopLook look;
    int heard = 0;
    look.watchChanges([&] { ++heard; });
    EXPECT_TRUE(spinUntil([&] { return look.prefersDark(); })) << "awaited the portal's dark scheme";
    for (uint scheme : {2u, 1u}) {
        QDBusMessage changed =
            QDBusMessage::createSignal(path, "org.freedesktop.portal.Settings", "SettingChanged");
        changed << QString("org.freedesktop.appearance") << QString("color-scheme")
                << QVariant::fromValue(QDBusVariant(scheme));
        const int before = heard;
        ASSERT_TRUE(bus.send(changed));
        EXPECT_TRUE(spinUntil([&] { return look.prefersDark() == (scheme == 1) && heard > before; }))
            << "awaited the scheme " << scheme << " and a change heard";
    }
}

} // namespace

#include "test_desktop_look.moc"
