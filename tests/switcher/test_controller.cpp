// The life of one switch on the simulated desktop: open, the modifier poll,
// the show delay, commit, cancel, the practice hook, the demonstration run
// and desktop changes.
#include "SwitcherFixture.h"

#include "platform/DesktopLook.h"
#include "platform/sim/SimDesktopLook.h"
#include "platform/sim/SimScreenCapture.h"
#include "render/layers/Layer.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/PermissionHint.h"
#include "surfaces/SearchBar.h"
#include "switcher/SwitchPictures.h"
#include "tests/support/RecordingSurface.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace bq;
using bq::test::SwitcherFixture;
using PE = SwitcherController::PracticeEvent;

using ControllerTest = SwitcherFixture;

namespace {

// The pictures of a shown row switch over `items` in `view`, every window
// allowed a picture; the settings and style stay as given.
SwitchPictures::Hooks rowPictureHooks(SwitcherSurface& view, const std::vector<SwitchItem>& items,
                                      const SwitchSettings& settings, const StyleParameters& style,
                                      bool visible) {
    SwitchPictures::Hooks hooks;
    hooks.surface = [&view] { return &view; };
    hooks.items = [&items]() -> const std::vector<SwitchItem>& { return items; };
    hooks.selection = [] { return 0; };
    hooks.visible = [visible] { return visible; };
    hooks.mode = [] { return CardMode::windows; };
    hooks.style = [&style]() -> const StyleParameters& { return style; };
    hooks.scale = [] { return 1.0; };
    hooks.settings = [&settings]() -> const SwitchSettings& { return settings; };
    hooks.mayShowPicture = [](const SwitchItem&) { return true; };
    return hooks;
}

} // namespace

TEST_F(ControllerTest, QuickPressSwitchesBackWithoutShowingThePanel) {
    pressHeld();
    ASSERT_TRUE(ctl->isActive());
    EXPECT_TRUE(input.keyboardGrabbed());
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "two", "one"}));
    EXPECT_EQ(selectedName(), "two");
    clock.advance(0.02); // well inside the 0.06 s show delay
    release();
    EXPECT_FALSE(ctl->isActive());
    EXPECT_FALSE(ctl->isVisible());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::committed);
    EXPECT_FALSE(input.keyboardGrabbed());
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102)) << "window 102 of app two brought forward";
    EXPECT_FALSE(ctl->panel()->isOrderedIn());
    EXPECT_FALSE(surface->calls.contains("animateEnter"));
    // Nothing is shown later either.
    clock.advance(1);
    EXPECT_FALSE(ctl->panel()->isOrderedIn());
}

