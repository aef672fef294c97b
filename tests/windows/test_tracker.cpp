// App recency, window stamps, recently quit apps, the icon-card caches and
// the off-screen scan, on the sim desktop and a virtual clock.
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/WindowSource.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimApp;
using bq::sim::SimDesktop;

namespace {

// A solid colour makes one sampled pixel enough to tell which icon a card was drawn from.
QImage plate(QColor c) {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// The colour in the middle of a card picture.
QColor centre(const CardContent& c) {
    return c.image.pixelColor(c.image.width() / 2, c.image.height() / 2);
}

class Tracker : public ::testing::Test {
protected:
    // The id is the lower-cased name behind a fixed prefix, so "Painter" becomes
    // "org.example.painter", the form the quit-record checks expect. The returned reference lets a
    // test spoil one property, such as the icon or path, before the tracker sees the app.
    SimApp& add(int32_t pid, const QString& name, QColor color = Qt::red,
                ActivationPolicy policy = ActivationPolicy::regular) {
        QString id = "org.example." + name.toLower();
        SimApp& a = desk.addApp(pid, name, id, policy);
        a.icon = plate(color);
        a.bundlePath = "/usr/share/applications/" + id + ".desktop";
        return a;
    }
    // Kept apart from start() so that a test can use a tracker that was not started, or look at it
    // while the work queued by start() is still waiting.
    void make() { tracker = std::make_unique<AppTracker>(desk.workspace, source, desk.permissions); }
    // Names the apps App0, App1 and so on in the order given, then runs the work that start()
    // queued, so the test begins with a settled tracker. Tests that need special apps add them
    // first and pass an empty list with front 0.
    void startWith(std::initializer_list<int32_t> pids, int32_t front) {
        int n = 0;
        for (int32_t pid : pids)
            add(pid, QStringLiteral("App%1").arg(n++));
        // Set before start() so that the front app takes the first place in the initial order:
        // pids 1, 2, 3 with front 2 give 2, 1, 3. Being in front at the start does not count as a
        // use, so appLastUsed() stays empty.
        desk.frontmostPID = front;
        make();
        tracker->start();
        clock.runPending();
    }
    std::vector<int32_t> order() {
        std::vector<int32_t> out;
        for (auto& a : tracker->appsByRecency())
            out.push_back(a.pid);
        return out;
    }
    std::vector<QString> quitIDs() {
        std::vector<QString> out;
        for (auto& r : tracker->recentlyQuitApps())
            out.push_back(r.bundleID);
        return out;
    }

    // The order of these members matters: each is built from those above it, and destruction runs
    // the other way, so the tracker goes before the source, desktop and clock it works with.
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    SimDesktop desk;
    DesktopSpaces api{desk.windowServer};
    WindowSource source{desk.windowServer, desk.accessibility, desk.permissions, api};
    std::unique_ptr<AppTracker> tracker;
};

} // namespace

// The second activation of pid 3 must leave the order at 3, 2, 1 with no double entry.
TEST_F(Tracker, ActivationMovesAnAppToTheFrontOnce) {
    startWith({1, 2, 3}, 2);
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 1, 3}));
    desk.setFrontmost(3);
    desk.setFrontmost(3);
    EXPECT_EQ(tracker->mru(), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(tracker->appLastUsed().count(3), 1u);
}

// Each of the three pids is excluded for a different reason. Bringing them forward must touch
// neither the order nor the times of last use.
TEST_F(Tracker, ActivationsOfThisProcessAccessoriesAndEndedAppsChangeNothing) {
    add(desk.ownPID, "Self");
    add(5, "Tray", Qt::red, ActivationPolicy::accessory);
    add(6, "Gone").terminated = true;
    startWith({1, 2}, 1);
    auto before = tracker->mru();
    for (int32_t pid : {desk.ownPID, 5, 6})
        desk.setFrontmost(pid);
    EXPECT_EQ(tracker->mru(), before);
    EXPECT_TRUE(tracker->appLastUsed().empty());
}

