// Real switches on the private desktop: three xterms "one", "two", "three"
// activated in that order, the switcher wired with Option-Tab, and xdotool
// pressing the keys as a user would; and what a card's window actions do.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>

using namespace bq;
using namespace bq::xtest;

namespace {

// Order of use is what these tests turn on. SetUp activates one, two and three in turn, so the
// list a switch reads is three, two, one: a single Tab lands on two and a second Tab on one.
class RealSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<XDesktop>();
        for (const char* t : {"one", "two", "three"}) {
            auto w = desk->startXterm(QString::fromLatin1(t));
            ASSERT_TRUE(w) << t;
            xterm[t] = *w;
        }
        // The xterms are already mapped when the session is created, so its window model starts
        // from a desktop that holds all three.
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        // The session's window model has caught up with the desktop (the
        // window openbox focused last in front) before the test drives it.
        ASSERT_TRUE(spinUntil([&] { return frontWindow() && frontWindow() == desk->activeWindow(); }));
        // The activations run only after the model agrees with the desktop, and they give each
        // test the same order of use whatever order the xterms were mapped in.
        for (const char* t : {"one", "two", "three"})
            activate(xterm[t]);
    }
    // gtest runs this after a failed ASSERT too, when a test may have stopped with Alt or Shift
    // still down. The keys go up first, then the session ends while the desktop it works on still
    // exists.
    void TearDown() override {
        xdotoolAsync({"keyup", "alt", "keyup", "shift"});
        session.reset();
        desk.reset();
    }
    // Returns once the desktop and then the session's model both put the window in front; a switch
    // opened between the two would read the old order. A failed ASSERT here leaves only this
    // function, but when it happens during SetUp gtest skips the test body.
    void activate(xcb_window_t w) {
        desk->activate(w);
        ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == w; })) << desk->title(w);
        ASSERT_TRUE(spinUntil([&] { return frontWindow() == w; }))
            << "the window model puts " << desk->title(w) << " in front, not " << frontWindow().value_or(0)
            << " " << desk->title(frontWindow().value_or(0));
        // An activation of another app has the tracker stamp its window
        // shortly after.
        ASSERT_TRUE(session->settleTimers(AppTracker::windowStampDelay * 2));
    }
    // The ordinary window in front in the order of use, as a switch reads it.
    std::optional<uint32_t> frontWindow() {
        // The first entry that has a number and lies on layer 0 wins, and a missing layer counts
        // as 0. Entries on other layers are passed over, so with layers 3, 0, 0 the second entry
        // is returned.
        for (const WindowListEntry& e : session->backend->windowServer->windowList(
                 windowListOnScreenOnly | windowListExcludeDesktopElements))
            if (e.number && e.layer.value_or(0) == 0)
                return e.number;
        // An empty result equals no window id, so callers that poll for a certain window simply
        // keep waiting.
        return std::nullopt;
    }
    // Gives false when the time runs out instead of failing the test, so callers can add their own
    // message or try another window.
    bool becomesActive(xcb_window_t w, double seconds = 3) {
        return spinUntil([&] { return desk->activeWindow() == w; }, seconds);
    }
    SwitcherController& ctl() { return *session->controller; }

    // Members are destroyed in reverse order, so the session goes before the desktop here as well,
    // as in TearDown.
    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
    // Window ids by title. An id stays in the map after its window has closed, which lets a test
    // check that the window has left the client list.
    std::map<std::string, xcb_window_t> xterm;
};

TEST_F(RealSwitch, QuickPressSwitchesBackWithoutThePanel) {
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    EXPECT_TRUE(becomesActive(xterm["two"]));
    // The window can become active before the controller has finished, so the end reason and the
    // panel count are read only after the switch is over.
    ASSERT_TRUE(spinUntil([&] { return !ctl().isActive(); }));
    ASSERT_TRUE(session->settleTimers()); // a show delay still armed would map the panel now
    EXPECT_EQ(session->panelShows, 0) << "the panel is never mapped";
    EXPECT_EQ(ctl().lastEndReason(), EndReason::committed);
}