TEST_F(ControllerTest, AnEndedSwitchCancelsTheCapturesItStarted) {
    static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (int i = 0; i < 12; ++i) {
        addApp(20 + i, names[i], 200 + uint32_t(i));
        activate(200 + uint32_t(i));
    }
    sim::SimScreenCapture capture;
    capture.scale = 1;
    capture.syncFrom(desk);
    // Every capture waits at the gate while the press is on.
    std::mutex gate;
    std::atomic<int> reached{0};
    capture.setBeforeCapture([&gate, &reached](uint32_t) {
        ++reached;
        std::lock_guard<std::mutex> pass(gate);
    });
    WindowCapture cards(capture, desk.permissions);
    windowCapture = &cards;
    // A show delay this short asks for the pictures at the press: no step of
    // the clock is needed (one would wait for the held captures).
    prefs.setShowDelay(0.02);
    makeController();
    {
        std::lock_guard<std::mutex> closed(gate);
        pressHeld();
        ASSERT_TRUE(ctl->isActive());
        ASSERT_FALSE(ctl->isVisible());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (reached == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_GT(reached, 0) << "awaited the first capture at the gate";
        ctl->cancel(EndReason::requested);
        ASSERT_FALSE(ctl->isActive());
    }
    release();
    SerialQueue::waitAllIdle();
    // Only those already under way when the switch ended were taken.
    EXPECT_GE(capture.captures().size(), 1u);
    EXPECT_LE(capture.captures().size(), 4u);
    ctl.reset();
    windowCapture = nullptr;
}

TEST_F(ControllerTest, AnUnchangedWindowsPictureIsNotFadedInAgain) {
    // The pictures of a shown switch, taken twice of windows that did not
    // change: only the first ones reach the cards.
    sim::SimScreenCapture capture;
    capture.scale = 1;
    capture.syncFrom(desk);
    WindowCapture cards(capture, desk.permissions);
    RecordingSurface view;
    std::vector<SwitchItem> items;
    for (uint32_t id : {101u, 102u, 103u}) {
        WindowInfo w;
        w.id = id;
        w.bounds = QRectF(0, 0, 800, 600);
        SwitchItem item;
        item.window = w;
        items.push_back(item);
    }
    SwitchSettings settings;
    settings.layout = LayoutStyle::row;
    StyleParameters style;
    SwitchPictures pictures(&cards, &capture, nullptr, rowPictureHooks(view, items, settings, style, true));
    const auto running = std::make_shared<int>(0); // the switch the pictures are for
    auto updates = [&] {
        view.calls.clear();
        pictures.startCaptures(items, false, running);
        SerialQueue::waitAllIdle();
        clock.advance(0.01);
        return int(view.calls.filter(QStringLiteral("updateCard")).size());
    };
    EXPECT_EQ(updates(), 3) << "each window's first picture comes in";
    EXPECT_EQ(updates(), 0) << "the same pictures again change no card";
    EXPECT_EQ(capture.captures().size(), 6u) << "both times taken";
}

TEST_F(ControllerTest, CardPicturesAreMadeAtTheSizeTheirTilesAreDrawn) {
    // Many cards shrink the row's tiles below the card box: each picture is
    // made at its tile's pixel size, so it is drawn as it is, not shrunk
    // again. When a search leaves a few cards, drawn larger, those shown get
    // larger pictures.
    sim::SimScreenCapture capture;
    capture.scale = 1;
    std::vector<SwitchItem> all;
    for (uint32_t i = 0; i < 40; ++i) {
        WindowInfo w;
        w.id = 500 + i;
        w.bounds = i == 7 ? QRectF(0, 0, 1900, 300) : QRectF(0, 0, 484, 316); // one much wider
        desk.addWindow(w.id, 11, QStringLiteral("w"), w.bounds);
        SwitchItem item;
        item.window = w;
        all.push_back(item);
    }
    capture.syncFrom(desk);
    WindowCapture cards(capture, desk.permissions);
    GridSwitcherView view(GridSwitcherView::Mode::row);
    view.resize(1920, 1080);
    std::vector<SwitchItem> shown = all;
    SwitchSettings settings;
    settings.layout = LayoutStyle::row;
    StyleParameters style;
    SwitchPictures pictures(&cards, &capture, nullptr, rowPictureHooks(view, shown, settings, style, false));
    const auto running = std::make_shared<int>(0);
    // The cards as the view lays them out with the pictures it has.
    auto present = [&] {
        std::vector<SurfaceCard> surfaceCards;
        for (const SwitchItem& it : shown) {
            SurfaceCard c;
            c.content = pictures.thumbnails().at(it.window->id);
            surfaceCards.push_back(c);
        }
        view.present(surfaceCards, 0, CardMode::windows, style, Appearance::dark, 1);
    };
    auto capturesOf = [&](bool missingOnly) {
        const size_t before = capture.captures().size();
        pictures.startCaptures(all, missingOnly, running);
        SerialQueue::waitAllIdle();
        clock.advance(0.01);
        return capture.captures().size() - before;
    };
    struct Case {
        size_t shown;
        bool missingOnly;
        size_t captured;
    };
    const Case cases[] = {{40, false, 40}, {3, true, 3}, {40, true, 0}};
    for (const Case& c : cases) {
        shown.assign(all.begin(), all.begin() + c.shown);
        EXPECT_EQ(capturesOf(c.missingOnly), c.captured) << c.shown << " cards";
        present();
        if (c.shown == 40) {
            ASSERT_LT(view.rowHeight(), 170) << "40 cards shrink the tiles";
        }
        for (size_t i = 0; c.captured > 0 && i < c.shown; ++i) {
            const QImage& image = view.tile(int(i)).picture->contents();
            EXPECT_EQ(image.height(), view.frames()[i].height()) << c.shown << " cards, card " << i;
            if (i != 7) { // the wide one is cut to its tile
                EXPECT_NEAR(image.width(), view.frames()[i].width(), 1) << c.shown << " cards, card " << i;
            }
        }
    }
}

TEST_F(ControllerTest, HeldSwitchShowsAfterTheDelayAndStepsWithTab) {
    pressHeld();
    clock.advance(0.05);
    EXPECT_FALSE(ctl->isVisible());
    clock.advance(0.02);
    EXPECT_TRUE(ctl->isVisible());
    EXPECT_TRUE(ctl->panel()->isOrderedIn());
    EXPECT_EQ(surface->cards.size(), 3u);
    EXPECT_EQ(surface->selection, 1);
    key(KeyCode::Tab, "\t");
    EXPECT_EQ(selectedName(), "one");
    key(KeyCode::Tab, "\t");
    EXPECT_EQ(selectedName(), "three") << "wraps";
    key(KeyCode::Tab, "\t", EventFlag::shift);
    EXPECT_EQ(selectedName(), "one");
    release();
    EXPECT_FALSE(ctl->isActive());
    EXPECT_FALSE(ctl->panel()->isOrderedIn());
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(101));
}

