// The Windows pane on the sim: detail lines follow the stored values, the
// permission notice and its button, and the app exceptions (empty states,
// the Add App menu with its running apps and suggestions, the chooser over
// desktop files, a row's rule and removal), with fixture desktop entries.
#include "Pictures.h"
#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "platform/sim/SimWorkspace.h"
#include "preferences/Preferences.h"
#include "settings/AppExceptionsSection.h"
#include "settings/PaneServices.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"
#include "settings/WindowsPane.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Runs the pane over simulated preferences, desktop and workspace. The callbacks in access read
// canFocus and canCapture, so a test that flips one calls access.refresh() for the pane to follow.
class WindowsPaneTest : public ::testing::Test {
protected:
    WindowsPaneTest()
        : scope(clock), prefs(defaults, trackpad), workspace(desk),
          access([this] { return canFocus; }, [this] { return canCapture; }) {
        services.workspace = &workspace;
        // Only this temporary folder is given for desktop entries, so the apps installed on the
        // machine do not change the results.
        services.applicationDirs = {apps.path()};
        desk.ownPID = 500;
        access.refresh();
    }
    // The file name carries the id and the Name line the title. A failed ASSERT ends only this
    // helper, not the test that called it.
    void entry(const QString& id, const QString& name) {
        QFile f(apps.path() + "/" + id + ".desktop");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/usr/bin/" + id + "\n").toUtf8());
    }
    // Tests write their entries and set their services before this call, since the pane is built
    // and shown here and its first deferred work has run when it returns.
    std::unique_ptr<WindowsPane> makePane() {
        auto pane = std::make_unique<WindowsPane>(
            prefs, access, [this] { ++opened; }, services);
        pane->resize(606, 900);
        pane->show();
        settle();
        return pane;
    }
    // Deferred work goes first, because it can post Qt events that processEvents then delivers.
    void settle() {
        clock.runPending();
        QApplication::processEvents();
    }
    // Counts exact matches in the log, including writes from a test's own setters, so the log is
    // cleared before the step to be measured.
    int saves(const QString& key) const { return int(defaults.log.count("set " + key)); }
    static QStringList menuTexts(QMenu* menu) {
        QStringList out;
        // A plain separator becomes "-", while one with a text, as a section heading has, keeps
        // it.
        for (QAction* a : menu->actions())
            out << (a->isSeparator() && a->text().isEmpty() ? QStringLiteral("-") : a->text());
        return out;
    }
    // Separators are skipped, so a heading with the same text is not returned in place of the
    // item. Null when there is no such item.
    static QAction* action(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text && !a->isSeparator())
                return a;
        return nullptr;
    }

    VirtualDispatch clock;
    ScopedDispatch scope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    sim::SimDesktop desk;
    sim::SimWorkspace workspace;
    bool canFocus = true, canCapture = true;
    AccessStatus access;
    QTemporaryDir apps;
    PaneServices services;
    int opened = 0;
};

} // namespace

TEST_F(WindowsPaneTest, EachChoiceShowsItsDetailLine) {
    auto pane = makePane();
    struct Case {
        QString row;
        std::function<void()> set;
        QString detail;
    };
    // Each case changes one preference and none is put back, so the later cases run with the
    // earlier choices still in force.
    const Case cases[] = {
        {"Window order", [&] { prefs.setWindowOrder(WindowOrder::desktop); },
         "This desktop first, then desktop 2, 3 and on"},
        {"Hidden apps", [&] { prefs.setHiddenWindows(WindowPlacement::end); },
         "Apps you hid from the switcher, listed last"},
        {"Minimized windows", [&] { prefs.setMinimizedWindows(WindowPlacement::hide); },
         "Not listed in the switcher"},
        {"Full-screen windows", [&] { prefs.setFullScreenWindows(WindowPlacement::hide); },
         "Not listed in the switcher"},
        {"Switcher opens on", [&] { prefs.setScreenChoice(ScreenChoice::menuBar); }, "The primary display"},
        {"Show windows from", [&] { prefs.setScreenFilter(ScreenFilter::mouse); },
         "Only windows on the display where the switcher opens"},
        {"Browser tabs", [&] { prefs.setTabs(ExtraItems::cards); }, "Each tab appears as its own card"},
        {"Recently quit apps", [&] { prefs.setRecentApps(ExtraItems::search); },
         "They appear when you search; select one to reopen it"},
        {"Incognito and private windows", [&] { prefs.setPrivateWindows(PrivateWindows::conceal); },
         "Listed by name only: no preview, tabs not read"},
    };
    for (const Case& c : cases) {
        c.set();
        settle();
        PickerRow* row = pane->picker(c.row);
        ASSERT_TRUE(row) << c.row.toStdString();
        EXPECT_EQ(row->text()->subtitleLabel()->text(), c.detail) << c.row.toStdString();
    }
    // A choice made in the control lands in the store.
    defaults.log.clear();
    // Calls the control's own handler, as a choice of the first item would. The loop left the
    // filter on mouse, so this is a real change and is saved once.
    pane->picker("Show windows from")->picker()->onSelect(0);
    EXPECT_EQ(prefs.screenFilter(), ScreenFilter::all);
    EXPECT_EQ(saves("screenFilter"), 1);
    const bool allSpaces = prefs.allSpaces();
    pane->toggle("Other desktops")->toggle()->click();
    EXPECT_EQ(prefs.allSpaces(), !allSpaces);
    EXPECT_EQ(saves("allSpaces"), 1);
}

