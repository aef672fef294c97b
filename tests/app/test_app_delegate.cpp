// The application's wiring on the simulated desktop: which hot keys get
// registered when, what the status files say, and the system switcher keys.
#include "app/AppDelegate.h"
#include "app/StatusFiles.h"
#include "onboarding/PermissionGuide.h"
#include "platform/KeyLayout.h"
#include "platform/NotificationCenter.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimHotKeys.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimKeyLayout.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"
#include "settings/PaneServices.h"
#include "settings/StatusPanelController.h"
#include "switcher/ShortcutHealth.h"
#include "switcher/SwitcherController.h"
#include "switcher/TrackpadGestures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::sim;

namespace {

constexpr uint32_t tab = 48, grave = 50;
constexpr uint64_t optionMask = EventFlag::option, commandMask = EventFlag::command,
                   shiftMask = EventFlag::shift;

// A missing file reads as an empty string, so a status that was not written fails the text
// comparison instead of stopping the test.
std::string readStatus(const QString& name) {
    QFile f(StatusFiles::folder() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Builds a simulated desktop with two apps but leaves the application unstarted, so a test can
// change keys, permissions or preferences before launch(). Declaration order matters: `scope` is
// built from `dispatch`, and `prefs` from `defaults` and `trackpad`, so those come first and are
// destroyed later.
class Delegate : public ::testing::Test {
protected:
    Delegate() : scope(dispatch), prefs(defaults, trackpad) {
        SimKeyLayout::Layout us = SimKeyLayout::us();
        us[grave] = "`";
        keyLayout.setLayouts(us, us);
        KeyLayout::install(&keyLayout);
        desk.addApp(100, "Terminal", "org.example.terminal");
        desk.addWindow(1, 100, "one");
        desk.addApp(200, "Editor", "org.example.editor");
        desk.addWindow(2, 200, "two");
        // With the Terminal in front, the Editor's window 2 is the one a fresh switch is expected
        // to choose.
        desk.setFrontmost(100);
        // The file outlives a test, so an old one could otherwise satisfy a later comparison.
        QFile::remove(StatusFiles::folder() + "/shortcuts.txt");
    }
    ~Delegate() override {
        // The application goes while the key layout is still installed; the installed pointer is
        // then cleared because keyLayout dies with the fixture.
        app.reset();
        KeyLayout::install(nullptr);
    }
    AppDelegate& launch() {
        // The desktop supplies the platform, but hot keys, input and key layout are swapped for
        // the fixture's own objects, so tests can press keys and send touches themselves.
        Platform p = desk.platform();
        p.hotKeys = &hotKeys;
        p.input = &input;
        p.keyLayout = &keyLayout;
        app = std::make_unique<AppDelegate>(p, prefs, QStringList{"brisquander"});
        app->exitProcess = [this](int status) { exitStatus = status; };
        app->start();
        dispatch.runPending();
        return *app;
    }
    ShortcutConfig shortcut(QList<ModifierKey> mods, uint32_t key, SwitchScope scope) {
        ShortcutConfig s;
        s.id = QUuid::createUuid();
        s.modifiers = mods;
        s.keyCode = key;
        s.scope = scope;
        return s;
    }

    VirtualDispatch dispatch;
    ScopedDispatch scope;
    SimDefaults defaults;
    SimTrackpadSettings trackpad;
    Preferences prefs;
    SimDesktop desk;
    SimHotKeys hotKeys;
    SimInput input;
    SimKeyLayout keyLayout;
    std::unique_ptr<AppDelegate> app;
    std::optional<int> exitStatus;
};

// Two default shortcuts give four registrations, since each also gets a Shift variant, yet the
// status file has one line per shortcut.
TEST_F(Delegate, RegistersTheDefaultsWithTheirShiftTwinsAndWritesTheStatus) {
    launch();
    EXPECT_TRUE(hotKeys.isRegistered(tab, optionMask));
    EXPECT_TRUE(hotKeys.isRegistered(tab, optionMask | shiftMask));
    EXPECT_TRUE(hotKeys.isRegistered(grave, optionMask));
    EXPECT_TRUE(hotKeys.isRegistered(grave, optionMask | shiftMask));
    EXPECT_EQ(readStatus("shortcuts.txt"),
              "Alt+Tab allWindows: ok\nAlt+` currentApp: ok\nother switcher running: none\n");
    EXPECT_EQ(readStatus("permissions.txt"), "screenRecording=true accessibility=true\n");
    EXPECT_TRUE(app->health().blocked().empty());
}

// The key is taken before launch() so that registration meets the conflict at start; the blocked
// set must name just that shortcut by its id, and the second default must still register.
TEST_F(Delegate, ATakenShortcutIsReportedAndTheOthersStillWork) {
    hotKeys.takeByOtherApp(tab, optionMask);
    launch();
    EXPECT_EQ(
        readStatus("shortcuts.txt"),
        "Alt+Tab allWindows: TAKEN by another app\nAlt+` currentApp: ok\nother switcher running: none\n");
    EXPECT_EQ(app->health().blocked(), std::set<QUuid>{Preferences::defaultShortcuts()[0].id});
    EXPECT_TRUE(hotKeys.isRegistered(grave, optionMask));
}

// The count of 0 also proves that replacing the list removed the default keys. The empty blocked
// set separates a bare key, which is not tried, from a key another app holds.
TEST_F(Delegate, ABareKeyShortcutIsNeverRegisteredNorCalledTaken) {
    launch();
    prefs.setShortcuts({shortcut({}, tab, SwitchScope::allWindows)});
    EXPECT_FALSE(hotKeys.isRegistered(tab, 0));
    EXPECT_EQ(hotKeys.registrationCount(), 0u);
    EXPECT_TRUE(app->health().blocked().empty());
    EXPECT_EQ(readStatus("shortcuts.txt"),
              "Tab allWindows: not registered (no modifier)\nother switcher running: none\n");
}

// Each case replaces the whole shortcut list, so the system switcher must go off for the first and
// come back on for the second. An added Option or a different key is enough to leave it on.
TEST_F(Delegate, OnlyExactlyCommandTabTurnsTheSystemSwitcherOff) {
    launch();
    struct Case {
        QList<ModifierKey> mods;
        uint32_t key;
        bool systemOn;
    };
    const Case cases[] = {
        {{ModifierKey::command}, tab, false},
        {{ModifierKey::option, ModifierKey::command}, tab, true},
        {{ModifierKey::command}, grave, true},
        {{ModifierKey::option}, tab, true},
    };
    for (const Case& c : cases) {
        prefs.setShortcuts({shortcut(c.mods, c.key, SwitchScope::allWindows)});
        EXPECT_EQ(app->systemSwitcherEnabled(), c.systemOn) << c.key;
        EXPECT_EQ(desk.windowServer.systemSwitcherEnabled, c.systemOn);
    }
    // The last case left the system switcher on, so it is turned off again first; otherwise the
    // final check could not show that termination restores it.
    prefs.setShortcuts({shortcut({ModifierKey::command}, tab, SwitchScope::allWindows)});
    app->handleTermination(15);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(desk.windowServer.systemSwitcherEnabled);
}

TEST_F(Delegate, RecordingAndAppExceptionsTakeTheKeysAway) {
    launch();
    // Deleted here so that its absence later shows that recording writes no status.
    QFile::remove(StatusFiles::folder() + "/shortcuts.txt");
    emit app->notifications().shortcutRecording(true);
    EXPECT_EQ(hotKeys.registrationCount(), 0u);
    // The system switcher is expected off while recording, even though the default shortcuts do
    // not use Command+Tab.
    EXPECT_FALSE(app->systemSwitcherEnabled());
    EXPECT_FALSE(QFile::exists(StatusFiles::folder() + "/shortcuts.txt"));
    emit app->notifications().shortcutRecording(false);
    EXPECT_TRUE(hotKeys.isRegistered(tab, optionMask));
    EXPECT_TRUE(app->systemSwitcherEnabled());

    prefs.setPassthroughApps({"org.example.editor"});
    dispatch.runPending();
    EXPECT_TRUE(hotKeys.isRegistered(tab, optionMask)); // the terminal is in front
    // Nothing pending is run after the front app changes, so the keys must be released, and later
    // taken back, within the call itself.
    desk.setFrontmost(200);
    EXPECT_TRUE(app->keysGoToApp());
    EXPECT_EQ(hotKeys.registrationCount(), 0u);
    desk.setFrontmost(100);
    EXPECT_FALSE(app->keysGoToApp());
    EXPECT_TRUE(hotKeys.isRegistered(tab, optionMask));
}

TEST_F(Delegate, TheHotKeyOpensAndThenStepsTheSwitch) {
    launch();
    ASSERT_NE(app->switcher(), nullptr);
    input.setModifiers(0x80000);
    hotKeys.press(tab, optionMask);
    dispatch.runPending();
    ASSERT_TRUE(app->switcher()->isActive());
    int first = app->switcher()->selection();
    hotKeys.press(tab, optionMask);
    dispatch.runPending();
    EXPECT_NE(app->switcher()->selection(), first);
    // Ends the first switch, so that the active state checked last can only come from the
    // notification.
    app->switcher()->cancel(EndReason::requested);
    dispatch.runPending();

    // "show" from the command line opens a switch that nothing holds.
    desk.notifications.post(showCommandNotification);
    dispatch.runPending();
    EXPECT_TRUE(app->switcher()->isActive());
}

// The swipe the user makes runs through the app's own wiring to the switcher.
TEST_F(Delegate, ASwipeOpensStepsAndCommitsTheSwitch) {
    // Set before launch() because the gesture stream is expected to be running right after it.
    prefs.setTrackpadGestures(true);
    launch();
    ASSERT_TRUE(app->gestures().isStarted());
    SwitcherController& ctl = *app->switcher();
    // A failed ASSERT inside the lambda leaves only the lambda, so the failure is recorded while
    // the test goes on.
    auto swipe = [&](int fingers, std::initializer_list<double> xs) {
        for (double x : xs)
            ASSERT_TRUE(input.sendTouches(fingers, x, 0.5));
        dispatch.runPending();
    };
    // 0.30 places the anchor and 0.40 lies 0.10 away, past the default step of 0.07, so the swipe
    // begins and the opening stands in for the first step. The later calls continue from anchor
    // 0.40: 0.50 steps +1, then 0.40 steps -1.
    swipe(3, {0.30, 0.40});
    ASSERT_TRUE(ctl.isActive()) << "the first step opens the switch";
    EXPECT_TRUE(ctl.openedByGesture());
    const int opened = ctl.selection();
    swipe(3, {0.50});
    EXPECT_NE(ctl.selection(), opened) << "further travel steps";
    swipe(3, {0.40});
    EXPECT_EQ(ctl.selection(), opened) << "and back";
    // Zero touches differ from the 3 required, which ends a begun swipe through onEnd.
    ASSERT_TRUE(input.sendTouches(0, 0, 0));
    dispatch.runPending();
    EXPECT_FALSE(ctl.isActive()) << "lifting the fingers takes the selection";
    EXPECT_EQ(ctl.lastEndReason(), EndReason::committed);
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(2));

    // A swipe that a pinch interrupts ends as the cancelled swipe it is.
    swipe(3, {0.30, 0.40});
    ASSERT_TRUE(ctl.isActive());
    // A pinch during a begun swipe fires onCancel and not onEnd, which is why the end reason
    // differs from that of lifted fingers.
    GestureEvent pinch;
    pinch.type = GestureEvent::Type::magnify;
    ASSERT_TRUE(input.sendGesture(pinch));
    dispatch.runPending();
    EXPECT_FALSE(ctl.isActive());
    EXPECT_EQ(ctl.lastEndReason(), EndReason::gestureCancelled);
}

} // namespace

namespace {

// The permission hint, the tray panel and the settings pane each start the
// permission guide for what the desktop refuses, and only for that.
TEST_F(Delegate, EveryWayToAPermissionStartsTheGuideForWhatIsMissing) {
    desk.accessibilityTrusted = false;
    AppDelegate& a = launch();
    PermissionGuide& guide = a.permissionGuide();
    a.switcher()->onOpenPermissions();
    EXPECT_EQ(guide.steps(), std::vector<PermissionGuide::Kind>{PermissionGuide::Kind::accessibility});
    EXPECT_TRUE(guide.panel());
    guide.finish(false);

    desk.screenRecordingGranted = false;
    dispatch.advance(0.3); // the tray comes a moment after the start
    ASSERT_TRUE(a.statusPanel());
    a.statusPanel()->onPermissions();
    EXPECT_EQ(guide.steps(), (std::vector<PermissionGuide::Kind>{PermissionGuide::Kind::accessibility,
                                                                 PermissionGuide::Kind::screenRecording}));
    guide.finish(false);

    ASSERT_TRUE(a.paneServices().startGuide);
    // The pane passes its own list with screen recording first, and the guide is expected to open
    // on that entry, unlike the accessibility-first order seen from the tray.
    a.paneServices().startGuide({PermissionKind::screenRecording, PermissionKind::accessibility});
    EXPECT_EQ(guide.kind(), PermissionGuide::Kind::screenRecording);
    guide.finish(false);

    // With everything granted, as on X11, nothing shows.
    desk.accessibilityTrusted = true;
    desk.screenRecordingGranted = true;
    a.switcher()->onOpenPermissions();
    EXPECT_FALSE(guide.panel());
}

} // namespace