TEST_F(ControllerTest, EscapeCancelsAndReturnsToTheOrigin) {
    pressHeld();
    clock.advance(0.1);
    desk.calls.clear();
    key(KeyCode::Escape, "\x1b");
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::cancelKey);
    EXPECT_TRUE(called("activate 13")) << "the origin is asked forward again";
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(103));
    EXPECT_FALSE(input.keyboardGrabbed());
    release(); // a late release changes nothing
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(103));
}

// Where the platform reports modifier changes, a release is acted on when
// reported; the poll, rare then, still catches one whose report was lost,
// and one that came before the switch listened is seen at the first poll.
TEST_F(ControllerTest, AReportedReleaseCommitsAtOnceAndALostReportIsStillCaught) {
    input.reportsModifiers = true;
    struct Case {
        const char* name;
        double heldFor; // seconds from the press to the release
        bool reported;  // the release reached the monitor
        double seenBy;  // seconds after the release by which the switch has ended
        bool shown;     // the panel showed before the end
    };
    const double soonest = SwitcherController::modifierPollInterval * 1.5;
    const double safety = SwitcherController::modifierSafetyPollInterval * 1.5;
    for (const Case& c :
         {Case{"reported, quick", 0.02, true, 0.002, false}, Case{"reported, held", 0.3, true, 0.002, true},
          Case{"report lost, held", 0.3, false, safety, true},
          Case{"released before the switch listened", 0, false, soonest, false}}) {
        SCOPED_TRACE(c.name);
        pressHeld();
        ASSERT_TRUE(ctl->isActive());
        EXPECT_EQ(input.modifierMonitorCount(), 1u);
        clock.advance(c.heldFor);
        EXPECT_EQ(ctl->isVisible(), c.shown);
        input.setModifiers(0, c.reported);
        clock.advance(c.seenBy);
        EXPECT_FALSE(ctl->isActive());
        EXPECT_EQ(ctl->lastEndReason(), EndReason::committed);
        EXPECT_EQ(input.modifierMonitorCount(), 0u) << "the monitor goes with the switch";
        clock.advance(1);
    }
}

