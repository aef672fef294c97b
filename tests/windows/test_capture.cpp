// Card-sized window pictures and batch captures, on generated pictures.
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimScreenCapture.h"
#include "windows/WindowCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <thread>

using namespace bq;
using bq::sim::SimDesktop;
using bq::sim::SimScreenCapture;

// Checks how WindowCapture picks a capture size, delivers a batch of cards, reports failures and
// shuts down while captures run. Windows are set up on the simulated desktop and copied to a
// simulated screen source by syncFrom. Captures run on workers, and tests call runPending on the
// virtual clock before reading the results. Hooks in the source hold captures back where a test
// needs a certain order.
TEST(CapturePlan, LargeWindowsAreCapturedAtTwiceTheCardAndReduced) {
    struct Case {
        QSizeF frame;
        QSizeF pixels;
        WindowCapture::Plan plan;
    };
    // In the second case the window is 2000 by 300 px at scale 2. Twice the card would be 600 by
    // 400, but the height stops at the window's own 300. In the last case 4 px divided by 1 gives
    // a ratio of 4, capped at 2, so 0.4 becomes 0.8.
    const Case cases[] = {
        // 2000 px for a 300 px card: ratio 6.67, capped at twice the card.
        {{1000, 700}, {300, 200}, {{600, 400}, true}},
        {{1000, 150}, {300, 200}, {{600, 300}, true}},
        // 800 px for a 400 px card: ratio 2, captured as asked.
        {{400, 300}, {400, 300}, {{400, 300}, false}},
        // A width below 1 is not divided by: the ratio is the full width.
        {{2, 2}, {0.4, 0.4}, {{0.8, 0.8}, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowCapture::plan(c.frame, 2.0, c.pixels), c.plan)
            << c.frame.width() << "x" << c.frame.height();
    EXPECT_EQ(WindowCapture::capturePixels(2.5), 3);
    EXPECT_EQ(WindowCapture::capturePixels(2.4), 2);
    // Plain rounding would give 0 here; a capture is at least 1 px.
    EXPECT_EQ(WindowCapture::capturePixels(0.3), 1);
}

class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        desk.addApp(1, "One");
        desk.addWindow(10, 1, "a", {0, 0, 1000, 700});
        desk.addWindow(11, 1, "b", {0, 0, 400, 300});
        desk.addWindow(12, 1, "c", {0, 0, 400, 300}).minimized = true;
        // Must follow the window setup, including the minimized flag, because it passes the
        // desktop's state to the capture source.
        capture.syncFrom(desk);
    }
    // Keeps the batch so that a test can cancel it. The results are collected in the fixture, in
    // the order of delivery.
    void run(std::vector<CaptureRequest> requests, bool offscreen = false) {
        batch = windows.captureCards(
            offscreen, std::move(requests),
            [this](uint32_t id, const CardContent& c) { delivered.emplace_back(id, c); },
            [this](bool ok) { finished = ok; });
    }

    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    SimDesktop desk;
    SimScreenCapture capture;
    WindowCapture windows{capture, desk.permissions};
    CaptureBatch batch;
    std::vector<std::pair<uint32_t, CardContent>> delivered;
    // Empty until the batch ends, which tells a batch that never ended from one that ended with
    // false.
    std::optional<bool> finished;
};

TEST_F(Batch, EveryCapturableWindowIsDeliveredAsAFramedCard) {
    run({{10, {300, 200}, {150, 100}},
         {11, {400, 300}, {200, 150}},
         {99, {300, 200}, {150, 100}},
         {12, {300, 200}, {150, 100}}});
    clock.runPending();
    ASSERT_EQ(finished, true);
    EXPECT_TRUE(batch.finished());
    std::map<uint32_t, CardContent> byID(delivered.begin(), delivered.end());
    ASSERT_EQ(byID.size(), 2u) << "a closed window and a minimized one deliver nothing";
    // The map would hide a window delivered twice, so the plain list is counted as well.
    ASSERT_EQ(delivered.size(), 2u);
    const CardContent& big = byID.at(10);
    EXPECT_EQ(big.image.size(), QSize(300, 200)) << "reduced to the card's pixels";
    EXPECT_EQ(big.size, QSizeF(150, 100));
    EXPECT_TRUE(big.isFramed);
    EXPECT_FALSE(big.isPlaceholder);
    EXPECT_EQ(big.bottomInset, 0);
    ASSERT_TRUE(big.reflection);
    EXPECT_FALSE(big.reflection->isNull());
    // The middle of the 300 by 200 picture, compared with the colour generated for window 10.
    EXPECT_EQ(big.image.pixelColor(150, 100).rgb(), SimScreenCapture::colorFor(10).rgb());

    std::map<uint32_t, QSize> sizes;
    for (auto& c : capture.captures())
        sizes[c.window] = c.size;
    EXPECT_EQ(sizes.at(10), QSize(600, 400)) << "twice the card, not the whole 2000 px";
    EXPECT_EQ(sizes.at(11), QSize(400, 300));
    EXPECT_EQ(sizes.count(99), 0u);
}

