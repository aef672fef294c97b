// Desktops and full-screen spaces, focus across desktops, and what is left
// when a window-server facility is missing.
#include "platform/sim/SimDesktop.h"
#include "windows/DesktopSpaces.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimDesktop;
using Facility = WindowServer::Facility;
using Space = DesktopSpaces::SpaceInfo;

namespace {

// Builds the id expected for a full-screen window's space: the base constant with the window
// number or-ed in, so window 7 gives base | 7. The expected maps below stay tied to the constant
// and not to a literal.
constexpr uint64_t fullScreenOf(uint32_t window) {
    return DesktopSpaces::fullScreenSpaceBase | window;
}

// Gives the first display three desktops with the second one showing, and adds one window for each
// kind of placement: 7 full screen on desktop 3, 6 on desktop 0, which stands for every desktop, 5
// minimized, and 4 plain on desktop 1. `desk` has to be declared before `api`, because members are
// built in that order and `api` takes the window server out of it.
struct Desk {
    SimDesktop desk;
    DesktopSpaces api{desk.windowServer};
    Desk() {
        desk.displays[0].desktops = 3;
        desk.displays[0].currentDesktop = 2;
        desk.addApp(10, "Editor");
        // The reference is finished with before the next addWindow, so nothing relies on it
        // surviving another insertion.
        auto& movie = desk.addWindow(7, 10, "movie");
        movie.fullScreen = true;
        movie.desktop = 3;
        desk.addWindow(6, 10, "everywhere").desktop = 0;
        desk.addWindow(5, 10, "mini").minimized = true;
        desk.addWindow(4, 10, "doc").desktop = 1;
    }
};

} // namespace

TEST(DesktopSpaces, DesktopsAreNumberedFromOneAndAFullScreenWindowIsASpaceAfterItsDesktop) {
    Desk d;
    auto map = d.api.managedSpaces();
    // Three desktops and one full-screen window make four entries. The full-screen space repeats
    // number 3 from the desktop its window is on, and only desktop 2, the current one, is visible.
    // The whole map is compared, so a surplus space fails the test too.
    EXPECT_EQ(map, (std::map<uint64_t, Space>{{1, {1, false, false}},
                                              {2, {2, false, true}},
                                              {3, {3, false, false}},
                                              {fullScreenOf(7), {3, true, false}}}));
}

TEST(DesktopSpaces, SpacesOfAWindow) {
    Desk d;
    struct Case {
        uint32_t window;
        std::vector<uint64_t> spaces;
    } cases[] = {
        {4, {1}},               // its desktop
        {6, {1, 2, 3}},         // sticky: every desktop
        {5, {2}},               // minimized: waits on the desktop shown
        {7, {fullScreenOf(7)}}, // full screen: its own space
        {99, {}},               // gone
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.api.spaceIDs(c.window), c.spaces) << c.window;
}

TEST(DesktopSpaces, FocusShowsTheWindowsDesktopThenActivatesIt) {
    Desk d;
    EXPECT_TRUE(d.api.focusWindow(4, 10));
    // The display started on desktop 2, so reading 1 here proves the switch to the desktop of
    // window 4.
    EXPECT_EQ(d.desk.displays[0].currentDesktop, 1);
    EXPECT_EQ(d.desk.activeWindow, 4u);
    EXPECT_EQ(d.desk.windows.front().id, 4u);

    // Cleared so that the next comparison holds only what the second focus sends; a needless
    // desktop switch would show up as one more entry.
    d.desk.calls.clear();
    EXPECT_TRUE(d.api.focusWindow(6, 10)) << "a sticky window is activated where it is";
    EXPECT_EQ(d.desk.calls, (std::vector<std::string>{"activateWindow 0x6"}));
    EXPECT_FALSE(d.api.focusWindow(99, 10)) << "gone";
}

TEST(DesktopSpaces, MissingFacilitiesDegradeEachOperationAlone) {
    Desk noDesktops;
    // Taken away after `api` was built, and the calls still have to notice it, so availability
    // cannot be settled once in the constructor.
    noDesktops.desk.missingFacilities = {Facility::desktops};
    EXPECT_TRUE(noDesktops.api.managedSpaces().empty());
    EXPECT_TRUE(noDesktops.api.spaceIDs(4).empty());
    EXPECT_TRUE(noDesktops.api.focusWindow(4, 10)) << "activation alone still works";
    // Window 4 is on desktop 1, yet the display stays on 2: the switch is left out and its absence
    // does not make the focus fail.
    EXPECT_EQ(noDesktops.desk.displays[0].currentDesktop, 2);
    EXPECT_EQ(noDesktops.desk.activeWindow, 4u);

    Desk noActivation;
    noActivation.desk.missingFacilities = {Facility::activation};
    EXPECT_FALSE(noActivation.api.focusWindow(4, 10));
    EXPECT_FALSE(noActivation.api.activateSelf());
    EXPECT_TRUE(noActivation.desk.calls.empty()) << "nothing sent";
    EXPECT_EQ(noActivation.api.managedSpaces().size(), 4u);
}

TEST(DesktopSpaces, ActivateSelfBringsThisProcesssFrontWindowForward) {
    Desk d;
    EXPECT_FALSE(d.api.activateSelf()) << "no window of its own";
    d.desk.addApp(d.desk.ownPID, "Brisquander");
    d.desk.addWindow(30, d.desk.ownPID, "settings");
    // Another program's window is added after the process's own, so choosing the latest window
    // without looking at its owner would activate 3 and not 30.
    d.desk.addWindow(3, 10, "front");
    EXPECT_TRUE(d.api.activateSelf());
    EXPECT_EQ(d.desk.activeWindow, 30u);
}

TEST(DesktopSpaces, SystemSwitcherKeysAreSwitchedOrLeftAlone) {
    SimDesktop desk;
    DesktopSpaces api(desk.windowServer);
    ASSERT_TRUE(api.hasSystemSwitcherKeys());
    api.setSystemSwitcherEnabled(false);
    EXPECT_FALSE(desk.windowServer.systemSwitcherEnabled);

    // The setter can still be called without the facility: it leaves no recorded call behind, so
    // callers need not ask first.
    SimDesktop bare;
    bare.missingFacilities = {Facility::systemSwitcherKeys};
    DesktopSpaces none(bare.windowServer);
    EXPECT_FALSE(none.hasSystemSwitcherKeys());
    none.setSystemSwitcherEnabled(false);
    EXPECT_TRUE(bare.calls.empty());
}
