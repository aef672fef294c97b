// Desktop numbering, missing private functions and the key-window records.
#include "platform/sim/SimDesktop.h"
#include "windows/PrivateAPI.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimDesktop;

namespace {

// This helper and the next differ in the type alone, so a test can write a display's spaces as a
// readable list in their order.
ManagedSpace desktop(uint64_t id) {
    return {id, spaceTypeDesktop};
}
ManagedSpace fullScreen(uint64_t id) {
    return {id, spaceTypeFullScreen};
}

// Feeds a scripted answer to the numbering code in place of the sim's own desktops. In each
// display the first value is the id of the space showing, or nullopt for none, and the second is
// its spaces in order. The map is returned by value, so it outlasts the local desk and api.
std::map<uint64_t, PrivateAPI::SpaceInfo> spacesOf(std::vector<ManagedDisplay> displays) {
    SimDesktop desk;
    // The optional is spelled out because an empty one has a meaning too: the test of malformed
    // spaces uses it for an unusable answer.
    desk.scriptedDisplaySpaces = std::optional<std::vector<ManagedDisplay>>(std::move(displays));
    PrivateAPI api(desk.windowServer);
    return api.managedSpaces();
}

} // namespace

TEST(PrivateAPI, DesktopsAreNumberedPerDisplayAndFullScreenSpacesTakeThePreviousNumber) {
    // Numbering starts again on each display, so ids 3 and 4 become 1 and 2 on the second one.
    // Each display also has a visible space of its own, here 1 and 3.
    auto two = spacesOf({{1, {desktop(1), desktop(2)}}, {3, {desktop(3), desktop(4)}}});
    EXPECT_EQ(two[1], (PrivateAPI::SpaceInfo{1, false, true}));
    EXPECT_EQ(two[2], (PrivateAPI::SpaceInfo{2, false, false}));
    EXPECT_EQ(two[3], (PrivateAPI::SpaceInfo{1, false, true}));
    EXPECT_EQ(two[4], (PrivateAPI::SpaceInfo{2, false, false}));

    // Traced in order: desktop 1 gets number 1, full screen 2 repeats 1, desktop 3 counts on to 2,
    // and full screen 4 repeats 2.
    auto mixed = spacesOf({{std::nullopt, {desktop(1), fullScreen(2), desktop(3), fullScreen(4)}}});
    std::vector<std::pair<int, bool>> got;
    for (uint64_t id : {1, 2, 3, 4})
        got.push_back({mixed[id].number, mixed[id].isFullScreen});
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}, {2, false}, {2, true}}));
    for (auto& [id, info] : mixed)
        EXPECT_FALSE(info.isVisible) << "no current space on that display";

    // A full-screen space ahead of the first desktop has no number to repeat, so it gets 0, and
    // the desktop after it still starts at 1.
    auto firstFull = spacesOf({{7, {fullScreen(7), desktop(8)}}});
    EXPECT_EQ(firstFull[7].number, 0);
    EXPECT_EQ(firstFull[8].number, 1);
}

TEST(PrivateAPI, MalformedSpacesAreSkippedOneByOne) {
    // No id: not entered and not counted. A type that is not a number:
    // an ordinary desktop.
    auto map = spacesOf(
        {{5, {ManagedSpace{std::nullopt, spaceTypeDesktop}, ManagedSpace{5, std::nullopt}, desktop(6)}}});
    // Checked before the lookups, because operator[] would itself enter a missing id. Three spaces
    // went in and two come out: 5 is number 1 since the one without an id was not counted, and 5
    // counts as a desktop despite its missing type, which makes 6 number 2.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[5], (PrivateAPI::SpaceInfo{1, false, true}));
    EXPECT_EQ(map[6].number, 2);

    SimDesktop desk;
    desk.scriptedDisplaySpaces = std::optional<std::vector<ManagedDisplay>>(); // unusable answer
    EXPECT_TRUE(PrivateAPI(desk.windowServer).managedSpaces().empty());
}

TEST(PrivateAPI, MissingConnectionMakesSpaceQueriesEmptyWithoutCallingAnything) {
    SimDesktop desk;
    desk.addApp(10, "Editor");
    desk.addWindow(1, 10, "doc");
    desk.missingFunctions = {PrivateFunction::mainConnectionID};
    PrivateAPI api(desk.windowServer);
    // Asked twice, so that an answer remembered from the first round would have to be empty as
    // well.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(api.managedSpaces().empty());
        EXPECT_TRUE(api.spaceIDs(1).empty());
    }
    EXPECT_TRUE(desk.calls.empty());
}