TEST_F(WindowsPaneTest, NoticeFollowsThePermissionsAndOpensAccess) {
    canFocus = false;
    canCapture = false;
    access.refresh();
    auto pane = makePane();
    ASSERT_TRUE(pane->notice());
    // With both permissions missing the notice speaks of Accessibility; the Screen Recording text
    // comes once that one is granted.
    EXPECT_TRUE(pane->notice()->message()->text().contains("Accessibility"));
    canFocus = true;
    access.refresh();
    // Fetched anew after each refresh: the notice is null once nothing is missing, and an older
    // pointer may no longer be the one shown.
    ASSERT_TRUE(pane->notice());
    EXPECT_EQ(pane->notice()->message()->text(), "Windows show as app icons until Screen Recording is on.");
    pane->noticeButton()->click();
    EXPECT_EQ(opened, 1);
    canCapture = true;
    access.refresh();
    EXPECT_EQ(pane->notice(), nullptr);
}

TEST_F(WindowsPaneTest, EmptyStatesSuggestOnlyAnInstalledKeyHungryApp) {
    entry(systemScreenSharing, "Connections");
    {
        auto pane = makePane();
        HiddenAppsSection* s = pane->exceptions();
        EXPECT_EQ(s->emptyMessage()->text(),
                  "No exceptions yet. Add an app to hide it or pass it your shortcuts.");
        EXPECT_EQ(s->passKeysButton(), nullptr);
        // Connections is not running, yet the menu offers it as a suggestion; the empty state does
        // not name it and has no pass keys button for it.
        EXPECT_NE(action(s->buildMenu(), "Connections"), nullptr);
    }
    entry("virtualbox", "VirtualBox");
    auto pane = makePane();
    HiddenAppsSection* s = pane->exceptions();
    EXPECT_EQ(s->emptyMessage()->text(), "No exceptions yet. VirtualBox may need your shortcuts for itself.");
    ASSERT_TRUE(s->passKeysButton());
    defaults.log.clear();
    s->passKeysButton()->click();
    settle();
    EXPECT_EQ(prefs.passthroughApps(), QStringList{"virtualbox"});
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    // Adding to one list does not write the other: the excluded apps were empty and stay untouched
    // in the store.
    EXPECT_EQ(saves("excludedApps"), 0);
    ASSERT_EQ(s->rows().size(), 1u);
    EXPECT_EQ(s->rows()[0]->segments()->selected(), 1); // "Pass keys"
    EXPECT_EQ(s->emptyState(), nullptr);
}

