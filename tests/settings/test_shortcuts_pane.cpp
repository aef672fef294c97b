// The Shortcuts pane on the sim: the shortcuts offered by "Add Shortcut",
// recording keys into a row (with the pause of the global shortcuts and its
// end), the behaviour and trackpad rows, and the window-action keys; plus
// its pictures.
#include "Pictures.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/ShortcutsPane.h"

#include "platform/Dispatch.h"
#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "platform/sim/SimWorkspace.h"
#include "preferences/Preferences.h"
#include "switcher/Keys.h"
#include "switcher/ShortcutHealth.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace bq;

namespace {

using M = ModifierKey;

// Each call makes a new id, so two shortcuts with the same keys are still different entries. The
// modifiers are put in their normal order, so a list can be compared with a stored one however the
// test wrote it.
ShortcutConfig combo(QList<ModifierKey> mods, uint32_t key, SwitchScope scope = SwitchScope::allWindows) {
    ShortcutConfig s;
    s.id = QUuid::createUuid();
    s.modifiers = ShortcutConfig::normalizedModifiers(mods);
    s.keyCode = key;
    s.scope = scope;
    return s;
}

// The event type stays at its default. Flags of 0 mean that no modifier is held.
KeyEvent down(uint32_t key, uint64_t flags = 0) {
    KeyEvent e;
    e.keyCode = key;
    e.flags = flags;
    return e;
}

// The key code names the modifier that moved and the flags tell what is held afterwards, so flags
// of 0 describe letting go.
KeyEvent modifiersTo(uint32_t modifierKey, uint64_t flags) {
    KeyEvent e;
    e.type = KeyEvent::Type::flagsChanged;
    e.keyCode = modifierKey;
    e.flags = flags;
    return e;
}

// Runs a pane on simulated preferences, input, desktop and time. Changes reach the pane's widgets
// through queued work, so a test calls settle() between a change and its checks. Pause
// notifications are collected in `recording` as they are sent.
class ShortcutsPaneTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not the order written here. By the time
    // connect() runs, the notification centre and the vector it fills both exist.
    ShortcutsPaneTest() : scope(clock), prefs(defaults, trackpad), workspace(desk), health(workspace) {
        connect();
    }
    ~ShortcutsPaneTest() override {
        // The notification centre is destroyed after the `recording` vector, so a late
        // notification would write into a vector that is gone.
        QObject::disconnect(recordingSlot);
        // One test installs the address of this fixture's trackpad. Without the reset the global
        // pointer would outlive it and reach the next test.
        TrackpadSettings::install(nullptr);
    }
    // The connection is kept because a lambda can't be named again to disconnect it. With no
    // receiver object the slot runs directly inside the emit, so `recording` is up to date without
    // settle().
    void connect() {
        recordingSlot = QObject::connect(&notices, &NotificationCenter::shortcutRecording,
                                         [this](bool on) { recording.push_back(on); });
    }
    // The pane refers to members of the fixture, so it must be destroyed before them; a local
    // unique_ptr in the test body sees to that.
    std::unique_ptr<ShortcutsPane> makePane() {
        auto pane = std::make_unique<ShortcutsPane>(prefs, input, &notices, &health);
        pane->resize(605, 900);
        pane->show();
        settle();
        return pane;
    }
    // The clock goes first, because work run from it can post Qt events such as layouts and
    // deletions, which the second line then handles.
    void settle() {
        clock.runPending();
        QApplication::processEvents();
    }
    // Saves of `key` since the defaults log was last cleared.
    int saves(const QString& key) const { return int(defaults.log.count("set " + key)); }

    // The clock and its scope come first so that everything below is built, and later destroyed,
    // while the virtual clock is in place.
    VirtualDispatch clock;
    ScopedDispatch scope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    sim::SimInput input;
    sim::SimDesktop desk;
    sim::SimWorkspace workspace;
    ShortcutHealth health;
    NotificationCenter notices;
    std::vector<bool> recording; // the pause notifications, in order
    QMetaObject::Connection recordingSlot;
};

} // namespace