TEST(PrivateAPI, FocusNeedsAllThreeFunctionsButActivateSelfDoesNotNeedThePostCall) {
    SimDesktop desk;
    desk.addApp(10, "Editor");
    desk.addWindow(1, 10, "doc");
    desk.missingFunctions = {PrivateFunction::postEventRecordTo};
    PrivateAPI api(desk.windowServer);
    EXPECT_FALSE(api.focusWindow(1, 10));
    // The missing function is noticed before the first call. Finding out only at the post would
    // leave another process in front with the focus half done.
    EXPECT_TRUE(desk.calls.empty());
    EXPECT_TRUE(api.activateSelf());
    // Activating the process itself names no window: it passes 0x0 with 0x400, where focusing a
    // window passes its number with 0x200. No window was added for this process either.
    EXPECT_EQ(desk.calls.back(), "setFront " + std::to_string(desk.ownPID) + " 0x0 0x400");
}

TEST(PrivateAPI, FocusStopsAtTheFirstFailingStatus) {
    SimDesktop desk;
    desk.addApp(10, "Editor");
    desk.addWindow(1, 10, "doc");
    PrivateAPI api(desk.windowServer);

    desk.getProcessForPIDStatus = privateStatusProcessNotFound;
    EXPECT_FALSE(api.focusWindow(1, 10));
    // Comparing the whole list shows that nothing follows the failed process lookup.
    EXPECT_EQ(desk.calls, (std::vector<std::string>{"getProcessForPID 10"}));

    desk.calls.clear();
    // The lookup works again, so now the second step, setting the front process, is the one that
    // fails. The key records must not be posted after that.
    desk.getProcessForPIDStatus = privateStatusOK;
    desk.setFrontProcessStatus = privateStatusFailed;
    EXPECT_FALSE(api.focusWindow(1, 10));
    EXPECT_TRUE(desk.postedRecords.empty());
}

TEST(PrivateAPI, FocusSwitchesToTheWindowsDesktopAndPostsTwoKeyRecords) {
    SimDesktop desk;
    desk.displays[0].desktops = 3;
    desk.addApp(10, "Editor");
    // The number spans three bytes with different values, so the byte order inside the posted
    // record can be told from the result.
    desk.addWindow(0x12345, 10, "doc").desktop = 3;
    desk.addWindow(2, 10, "other");
    PrivateAPI api(desk.windowServer);

    EXPECT_TRUE(api.focusWindow(0x12345, 10));
    EXPECT_EQ(desk.displays[0].currentDesktop, 3);
    EXPECT_EQ(desk.activeWindow, 0x12345u);
    // Entry 0 is the process lookup, which has to come first because the later steps act on the
    // process it finds.
    EXPECT_EQ(desk.calls[1], "setFront 10 0x12345 0x200");
    // Fatal on a mismatch, since the two records are taken by index right below.
    ASSERT_EQ(desk.postedRecords.size(), 2u);

    const EventRecord& first = desk.postedRecords[0];
    const EventRecord& second = desk.postedRecords[1];
    EXPECT_EQ(first[4], 0xF8);
    EXPECT_EQ(first[8], 0x01);
    EXPECT_EQ(second[8], 0x02);
    EXPECT_EQ(first[58], 0x10);
    for (int i = 32; i < 48; ++i)
        EXPECT_EQ(first[size_t(i)], 0xFF);
    // The window number fills bytes 60 to 63, lowest byte first: 0x00012345 is stored as 45 23 01
    // 00.
    EXPECT_EQ((std::array<uint8_t, 4>{first[60], first[61], first[62], first[63]}),
              (std::array<uint8_t, 4>{0x45, 0x23, 0x01, 0x00}));
    // Byte 8 is the one place where the records differ, 1 in the first and 2 in the second.
    // Comparing the rest catches a second record that was not built from the same contents.
    for (size_t i = 0; i < first.size(); ++i)
        if (i != 8)
            EXPECT_EQ(first[i], second[i]) << "byte " << i;
}

TEST(PrivateAPI, SystemSwitcherHotKeysAreSwitchedTogetherOrLeftAlone) {
    SimDesktop desk;
    PrivateAPI api(desk.windowServer);
    // A single call has to reach both keys; switching just one would leave the system switcher
    // half enabled.
    api.setSystemSwitcherEnabled(false);
    EXPECT_FALSE(desk.windowServer.symbolicHotKeyEnabled[1]);
    EXPECT_FALSE(desk.windowServer.symbolicHotKeyEnabled[2]);

    SimDesktop bare;
    // Without the function the query answers false and the setter does nothing, so no call is
    // recorded.
    bare.missingFunctions = {PrivateFunction::setSymbolicHotKeyEnabled};
    PrivateAPI none(bare.windowServer);
    EXPECT_FALSE(none.hasSymbolicHotKeys());
    none.setSystemSwitcherEnabled(false);
    EXPECT_TRUE(bare.calls.empty());
}