TEST_F(ControllerTest, OpeningStates) {
    // Nothing held: released at once, no poll, shown on the next turn.
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    EXPECT_TRUE(ctl->isActive());
    clock.advance(0);
    EXPECT_TRUE(ctl->isVisible());
    input.setModifiers(0);
    clock.advance(1);
    EXPECT_TRUE(ctl->isActive()) << "no modifier to release";
    // A second trigger never re-opens.
    const int sel = ctl->selection();
    ctl->open(SwitchDirection::backward, SwitchScope::allWindows, option);
    EXPECT_EQ(ctl->selection(), sel);
    key(KeyCode::Return, "\r");
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::committed);

    // Keep-open: the release shows the panel at once and the switch stays.
    prefs.setReleaseAction(ReleaseAction::keepOpen);
    pressHeld();
    clock.advance(0.01);
    release();
    EXPECT_TRUE(ctl->isActive());
    EXPECT_TRUE(ctl->isVisible());
    clock.advance(5);
    EXPECT_TRUE(ctl->isActive());
    key(49, " "); // Space chooses once released
    EXPECT_FALSE(ctl->isActive());
}

TEST_F(ControllerTest, ScopesAndBeeps) {
    // The current app with one window: beep, no switch.
    pressHeld(true, SwitchScope::currentApp);
    EXPECT_TRUE(ctl->isActive()) << "one window of the front app is a list of one";
    ctl->cancel(EndReason::requested);
    desk.frontmostPID = 0;
    pressHeld(true, SwitchScope::currentApp);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(beeps, 1);
    desk.frontmostPID = 13;
    // Other apps leave the front app out.
    pressHeld(true, SwitchScope::otherApps);
    EXPECT_EQ(itemNames(), (std::vector<QString>{"two", "one"}));
    ctl->cancel(EndReason::requested);
    // Without Screen Recording the switch lists apps, front app first.
    activate(103);
    desk.screenRecordingGranted = false;
    clock.advance(4); // the permission cache is re-read
    pressHeld();
    EXPECT_FALSE(ctl->windowMode());
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "two", "one"}));
    EXPECT_FALSE(ctl->items()[0].window.has_value());
    ctl->cancel(EndReason::requested);
}

TEST_F(ControllerTest, PracticeHookOnlyReports) {
    ctl->practice = [this](PE e) { practiced.push_back(e); };
    pressHeld();
    key(KeyCode::Tab, "\t");
    desk.calls.clear();
    release();
    EXPECT_EQ(practiced, (std::vector<PE>{PE::began, PE::moved, PE::released}));
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(103)) << "nothing focused while practising";
    EXPECT_FALSE(calledPrefix("activate"));
    EXPECT_FALSE(input.keyboardGrabbed());

    practiced.clear();
    pressHeld();
    clock.advance(0.1);
    key(13, "w"); // the close action key does nothing real while practising
    EXPECT_EQ(ctl->items().size(), 3u);
    key(KeyCode::Escape, "\x1b");
    EXPECT_EQ(practiced, (std::vector<PE>{PE::began, PE::cancelled}));
    EXPECT_EQ(ctl->lastEndReason(), EndReason::practice);
    EXPECT_FALSE(calledPrefix("activate"));
    EXPECT_TRUE(desk.window(101) && desk.window(102) && desk.window(103)) << "nothing closed";

    // Endings that do not go through commit or cancel are reported too.
    practiced.clear();
    pressHeld();
    ctl->end(SwitcherController::Ending::cancelled, EndReason::listEmptied);
    EXPECT_FALSE(input.keyboardGrabbed());
    ctl->gestureBegan();
    desk.setCurrentDesktop(0, 1); // a gesture switch ends on a desktop change
    EXPECT_EQ(practiced, (std::vector<PE>{PE::began, PE::cancelled, PE::began, PE::released}));
}

TEST_F(ControllerTest, MinimizedAndOtherDesktopWindowsAreFocused) {
    // Minimized windows follow the visible ones, most recently used first:
    // with "one" and "two" minimized, "two" comes right after the front
    // window and a quick press restores it.
    desk.setMinimized(101, true);
    desk.setMinimized(102, true);
    tracker.scanOffscreenWindows();
    clock.advance(0.5);
    pressHeld();
    ASSERT_EQ(selectedName(), "two");
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "two", "one"}));
    EXPECT_EQ(ctl->items()[1].window->kind, WindowInfo::Kind::minimized);
    desk.calls.clear();
    release();
    EXPECT_FALSE(desk.window(102)->minimized) << "un-minimized";
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
}