// The move of app 1 to the front shows at once, while the new app waits for the rebuild. Launch
// and activation happen at the same virtual moment, so 0.39 s falls just before the 0.4 s mark and
// 0.41 s just after it. App 9 comes last because it has not been in front yet.
TEST_F(Tracker, AnAppLaunchedLaterIsListedLastAndOnlyAfterTheRefresh) {
    startWith({1, 2}, 2);
    add(9, "Late");
    desk.launchApp(9);
    desk.setFrontmost(1);
    clock.advance(0.39);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 2}))
        << "the switchable list is rebuilt 0.4 s after the last event";
    clock.advance(0.02);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 9}));
}

// The two clock steps place the stamp between 0.07 s and 0.09 s after the activation. Window 21
// was added last and is therefore in front, so it gets the first stamp, 1, and window 20 gets
// none.
TEST_F(Tracker, TheFrontWindowIsStampedShortlyAfterAnActivation) {
    startWith({1, 2}, 1);
    desk.addWindow(20, 2, "back");
    desk.addWindow(21, 2, "front");
    desk.setFrontmost(2);
    clock.advance(0.07);
    EXPECT_TRUE(tracker->windowRecency().empty());
    clock.advance(0.02);
    EXPECT_EQ(tracker->windowRecency(), (std::unordered_map<uint32_t, int>{{21, 1}}));
    EXPECT_EQ(tracker->windowLastUsed().count(21), 1u);

    desk.setFrontmost(1); // no window: nothing stamped
    clock.advance(0.1);
    EXPECT_EQ(tracker->windowRecency().size(), 1u);
}

// The second raise stays within app 2, so no activation announces it. A tracker that listened to
// app changes alone would leave window 20 as the most recent.
TEST_F(Tracker, EveryWindowBroughtForwardIsStampedAlsoBetweenWindowsOfOneApp) {
    startWith({1, 2}, 1);
    desk.addWindow(20, 2, "first");
    desk.addWindow(21, 2, "second");
    desk.raiseWindow(20); // the app comes forward with it
    clock.advance(0.1);
    desk.raiseWindow(21); // no app activation: only the window changes
    clock.advance(0.1);
    // A window without a stamp counts as 0, below the first real stamp of 1, so a missing entry
    // fails the comparisons instead of throwing.
    auto stamp = [&](uint32_t w) {
        auto it = tracker->windowRecency().find(w);
        return it == tracker->windowRecency().end() ? 0 : it->second;
    };
    EXPECT_GT(stamp(21), stamp(20)) << "the window used last is the most recent, minimized later or not";
    EXPECT_GT(stamp(20), 0);
}

// Pruning starts when the map grows past 400 entries and then drops stamps up to the newest minus
// 200. Here windows 1 to 400 hold stamps 1 to 400, window 5 moves to 401, and window 401 takes
// 402. With the threshold at 202, windows 203 to 400 remain, which is 198, plus 5 and 401: 200 in
// all. The times of last use must shrink with the stamps.
TEST_F(Tracker, WindowStampsArePrunedToTheLast200) {
    make();
    for (uint32_t w = 1; w <= 400; ++w)
        tracker->noteWindowUsed(w);
    tracker->noteWindowUsed(5); // the same window again: a new stamp, no growth
    EXPECT_EQ(tracker->windowRecency().size(), 400u);
    EXPECT_EQ(tracker->windowRecency().at(5), 401);

    tracker->noteWindowUsed(401); // the 401st window: stamp 402, threshold 202
    EXPECT_EQ(tracker->windowRecency().size(), 200u);
    EXPECT_EQ(tracker->windowLastUsed().size(), 200u);
    EXPECT_FALSE(tracker->windowRecency().count(202)) << "stamp 202 is at the threshold";
    for (uint32_t kept : {5u, 203u, 400u, 401u})
        EXPECT_TRUE(tracker->windowRecency().count(kept)) << kept;
}