TEST_F(Batch, OffscreenWindowsAreLookedUpOnlyWhenAsked) {
    run({{12, {300, 200}, {150, 100}}}, true);
    clock.runPending();
    EXPECT_TRUE(delivered.empty()) << "looked up, but an unmapped window has no picture";
    // The capture was tried for the minimized window, so the empty delivery comes from the missing
    // picture and not from a skipped lookup.
    ASSERT_EQ(capture.captures().size(), 1u);
    EXPECT_EQ(capture.captures()[0].window, 12u);
}

TEST_F(Batch, ACancelledBatchDeliversNothingAfterwards) {
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    // Holds every capture until the promise is set, so cancel surely comes before any picture is
    // ready. Several workers may wait, hence the shared future.
    capture.setBeforeCapture([released](uint32_t) { released.wait(); });
    run({{10, {300, 200}, {150, 100}}, {11, {400, 300}, {200, 150}}});
    batch.cancel();
    go.set_value();
    clock.runPending();
    EXPECT_TRUE(delivered.empty());
    // A cancelled batch still reports its end, and with true; false is what an unreadable window
    // list gives.
    EXPECT_EQ(finished, true);
}

TEST_F(Batch, AWindowListThatCannotBeReadEndsTheBatch) {
    capture.setContentFails(true);
    run({{10, {300, 200}, {150, 100}}});
    clock.runPending();
    EXPECT_EQ(finished, false);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(capture.captures().empty());
}

TEST_F(Batch, ACaptureThatFailsLeavesTheOthersAlone) {
    capture.setCaptureFails(11, true);
    run({{10, {300, 200}, {150, 100}}, {11, {400, 300}, {200, 150}}});
    clock.runPending();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, 10u);
}

TEST_F(Batch, OneWindowByNumberOnlyWhenItIsShown) {
    std::optional<QImage> got, hidden;
    windows.captureAsync(11, {200, 150}, [&](QImage i) { got = i; });
    windows.captureAsync(12, {200, 150}, [&](QImage i) { hidden = i; });
    clock.runPending();
    ASSERT_TRUE(got && hidden);
    EXPECT_EQ(got->size(), QSize(200, 150));
    // The callback is called for the minimized window too, with a null picture.
    EXPECT_TRUE(hidden->isNull());

    // Withdrawn after the WindowCapture was built, so the grant must be read at the time of the
    // call.
    desk.screenRecordingGranted = false;
    EXPECT_FALSE(windows.shareableContent(true)) << "no grant, no content";
}

TEST(CaptureLifetime, DestroyingACaptureMidBatchWaitsForTheRunningCapturesAndStartsNoMore) {
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    SimDesktop desk;
    desk.addApp(1, "One");
    for (uint32_t w = 10; w < 18; ++w)
        desk.addWindow(w, 1, "w", {0, 0, 400, 300});
    SimScreenCapture screen;
    screen.syncFrom(desk);
    // Every capture waits for the test; the first one says it has started.
    std::promise<void> entered, go;
    std::shared_future<void> released = go.get_future().share();
    std::atomic<bool> first{true};
    std::atomic<int> running{0};
    screen.setBeforeCapture([&](uint32_t) {
        ++running;
        // The exchange returns true for one thread only. A promise can be set just once, and a
        // second set_value would throw.
        if (first.exchange(false))
            entered.set_value();
        released.wait();
        --running;
    });
    auto capture = std::make_unique<WindowCapture>(screen, desk.permissions);
    std::vector<CaptureRequest> requests;
    for (uint32_t w = 10; w < 18; ++w)
        requests.push_back({w, {200, 150}, {100, 75}});
    capture->captureCards(false, std::move(requests), [](uint32_t, const CardContent&) {});
    // Without this wait the end could come before any capture had started, and the test would
    // prove nothing.
    entered.get_future().wait(); // a capture is running on a worker

    // Starts at -1 so that a value never written can't pass for 0.
    std::atomic<int> runningAtEnd{-1};
    // The destructor waits for the running captures, and they wait for go. On the test's own
    // thread it would never return, since go is set only afterwards.
    std::thread ending([&] {
        capture.reset();
        runningAtEnd = running.load();
    });
    go.set_value();
    ending.join();
    EXPECT_EQ(runningAtEnd, 0) << "the end came only after the running captures";
    SerialQueue::waitAllIdle();
    // Counted once the workers are idle. Running the pending work and waiting again then shows
    // whether a leftover step starts another capture.
    const size_t taken = screen.captures().size();
    clock.runPending();
    SerialQueue::waitAllIdle();
    EXPECT_EQ(screen.captures().size(), taken) << "nothing is captured after the end";
}