TEST(ShortcutCandidates, OfferedInOrderUntilAllAreTaken) {
    // Order matters in this list: the first free entry is the one offered.
    const std::vector<KeyCombo>& c = shortcutCandidates();
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0], (KeyCombo{{M::option}, KeyCode::Tab}));
    EXPECT_EQ(c[4], (KeyCombo{ShortcutConfig::normalizedModifiers({M::command, M::control}), KeyCode::Tab}));
    EXPECT_EQ(c[7], (KeyCombo{{M::command}, KeyCode::Grave}));
    // Command-Tab on its own must not be among the candidates. A user can still record it, and the
    // footer then explains what it replaces.
    for (const KeyCombo& k : c)
        EXPECT_FALSE(k.modifiers == QList<M>{M::command} && k.keyCode == KeyCode::Tab);

    // An empty list: Option-Tab for this desktop.
    std::optional<ShortcutConfig> first = nextFreeShortcut({});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->modifiers, QList<M>{M::option});
    EXPECT_EQ(first->keyCode, KeyCode::Tab);
    EXPECT_EQ(first->scope, SwitchScope::currentDesktop);
    EXPECT_FALSE(first->id.isNull());

    // From the defaults, Option-grave is skipped because it exists.
    QList<ShortcutConfig> list = Preferences::defaultShortcuts();
    // The first four are places 1 to 4 of the candidates. Place 0, Option-Tab, is already among
    // the defaults, and place 4 is the Command-Control-Tab checked above.
    const std::vector<KeyCombo> expected = {
        {{M::control}, KeyCode::Tab},
        {ShortcutConfig::normalizedModifiers({M::option, M::control}), KeyCode::Tab},
        {ShortcutConfig::normalizedModifiers({M::option, M::command}), KeyCode::Tab},
        {ShortcutConfig::normalizedModifiers({M::command, M::control}), KeyCode::Tab},
        {{M::control}, KeyCode::Grave},
    };
    for (const KeyCombo& k : expected) {
        std::optional<ShortcutConfig> next = nextFreeShortcut(list);
        ASSERT_TRUE(next);
        EXPECT_EQ(comboOf(*next), k);
        // Each offer is added before the next is asked for; otherwise Control-Tab would be offered
        // every time.
        list << *next;
    }
    // A taken candidate is taken whatever its scope.
    QList<ShortcutConfig> all;
    for (const KeyCombo& k : c)
        all << combo(k.modifiers, k.keyCode, SwitchScope::apps);
    // All eleven combinations are in use, so there is no offer. The entries have the apps scope
    // while an offer has the current desktop's, which shows that keys alone decide.
    EXPECT_FALSE(nextFreeShortcut(all));
}

TEST_F(ShortcutsPaneTest, AddAndRemoveWriteTheWholeList) {
    auto pane = makePane();
    ASSERT_EQ(pane->rows().size(), 2u);
    // From here the log counts what the click writes and nothing from the setup.
    defaults.log.clear();
    pane->addButton()->click();
    settle();
    ASSERT_EQ(prefs.shortcuts().size(), 3);
    EXPECT_EQ(comboOf(prefs.shortcuts()[2]), (KeyCombo{{M::control}, KeyCode::Tab}));
    EXPECT_EQ(saves("shortcuts"), 1);
    // The store receives the full list of three, not just the new entry.
    EXPECT_EQ(defaults.stored.value("shortcuts").toArray().size(), 3);
    ASSERT_EQ(pane->rows().size(), 3u);

    // Nine rows: the button is disabled; eight: enabled.
    while (prefs.shortcuts().size() < 9)
        pane->addShortcut();
    settle();
    EXPECT_EQ(pane->rows().size(), 9u);
    EXPECT_FALSE(pane->addButton()->isEnabled());
    // Calls the method directly, past the disabled button, so the limit of nine has to be kept by
    // the method too. It isn't a lack of keys that stops it: nine of the eleven candidates are
    // taken and two are free.
    pane->addShortcut();
    EXPECT_EQ(prefs.shortcuts().size(), 9);

    // Removing keeps the others' order; the row of the removed one goes.
    const QList<ShortcutConfig> before = prefs.shortcuts();
    pane->rows()[1]->removeButton()->click();
    settle();
    QList<ShortcutConfig> expected = before;
    expected.removeAt(1);
    EXPECT_EQ(prefs.shortcuts(), expected);
    EXPECT_EQ(pane->rows().size(), 8u);
    EXPECT_TRUE(pane->addButton()->isEnabled());

    // The last shortcut offers no remove button.
    prefs.setShortcuts({prefs.shortcuts().front()});
    settle();
    ASSERT_EQ(pane->rows().size(), 1u);
    // isHidden() asks whether the button itself was hidden, whatever the state of its parents, so
    // it can't pass just because the window isn't showing.
    EXPECT_TRUE(pane->rows()[0]->removeButton()->isHidden());
}