// Nine apps, Q0 to Q8, quit one second apart. With room for eight records, Q0 falls out, which
// leaves Q8 in front and Q1 at the back.
TEST_F(Tracker, AQuitAppIsRecordedOnceNewestFirstAndAtMostEight) {
    startWith({}, 0);
    for (int i = 0; i < 9; ++i) {
        add(100 + i, QStringLiteral("Q%1").arg(i));
        desk.quitApp(100 + i);
        clock.advance(1);
    }
    auto ids = quitIDs();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids.front(), "org.example.q8");
    EXPECT_EQ(ids.back(), "org.example.q1") << "the oldest record is dropped";

    // The same app quitting again: one record, with the later time, in front.
    desk.launchApp(103);
    // The clock stands still between this launch and quit, so the refresh that would remove Q3's
    // first record has not run. The new record must replace the old one by itself, and its time
    // can be compared with now() exactly.
    desk.quitApp(103);
    auto apps = tracker->recentlyQuitApps();
    EXPECT_EQ(apps.front().bundleID, "org.example.q3");
    EXPECT_EQ(std::count_if(apps.begin(), apps.end(), [](auto& r) { return r.bundleID == "org.example.q3"; }),
              1);
    EXPECT_EQ(apps.front().quitAt, tracker->now());
    EXPECT_EQ(apps.front().name, "Q3");
}

// The first four apps each fail one condition: policy, path, id, or being this program itself. The
// fifth has an empty name but still gets the non-empty id "org.example.", so it is recorded.
TEST_F(Tracker, OnlyRegularAppsWithAnIdentityAndALocationAreRecorded) {
    add(1, "Tray", Qt::red, ActivationPolicy::accessory);
    add(2, "NoPath").bundlePath.clear();
    add(3, "NoID").desktopID.clear();
    add(4, "Copy").desktopID = "app.brisquander"; // a second copy of this app
    add(5, "").bundlePath = "/opt/apps/Nameless.desktop";
    startWith({}, 0);
    for (int32_t pid : {1, 2, 3, 4, 5})
        desk.quitApp(pid);
    auto apps = tracker->recentlyQuitApps();
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].name, "Nameless") << "no name: the file name without its extension";
}

// The age limit is inclusive: at 7200 s both records are still there. A record of an app that runs
// again goes with the refresh 0.4 s after its launch, not with the launch itself.
TEST_F(Tracker, QuitRecordsExpireAfterTwoHoursAndWhenTheAppRunsAgain) {
    add(1, "Old");
    add(2, "Back");
    startWith({}, 0);
    desk.quitApp(1);
    desk.quitApp(2);
    clock.advance(7200);
    EXPECT_EQ(quitIDs().size(), 2u) << "exactly 7200 s old is still offered";

    desk.launchApp(2);
    EXPECT_EQ(quitIDs().size(), 2u) << "not before the switchable list is refreshed";
    // This one step covers both endings. "Old" is now 7200.4 s old and past the limit, and the
    // refresh finds "Back" running.
    clock.advance(0.4);
    EXPECT_EQ(quitIDs(), (std::vector<QString>{})) << "one expired, one running again";
}

// The icon is cleared before the quit, so the green picture can come only from what the tracker
// kept while the app ran. The card for the record is drawn from that kept icon.
TEST_F(Tracker, AQuitRecordKeepsTheIconTheAppHadWhileItRan) {
    add(1, "Painter", Qt::green);
    startWith({}, 0);
    desk.app(1)->icon = QImage(); // gone with the app's windows
    desk.quitApp(1);
    auto apps = tracker->recentlyQuitApps();
    ASSERT_EQ(apps.size(), 1u);
    ASSERT_FALSE(apps[0].icon.isNull());
    EXPECT_EQ(apps[0].icon.pixelColor(10, 10), QColor(Qt::green));
    auto card = tracker->recentCover(apps[0]);
    ASSERT_TRUE(card);
    EXPECT_EQ(centre(*card), QColor(Qt::green));
}

