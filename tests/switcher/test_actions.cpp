// Card actions on the simulated desktop: what each does to the other app and
// to the open list, refusals, and the context menu.
#include "SwitcherFixture.h"

#include <QAction>
#include <QMenu>

using namespace bq;
using bq::test::SwitcherFixture;
using Action = SwitcherController::ItemAction;

namespace {

// Performs card actions, by key or directly through perform, on a switch held open with "two"
// selected. Results are checked on both sides: the simulated desktop shows what reached the other
// app, and the controller's list shows what the user would see. A closed card leaves the list at
// once and is compared with the real windows later, so tests advance the clock to reach that
// check. openShown needs "two" as the second item, and it clears the recorded calls so that only
// the action's own remain.
struct ActionsTest : SwitcherFixture {
    // A held switch, shown, with "two" selected.
    void openShown() {
        pressHeld();
        clock.advance(0.1);
        ASSERT_TRUE(ctl->isVisible());
        ASSERT_EQ(selectedName(), "two");
        desk.calls.clear();
    }
};

} // namespace

TEST_F(ActionsTest, CloseKeyClosesTheSelectedWindowAndStaysOpen) {
    openShown();
    key(13, "w"); // the default close key, Option held
    EXPECT_EQ(desk.window(102), nullptr) << "closed";
    EXPECT_TRUE(ctl->isActive());
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
    // The list was three, two, one with index 1 selected; with "two" gone, index 1 is "one".
    EXPECT_EQ(selectedName(), "one") << "the position of the removed item";
    clock.advance(2); // the later check finds the window gone and changes nothing
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
}

TEST_F(ActionsTest, RefusedCloseComesBack) {
    desk.window(102)->refusesClose = true; // the app asks to save instead
    openShown();
    key(13, "w");
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"})) << "removed at once, as expected";
    clock.advance(1);
    EXPECT_EQ(ctl->items().size(), 3u) << "still open after the check: put back";
    EXPECT_TRUE(std::any_of(ctl->items().begin(), ctl->items().end(),
                            [](const SwitchItem& it) { return it.window && it.window->id == 102; }));
    // The selection follows the item and not the index, since a returning card can shift the
    // others.
    EXPECT_EQ(selectedName(), "one") << "the selection stays on the same item";
    EXPECT_TRUE(ctl->isActive());
}

TEST_F(ActionsTest, ARefusedCloseOfAnEndedSwitchStaysOutOfTheNext) {
    desk.window(102)->refusesClose = true;
    openShown();
    key(13, "w");
    ctl->cancel(EndReason::requested);
    // No time passes between the cancel and this opening, so the first switch's check is still
    // pending while the second list is on show.
    pressHeld(true, SwitchScope::currentApp); // only the front app's window
    ASSERT_EQ(itemNames(), (std::vector<QString>{"three"}));
    clock.advance(1);
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three"}))
        << "the earlier switch's check keeps out of this one";
    ctl->cancel(EndReason::requested);
}

TEST_F(ActionsTest, ClosingTheLastWindowEndsTheSwitch) {
    // Otherwise "one" and "three" could stay listed as apps without windows, and closing "two"
    // would not empty the list.
    prefs.setWindowlessApps(false);
    desk.removeWindow(101);
    desk.removeWindow(103);
    clock.advance(0.5);
    pressHeld();
    ASSERT_EQ(ctl->items().size(), 1u);
    key(13, "w");
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::listEmptied);
}

TEST_F(ActionsTest, MinimizeAndRestoreFollowThePlacement) {
    openShown();
    key(46, "m");
    EXPECT_TRUE(desk.window(102)->minimized);
    EXPECT_EQ(ctl->items()[1].window->kind, WindowInfo::Kind::minimized) << "shown as minimized";
    key(46, "m"); // on a minimized window the same key restores it
    EXPECT_FALSE(desk.window(102)->minimized);
    EXPECT_EQ(ctl->items()[1].window->kind, WindowInfo::Kind::visible);
    clock.advance(1); // corrected from the window list
    EXPECT_EQ(ctl->items()[1].window->kind, WindowInfo::Kind::visible);
    ctl->cancel(EndReason::requested);

    prefs.setMinimizedWindows(WindowPlacement::hide);
    desk.setMinimized(102, false);
    // Raising 102 and then 103 makes "two" the second item again, which openShown requires.
    activate(102);
    activate(103);
    openShown();
    key(46, "m");
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"})) << "the card goes";
}

TEST_F(ActionsTest, HideAndQuitTakeEveryCardOfTheApp) {
    desk.addWindow(104, 12, "two b");
    clock.advance(0.5);
    openShown();
    ASSERT_EQ(ctl->items().size(), 4u);
    key(4, "h");
    EXPECT_TRUE(called("hide 12"));
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
    ctl->cancel(EndReason::requested);

    desk.setHidden(12, false);
    // The app is shown again first; then one of its windows is raised just before 103, so that
    // "two" is once more the selected name.
    activate(104);
    activate(103);
    openShown();
    key(12, "q");
    // A polite quit: every window of the app is asked to close; no signal is sent.
    EXPECT_FALSE(desk.window(102));
    EXPECT_FALSE(desk.window(104));
    EXPECT_FALSE(calledPrefix("terminate"));
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
}

TEST_F(ActionsTest, RefusalsBeep) {
    openShown();
    ctl->perform(Action::restore); // not minimized
    EXPECT_EQ(beeps, 1);
    // Withdrawn while the switch is already open, so the refusal comes from the action itself. A
    // refused action must leave the card in the list, unlike a close that was sent.
    desk.accessibilityTrusted = false;
    ctl->perform(Action::close);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(ctl->items().size(), 3u);
    EXPECT_TRUE(desk.window(102)) << "not closed";
}

TEST_F(ActionsTest, FullScreenFocusesEndsAndTogglesLater) {
    openShown();
    ctl->perform(Action::fullScreen);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::cardAction);
    // 0x66 is 102, the window of "two"; the rest of the recorded line is left open.
    EXPECT_TRUE(calledPrefix("activateWindow 0x66"));
    EXPECT_FALSE(desk.window(102)->fullScreen);
    // The toggle comes after the focus change, with a delay of at most 0.31 s, when the switch has
    // already ended.
    clock.advance(0.31);
    EXPECT_TRUE(desk.window(102)->fullScreen);
}

TEST_F(ActionsTest, ContextMenu) {
    openShown();
    ctl->showContextMenu(1, SurfaceMouseEvent{{10, 10}, {10, 10}});
    QMenu* menu = ctl->contextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (QAction* a : menu->actions())
        titles << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(titles, (QStringList{"Close Window", "Minimize", "Full Screen", "-", "Hide two", "Quit two"}));
    EXPECT_FALSE(input.keyboardGrabbed()) << "the menu has the keyboard while open";
    // Triggering an action from code doesn't close the menu, so close() has to follow.
    menu->actions()[0]->trigger();
    EXPECT_FALSE(desk.window(102)) << "closed";
    menu->close();
    // Runs the work queued on the clock, so the keyboard is checked only after the menu's closing
    // has been dealt with.
    clock.runPending();
    EXPECT_TRUE(input.keyboardGrabbed()) << "taken back after the menu";
    ctl->cancel(EndReason::requested);
    EXPECT_FALSE(input.keyboardGrabbed());
}