// The requests that bring a window or an app forward, in order.
std::vector<std::string> activations(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        for (const char* kind : {"activateWindow ", "activate ", "raiseWindow ", "restoreWindow "})
            if (c.rfind(kind, 0) == 0)
                out.push_back(c);
    return out;
}

TEST_F(ControllerTest, EverySwitchSendsOneActivationRequest) {
    desk.displays[0].desktops = 2;
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"a visible window", [] {}},
        // Such windows follow the others: "one" goes with "two", so that "two" is still next.
        {"a minimized window",
         [this] {
             desk.setMinimized(101, true);
             desk.setMinimized(102, true);
         }},
        {"a window on another desktop",
         [this] {
             desk.window(101)->desktop = 2;
             desk.window(102)->desktop = 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activate(101);
        activate(102);
        activate(103);
        c.arrange();
        tracker.scanOffscreenWindows();
        clock.advance(0.5);
        desk.calls.clear();
        pressHeld();
        ASSERT_EQ(selectedName(), "two");
        clock.advance(0.1); // shown
        release();
        clock.advance(2);
        EXPECT_EQ(activations(desk.calls), (std::vector<std::string>{"activateWindow 0x66"}));
        EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
        EXPECT_FALSE(desk.window(102)->minimized);
        EXPECT_EQ(desk.displays[0].currentDesktop, desk.window(102)->desktop);
        if (desk.window(102)->desktop == 2) {
            auto shown = std::find(desk.calls.begin(), desk.calls.end(), "setCurrentDesktop 1");
            auto activated = std::find(desk.calls.begin(), desk.calls.end(), "activateWindow 0x66");
            EXPECT_LT(shown, activated) << "its desktop shows first";
        }
        for (uint32_t w : {101u, 102u}) {
            desk.setMinimized(w, false);
            desk.window(w)->desktop = 1;
        }
        desk.setCurrentDesktop(0, 1);
    }
    // A second switch right after the first: each sends its one request, and
    // nothing of the first arrives after the second's.
    desk.calls.clear();
    pressHeld();
    release(); // "two" is in front: to "three"
    pressHeld();
    release(); // back to "two"
    clock.advance(2);
    EXPECT_EQ(activations(desk.calls),
              (std::vector<std::string>{"activateWindow 0x67", "activateWindow 0x66"}));
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
}

TEST_F(ControllerTest, AWindowJustAskedForIsInFrontUntilTheWindowManagerSaysOtherwise) {
    // A busy window manager acts on activation requests late: quick switches
    // faster than it still alternate, each starting from the window the one
    // before asked for.
    desk.managerLags = true;
    // The list a quick press opens with, front first.
    auto tap = [this] {
        pressHeld();
        const std::vector<QString> names = itemNames();
        release();
        return QStringList(names.begin(), names.end()).join(' ').toStdString();
    };
    EXPECT_EQ(tap(), "three two one");
    EXPECT_EQ(tap(), "two three one");
    EXPECT_EQ(desk.heldActivations, (std::vector<uint32_t>{102, 103}));
    // The manager catching up on the first request only: the second is still ahead of it.
    desk.managerCatchesUp(1);
    ASSERT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
    EXPECT_EQ(tap(), "three two one");
    // Once it has done them all, its own order is the order again.
    desk.managerCatchesUp();
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
    EXPECT_EQ(tap(), "two three one");
    // The user bringing another window forward meanwhile contradicts the request.
    desk.raiseWindow(101);
    EXPECT_EQ(tap(), "one two three");
    // A manager that drops a request never reports it: the order is its own
    // again after a while.
    desk.heldActivations.clear();
    clock.advance(AppTracker::activationLeadLimit);
    EXPECT_EQ(tap(), "one two three");
}