TEST_F(Tracker, AQuitAppsCardsLastAsLongAsItsRecord) {
    add(1, "Painter", Qt::green);
    add(2, "Back");
    startWith({}, 0);
    desk.quitApp(1);
    desk.quitApp(2);
    // Fills both kinds of card for both records. Without cards in the cache, the later checks for
    // a stale picture or a leftover entry would prove nothing.
    for (const RecentApp& r : tracker->recentlyQuitApps()) {
        ASSERT_TRUE(tracker->recentCover(r));
        ASSERT_TRUE(tracker->recentPlaceholder(r, 200, 120, 1));
    }
    // Quit again with another icon: a new record, and its card shows the new icon.
    desk.app(1)->icon = plate(Qt::blue);
    desk.launchApp(1);
    desk.quitApp(1);
    auto apps = tracker->recentlyQuitApps();
    ASSERT_EQ(apps.front().bundleID, "org.example.painter");
    auto card = tracker->recentCover(apps.front());
    ASSERT_TRUE(card);
    EXPECT_EQ(centre(*card), QColor(Qt::blue));
    // Running again, then past two hours: the records go, and their cards with them.
    desk.launchApp(2);
    clock.advance(0.4);
    EXPECT_EQ(quitIDs(), (std::vector<QString>{"org.example.painter"}));
    EXPECT_FALSE(tracker->hasRecentCards("org.example.back"));
    EXPECT_TRUE(tracker->hasRecentCards("org.example.painter"));
    clock.advance(7201);
    EXPECT_EQ(quitIDs(), (std::vector<QString>{}));
    EXPECT_FALSE(tracker->hasRecentCards("org.example.painter"));
}

// First gives pid 2 something in each store: an off-screen window, a place in the order, a time of
// last use and a cover. All of it must be gone by the time onTerminate fires, so that a listener
// reading the tracker does not meet the dead process.
TEST_F(Tracker, AnEndedProcessIsForgottenBeforeTheListenerHearsOfIt) {
    startWith({1, 2}, 1);
    desk.addWindow(30, 2, "min").minimized = true;
    tracker->scanOffscreenWindows();
    clock.runPending();
    ASSERT_EQ(tracker->offscreenWindows().size(), 1u);
    desk.setFrontmost(2);
    ASSERT_TRUE(tracker->cover(*desk.workspace.application(2)));

    // Without this flag the test would pass when the signal is not sent, since the checks inside
    // the listener would not run.
    bool heard = false;
    tracker->onTerminate.connect([&](int32_t pid) {
        heard = true;
        EXPECT_EQ(pid, 2);
        EXPECT_EQ(tracker->mru(), (std::vector<int32_t>{1}));
        EXPECT_FALSE(tracker->appLastUsed().count(2));
        EXPECT_FALSE(tracker->hasCover(2));
        EXPECT_TRUE(tracker->offscreenWindows().empty());
    });
    desk.quitApp(2);
    EXPECT_TRUE(heard);
}

// Pid 10 passes from a red app to a blue one. The cover and the badged card are drawn for Alpha
// first, with the same badge text, so a cache that looked at the pid and the badge alone would
// hand out red for Beta.
TEST_F(Tracker, AReusedProcessIdNeverShowsTheOldAppsPictures) {
    add(10, "Alpha", Qt::red);
    startWith({}, 0);
    RunningApp alpha = *desk.workspace.application(10);
    ASSERT_EQ(centre(*tracker->cover(alpha)), QColor(Qt::red));
    ASSERT_EQ(centre(*tracker->badgedCover(alpha, "3")), QColor(Qt::red));

    desk.quitApp(10);
    // Removes Alpha's entry, so that looking up pid 10 from here on finds Beta.
    desk.apps.clear();
    add(10, "Beta", Qt::blue);
    desk.launchApp(10);
    clock.runPending();
    RunningApp beta = *desk.workspace.application(10);
    EXPECT_EQ(centre(*tracker->cover(beta)), QColor(Qt::blue));
    EXPECT_EQ(centre(*tracker->badgedCover(beta, "3")), QColor(Qt::blue));
    EXPECT_EQ(centre(*tracker->placeholderCover(beta, 200, 150, 2)), QColor(Qt::blue));
}

