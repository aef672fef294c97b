// Window listing on the sim desktop: the filter, other desktops and their
// order, minimized and hidden windows, and the window actions.
#include "platform/sim/SimDesktop.h"
#include "windows/WindowSource.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimDesktop;
using Kind = WindowInfo::Kind;

namespace {

// Two apps on a display with three desktops. The members must stay in this order, because the
// source is built from the desktop and the API declared above it.
struct Fixture {
    SimDesktop desk;
    DesktopSpaces api{desk.windowServer};
    WindowSource source{desk.windowServer, desk.accessibility, desk.permissions, api};

    Fixture() {
        desk.displays[0].desktops = 3;
        desk.addApp(10, "Editor", "editor");
        desk.addApp(20, "Browser", "browser");
    }
    // Keeps the order of the list, so a comparison of ids checks the sorting as well as the
    // filter.
    std::vector<uint32_t> ids(const std::vector<WindowInfo>& v) {
        std::vector<uint32_t> out;
        for (const auto& w : v)
            out.push_back(w.id);
        return out;
    }
};

} // namespace

// Pairs of values mark the limits: a width of 119 is refused and 120 x 80 accepted, an opacity of
// 0.04 is refused and 0.05 accepted. Window 6 shows that an on-screen window needs no title. The
// result runs front to back, so the window added last comes first. An empty set of pids means no
// windows, not all of them.
TEST(WindowSource, ListsOnlyOrdinaryWindowsOfTheGivenProcesses) {
    Fixture f;
    f.desk.addWindow(1, 10, "narrow", {0, 0, 119, 300});
    f.desk.addWindow(2, 10, "faint").alpha = 0.04;
    f.desk.addWindow(3, 10, "overlay").layer = windowLayerNotification;
    f.desk.addWindow(4, 99, "foreign");
    f.desk.addWindow(5, 10, "opaque").alpha = 0.05;
    f.desk.addWindow(6, 10, QString()); // no name at all
    f.desk.addWindow(7, 10, "small but enough", {0, 0, 120, 80});
    auto list = f.source.listWindows(WindowSource::onScreenOptions, {10});
    EXPECT_EQ(f.ids(list), (std::vector<uint32_t>{7, 6, 5}));
    EXPECT_EQ(list[1].title, QString(""));
    EXPECT_EQ(list[0].kind, Kind::visible);
    EXPECT_TRUE(f.source.listWindows(WindowSource::onScreenOptions, {}).empty());
}

// The window on the current desktop leads whatever its stamp. After it come stamped windows,
// highest stamp first, then the unstamped ones in list order: 40 with stamp 9, 20 with stamp 5,
// then 30. With the second argument false, other desktops are left out.
TEST(WindowSource, OtherDesktopWindowsFollowByRecencyThenListOrder) {
    Fixture f;
    f.desk.addWindow(40, 10, "stamp 9").desktop = 3;
    f.desk.addWindow(30, 10, "no stamp").desktop = 2;
    f.desk.addWindow(20, 10, "stamp 5").desktop = 2;
    f.desk.addWindow(15, 10, "").desktop = 2; // untitled off-screen: never listed
    f.desk.addWindow(10, 10, "here");
    // List order (front first): 10, 15, 20, 30, 40.
    auto plain = f.source.windows({10}, true, {});
    EXPECT_EQ(f.ids(plain), (std::vector<uint32_t>{10, 20, 30, 40}));
    auto ordered = f.source.windows({10}, true, {{20, 5}, {40, 9}});
    EXPECT_EQ(f.ids(ordered), (std::vector<uint32_t>{10, 40, 20, 30}));
    EXPECT_EQ(ordered[1].kind, Kind::otherDesktop);
    EXPECT_EQ(ordered[1].desktopNumber, 3);
    EXPECT_EQ(f.ids(f.source.windows({10}, false, {})), (std::vector<uint32_t>{10}));
}

// The window keeps a desktop number, here 2, but its label names the full-screen state instead.
// The page on the current desktop takes the first place, so the movie is at index 1.
TEST(WindowSource, FullScreenWindowCarriesTheNumberOfTheDesktopBeforeIt) {
    Fixture f;
    auto& w = f.desk.addWindow(5, 20, "movie");
    w.desktop = 2;
    w.fullScreen = true;
    f.desk.addWindow(6, 20, "page");
    auto list = f.source.windows({20}, true, {});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].kind, Kind::fullScreen);
    EXPECT_EQ(list[1].desktopNumber, 2);
    EXPECT_EQ(list[1].placeLabel(), QString("Full Screen"));
}

// Other desktops are asked for, yet the window on desktop 2 is left out, since the server cannot
// tell about desktops.
TEST(WindowSource, WithoutDesktopsOnlyOnScreenWindowsAreListed) {
    Fixture f;
    f.desk.addWindow(2, 10, "away").desktop = 2;
    f.desk.addWindow(1, 10, "here");
    f.desk.missingFacilities = {WindowServer::Facility::desktops};
    EXPECT_EQ(f.ids(f.source.windows({10}, true, {})), (std::vector<uint32_t>{1}));
}