TEST_F(ShortcutsPaneTest, FooterNamesCommandTabOnlyWhenUsed) {
    // Counts sentence breaks. The closing full stop has no space after it, so two sentences give 1
    // and three give 2.
    EXPECT_EQ(shortcutsFooter(Preferences::defaultShortcuts()).count(". "), 1);
    const QString three = shortcutsFooter({combo({M::command}, KeyCode::Tab)});
    EXPECT_EQ(three.count(". "), 2);
    EXPECT_TRUE(three.endsWith("window switcher."));
    // The text uses the names Ctrl, Alt and Super for the control, option and command modifiers.
    EXPECT_TRUE(
        three.startsWith("To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super "
                         "with any key. Add Shift to go backwards. While Brisquander runs, Super+Tab"))
        << three.toStdString();
    auto pane = makePane();
    prefs.setShortcuts({combo({M::command}, KeyCode::Tab)});
    settle();
    EXPECT_TRUE(
        pane->shortcutsSection()->footer()->text().contains("instead of the desktop's own window switcher"));
}

TEST_F(ShortcutsPaneTest, RecordingStoresAcceptsAndRefuses) {
    const ShortcutConfig a = combo({M::option}, KeyCode::Tab, SwitchScope::allWindows);
    const ShortcutConfig b = combo({M::control}, KeyCode::Grave, SwitchScope::currentApp);
    prefs.setShortcuts({a, b});
    auto pane = makePane();
    // This pointer is used across several saves, so the pane has to keep the row, and not rebuild
    // it, while its shortcut's id stays in the list.
    ShortcutRecorder* rec = pane->rows()[1]->recorder();
    defaults.log.clear();

    rec->click();
    ASSERT_TRUE(rec->recorder().isRecording());
    // Sent during the click, before any settle(), so global shortcuts pause before the first key
    // is typed.
    EXPECT_EQ(recording, std::vector<bool>{true});
    EXPECT_EQ(rec->prompt()->text(), "Type the keys");

    // Holding Option shows its cap and "Now a key".
    EXPECT_TRUE(input.sendLocal(modifiersTo(KeyCode::Option, EventFlag::option)));
    EXPECT_EQ(rec->capTexts(), QStringList{"Alt"});
    EXPECT_EQ(rec->prompt()->text(), "Now a key");
    // Another row's combination with another scope: refused, list unchanged.
    EXPECT_TRUE(input.sendLocal(down(KeyCode::Tab, EventFlag::option)));
    EXPECT_EQ(rec->prompt()->text(), "Already in use");
    EXPECT_TRUE(rec->prompt()->warning());
    // A refusal leaves the recorder listening, so the next keys can be tried without another
    // click.
    EXPECT_TRUE(rec->recorder().isRecording());
    // A bare key asks for a modifier.
    input.sendLocal(modifiersTo(KeyCode::Option, 0));
    input.sendLocal(down(KeyCode::K));
    EXPECT_EQ(rec->prompt()->text(), QStringLiteral("Hold Ctrl, Alt or Super too"));
    // Option-Tab and the bare K. Pressing and letting go of Option changes the prompt but is no
    // refusal.
    EXPECT_EQ(rec->recorder().refusals(), 2);
    settle();
    // Checked after settle(), so a save that was merely queued would be caught as well.
    EXPECT_EQ(saves("shortcuts"), 0);

    // Shift is dropped; the scope and id are kept.
    input.sendLocal(down(KeyCode::K, EventFlag::control | EventFlag::shift));
    settle();
    EXPECT_FALSE(rec->recorder().isRecording());
    // One pair for the whole recording: the two refusals in between neither ended nor repeated the
    // pause.
    EXPECT_EQ(recording, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rec->landed());
    ASSERT_EQ(prefs.shortcuts().size(), 2);
    // The entry is changed in place. A new id would cut the link between the shortcut and its row.
    EXPECT_EQ(prefs.shortcuts()[1].id, b.id);
    EXPECT_EQ(prefs.shortcuts()[1].modifiers, QList<M>{M::control});
    EXPECT_EQ(prefs.shortcuts()[1].keyCode, KeyCode::K);
    EXPECT_EQ(prefs.shortcuts()[1].scope, SwitchScope::currentApp);
    EXPECT_EQ(saves("shortcuts"), 1);
    // One cap for Control and one for K; the dropped Shift has none.
    EXPECT_EQ(rec->capTexts().size(), 2);

    // Its own combination is accepted again; Escape alone cancels, storing
    // nothing; Option-Escape is a combination.
    rec->click();
    // The search for duplicates has to leave out the row being recorded, or pressing its present
    // keys would read as "Already in use".
    input.sendLocal(down(KeyCode::K, EventFlag::control));
    EXPECT_FALSE(rec->recorder().isRecording());
    rec->click();
    input.sendLocal(down(KeyCode::Escape));
    EXPECT_FALSE(rec->recorder().isRecording());
    settle();
    EXPECT_EQ(prefs.shortcuts()[1].keyCode, KeyCode::K);
    rec->click();
    input.sendLocal(down(KeyCode::Escape, EventFlag::option));
    settle();
    // With a modifier held, Escape is stored like any other key, in contrast to the bare Escape
    // above that left K in place.
    EXPECT_EQ(prefs.shortcuts()[1].keyCode, KeyCode::Escape);
    EXPECT_EQ(prefs.shortcuts()[1].modifiers, QList<M>{M::option});
    // A click while recording cancels.
    rec->click();
    rec->click();
    EXPECT_FALSE(rec->recorder().isRecording());
    // Recordings ended here by storing, by Escape and by a click, and each must remove its key
    // monitor. One left behind would go on receiving keys.
    EXPECT_EQ(input.localMonitorCount(), 0u);
}