// Both renders are queued for pid 10 before the clock runs any work. Alpha's result must be thrown
// away, although its pid is in use again when the render finishes.
TEST_F(Tracker, ARenderQueuedForAProcessThatEndedIsDropped) {
    add(10, "Alpha", Qt::red);
    make();
    tracker->start(); // queues Alpha's render; its result is not stored yet
    desk.quitApp(10);
    desk.apps.clear();
    add(10, "Beta", Qt::blue);
    desk.launchApp(10);
    clock.runPending();
    EXPECT_FALSE(tracker->isPending(10));
    // Answered from the cache, so the colour tells which render was kept.
    desk.app(10)->icon = QImage();
    auto card = tracker->cover(*desk.workspace.application(10));
    ASSERT_TRUE(card);
    EXPECT_EQ(centre(*card), QColor(Qt::blue));
}

// A direct call draws the card at once, and the queued render finishes later. It must not replace
// the card already handed out. Equal cache keys show that both images share the same data, which a
// comparison of colours could not.
TEST_F(Tracker, ACoverDrawnWhileItsPrerenderIsQueuedStays) {
    add(1, "One");
    make();
    tracker->start();
    ASSERT_TRUE(tracker->isPending(1));
    auto sync = tracker->cover(*desk.workspace.application(1));
    ASSERT_TRUE(sync);
    clock.runPending();
    EXPECT_FALSE(tracker->isPending(1));
    EXPECT_EQ(tracker->cover(*desk.workspace.application(1))->image.cacheKey(), sync->image.cacheKey());
}

// A badged card is kept per badge text, so "4" after "3" is drawn anew and a second "4" is reused.
// A placeholder is kept per width: 300 x 260 gets the picture made for 300 x 200, while 320 x 200
// gets a new one.
TEST_F(Tracker, BadgedAndPlaceholderCardsAreRedrawnOnlyWhenTheirKeyChanges) {
    add(1, "One");
    startWith({}, 0);
    RunningApp app = *desk.workspace.application(1);
    auto three = tracker->badgedCover(app, "3");
    auto four = tracker->badgedCover(app, "4");
    ASSERT_TRUE(three && four);
    EXPECT_NE(three->image.cacheKey(), four->image.cacheKey());
    EXPECT_EQ(tracker->badgedCover(app, "4")->image.cacheKey(), four->image.cacheKey());

    auto wide = tracker->placeholderCover(app, 300, 200, 2);
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->isPlaceholder && wide->isFramed);
    EXPECT_EQ(wide->size, QSizeF(300, 200));
    auto taller = tracker->placeholderCover(app, 300, 260, 2);
    EXPECT_EQ(taller->image.cacheKey(), wide->image.cacheKey()) << "only the width is compared";
    EXPECT_NE(tracker->placeholderCover(app, 320, 200, 2)->image.cacheKey(), wide->image.cacheKey());

    desk.app(1)->icon = QImage();
    // Without an icon there is nothing to draw, so all three kinds of card come back empty and a
    // caller has to check the result.
    add(2, "NoIcon").icon = QImage();
    RunningApp bare = *desk.workspace.application(2);
    EXPECT_FALSE(tracker->cover(bare));
    EXPECT_FALSE(tracker->badgedCover(bare, "1"));
    EXPECT_FALSE(tracker->placeholderCover(bare, 300, 200, 2));
}

