// The hot-key registry over scripted system hot keys.
#include "platform/sim/SimHotKeys.h"
#include "switcher/HotKeyCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace bq;

namespace {

// Runs HotKeyCenter against a simulated system and checks what it registers, runs and forgets. A
// press goes in by combination and reports 1 when a registration fires and 0 when none does;
// deliver goes in by id, like a press that was already queued. Ids start at 1 and link the two
// sides, so the cases follow nextID as closely as the action counts.
constexpr uint32_t tab = 48, grave = 50, letterA = 0;
constexpr uint32_t option = EventFlag::option, shift = EventFlag::shift;

// Capture starts with the object and ends in text(), so create it right before the call that logs
// and read it once. GoogleTest allows one stderr capture at a time.
struct LogCapture {
    LogCapture() { testing::internal::CaptureStderr(); }
    std::string text() { return testing::internal::GetCapturedStderr(); }
};

TEST(HotKeyCenter, PressRunsItsActionOnceAndIdsAreNeverReused) {
    sim::SimHotKeys system;
    HotKeyCenter center(system);
    int first = 0, second = 0;
    ASSERT_TRUE(center.registerHotKey(tab, option, [&] { ++first; }));
    EXPECT_EQ(center.nextID(), 2u);
    EXPECT_EQ(system.press(tab, option), 1);
    EXPECT_EQ(first, 1);

    center.unregisterAll();
    EXPECT_EQ(center.registrationCount(), 0u);
    EXPECT_FALSE(system.isRegistered(tab, option));
    // A press queued before the clear finds no action.
    system.deliver(1);
    EXPECT_EQ(first, 1);

    ASSERT_TRUE(center.registerHotKey(tab, option, [&] { ++second; }));
    EXPECT_EQ(center.nextID(), 3u);
    system.press(tab, option);
    // The new action has id 2, so the stale id 1 finds nothing. Had numbering restarted at 1 after
    // the clear, this would run the new action and make second 2.
    system.deliver(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(HotKeyCenter, TakenCombinationFailsAndChangesNothingButTheCounter) {
    sim::SimHotKeys system;
    system.takeByOtherApp(tab, option);
    HotKeyCenter center(system);
    ASSERT_TRUE(center.registerHotKey(grave, option, [] {}));
    LogCapture log;
    EXPECT_FALSE(center.registerHotKey(tab, option, [] {}));
    EXPECT_EQ(log.text(), "Brisquander: Alt+Tab could not be registered: another program holds it\n");
    EXPECT_EQ(center.registrationCount(), 1u);
    // Grave took id 1 and the refused Tab used up id 2, which leaves 3.
    EXPECT_EQ(center.nextID(), 3u);
    // The failed id has no action.
    EXPECT_EQ(system.press(tab, option), 0);
    system.deliver(2);
}

TEST(HotKeyCenter, CombinationWithoutModifierNeverReachesTheSystem) {
    sim::SimHotKeys system;
    HotKeyCenter center(system);
    for (uint32_t mods : {0u, shift}) {
        SCOPED_TRACE(mods);
        LogCapture log;
        EXPECT_FALSE(center.registerHotKey(letterA, mods, [] {}));
        EXPECT_NE(log.text().find("not registered"), std::string::npos);
    }
    EXPECT_EQ(system.registerCalls, 0);
    // Both refused attempts consumed an id, 1 and 2, although the system was never called.
    EXPECT_EQ(center.nextID(), 3u);
    EXPECT_FALSE(HotKeyCenter::hasShortcutModifier(shift));
    EXPECT_TRUE(HotKeyCenter::hasShortcutModifier(EventFlag::control | shift));
}

TEST(HotKeyCenter, SecondIdenticalCombinationIsNotTakenAndFiresOnce) {
    sim::SimHotKeys system;
    HotKeyCenter center(system);
    int first = 0, second = 0;
    ASSERT_TRUE(center.registerHotKey(tab, option, [&] { ++first; }));
    // The duplicate succeeds and uses id 2, but the first action keeps the combination and its own
    // is not run.
    EXPECT_TRUE(center.registerHotKey(tab, option, [&] { ++second; }));
    EXPECT_EQ(system.registerCalls, 1);
    EXPECT_EQ(center.nextID(), 3u);
    EXPECT_EQ(system.press(tab, option), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The Shift twin is another combination.
    EXPECT_TRUE(center.registerHotKey(tab, option | shift, [] {}));
    EXPECT_EQ(system.registerCalls, 2);
}

TEST(HotKeyCenter, ActionMayRefillTheRegistry) {
    sim::SimHotKeys system;
    HotKeyCenter center(system);
    int runs = 0;
    // The action empties the registry that holds it while it is still running, then registers
    // itself again. The second press shows that the new registration works.
    std::function<void()> refill = [&] {
        ++runs;
        center.unregisterAll();
        center.registerHotKey(tab, option, refill);
    };
    ASSERT_TRUE(center.registerHotKey(tab, option, refill));
    system.press(tab, option);
    system.press(tab, option);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(system.registrationCount(), 1u);
}

TEST(HotKeyCenter, PressesAfterTheCentreIsGoneDoNothing) {
    sim::SimHotKeys system;
    int runs = 0;
    {
        HotKeyCenter center(system);
        center.registerHotKey(tab, option, [&] { ++runs; });
        EXPECT_EQ(HotKeyCenter::current(), &center);
    }
    EXPECT_EQ(HotKeyCenter::current(), nullptr);
    EXPECT_EQ(system.registrationCount(), 0u);
    system.deliver(1);
    EXPECT_EQ(runs, 0);
}

} // namespace
