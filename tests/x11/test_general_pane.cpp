// The General pane on the real desktop: "Open at login" turned on by a
// pointer click writes the autostart entry, and its Exec line, run the way
// a session runs it, starts the application; a folder that cannot be made
// leaves the toggle off.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/x11/X11LoginItem.h"
#include "settings/GeneralPane.h"
#include "settings/PaneServices.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::xtest;

namespace {

// The Exec value split as the desktop-entry rules say: quoted arguments
// with backslash escapes, a doubled percent sign for one.
QStringList execArguments(const QString& exec) {
    QStringList args;
    QString current;
    // Set by a quote mark so that an empty quoted argument still counts: a "" b gives three
    // arguments, the middle one empty.
    bool quoted = false, any = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // The character after the backslash is taken as it stands, so an escaped quote does not
        // end the quoting. Outside quotes, or as the last character, a backslash is kept as
        // ordinary text.
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            // This applies inside quotes too. A single percent sign falls through to the last
            // branch and stays, so %U remains %U.
            current += '%';
            ++i;
        } else if (c == ' ' && !quoted) {
            if (any || !current.isEmpty())
                args << current;
            // With both reset, a run of several spaces adds no empty arguments.
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    // The last argument has no space after it to end it, so it is added here.
    if (any || !current.isEmpty())
        args << current;
    return args;
}

// The value of the first line that begins with "Exec=" (five characters, hence mid(5)). A file
// that cannot be opened and one without such a line both give an empty string, which execArguments
// turns into an empty list.
QString execLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.startsWith("Exec="))
            return line.mid(5);
    return {};
}

} // namespace

TEST(GeneralPaneOnTheDesktop, OpenAtLoginWritesAnEntryThatStartsTheApp) {
    XDesktop desk;
    SwitchSession s;
    ASSERT_TRUE(s.ok());
    QTemporaryDir config;
    // The temporary folder starts out empty, so the autostart folder has to be made before the
    // entry can be written.
    const QString entry = config.path() + "/autostart/app.brisquander.desktop";
    x11::X11LoginItem item(entry, qEnvironmentVariable("BQ_BINARY"));
    PaneServices services;
    // Only a pointer is handed over: the item is declared before the pane and so outlives it.
    services.loginItem = &item;

    GeneralPane pane(*s.prefs, services);
    SettingsPalette::applyAppearance(&pane, false);
    pane.resize(606, 660);
    pane.show();
    ASSERT_TRUE(spinUntil([&] { return desk.activeWindow() == xcb_window_t(pane.winId()); }));
    ToggleSwitch* toggle = pane.loginRow()->toggle();
    ASSERT_TRUE(spinUntil([&] { return toggle->isVisible() && toggle->width() > 0; }));
    // The centre is only meaningful once the toggle has its size, hence the wait above; xdotool
    // wants screen coordinates.
    const QPoint at = toggle->mapToGlobal(toggle->rect().center());
    ASSERT_TRUE(xdotoolAsync({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}));
    ASSERT_TRUE(xdotoolAsync({"click", "1"}));
    // The click comes back through the X server, so events have to be processed before the toggle
    // changes.
    ASSERT_TRUE(spinUntil([&] { return toggle->isChecked(); }));
    ASSERT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(pane.launchAtLogin());

    const QStringList args = execArguments(execLine(entry));
    // A path with a space must be quoted in the entry: /opt/my app/bq without quotes would split
    // into two arguments here. Stopping on a wrong count also protects the args[0] below.
    ASSERT_EQ(args.size(), 1) << execLine(entry).toStdString();
    EXPECT_EQ(args[0], qEnvironmentVariable("BQ_BINARY"));
    QProcess app;
    app.setProgram(args[0]);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start();
    ASSERT_TRUE(app.waitForStarted(30000));
    EXPECT_TRUE(syncWithSwitcher()) << "awaited the switcher it started";
    app.terminate();
    EXPECT_TRUE(app.waitForFinished(30000));

    // Off again removes it.
    toggle->click();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(toggle->isChecked());
}

TEST(GeneralPaneOnTheDesktop, AnUnwritableAutostartFolderLeavesTheToggleOff) {
    XDesktop desk;
    SwitchSession s;
    ASSERT_TRUE(s.ok());
    QTemporaryDir config;
    // A plain file takes the folder's name, so creating the folder fails even for root, whom
    // permission bits would not stop.
    QFile block(config.path() + "/autostart");
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    x11::X11LoginItem item(config.path() + "/autostart/app.brisquander.desktop",
                           qEnvironmentVariable("BQ_BINARY"));
    PaneServices services;
    services.loginItem = &item;
    GeneralPane pane(*s.prefs, services);
    pane.show();
    // The toggle is read straight after click() with no events processed between, so it has to be
    // off again by the time the call returns.
    pane.loginRow()->toggle()->click();
    EXPECT_FALSE(pane.loginRow()->toggle()->isChecked());
    EXPECT_FALSE(pane.launchAtLogin());
}

#include "settings/SettingsRootView.h"
#include "settings/SettingsWindowController.h"
#include "settings/WindowsPane.h"

TEST(SettingsPanesOnTheDesktop, ClicksSelectThePaneAndChangeASetting) {
    XDesktop desk;
    SwitchSession s;
    ASSERT_TRUE(s.ok());
    SettingsWindowController::Services services;
    services.prefs = s.prefs.get();
    SettingsWindowController settings(services);
    settings.show(SettingsPane::general);
    ASSERT_TRUE(spinUntil([&] {
        return settings.window() && desk.activeWindow() == xcb_window_t(settings.window()->winId());
    }));
    SettingsRootView* root = settings.root();
    ASSERT_TRUE(root);
    // True means both xdotool commands succeeded, not that the widget reacted; callers wait for
    // the effect themselves.
    auto click = [&](QWidget* w) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        return xdotoolAsync({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}) &&
               xdotoolAsync({"click", "1"});
    };
    ASSERT_TRUE(click(root->row(SettingsPane::windows)));
    ASSERT_TRUE(spinUntil([&] { return root->pane() == SettingsPane::windows; }));
    auto* pane = dynamic_cast<WindowsPane*>(root->currentPaneView());
    ASSERT_TRUE(pane);
    ToggleSwitch* other = pane->toggle("Other desktops")->toggle();
    // Read before the click, so the test holds whichever value the setting starts with.
    const bool before = s.prefs->allSpaces();
    ASSERT_TRUE(spinUntil([&] { return other->isVisible(); }));
    ASSERT_TRUE(click(other));
    EXPECT_TRUE(spinUntil([&] { return s.prefs->allSpaces() != before; }));
    // The stored value is awaited separately from the one in the preferences object: starting from
    // false, both have to become true.
    EXPECT_TRUE(spinUntil([&] { return s.defaults->value("allSpaces").toBool() != before; }));
}