TEST_F(RealSwitch, HoldTabTabReleaseChoosesTheThirdWindow) {
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    // Waiting for the panel before the next Tab makes this the held case; sent all at once, the
    // keys could be over before the show delay.
    EXPECT_TRUE(spinUntil([&] { return ctl().isVisible() && ctl().panel()->isOrderedIn(); }));
    ASSERT_TRUE(xdotoolAsync({"key", "Tab", "keyup", "alt"}));
    EXPECT_TRUE(becomesActive(xterm["one"]));
    // The panel is awaited separately, because the chosen window becoming active does not prove
    // that the panel has already gone.
    EXPECT_TRUE(spinUntil([&] { return !ctl().panel()->isOrderedIn(); }));
}

TEST_F(RealSwitch, EscapeBeforeTheReleaseLeavesTheOrigin) {
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    // The second Tab has moved the selection to one when Escape arrives. Alt goes up after the
    // cancel and must not commit: the reason stays cancelKey and three stays active.
    ASSERT_TRUE(xdotoolAsync({"key", "Tab", "key", "Escape", "keyup", "alt"}));
    EXPECT_TRUE(spinUntil([&] { return !ctl().isActive(); }));
    EXPECT_EQ(ctl().lastEndReason(), EndReason::cancelKey);
    EXPECT_EQ(desk->activeWindow(), xterm["three"]);
    EXPECT_FALSE(ctl().panel()->isOrderedIn());
    // The keyboard is free again: a key reaches the hot key, not a stale grab.
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    EXPECT_TRUE(becomesActive(xterm["two"]));
}

TEST_F(RealSwitch, QuickPressRestoresAMinimizedWindow) {
    desk->minimize(xterm["one"]);
    desk->minimize(xterm["two"]);
    ASSERT_TRUE(spinUntil([&] { return desk->isIconic(xterm["one"]) && desk->isIconic(xterm["two"]); }));
    // Minimizing changes what is in front, so three is activated again to give the switch a known
    // origin.
    activate(xterm["three"]);
    // The switch lists minimized windows from what the tracker has scanned, which can lag behind
    // the desktop. The set is rebuilt on each poll until both ids are in it.
    ASSERT_TRUE(spinUntil([&] {
        std::set<uint32_t> offscreen;
        for (const WindowInfo& w : session->tracker->offscreenWindows())
            offscreen.insert(w.id);
        return offscreen.count(xterm["one"]) && offscreen.count(xterm["two"]);
    })) << "the off-screen scan sees the minimized windows";
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    EXPECT_TRUE(becomesActive(xterm["two"])) << ctl().selfTestOpening().toStdString();
    EXPECT_FALSE(desk->isIconic(xterm["two"]));
}

TEST_F(RealSwitch, ChoosingAWindowOnAnotherDesktopSwitchesThere) {
    desk->setDesktop(xterm["two"], 1);
    ASSERT_TRUE(spinUntil([&] { return desk->windowDesktop(xterm["two"]) == 1u; }));
    activate(xterm["three"]);
    // Windows of other desktops follow the visible ones: three, one, two.
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab", "key", "Tab", "keyup", "alt"}));
    EXPECT_TRUE(becomesActive(xterm["two"])) << ctl().selfTestOpening().toStdString();
    // Desktops are numbered from 0, so index 1 is the second one.
    EXPECT_EQ(desk->currentDesktop(), 1u) << "desktop 2 is current";
    // The checks just above are EXPECTs, so this line is reached and desktop 0 made current again
    // even when they fail.
    desk->setCurrentDesktop(0);
}