TEST_F(ControllerTest, WindowsComingAndGoingBeforeTheShowNeitherEndNorLoseTheSwitch) {
    pressHeld();
    ASSERT_EQ(selectedName(), "two");
    // Inside the show delay a window opens and takes the focus, another closes.
    clock.advance(0.02);
    desk.addWindow(105, 11, "one b");
    desk.raiseWindow(105);
    desk.removeWindow(101);
    clock.advance(0.1);
    ASSERT_TRUE(ctl->isActive()) << endReasonName(ctl->lastEndReason());
    ASSERT_TRUE(ctl->isVisible());
    EXPECT_TRUE(ctl->panel()->isOrderedIn());
    std::vector<uint32_t> shown;
    for (const SwitchItem& it : ctl->items())
        if (it.window)
            shown.push_back(it.window->id);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 105u), 1) << "the new window is listed";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 101u), 0) << "the closed one is not";
    EXPECT_EQ(selectedName(), "two") << "the chosen item stays chosen";
    EXPECT_TRUE(input.keyboardGrabbed());
    release();
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::committed);
    EXPECT_FALSE(input.keyboardGrabbed());
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102));
}

TEST_F(ControllerTest, CancelAfterADesktopChangeReactivatesTheNewDesktop) {
    desk.displays[0].desktops = 2;
    desk.window(101)->desktop = 2;
    pressHeld();
    clock.advance(0.1);
    desk.setCurrentDesktop(0, 2);
    desk.calls.clear();
    key(KeyCode::Escape, "\x1b");
    EXPECT_TRUE(called("activate 11")) << "the app in front on the new desktop";
    EXPECT_FALSE(called("activate 13"));
}

TEST_F(ControllerTest, DemonstrationStepsAndCancels) {
    for (int i = 0; i < 7; ++i) {
        addApp(20 + i, "extra", 200 + uint32_t(i));
        desk.launchApp(20 + i);
    }
    activate(103);
    ctl->runDemo();
    ASSERT_TRUE(ctl->isActive());
    ASSERT_EQ(ctl->items().size(), 10u);
    const int start = ctl->selection();
    clock.advance(0.9);
    EXPECT_EQ(ctl->selection(), start + 1);
    clock.advance(0.75 * 4);
    EXPECT_EQ(ctl->selection(), start + 5);
    EXPECT_TRUE(ctl->isActive());
    clock.advance(5.05 - 3.9 - 0.01);
    EXPECT_TRUE(ctl->isActive());
    clock.advance(0.02);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::demoFinished);

    // Ended early by Escape: the later steps and the closing cancel do nothing.
    ctl->runDemo();
    key(KeyCode::Escape, "\x1b");
    pressHeld();
    const int sel = ctl->selection();
    clock.advance(6);
    EXPECT_TRUE(ctl->isActive());
    EXPECT_EQ(ctl->selection(), sel);
    ctl->cancel(EndReason::requested);
}

TEST_F(ControllerTest, GestureSwitchEndsOnADesktopChange) {
    ctl->gestureBegan();
    ASSERT_TRUE(ctl->isActive());
    EXPECT_TRUE(ctl->openedByGesture());
    ctl->gestureStep(1);
    desk.calls.clear();
    desk.setCurrentDesktop(0, 1);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::desktopChanged);
    EXPECT_TRUE(calledPrefix("activate"));
}

TEST_F(ControllerTest, TimingMarksAndOpeningDescription) {
    pressHeld();
    QStringList names;
    for (const auto& [name, ms] : ctl->timings())
        names << name;
    EXPECT_EQ(names, (QStringList{"apps", "surface", "windows", "list", "offscreen", "tabs"}));
    EXPECT_EQ(ctl->selfTestOpening(), "front=13 focused=103 target=102 list=103vis/13,102vis/12,101vis/11");
    clock.advance(prefs.showDelay() + 0.01);
    names.clear();
    for (const auto& [name, ms] : ctl->timings())
        names << name;
    EXPECT_EQ(names.mid(6),
              (QStringList{"capture", "show", "cards", "extras", "key", "ordered", "on screen"}))
        << "the pictures are asked for shortly before the panel shows";
    release();
    EXPECT_EQ(ctl->selfTestHandOff(), "switched at once");
}