// Each recording below is broken off in a different way and must still send the closing false. If
// one didn't, the global shortcuts would stay paused.
TEST_F(ShortcutsPaneTest, GlobalShortcutsAlwaysComeBack) {
    auto pane = makePane();
    // The window losing focus ends a recording.
    ShortcutRecorder* rec = pane->rows()[0]->recorder();
    rec->click();
    QEvent deactivate(QEvent::WindowDeactivate);
    // The event goes to the pane, not to the recorder, so the pane has to pass the end on to
    // whichever row is recording.
    QApplication::sendEvent(pane.get(), &deactivate);
    settle();
    EXPECT_FALSE(rec->recorder().isRecording());
    EXPECT_EQ(recording, (std::vector<bool>{true, false}));

    // A row that goes away while recording (its shortcut removed elsewhere).
    pane->rows()[1]->recorder()->click();
    // Keeps the first shortcut, so the row being recorded loses its own and is taken away at the
    // next settle().
    prefs.setShortcuts({prefs.shortcuts().front()});
    settle();
    EXPECT_EQ(recording, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(input.localMonitorCount(), 0u);

    // Closing the window.
    pane->rows()[0]->recorder()->click();
    // The pane is hidden but not deleted, which is why it can be shown and used again below.
    pane->close();
    settle();
    EXPECT_EQ(recording.back(), false);
    pane->show();
    pane->rows()[0]->recorder()->click();
    // Destroys the pane in the middle of a recording. There is no settle() before the check, so
    // the closing false has to be sent during destruction. The click above added a true, so the
    // last entry can't be an old false.
    pane.reset();
    EXPECT_EQ(recording.back(), false);
    EXPECT_EQ(input.localMonitorCount(), 0u);
}

TEST_F(ShortcutsPaneTest, RowOfAVanishedShortcutReadsTheDefaultAndWritesNothing) {
    auto pane = makePane();
    ShortcutRow* row = pane->rows()[1];
    // Hides the fixture member of the same name, the dispatch scope, for the rest of this test.
    ScopeButton* scope = row->scope();
    // The list changes underneath without the pane seeing it yet.
    const QList<ShortcutConfig> kept = {prefs.shortcuts().front()};
    // With no settle() after this, the pane still shows two rows while the store holds one
    // shortcut. That gap is what the test is about.
    prefs.setShortcuts(kept);
    defaults.log.clear();
    scope->openPopover();
    ASSERT_TRUE(scope->popover());
    // Each option carries its scope's stored name as its object name, so it is found without
    // relying on its label.
    auto* apps = scope->popover()->findChild<MenuOptionRow*>("apps");
    ASSERT_TRUE(apps);
    apps->click();
    // The shortcut has to be looked up again when the choice is made. Writing by row position
    // would reach for index 1 in a list of one.
    EXPECT_EQ(prefs.shortcuts(), kept);
    EXPECT_EQ(saves("shortcuts"), 0);
    // Lets the pane take away the stale row while the fixture is still whole.
    settle();
}

TEST_F(ShortcutsPaneTest, ScopePopoverMarksAndWrites) {
    auto pane = makePane();
    ScopeButton* scope = pane->rows()[0]->scope();
    EXPECT_EQ(scope->accessibleName(), "Shows: All windows");
    scope->openPopover();
    ASSERT_TRUE(scope->popover());
    const QList<MenuOptionRow*> options = scope->popover()->findChildren<MenuOptionRow*>();
    ASSERT_EQ(options.size(), 6);
    // The comparison runs both ways: the current scope is marked and the other five are not.
    for (MenuOptionRow* o : options)
        EXPECT_EQ(o->selected(), o->objectName() == "allWindows");
    // The popover opens with the keyboard focus on the current choice, not on the first row by
    // default.
    EXPECT_EQ(scope->popover()->focusWidget(), scope->popover()->findChild<MenuOptionRow*>("allWindows"));
    scope->popover()->findChild<MenuOptionRow*>("currentScreen")->click();
    settle();
    // Choosing closes the popover, so its option rows mustn't be used after this.
    EXPECT_FALSE(scope->popover());
    EXPECT_EQ(prefs.shortcuts()[0].scope, SwitchScope::currentScreen);
    // The scope is stored by name, in the same spelling as the option's object name.
    EXPECT_EQ(defaults.stored.value("shortcuts").toArray()[0].toObject().value("scope").toString(),
              "currentScreen");
    EXPECT_EQ(scope->accessibleName(), "Shows: This screen");
}

TEST_F(ShortcutsPaneTest, TakenNoticeAndRival) {
    auto pane = makePane();
    // Blocked shortcuts are given by id, so the notice belongs to the second row and the first
    // stays clear.
    health.setBlocked({prefs.shortcuts()[1].id});
    settle();
    EXPECT_TRUE(pane->rows()[0]->takenLabel()->isHidden());
    EXPECT_FALSE(pane->rows()[1]->takenLabel()->isHidden());

    EXPECT_FALSE(pane->rivalCallout()->isVisible());
    desk.addApp(900, "Witch", "com.manytricks.Witch");
    desk.launchApp(900);
    // Launching the app isn't enough for this test: it asks for the check itself, then settles so
    // the pane can show the result.
    health.detectRival();
    settle();
    EXPECT_TRUE(pane->rivalCallout()->isVisible());
    EXPECT_TRUE(pane->rivalCallout()->message()->text().startsWith("Witch is also running."));
    EXPECT_EQ(pane->quitButton()->text(), "Quit Witch");
    EXPECT_TRUE(pane->quitButton()->isEnabled());
    pane->quitButton()->click();
    settle();
    EXPECT_EQ(pane->quitButton()->text(), QString::fromUtf8("Quitting…"));
    // The button stays disabled while it waits, so a second click can't ask again.
    EXPECT_FALSE(pane->quitButton()->isEnabled());
}

TEST(ShortcutRecorderShake, SwingsAndComesToRest) {
    // Pairs of progress from 0 to 1 and the sideways offset. They fit 5·sin(3πt): 1/6 gives
    // sin(π/2), so 5, and 1/2 gives sin(3π/2), so -5. Both ends are 0, so the field starts and
    // stops in place.
    const std::pair<double, double> cases[] = {{0, 0}, {1.0 / 6, 5}, {0.5, -5}, {1, 0}};
    for (auto [t, x] : cases)
        EXPECT_NEAR(shakeOffset(t), x, 1e-9) << t;
    // With no problem to report, the second argument picks the prompt: false before a modifier is
    // held, true after.
    EXPECT_EQ(recorderPrompt(std::nullopt, false), "Type the keys");
    EXPECT_EQ(recorderPrompt(std::nullopt, true), "Now a key");
}

TEST(ShowDelay, SubtitleReadoutAndRounding) {
    const QString instantly = "Appears as soon as you press the keys";
    const QString quick = "A quick press switches straight back to your last window";
    const QString hold = "Appears only if you keep holding the keys";
    // The values sit on both sides of each limit: 0.004 still counts as instant and 0.005 doesn't;
    // 0.15 is the last quick delay and 0.151 is past it.
    const std::pair<double, QString> cases[] = {{0, instantly}, {0.004, instantly}, {0.005, quick},
                                                {0.06, quick},  {0.15, quick},      {0.151, hold},
                                                {0.16, hold}};
    for (const auto& [d, text] : cases)
        EXPECT_EQ(showDelaySubtitle(d), text) << d;
    EXPECT_EQ(showDelayReadout(0), "Instantly");
    // 0.4 ms would round to 0 ms, and zero is written as a word.
    EXPECT_EQ(showDelayReadout(0.0004), "Instantly");
    EXPECT_EQ(showDelayReadout(0.06), "60 ms");
    // The first argument is the dragged value, the second the current one. Values go to the
    // nearest hundredth, so 0.123 gives 0.12.
    EXPECT_EQ(roundedShowDelay(0.123, 0.06), 0.12);
    // 0.124 also rounds to 0.12, which is the current value, so there is nothing to store.
    EXPECT_EQ(roundedShowDelay(0.124, 0.12), std::nullopt);
    // A half goes up: 0.125 gives 0.13. Past the top of the range the result is held at 0.5.
    EXPECT_EQ(roundedShowDelay(0.125, 0.06), 0.13);
    EXPECT_EQ(roundedShowDelay(0.9, 0.06), 0.5);
}

TEST_F(ShortcutsPaneTest, BehaviourAndTrackpadRows) {
    auto pane = makePane();
    defaults.log.clear();
    pane->dragDelay(0.123);
    settle();
    EXPECT_DOUBLE_EQ(prefs.showDelay(), 0.12);
    EXPECT_EQ(defaults.stored.value("showDelay").toDouble(), 0.12);
    pane->dragDelay(0.124);
    settle();
    // Still one save: the second drag rounds to the 0.12 already stored. Without this a slow drag
    // would write at every small step.
    EXPECT_EQ(saves("showDelay"), 1);
    EXPECT_EQ(pane->delayReadout()->text(), "120 ms");
    EXPECT_EQ(pane->delayRow()->text()->subtitleLabel()->text(),
              "A quick press switches straight back to your last window");
    // Showing the store again writes nothing.
    pane->refresh();
    settle();
    // Putting the stored value back into the controls must not be taken for a user's change.
    EXPECT_EQ(saves("showDelay"), 1);

    // Tiles isn't among the layouts the hover setting names, so the subtitle lists where it works.
    // For the list layout just below, the short form is enough.
    prefs.applyLayout(LayoutStyle::tiles);
    settle();
    EXPECT_EQ(pane->hoverRow()->text()->subtitleLabel()->text(),
              "In Row, Grid, List and Apps, point at a window to select it");
    prefs.applyLayout(LayoutStyle::list);
    settle();
    EXPECT_EQ(pane->hoverRow()->text()->subtitleLabel()->text(), "Point at a window to select it");

    // The swipe: its subtitle, the rows under it and the conflict notice.
    trackpad.set(4, false, TrackpadGestures::SystemUse::desktops);
    // The pane finds the system's gestures through this installed object, so it must be in place
    // before the settings below are shown. The fixture's destructor takes it out again.
    TrackpadSettings::install(&trackpad);
    prefs.setTrackpadGestures(true);
    prefs.setGestureFingers(GestureFingers::four);
    prefs.setSwipeDirection(SwipeDirection::vertical);
    settle();
    EXPECT_EQ(pane->swipeRow()->text()->subtitleLabel()->text(), "Swipe up or down with 4 fingers");
    for (QWidget* w : pane->swipeDetailRows())
        EXPECT_FALSE(w->isHidden());
    // The system uses four fingers for moving between desktops, but a vertical swipe doesn't
    // collide with that. The same four fingers do once the direction is horizontal.
    EXPECT_FALSE(pane->gestureConflict());
    prefs.setSwipeDirection(SwipeDirection::horizontal);
    settle();
    ASSERT_TRUE(pane->gestureConflict());
    EXPECT_TRUE(static_cast<Callout*>(pane->gestureConflict())
                    ->message()
                    ->text()
                    .contains("4-finger swipe to move between desktops"));
    prefs.setTrackpadGestures(false);
    settle();
    for (QWidget* w : pane->swipeDetailRows())
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(pane->gestureConflict());
    // Switching the swipe off hides its rows but keeps the chosen finger count for when it is
    // switched on again.
    EXPECT_EQ(prefs.gestureFingers(), GestureFingers::four);
    // Eighteen characters take in the space after "drag", so the phrase must be followed by more
    // text.
    EXPECT_EQ(gestureConflictText(TrackpadGestures::SystemUse::drag, 3).left(18), "Three-finger drag ");
}

TEST(ActionKeys, ReservedAndTakenKeys) {
    const std::set<uint32_t> reserved = {48, 53, 36, 76, 49, 51, 123, 124, 126, 125, 50, 44};
    // Compared as whole sets, so a key added to the reserved ones fails here as much as one left
    // out.
    EXPECT_EQ(reservedActionKeys(), reserved);
    const ActionKeys keys;
    for (uint32_t k : reserved)
        EXPECT_EQ(judgeActionKey(keys, ActionKeys::Action::close, k), KeyRecorder::Problem::taken) << k;
    EXPECT_EQ(judgeActionKey(keys, ActionKeys::Action::close, keys.minimize), KeyRecorder::Problem::taken);
    // An action's present key is no clash with itself, so it can be recorded again. An empty
    // result means the key is accepted.
    EXPECT_EQ(judgeActionKey(keys, ActionKeys::Action::close, keys.close), std::nullopt);
    EXPECT_EQ(judgeActionKey(keys, ActionKeys::Action::close, KeyCode::K), std::nullopt);
}

TEST_F(ShortcutsPaneTest, ActionKeyRecordingAndVimClash) {
    auto pane = makePane();
    ActionKeysCard* card = pane->actionKeys();
    ActionKeyButton* close = card->button(ActionKeys::Action::close);
    ActionKeyButton* minimize = card->button(ActionKeys::Action::minimize);
    defaults.log.clear();

    // M belongs to minimize: refused with "In use" until minimize changes.
    close->click();
    EXPECT_EQ(close->face(), "Key?");
    input.sendLocal(down(46));
    EXPECT_EQ(close->face(), "In use");
    EXPECT_TRUE(close->recorder().isRecording());
    input.sendLocal(down(KeyCode::Tab));
    // The key held by minimize and the reserved Tab each count as a refusal, and the recording
    // goes on after both.
    EXPECT_EQ(close->recorder().refusals(), 2);
    // This click cancels the recording on close. Minimize then moves to K first, because its old
    // key can't go to close until it is free.
    close->click();
    minimize->click();
    input.sendLocal(down(KeyCode::K, EventFlag::command)); // modifiers are ignored
    settle();
    EXPECT_EQ(prefs.actionKeys().minimize, KeyCode::K);
    close->click();
    input.sendLocal(down(46));
    settle();
    EXPECT_EQ(prefs.actionKeys().close, 46u);
    EXPECT_EQ(close->face(), keyName(46));
    // One save for minimize and one for close; the refused keys and the cancelled recording wrote
    // nothing.
    EXPECT_EQ(saves("actionKeys"), 2);

    // With Vim keys, H (hide) and now K (minimize) clash, and the list grows.
    EXPECT_EQ(pane->keyList()->rowCount(), 6);
    prefs.setVimKeys(true);
    settle();
    EXPECT_EQ(pane->keyList()->rowCount(), 7);
    EXPECT_TRUE(card->clashShown(ActionKeys::Action::hide));
    EXPECT_TRUE(card->clashShown(ActionKeys::Action::minimize));
    // Close moved to the key that minimize gave up, which Vim keys don't use, so its mark stays
    // off.
    EXPECT_FALSE(card->clashShown(ActionKeys::Action::close));
    prefs.setVimKeys(false);
    settle();
    EXPECT_FALSE(card->clashShown(ActionKeys::Action::hide));
    // The extra row and the marks follow the setting both ways and don't stay behind once it is
    // off.
    EXPECT_EQ(pane->keyList()->rowCount(), 6);
    // The two cards stand equally tall.
    EXPECT_EQ(pane->keyList()->height(), card->height());
    prefs.setVimKeys(true);
    settle();
    // Checked again with seven rows, because the added row changes the list's own height and the
    // cards must still match.
    EXPECT_EQ(pane->keyList()->height(), card->height());
}

TEST_F(ShortcutsPaneTest, PicturesInDarkAndLight) {
    health.setBlocked({Preferences::defaultShortcuts()[1].id});
    // Switches on the parts that show under certain settings, the swipe's detail rows and the Vim
    // clash marks, so the pictures include them.
    prefs.setTrackpadGestures(true);
    prefs.setVimKeys(true);
    for (bool dark : {true, false}) {
        auto pane = makePane();
        SettingsPalette::applyAppearance(pane.get(), dark);
        // Starts a recording and holds Option, so the first row is pictured while it waits for a
        // key.
        pane->rows()[0]->recorder()->click();
        input.sendLocal(modifiersTo(KeyCode::Option, EventFlag::option));
        settle();
        auto* scroll = pane->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll);
        QWidget* content = scroll->widget();
        // Stretches the content to its full height at the viewport's width. A grab of the scroll
        // area itself would show just the part in view.
        content->resize(scroll->viewport()->width(), content->sizeHint().height());
        QApplication::processEvents();
        const QImage shot = content->grab().toImage();
        // The pane is 900 high, so a taller picture shows that the content below the fold is in
        // it.
        EXPECT_GT(shot.height(), 900);
        const QString path = pictureDir() + (dark ? "/shortcuts-dark.png" : "/shortcuts-light.png");
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        // A second click cancels the recording, so this round ends its pause before the next pane
        // starts one.
        pane->rows()[0]->recorder()->click();
    }
}