TEST_F(RealSwitch, CurrentAppListsOnlyItsWindows) {
    const auto windows = desk->startMultiWindow(QStringLiteral("Multi"), 3);
    ASSERT_EQ(windows.size(), 3u);
    activate(windows[0]);
    const std::optional<int32_t> owner = session->windows->ownerPID(windows[0]);
    ASSERT_TRUE(owner);
    ASSERT_TRUE(spinUntil([&] {
        for (const RunningApp& app : session->tracker->switchableApps())
            if (app.pid == *owner)
                return true;
        return false;
    })) << "the tracker's list of apps is refreshed after the launch";
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "grave"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    std::set<uint32_t> listed;
    for (const SwitchItem& it : ctl().items()) {
        ASSERT_TRUE(it.window.has_value());
        listed.insert(it.window->id);
    }
    // Comparing whole sets proves both sides: all three windows are listed, and no xterm is. The
    // order is not checked.
    EXPECT_EQ(listed, std::set<uint32_t>(windows.begin(), windows.end()));
    ASSERT_TRUE(xdotoolAsync({"keyup", "alt"}));
    // The test does not fix which of the other two windows was used more recently, so either is
    // right. If it is windows[2], the first call uses up its 3 seconds before the second one
    // looks.
    EXPECT_TRUE(becomesActive(windows[1]) || becomesActive(windows[2]));
}

TEST_F(RealSwitch, ThePanelShowsTheCards) {
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    // The pictures arrive and the selected window's live stream starts.
    EXPECT_TRUE(spinUntil([&] {
        const QString state = ctl().selfTestState();
        return ctl().thumbnails().size() == 3u &&
               state.contains(QStringLiteral(" live=%1/").arg(xterm["two"])) &&
               !state.contains(QStringLiteral("/0f/"));
    })) << ctl().selfTestState().toStdString();
    ASSERT_TRUE(session->settleTimers()); // the entrance has played
    // A screenshot of the whole screen, to look at (BQ_SHOT_DIR keeps it).
    QTemporaryDir tmp;
    // Without BQ_SHOT_DIR the picture goes into the temporary folder and is deleted with it when
    // the test ends.
    const QString dir =
        qEnvironmentVariableIsSet("BQ_SHOT_DIR") ? qEnvironmentVariable("BQ_SHOT_DIR") : tmp.path();
    const QString shot = dir + QStringLiteral("/switch-panel.png");
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
    // The panel belongs to this process, so the event loop has to keep running while the
    // screenshot is taken; a blocking wait would hold up its painting.
    ASSERT_TRUE(spinUntil([&] { return import.state() == QProcess::NotRunning; }));
    EXPECT_EQ(import.exitCode(), 0);
    // The size of a file that does not exist is 0, so this also catches a screenshot program that
    // never started.
    EXPECT_GT(QFileInfo(shot).size(), 0);
    EXPECT_EQ(ctl().items().size(), 3u);
    EXPECT_EQ(ctl().thumbnails().size(), 3u) << "each card got its window's picture";
    // The selected window streams its live picture onto its card.
    const QString state = ctl().selfTestState();
    EXPECT_TRUE(state.contains(QStringLiteral(" live=%1/").arg(xterm["two"]))) << state.toStdString();
    EXPECT_FALSE(state.contains(QStringLiteral("/0f/"))) << state.toStdString();
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}

// --- keys while open

TEST_F(RealSwitch, CloseActionKeyClosesTheSelectedXtermAndStaysOpen) {
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    // Makes sure the key will act on two, since w closes whichever card is selected.
    ASSERT_EQ(ctl().items()[size_t(ctl().selection())].window->id, xterm["two"]);
    ASSERT_TRUE(xdotoolAsync({"key", "w"}));
    EXPECT_TRUE(spinUntil([&] {
        auto list = desk->clientList();
        return std::find(list.begin(), list.end(), xterm["two"]) == list.end();
    })) << "xterm two went away";
    ASSERT_TRUE(session->settleTimers()); // past the check for a refused close
    EXPECT_TRUE(ctl().isActive()) << "the switch stays open";
    EXPECT_EQ(ctl().items().size(), 2u);
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}