TEST_F(ControllerTest, PermissionHint) {
    struct Case {
        bool screen, ax;
        SwitchScope scope;
        QString message; // empty: hidden
    };
    const Case cases[] = {
        {true, true, SwitchScope::allWindows, {}},
        {false, false, SwitchScope::allWindows, "Allow Screen Recording to see window previews"},
        {true, false, SwitchScope::allWindows, "Allow Accessibility to switch to exact windows"},
        {false, false, SwitchScope::apps, {}},
    };
    for (const Case& c : cases) {
        desk.screenRecordingGranted = c.screen;
        desk.accessibilityTrusted = c.ax;
        clock.advance(4); // the permission cache is re-read
        ctl->open(SwitchDirection::forward, c.scope, std::nullopt);
        clock.advance(0);
        ASSERT_TRUE(ctl->isVisible());
        EXPECT_EQ(ctl->permissionHint()->isVisible(), !c.message.isEmpty()) << c.message.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ctl->permissionHint()->text().string().plainText(), c.message);
        }
        ctl->cancel(EndReason::requested);
        EXPECT_FALSE(ctl->permissionHint()->isVisible());
    }
}

TEST_F(ControllerTest, SearchBarFollowsSearchMode) {
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    clock.advance(0);
    EXPECT_FALSE(ctl->searchBar()->isVisible());
    ctl->typeQuery("tw");
    EXPECT_TRUE(ctl->searchBar()->isVisible());
    EXPECT_EQ(ctl->searchBar()->text().string().plainText(), "tw");
    key(KeyCode::Escape, "\x1b");
    key(KeyCode::Escape, "\x1b");
    EXPECT_FALSE(ctl->searchBar()->isVisible()) << "left search mode";
    ctl->cancel(EndReason::requested);
}

TEST_F(ControllerTest, ReopeningNeverStartsASecondCopy) {
    desk.addApp(14, "maps", "app.maps").bundlePath =
        QStringLiteral("/usr/share/applications/app.maps.desktop");
    desk.addWindow(105, 14, "maps");
    desk.launchApp(14);
    activate(103);
    desk.quitApp(14);
    clock.advance(0.5);

    // A recently quit app is opened from its desktop file.
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    ctl->typeQuery("maps");
    ASSERT_EQ(ctl->items().size(), 1u);
    ASSERT_TRUE(ctl->items()[0].recent.has_value());
    key(KeyCode::Return, "\r");
    EXPECT_EQ(desk.workspace.opened, std::vector<QString>{"/usr/share/applications/app.maps.desktop"});

    // Started again meanwhile: the running copy is brought forward instead.
    desk.workspace.opened.clear();
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    ctl->typeQuery("maps");
    ASSERT_EQ(ctl->items().size(), 1u);
    desk.addApp(15, "maps", "app.maps");
    desk.addWindow(106, 15, "maps");
    desk.launchApp(15);
    desk.calls.clear();
    key(KeyCode::Return, "\r");
    EXPECT_TRUE(desk.workspace.opened.empty());
    EXPECT_TRUE(called("activate 15"));

    // An app item whose program exited before the list noticed is started again.
    ctl->open(SwitchDirection::forward, SwitchScope::apps, std::nullopt);
    ctl->typeQuery("maps");
    ASSERT_EQ(ctl->items().size(), 1u);
    ASSERT_FALSE(ctl->items()[0].window.has_value());
    desk.app(15)->bundlePath = QStringLiteral("/usr/share/applications/app.maps.desktop");
    desk.app(15)->terminated = true;
    key(KeyCode::Return, "\r");
    EXPECT_EQ(desk.workspace.opened, std::vector<QString>{"/usr/share/applications/app.maps.desktop"});
}

