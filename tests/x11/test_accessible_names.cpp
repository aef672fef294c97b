// The settings' Shortcuts pane, the tray panel and the tour as a screen
// reader reads them over the accessibility bus, from another process: every
// control shown has a name, and each kind of control its role.
#include "support/AtSpi.h"
#include "support/NotifierWatcher.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCall>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <csignal>

using namespace bq::xtest;

namespace {

const AccessibleRead* named(const AccessibleRead& r, const QString& role, const QString& name) {
    return findAccessible(r, [&](const AccessibleRead& n) { return n.role == role && n.name == name; });
}

// The top-level window of the app holding a node `role` named `name`.
const AccessibleRead* windowWith(const AccessibleRead& app, const QString& role, const QString& name) {
    for (const AccessibleRead& w : app.children)
        if (named(w, role, name))
            return &w;
    return nullptr;
}

// The controls shown in `window` without a name, as "role" texts.
QStringList nameless(const AccessibleRead& window) {
    static const QSet<QString> controls = {"push button", "toggle button", "check box",   "radio button",
                                           "slider",      "combo box",     "spin button", "text",
                                           "menu item",   "list item",     "page tab"};
    QStringList out;
    for (const AccessibleRead* n : findAllAccessible(window, [](const AccessibleRead& n) {
             return (n.state & atspiShowing) && controls.contains(n.role) && n.name.trimmed().isEmpty();
         }))
        out << n->role;
    return out;
}

// What the last walk waited for in vain, for a failure's message.
std::string unanswered(const AtSpi& atspi) {
    return atspi.unanswered().empty() ? std::string() : "; " + atspi.unanswered();
}

} // namespace

TEST(AccessibleNames, TheShortcutsPaneTheTrayPanelAndTheTourNameEveryControl) {
    AtSpi atspi;
    if (!atspi.ok())
        GTEST_SKIP() << "no accessibility bus on this desktop";
    XDesktop desk;
    NotifierWatcher watcher; // the tray panel opens from a notifier item's activation
    ASSERT_TRUE(watcher.serve());
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(qEnvironmentVariable("BQ_BINARY"), {"--welcome", "--settings", "--pane", "shortcuts"});
    ASSERT_TRUE(app.waitForStarted(30000));
    struct End {
        QProcess& p;
        ~End() {
            ::kill(pid_t(p.processId()), SIGTERM);
            if (!p.waitForFinished(30000))
                p.kill();
        }
    } end{app};
    const std::optional<std::pair<QString, QString>> item = watcher.waitForItem(loadedDeadline);
    ASSERT_TRUE(item) << "awaited the tray's notifier item";
    QDBusInterface sni(item->first, item->second, "org.kde.StatusNotifierItem",
                       QDBusConnection::sessionBus());
    // The app asks this process's watcher while it answers: no blocking call.
    QDBusPendingCall activated = sni.asyncCall("Activate", 100, 10);
    ASSERT_TRUE(spinUntil([&] { return activated.isFinished(); }));

    std::optional<AccessibleRead> tree;
    const AccessibleRead *pane = nullptr, *panel = nullptr, *tour = nullptr;
    auto read = [&] {
        tree = atspi.application(app.processId(), 40);
        pane = tree ? windowWith(*tree, "push button", "Add Shortcut") : nullptr;
        panel = tree ? windowWith(*tree, "push button", "Quit Brisquander") : nullptr;
        tour = tree ? windowWith(*tree, "label", "Step 1 of 5") : nullptr;
        return pane && panel && tour;
    };
    const bool all = spinUntil(read);
    if (!all && tree)
        dumpAccessible(*tree);
    ASSERT_TRUE(all) << "awaited the Shortcuts pane, the tray panel and the tour in the tree"
                     << unanswered(atspi);

    struct Want {
        const AccessibleRead* window;
        const char *role, *name;
    };
    const Want wants[] = {
        // The Shortcuts pane: the shortcut recorder, its scope, key caps, the slider, switches, buttons.
        {pane, "push button", "Keys: Alt+Tab"},
        {pane, "label", "Alt"},
        {pane, "push button", "Shows: All windows"},
        {pane, "label", "Taken by another app"},
        {pane, "push button", "Remove this shortcut"},
        {pane, "push button", "Add Shortcut"},
        {pane, "slider", "When it appears"},
        {pane, "combo box", "When you let go"},
        {pane, "check box", "Select by pointing"},
        {pane, "check box", "Swipe through windows"},
        {pane, "push button", "Close window: key W"},
        {pane, "label", "Esc"},
        {pane, "check box", "Move with H J K L"},
        // The tray panel: its state, the style tiles, its rows.
        {panel, "label", "Brisquander, On · Alt+Tab"},
        {panel, "filler", "Style"},
        {panel, "check box", "Cover Flow"},
        {panel, "check box", "Apps"},
        {panel, "push button", "Settings…"},
        {panel, "push button", "Quit Brisquander"},
        // The tour: its key caps and page controls.
        {tour, "label", "Alt"},
        {tour, "label", "Tab"},
        {tour, "label", "Step 1 of 5"},
        {tour, "check box", "Open at login"},
        {tour, "push button", "Continue"},
        {tour, "push button", "Close"},
    };
    for (const Want& w : wants)
        EXPECT_TRUE(named(*w.window, w.role, QString::fromUtf8(w.name)))
            << "no [" << w.role << "] " << w.name;
    for (const AccessibleRead* window : {pane, panel, tour})
        EXPECT_EQ(nameless(*window), QStringList()) << "nameless controls in " << window->name.toStdString();

    // The tour's later pages, turned as a screen reader's user does.
    for (int step = 2; step <= 4; ++step) {
        const AccessibleRead* next = findAccessible(*tour, [](const AccessibleRead& n) {
            return n.role == "push button" && (n.state & atspiShowing) &&
                   (n.name == "Continue" || n.name == "Skip");
        });
        ASSERT_TRUE(next) << "no way on from step " << step - 1;
        ASSERT_TRUE(atspi.press(*next)) << "pressing " << next->name.toStdString() << unanswered(atspi);
        const QString page = QStringLiteral("Step %1 of 5").arg(step);
        EXPECT_TRUE(spinUntil([&] {
            tree = atspi.application(app.processId(), 40);
            tour = tree ? windowWith(*tree, "label", page) : nullptr;
            return tour != nullptr;
        }));
        ASSERT_TRUE(tour) << "awaited " << page.toStdString() << unanswered(atspi);
        EXPECT_TRUE(named(*tour, "push button", "Back")) << page.toStdString();
        EXPECT_EQ(nameless(*tour), QStringList()) << page.toStdString();
    }
}