TEST_F(RealSwitch, KeepOpenSearchAndEscapeSteps) {
    // Set before the switch opens, so that letting go of Alt in the quick press below leaves the
    // panel up instead of committing.
    session->prefs->setReleaseAction(ReleaseAction::keepOpen);
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    EXPECT_TRUE(ctl().isActive()) << "released, the panel stays";
    ASSERT_TRUE(xdotoolAsync({"type", "on"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().query() == "on"; }));
    EXPECT_TRUE(ctl().searchActive());
    // Of the three titles only "one" contains "on".
    ASSERT_EQ(ctl().items().size(), 1u);
    // Escape steps back: clears the text, then leaves search, then cancels.
    ASSERT_TRUE(xdotoolAsync({"key", "Escape"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().query().isEmpty(); }));
    EXPECT_TRUE(ctl().searchActive());
    EXPECT_EQ(ctl().items().size(), 3u);
    ASSERT_TRUE(xdotoolAsync({"key", "Escape"}));
    ASSERT_TRUE(spinUntil([&] { return !ctl().searchActive(); }));
    EXPECT_TRUE(ctl().isActive());
    // Search was left by the second Escape, so this typing has to start it again. Return then
    // commits the only match, one.
    ASSERT_TRUE(xdotoolAsync({"type", "on"}));
    ASSERT_TRUE(xdotoolAsync({"key", "Return"}));
    EXPECT_TRUE(becomesActive(xterm["one"]));
    EXPECT_FALSE(ctl().isActive());
}

} // namespace

// --- the keyboard grab outlives no switch, not even a crashed one

namespace {

// Runs in a child process (BQ_SWITCH_CRASH_CHILD set): holds a switch open,
// then dies without cleaning up.
TEST(SwitchCrash, HelperHoldsASwitchAndDies) {
    // In an ordinary run of the whole suite this test must not abort the process, so it runs only
    // when the parent has set the variable.
    if (!qEnvironmentVariableIsSet("BQ_SWITCH_CRASH_CHILD"))
        GTEST_SKIP() << "only as the child of SwitchCrash.KeyboardIsFreeAfterACrash";
    QProcess xterm;
    xterm.start(QStringLiteral("xterm"), {QStringLiteral("-T"), QStringLiteral("crash")});
    ASSERT_TRUE(xterm.waitForStarted());
    // Printed before the steps that can fail, and flushed because stdout to a pipe is buffered and
    // abort() need not write it out. The parent needs the id to end this xterm, which no
    // destructor here will do after the abort.
    std::printf("xterm %lld\n", static_cast<long long>(xterm.processId()));
    std::fflush(stdout);
    XDesktop desk;
    ASSERT_TRUE(desk.waitForWindowOf(xterm.processId()));
    SwitchSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.registerShortcuts());
    ASSERT_TRUE(spinUntil([&] { return !session.tracker->switchableApps().empty(); }));
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return session.controller->isActive(); }));
    ASSERT_TRUE(session.backend->input->keyboardGrabbed());
    std::printf("grabbed\n");
    std::fflush(stdout);
    ASSERT_TRUE(spinUntil([&] { return session.controller->isVisible(); })); // held open, panel shown
    // No destructor runs, so nothing here ungrabs the keyboard; only the closing of the X
    // connection can free it.
    std::abort();
}

// Finds out whether the keyboard is free by taking it. While another client holds it the server
// answers with a status other than success, and a missing reply also counts as not free.
bool grabKeyboard(xcb_connection_t* c, xcb_window_t root) {
    auto* r = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool ok = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    free(r);
    if (ok) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        // xcb buffers requests: left unflushed, the ungrab could wait in the buffer and this probe
        // would itself keep the keyboard.
        xcb_flush(c);
    }
    return ok;
}