TEST_F(WindowsPaneTest, MenuAddsARunningAppAndTheRowRemovesIt) {
    entry("org.gnome.gedit", "Text Editor");
    // Two processes share the id org.gnome.gedit and give one item, titled by its desktop entry.
    // Apps with no entry go by their id, so "Alpha" is listed as "alpha". The order ignores case:
    // by character code "Text Editor" would come before "alpha".
    desk.addApp(10, "zeta", "zeta");
    desk.addApp(11, "gedit", "org.gnome.gedit");
    desk.addApp(12, "gedit again", "org.gnome.gedit");
    desk.addApp(13, "panel", "panel", ActivationPolicy::accessory);
    desk.addApp(500, "me", "app.brisquander");
    desk.addApp(14, "Alpha", "alpha");
    auto pane = makePane();
    HiddenAppsSection* s = pane->exceptions();
    QMenu* menu = s->buildMenu();
    // One item per app, by name, without this app or background ones.
    EXPECT_EQ(menuTexts(menu), (QStringList{"Running apps", "alpha", "Text Editor", "zeta", "-",
                                            "Choose from Applications…"}));
    action(menu, "Text Editor")->trigger();
    settle();
    EXPECT_EQ(prefs.excludedApps(), QStringList{"org.gnome.gedit"});
    ASSERT_EQ(s->rows().size(), 1u);
    EXPECT_EQ(s->rows()[0]->appID(), "org.gnome.gedit");
    EXPECT_FALSE(menuTexts(s->buildMenu()).contains("Text Editor"));

    // hide -> keys through the row's segments.
    s->rows()[0]->segments()->onSelect(1);
    settle();
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    EXPECT_EQ(prefs.passthroughApps(), QStringList{"org.gnome.gedit"});
    EXPECT_EQ(s->rows()[0]->detailLabel()->text(), detail(AppRule::keys));

    defaults.log.clear();
    s->rows()[0]->removeButton()->click();
    settle();
    EXPECT_TRUE(prefs.passthroughApps().isEmpty());
    // Removal saves both lists once, even the excluded one, which was empty already.
    EXPECT_EQ(saves("excludedApps"), 1);
    EXPECT_EQ(saves("passthroughApps"), 1);
    EXPECT_TRUE(s->rows().empty());
    ASSERT_TRUE(s->emptyState());
}

TEST_F(WindowsPaneTest, ChooserAddsEntriesByTheTableAndSkipsBrokenFiles) {
    entry("virtualbox", "VirtualBox");
    entry("org.gnome.gedit", "Text Editor");
    entry("app.brisquander", "Brisquander");
    QFile broken(apps.path() + "/broken.desktop");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a desktop entry\n");
    broken.close();
    QFile huge(apps.path() + "/huge.desktop");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The first lines form a valid entry; 4 << 20 adds 4194304 bytes of comment, so it is the size
    // that gets this file skipped.
    huge.write("[Desktop Entry]\nType=Application\nName=Huge\nExec=x\n" + QByteArray(4 << 20, '#'));
    huge.close();
    prefs.setExcludedApps({"org.gnome.gedit"});
    // Answers in place of a file dialog. Of the six paths, two files are skipped for their content
    // or size, one does not exist and one is excluded already, which leaves virtualbox and
    // app.brisquander as new.
    services.chooseApplications = [&] {
        return QStringList{apps.path() + "/virtualbox.desktop",
                           apps.path() + "/broken.desktop",
                           apps.path() + "/huge.desktop",
                           apps.path() + "/org.gnome.gedit.desktop",
                           apps.path() + "/app.brisquander.desktop",
                           apps.path() + "/missing.desktop"};
    };
    auto pane = makePane();
    pane->exceptions()->choose();
    settle();
    // virtualbox starts with the keys rule, while the other new app is hidden and comes after the
    // old entry. The app's own entry is accepted here, though its running process is left out of
    // the menu.
    EXPECT_EQ(prefs.excludedApps(), (QStringList{"org.gnome.gedit", "app.brisquander"}));
    EXPECT_EQ(prefs.passthroughApps(), QStringList{"virtualbox"});
    EXPECT_EQ(pane->exceptions()->rows().size(), 3u);
}

TEST_F(WindowsPaneTest, PicturesInDarkAndLight) {
    entry("virtualbox", "VirtualBox");
    prefs.setExcludedApps({"org.gnome.gedit", "virtualbox"});
    prefs.setPassthroughApps({"virtualbox", "unknown.app"});
    canCapture = false;
    access.refresh();
    for (bool dark : {true, false}) {
        auto pane = makePane();
        SettingsPalette::applyAppearance(pane.get(), dark);
        auto* scroll = pane->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll);
        QWidget* content = scroll->widget();
        // Given its full height, the content is drawn whole by grab, including what the scroll
        // area would cut off.
        content->resize(scroll->viewport()->width(), content->sizeHint().height());
        QApplication::processEvents();
        const QImage shot = content->grab().toImage();
        ASSERT_TRUE(shot.save(pictureDir() + (dark ? "/windows-dark.png" : "/windows-light.png")));
    }
}
