// Rival switchers, their quitting, and the blocked shortcuts, on the sim desktop.
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"
#include "switcher/ShortcutHealth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace bq;

namespace {

// Checks how ShortcutHealth finds a rival app, asks it to quit, forces it when it stays, and
// publishes its changes. Tests build the object through the fixture's make, change the app list on
// the simulated desktop, and move a virtual clock to run the delayed quit steps. Results are read
// from the log in lastQuit, from the change counters and from the calls the workspace recorded.
constexpr int32_t witchPID = 300, editorPID = 301;

// A rival that ignores the polite request; forcing may be refused too.
class StubbornWorkspace : public sim::SimWorkspace {
public:
    StubbornWorkspace(sim::SimDesktop& desk) : SimWorkspace(desk), desk_(desk) {}
    // Reports success but leaves the app in the list, so the quit can finish only through
    // forceTerminate.
    bool terminate(int32_t pid) override {
        ++terminates;
        return true;
    }
    bool forceTerminate(int32_t pid) override {
        ++forces;
        // A refused force is still counted, and the app keeps running.
        if (!forceWorks)
            return false;
        desk_.quitApp(pid);
        return true;
    }
    int terminates = 0, forces = 0;
    bool forceWorks = true;

private:
    sim::SimDesktop& desk_;
};

class Health : public ::testing::Test {
protected:
    void SetUp() override { desk.addApp(editorPID, "Editor", "org.example.Editor"); }
    void addWitch() { desk.addApp(witchPID, "Witch", "com.manytricks.Witch"); }
    // The callback is set after construction, so a rival found by the constructor is not counted
    // in changes.
    std::unique_ptr<ShortcutHealth> make(Workspace& ws) {
        auto h = std::make_unique<ShortcutHealth>(ws);
        h->onRivalChange = [this] { ++changes; };
        return h;
    }
    // The text holds the number of witchPID, so the two must change together.
    int terminateCalls() const {
        return int(std::count(desk.calls.begin(), desk.calls.end(), "terminate 300"));
    }

    VirtualDispatch clock;
    // Declared after the clock it refers to and before the desktop: members are built in this
    // order and destroyed in reverse.
    ScopedDispatch scope{clock};
    sim::SimDesktop desk;
    int changes = 0;
};

TEST_F(Health, NoRivalIsNamedAltTab) {
    auto h = make(desk.workspace);
    EXPECT_FALSE(h->rival());
    EXPECT_EQ(h->rivalName(), "AltTab");
    h->quitRival();
    EXPECT_EQ(h->lastQuit(), "");
    EXPECT_FALSE(h->quitting());
}

TEST_F(Health, RivalFollowsLaunchAndQuit) {
    auto h = make(desk.workspace);
    int published = 0;
    QObject::connect(h.get(), &ShortcutHealth::rivalChanged, [&] { ++published; });
    // An unrelated launch changes nothing.
    desk.addApp(302, "Other", "org.example.Other");
    desk.launchApp(302);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(published, 0);

    addWitch();
    desk.launchApp(witchPID);
    ASSERT_TRUE(h->rival());
    EXPECT_EQ(h->rival()->pid, witchPID);
    EXPECT_EQ(h->rivalName(), "Witch");
    EXPECT_EQ(changes, 1);

    desk.quitApp(witchPID);
    EXPECT_FALSE(h->rival());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(published, 2);
}

TEST_F(Health, RivalRunningAtStartAndNamelessRival) {
    desk.addApp(witchPID, "", "com.bahoom.HyperSwitch");
    auto h = make(desk.workspace);
    ASSERT_TRUE(h->rival());
    EXPECT_EQ(h->rival()->desktopID, "com.bahoom.HyperSwitch");
    EXPECT_EQ(h->rivalName(), "AltTab");
    // The list compares exactly.
    EXPECT_FALSE(ShortcutHealth::isRival("com.manytricks.witch"));
    EXPECT_TRUE(ShortcutHealth::isRival("com.app.WindowSwitcher"));
}

TEST_F(Health, AnotherCopyOfThisAppQuittingReappliesTheShortcuts) {
    desk.addApp(400, "Brisquander", "app.brisquander");
    auto h = make(desk.workspace);
    // The callback fires although no rival was ever present, which is why the count is 1 while
    // rival() stays empty.
    desk.quitApp(400);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(h->rival());
}

TEST_F(Health, PoliteQuitLog) {
    addWitch();
    auto h = make(desk.workspace);
    h->quitRival();
    h->quitRival(); // ignored while quitting
    EXPECT_EQ(terminateCalls(), 1);
    EXPECT_TRUE(h->quitting());
    EXPECT_EQ(h->lastQuit(), "asked=true");
    // The final check falls between 1.9 and 2.1 s after the request; until then quitting() holds
    // and the log has no gone entry.
    clock.advance(1.9);
    EXPECT_TRUE(h->quitting());
    clock.advance(0.2);
    EXPECT_FALSE(h->quitting());
    EXPECT_EQ(h->lastQuit(), "asked=true gone=true");
    EXPECT_FALSE(h->rival());
    // Once from the quit notification, once from the re-check.
    EXPECT_EQ(changes, 2);
}

TEST_F(Health, StubbornRivalIsForced) {
    struct Case {
        bool forceWorks;
        const char* log;
        bool rivalStays;
    } cases[] = {
        {true, "asked=true forced=true gone=true", false},
        {false, "asked=true forced=false gone=false", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        addWitch();
        StubbornWorkspace ws(desk);
        ws.forceWorks = c.forceWorks;
        auto h = make(ws);
        h->quitRival();
        // Forcing has happened by 1.5 s, and the log is complete by 2.0 s.
        clock.advance(1.5);
        EXPECT_EQ(ws.forces, 1);
        clock.advance(0.5);
        EXPECT_EQ(h->lastQuit(), c.log);
        EXPECT_EQ(bool(h->rival()), c.rivalStays);
        EXPECT_EQ(ws.terminates, 1);
        // SetUp runs once per test, not per case, so the loop restores the starting app list
        // itself, including a rival that survived.
        desk.apps.clear();
        desk.addApp(editorPID, "Editor", "org.example.Editor");
    }
}

TEST_F(Health, GoneBeforeTheDelayedStepsStillForces) {
    addWitch();
    StubbornWorkspace ws(desk);
    auto h = make(ws);
    h->quitRival();
    // The forced step must not depend on the object being alive: it still runs once, but the
    // callback stays silent.
    h.reset();
    clock.advance(3);
    EXPECT_EQ(ws.forces, 1);
    EXPECT_EQ(changes, 0);
}

TEST_F(Health, BlockedPublishesOnlyChanges) {
    auto h = make(desk.workspace);
    int published = 0;
    QObject::connect(h.get(), &ShortcutHealth::blockedChanged, [&] { ++published; });
    const QUuid a = QUuid::createUuid();
    h->setBlocked({a});
    h->setBlocked({a});
    // Of the three calls, the first and this one change the set, which gives 2 signals.
    h->setBlocked({});
    EXPECT_EQ(published, 2);
    EXPECT_TRUE(h->blocked().empty());
}

} // namespace