// One scan is running when three more are asked for. They share a single follow-up, so the
// listener hears of two results rather than four.
TEST_F(Tracker, ScanRequestsDuringAScanCollapseIntoOneFollowUp) {
    startWith({1}, 1);
    desk.addWindow(40, 1, "minimized").minimized = true;
    int changes = 0;
    tracker->onOffscreenWindowsChange.connect([&] { changes++; });
    tracker->scanOffscreenWindows();
    for (int i = 0; i < 3; ++i)
        tracker->scanOffscreenWindows();
    EXPECT_TRUE(tracker->scanInFlight());
    clock.runPending();
    EXPECT_EQ(changes, 2) << "the scan that ran and exactly one follow-up";
    EXPECT_FALSE(tracker->scanInFlight());
    ASSERT_EQ(tracker->offscreenWindows().size(), 1u);
    EXPECT_EQ(tracker->offscreenWindows()[0].kind, WindowInfo::Kind::minimized);
}

// Losing the permission clears the list found before it. The first request empties it and reports
// that; the second finds it empty already and stays silent, hence one change.
TEST_F(Tracker, WithoutAccessibilityTheOffscreenListIsEmptiedOnce) {
    startWith({1}, 1);
    desk.addWindow(40, 1, "minimized").minimized = true;
    tracker->scanOffscreenWindows();
    clock.runPending();
    ASSERT_FALSE(tracker->offscreenWindows().empty());
    int changes = 0;
    tracker->onOffscreenWindowsChange.connect([&] { changes++; });
    desk.accessibilityTrusted = false;
    tracker->scanOffscreenWindows();
    tracker->scanOffscreenWindows();
    clock.runPending();
    EXPECT_TRUE(tracker->offscreenWindows().empty());
    EXPECT_EQ(changes, 1);
}

// No scan is requested here: the hide event has to start it.
TEST_F(Tracker, HidingAnAppRescansItsWindows) {
    startWith({1, 2}, 1);
    desk.addWindow(50, 2, "doc");
    clock.runPending();
    desk.setHidden(2, true);
    clock.runPending();
    ASSERT_EQ(tracker->offscreenWindows().size(), 1u);
    EXPECT_EQ(tracker->offscreenWindows()[0].kind, WindowInfo::Kind::hidden);
}

// The icon is twice as wide as high. With a tenth of the side clear at left and right it is 80%
// wide and 40% high, so it covers 30% to 70% of the height. The probe at 8% across lies in the
// margin and the one at 12% inside the icon. The probe at 20% down is clear, but would be blue if
// the icon were stretched to a square.
TEST_F(Tracker, IconCardsKeepATenthOfTheSideClearAroundAnEdgeToEdgeIcon) {
    SimApp& wide = add(1, QStringLiteral("Wide"));
    wide.icon = QImage(64, 32, QImage::Format_ARGB32_Premultiplied);
    wide.icon.fill(Qt::blue); // wide and filling its picture, as many Linux icons do
    make();
    auto app = desk.workspace.application(1);
    ASSERT_TRUE(app);
    auto card = tracker->cover(*app);
    ASSERT_TRUE(card);
    const QImage& img = card->image;
    const int side = img.width();
    ASSERT_EQ(img.height(), side);
    EXPECT_EQ(centre(*card), QColor(Qt::blue));
    // Clear in the margin, drawn just inside it; the aspect is kept.
    EXPECT_EQ(img.pixelColor(side * 8 / 100, side / 2).alpha(), 0);
    EXPECT_EQ(img.pixelColor(side * 12 / 100, side / 2), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(side / 2, side / 5).alpha(), 0) << "a wide icon is not stretched";
    auto badged = tracker->badgedCover(*app, QStringLiteral("3"));
    ASSERT_TRUE(badged);
    EXPECT_EQ(badged->image.pixelColor(side * 8 / 100, side / 2).alpha(), 0);
}