// The two lists do not overlap: the open window 3 appears in the first, the minimized and hidden
// ones in the second. The minimized dialog appears in neither. Hidden takes precedence over
// minimized, which decides the kind of window 5. The bounds of window 4 keep the size 640 x 480
// but lose the position 50, 60.
TEST(WindowSource, MinimizedAndHiddenWindowsComeFromTheOffscreenListOnly) {
    Fixture f;
    f.desk.addWindow(1, 10, "mini").minimized = true;
    auto& dialog = f.desk.addWindow(2, 10, "dialog");
    dialog.minimized = true;
    dialog.dialog = true;
    f.desk.addWindow(3, 10, "open");
    f.desk.addWindow(4, 20, "page", {50, 60, 640, 480});
    f.desk.addWindow(5, 20, "also minimized").minimized = true;
    f.desk.setHidden(20, true);

    EXPECT_EQ(f.ids(f.source.windows({10, 20}, true, {})), (std::vector<uint32_t>{3}));

    auto off = f.source.offscreenWindows(f.desk.workspace.runningApplications());
    ASSERT_EQ(f.ids(off), (std::vector<uint32_t>{1, 5, 4}));
    EXPECT_EQ(off[0].kind, Kind::minimized);
    EXPECT_EQ(off[1].kind, Kind::hidden) << "a minimized window of a hidden app is hidden";
    EXPECT_EQ(off[2].kind, Kind::hidden);
    EXPECT_EQ(off[2].bounds, QRectF(0, 0, 640, 480));
}

// App 10 does not respond, but its window is listed all the same and no timeout is recorded.
// Without the accessibility permission the same call gives an empty list.
TEST(WindowSource, OffscreenListIsEmptyWhenRefusedAndNeedsNoAnswerFromTheApps) {
    Fixture f;
    f.desk.addWindow(1, 10, "mini").minimized = true;
    f.desk.addWindow(2, 20, "mini too").minimized = true;
    f.desk.app(10)->partsRespond = false; // the window manager answers for its windows
    auto off = f.source.offscreenWindows(f.desk.workspace.runningApplications());
    EXPECT_EQ(f.ids(off), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(f.desk.partTimeouts.empty());

    f.desk.accessibilityTrusted = false;
    EXPECT_TRUE(f.source.offscreenWindows(f.desk.workspace.runningApplications()).empty());
}

// A window id can outlive its window, so a caller must be ready for an empty result from both
// lookups.
TEST(WindowSource, OwnerAndBoundsOfAWindowThatHasGoneAreNothing) {
    Fixture f;
    f.desk.addWindow(7, 10, "doc", {10, 20, 300, 200});
    EXPECT_EQ(f.source.ownerPID(7), 10);
    EXPECT_EQ(f.source.windowBounds(7), QRectF(10, 20, 300, 200));
    f.desk.removeWindow(7);
    EXPECT_FALSE(f.source.ownerPID(7));
    EXPECT_FALSE(f.source.windowBounds(7));
}

// The size filter applies here too: app 30 has just a 50 x 50 window and is not counted. App 20
// counts, although its window is on another desktop.
TEST(WindowSource, PidsWithWindowsCountsEveryDesktop) {
    Fixture f;
    f.desk.addApp(30, "Tiny");
    f.desk.addWindow(1, 10, "here");
    f.desk.addWindow(2, 20, "away").desktop = 2;
    f.desk.addWindow(3, 30, "tiny", {0, 0, 50, 50});
    EXPECT_EQ(f.source.pidsWithWindows(), (std::set<int32_t>{10, 20}));
}

// The calls take a pid, so the source has to choose the window itself: the focused one if it
// belongs to that app, otherwise the app's front window that is not minimized. Closing is a
// request that the program may refuse.
TEST(WindowSource, CloseAndFullScreenActOnTheFocusedWindow) {
    Fixture f;
    f.desk.addWindow(1, 10, "back");
    f.desk.addWindow(2, 10, "front");
    f.desk.raiseWindow(2);
    f.source.toggleFullScreen(10);
    EXPECT_TRUE(f.desk.window(2)->fullScreen);
    f.source.toggleFullScreen(10);
    EXPECT_FALSE(f.desk.window(2)->fullScreen);

    f.desk.window(2)->refusesClose = true;
    f.source.closeWindow(10);
    EXPECT_TRUE(f.desk.window(2)) << "the program keeps it: asked, not forced";
    f.desk.window(2)->refusesClose = false;
    f.source.closeWindow(10);
    EXPECT_FALSE(f.desk.window(2));
    EXPECT_TRUE(f.desk.window(1));

    // Focus elsewhere: the app's front window that is not minimized.
    f.desk.addWindow(3, 10, "minimized").minimized = true;
    // Raising a window of app 20 takes the focus away from app 10. Window 3 is newer than window 1
    // but minimized, so the request must pass over it.
    f.desk.addWindow(4, 20, "other app");
    f.desk.raiseWindow(4);
    f.source.toggleFullScreen(10);
    EXPECT_TRUE(f.desk.window(1)->fullScreen);
    EXPECT_FALSE(f.desk.window(3)->fullScreen);
}

// A visible window has no label at all, which differs from an empty one. The number shows up just
// for another desktop, as in "Desktop 3"; the full-screen case carries 2 and its label ignores it.
TEST(WindowInfo, PlaceLabels) {
    struct Case {
        Kind kind;
        int desktop;
        std::optional<QString> label;
    };
    for (const Case& c : std::vector<Case>{{Kind::visible, 0, std::nullopt},
                                           {Kind::otherDesktop, 3, QString("Desktop 3")},
                                           {Kind::fullScreen, 2, QString("Full Screen")},
                                           {Kind::minimized, 0, QString("Minimized")},
                                           {Kind::hidden, 0, QString("Hidden")}}) {
        WindowInfo w;
        w.kind = c.kind;
        w.desktopNumber = c.desktop;
        EXPECT_EQ(w.placeLabel(), c.label);
    }
}