TEST_F(ControllerTest, ListFollowsAppsAndOffscreenWindowsWhileOpen) {
    pressHeld();
    clock.advance(0.1);
    ASSERT_EQ(selectedName(), "two");
    // The selected app quits: the selection keeps its position.
    desk.quitApp(12);
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
    EXPECT_EQ(selectedName(), "one");
    // A minimized window the scan reports for the first time joins the list.
    desk.addWindow(107, 13, "three b");
    desk.setMinimized(107, true);
    clock.advance(0.5);
    ASSERT_EQ(ctl->items().size(), 3u);
    EXPECT_EQ(ctl->items()[2].window->id, 107u);
    EXPECT_EQ(ctl->items()[2].window->kind, WindowInfo::Kind::minimized);
    EXPECT_EQ(selectedName(), "one") << "kept by identity";
    // The last app quitting ends the switch.
    desk.quitApp(11);
    desk.quitApp(13);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(ctl->lastEndReason(), EndReason::listEmptied);
}

// On X11 an app comes forward as all of its windows on this desktop, not
// only its front one.
TEST_F(ControllerTest, AppItemBringsEveryWindowOfTheAppForwardInItsOrder) {
    desk.addWindow(104, 11, "one, second");
    desk.windows.push_back(desk.windows.front()); // 104 at the very back
    desk.windows.erase(desk.windows.begin());
    clock.advance(0.5);
    prefs.setLayout(LayoutStyle::apps);
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    clock.advance(0);
    ASSERT_EQ(itemNames(), (std::vector<QString>{"three", "two", "one"}));
    ctl->select(2);
    ctl->commit();
    ASSERT_GE(desk.windows.size(), 4u);
    EXPECT_EQ(desk.windows[0].id, 101u) << "its front window stays in front";
    EXPECT_EQ(desk.windows[1].id, 104u) << "its other window right behind it";
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(101));
}

// The desktop's reduce-transparency setting turns the blur into a dark plate.
TEST_F(ControllerTest, ReducedTransparencyMakesTheBlurDark) {
    StyleParameters style = prefs.style();
    style.background = BackgroundStyle::blur;
    style.dim = 0.3;
    prefs.setStyle(style);
    struct Case {
        bool reduce;
        BackgroundStyle background;
        double dim;
    };
    for (const Case& c : {Case{false, BackgroundStyle::blur, 0.3}, Case{true, BackgroundStyle::dark, 0.85}}) {
        desk.workspace.reduceTransparency = c.reduce;
        ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
        clock.advance(0);
        EXPECT_EQ(surface->style.background, c.background);
        EXPECT_DOUBLE_EQ(surface->style.dim, c.dim);
        ctl->cancel(EndReason::requested);
    }
}

// The desktop's own reduce-motion setting, read as each switch opens: the
// view moves its selection at once and the pointer jumps to the focused
// window instead of gliding.
TEST_F(ControllerTest, TheDesktopsReducedMotionReachesTheNextSwitch) {
    struct InUse {
        sim::SimDesktopLook look;
        InUse() { DesktopLook::use(&look); }
        ~InUse() { DesktopLook::use(nullptr); }
    } desktop;
    prefs.setPointerFollows(PointerFollow::always);
    for (const bool reduce : {true, false, true}) {
        desktop.look.reduceMotion = reduce;
        input.pointer = QPointF(900, 700); // off every window
        input.pointerMoves.clear();
        pressHeld();
        clock.advance(0.1);
        ASSERT_TRUE(ctl->isVisible());
        EXPECT_EQ(surface->reducesMotion(), reduce);
        release();
        clock.advance(1);
        ASSERT_FALSE(input.pointerMoves.empty()) << "the pointer follows the focused window";
        if (reduce)
            EXPECT_EQ(input.pointerMoves.size(), 1u) << "one jump";
        else
            EXPECT_GT(input.pointerMoves.size(), 1u) << "a glide";
    }
}

// After a cancelled swipe the origin comes back, unless the user has
// brought another app forward meanwhile.
TEST_F(ControllerTest, CancelledGestureLeavesAnAppTheUserBroughtForward) {
    ctl->gestureBegan();
    ASSERT_TRUE(ctl->isActive());
    ctl->gestureStep(1);
    ctl->gestureCancelled();
    EXPECT_FALSE(ctl->isActive());
    desk.raiseWindow(101); // the user clicks another app's window
    clock.advance(1.3);
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(101)) << "the user's choice stands";
    EXPECT_EQ(desk.frontmostPID, 11);
}