TEST(SwitchCrash, KeyboardIsFreeAfterACrash) {
    if (qEnvironmentVariableIsSet("BQ_SWITCH_CRASH_CHILD"))
        GTEST_SKIP();
    XDesktop desk;
    QProcess child;
    // The given environment replaces the child's whole environment, so it starts from this
    // process's own; the child needs the same display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BQ_SWITCH_CRASH_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SwitchCrash.HelperHoldsASwitchAndDies")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(spinUntil(
        [&] {
            // Output can arrive in pieces, so it is gathered across polls. The wait also stops
            // when the child ends early, and the checks below then report what it printed.
            out += child.readAllStandardOutput();
            return out.contains("grabbed") || child.state() == QProcess::NotRunning;
        },
        30));
    // From "xterm 4242\ngrabbed\n" the first section leaves "4242\ngrabbed\n" and the second
    // "4242". Without the marker the text is empty and the id becomes 0.
    const int64_t xtermPid =
        QString::fromLatin1(out).section(QStringLiteral("xterm "), 1).section('\n', 0, 0).toLongLong();
    EXPECT_TRUE(out.contains("grabbed")) << out.toStdString();
    EXPECT_FALSE(grabKeyboard(desk.conn(), desk.root())) << "the switch holds the keyboard";
    ASSERT_TRUE(spinUntil([&] { return child.state() == QProcess::NotRunning; }));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    // Polled, as the server may notice the closed connection a little after the process has ended.
    EXPECT_TRUE(spinUntil([&] { return grabKeyboard(desk.conn(), desk.root()); }))
        << "the server gave the keyboard back";
    // The child pressed Alt and died without releasing it, so the key is let go here.
    xdotoolAsync({"keyup", "alt"});
    // An id of 0 would make kill() signal this test's own process group.
    if (xtermPid > 0)
        ::kill(pid_t(xtermPid), SIGTERM);
}

} // namespace

// A card's window actions: each leaves the chosen window as asked, read back
// from what openbox publishes.
TEST_F(RealSwitch, CardActionsLeaveTheWindowAsAsked) {
    using Action = SwitcherController::ItemAction;
    // Opens a switch and acts on the card of `window`; false when the switch
    // never listed it.
    auto perform = [&](Action action, xcb_window_t window) {
        // A switch left open by the previous case is used again; a new one is opened only when
        // none is active.
        if (!ctl().isActive())
            ctl().showFromCommandLine();
        int index = -1;
        const bool listed = spinUntil([&] {
            const std::vector<SwitchItem>& items = ctl().items();
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const SwitchItem& i) { return i.window && i.window->id == window; });
            // Looked up afresh on each poll, since the list can change while the loop runs; the
            // action follows as soon as the card is found, while the index still fits.
            index = it == items.end() ? -1 : int(it - items.begin());
            return index >= 0;
        });
        if (listed)
            ctl().perform(action, index);
        return listed;
    };
    auto closed = [&](xcb_window_t w) {
        const std::vector<xcb_window_t> list = desk->clientList();
        return std::find(list.begin(), list.end(), w) == list.end();
    };
    struct Case {
        const char* what;
        Action action;
        const char* window;
        std::function<bool()> done;
    };
    // The order matters: restore needs the window that the case before it minimized, and full
    // screen comes last because it ends the switch.
    const Case cases[] = {
        {"minimized", Action::minimize, "two", [&] { return desk->isIconic(xterm["two"]); }},
        {"restored", Action::restore, "two", [&] { return !desk->isIconic(xterm["two"]); }},
        {"closed", Action::close, "one", [&] { return closed(xterm["one"]); }},
        {"full screen", Action::fullScreen, "three", [&] { return desk->isFullScreen(xterm["three"]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(perform(c.action, xterm[c.window])) << "the switch lists " << c.window;
        EXPECT_TRUE(spinUntil(c.done)) << "awaited: " << c.window << " " << c.what;
    }
    EXPECT_FALSE(ctl().isActive()) << "full screen ends the switch";
}
