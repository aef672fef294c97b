// The live stream of one window: starts and stops racing each other, frame
// pacing and reflections, and the still picture handed back at the end.
#include "platform/Dispatch.h"
#include "platform/sim/SimScreenCapture.h"
#include "windows/LivePreview.h"

#include <gtest/gtest.h>

using namespace bq;
using bq::sim::SimCaptureStream;
using bq::sim::SimScreenCapture;

// Runs one preview against a simulated capture on a virtual clock. Queued work waits until a test
// calls runPending, so a test can put a stop or a second frame exactly between two steps and get
// the same order on every run. Delivered frames and returned still pictures collect in the two
// vectors at the end.
class Live : public ::testing::Test {
protected:
    void SetUp() override {
        // Both windows can be streamed, which the replacement test needs; a number not in this
        // list, such as 99, plays a window that is gone.
        capture.setWindows({{7, 1, {0, 0, 800, 600}, true}, {8, 1, {0, 0, 800, 600}, true}});
    }
    void start(uint32_t id, bool reflections = false) {
        preview.start(
            id, {320, 240}, reflections, [this](const LivePreview::Frame& f) { frames.push_back(f); },
            [this](uint32_t w, const QImage& still) { stills.emplace_back(w, still); });
    }
    SimCaptureStream* stream() { return capture.lastStream(); }
    // The surface is a filled 4 by 4 picture, so an empty picture is not the reason when a sample
    // is turned away. Tests take a sample like this and spoil one property at a time.
    static StreamSample sample(StreamSample::Status status,
                               StreamSample::Type type = StreamSample::Type::screen) {
        StreamSample s;
        s.status = status;
        s.type = type;
        s.surface = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
        s.surface.fill(Qt::white);
        return s;
    }

    // The capture outlives the clock: blocks still queued on it when a test
    // ends hold streams, which leave their capture as they go.
    SimScreenCapture capture;
    VirtualDispatch clock;
    // Its place matters: after `clock`, which it refers to, and before `preview`, so the virtual
    // clock is installed while the preview is built and stays so until the preview has been
    // destroyed.
    ScopedDispatch scoped{clock};
    LivePreview preview{capture};
    std::vector<LivePreview::Frame> frames;
    std::vector<std::pair<uint32_t, QImage>> stills;
};

TEST_F(Live, StartingTheLiveWindowAgainDoesNothingAndAnotherOneStopsItFirst) {
    start(7);
    // start() leaves the window lookup queued; the stream exists only after the queue has run.
    clock.runPending();
    ASSERT_TRUE(preview.streaming());
    EXPECT_EQ(stream()->config.width, 320);
    EXPECT_EQ(stream()->config.minimumFrameInterval, 1.0 / 30);
    EXPECT_EQ(stream()->config.queueDepth, 4);
    // The generation tells a repeat from a replacement: starting window 7 again leaves it at g,
    // while going over to window 8 counts the stop and the start and gives g + 2.
    int g = preview.generation();
    start(7);
    EXPECT_EQ(preview.generation(), g);
    EXPECT_EQ(capture.streamsCreated, 1);

    SimCaptureStream* first = stream();
    // Without a frame there would be no still picture to hand back, and the stop of window 7 would
    // not show in `stills`.
    first->sendFrame(Qt::red);
    clock.runPending();
    start(8);
    EXPECT_EQ(preview.generation(), g + 2) << "one stop, one start";
    clock.runPending();
    EXPECT_EQ(preview.windowID(), 8u);
    EXPECT_EQ(capture.streams.size(), 1u) << "the first stream was stopped and released";
    ASSERT_EQ(stills.size(), 1u);
    EXPECT_EQ(stills[0].first, 7u);
}

TEST_F(Live, AStopDuringTheWindowLookupLeavesNoStream) {
    start(7);
    // The queue has not run yet, so the lookup is still open. Its answer then finds the start
    // withdrawn and must not create a stream.
    preview.stop();
    clock.runPending();
    EXPECT_EQ(capture.streamsCreated, 0);
    EXPECT_FALSE(preview.windowID());
    EXPECT_FALSE(preview.streaming());
}

TEST_F(Live, AStopWhileTheStreamStartsStopsItTwiceAndKeepsThePreviewIdle) {
    // Keeps the start unfinished, so that the stop falls between the start call and its result,
    // which completeStart delivers later.
    capture.holdStarts = true;
    start(7);
    clock.runPending();
    ASSERT_EQ(stream()->startCalls, 1);
    SimCaptureStream* s = stream();
    preview.stop();
    clock.runPending();
    EXPECT_EQ(s->stopCalls, 1) << "the stop takes the starting stream";
    // The start now succeeds although the preview has already let go. Without a second stop at
    // this point the stream would go on capturing with nobody to show it.
    s->completeStart(true);
    clock.runPending();
    EXPECT_EQ(capture.streams.size(), 0u) << "stopped once more and released";
    EXPECT_FALSE(preview.windowID());
    EXPECT_TRUE(stills.empty()) << "no frame ever arrived";
}

TEST_F(Live, AWindowThatCannotBeStreamedLeavesThePreviewIdle) {
    struct Case {
        const char* what;
        std::function<void()> script;
        uint32_t window;
    };
    const Case cases[] = {
        {"no window list", [this] { capture.setContentFails(true); }, 7},
        {"window gone", [] {}, 99},
        {"no output", [this] { capture.addOutputFails = true; }, 7},
        {"start fails", [this] { capture.startSucceeds = false; }, 7},
    };
    for (const Case& c : cases) {
        // Each row begins from working settings. Otherwise a failure scripted by one row would
        // carry over, and the next would go idle for the wrong reason.
        capture.setContentFails(false);
        capture.addOutputFails = false;
        capture.startSucceeds = true;
        c.script();
        start(c.window);
        clock.runPending();
        EXPECT_FALSE(preview.windowID()) << c.what;
        EXPECT_FALSE(preview.streaming()) << c.what;
        // Stopping after a failed start has to be harmless, and it gives the next row a stopped
        // preview to begin with.
        preview.stop();
        clock.runPending();
    }
}

TEST_F(Live, OnlyCompleteScreenFramesAreDelivered) {
    start(7);
    clock.runPending();
    stream()->send(sample(StreamSample::Status::idle));
    stream()->send(sample(StreamSample::Status::complete, StreamSample::Type::other));
    StreamSample noInfo = sample(StreamSample::Status::complete);
    // Having no status is a separate case from having one other than `complete`, and such a sample
    // is dropped as well.
    noInfo.status.reset();
    stream()->send(noInfo);
    StreamSample invalid = sample(StreamSample::Status::complete);
    invalid.valid = false;
    stream()->send(invalid);
    StreamSample blank = sample(StreamSample::Status::complete);
    blank.surface = QImage();
    stream()->send(blank);
    clock.runPending();
    EXPECT_TRUE(frames.empty());
    preview.stop();
    clock.runPending();
    EXPECT_TRUE(stills.empty()) << "none of them became the last frame";
}

TEST_F(Live, AFrameArrivingWhileOneIsPendingOnlyBecomesTheLastFrame) {
    start(7);
    clock.runPending();
    stream()->sendFrame(Qt::red);
    // Both frames are sent before the queue runs. Red is already waiting for delivery, so blue
    // only replaces the stored last frame: one frame arrives, and it is the older one.
    stream()->sendFrame(Qt::blue);
    clock.runPending();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].surface.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(frames[0].windowID, 7u);
    EXPECT_FALSE(frames[0].reflection) << "not asked for";

    stream()->sendFrame(Qt::green); // the pending one was taken: delivered
    clock.runPending();
    EXPECT_EQ(frames.size(), 2u);

    preview.stop();
    preview.stop();
    clock.runPending();
    ASSERT_EQ(stills.size(), 1u) << "handed back exactly once";
    // Green was the last frame received, so the still picture follows the newest frame and not the
    // first one delivered.
    EXPECT_EQ(stills[0].second.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(Live, ReflectionsComeWithTheFirstFrameAndAtMostFourTimesASecond) {
    start(7, true);
    clock.runPending();
    // Frames go out at 0.0, 0.1 and so on up to 0.6 s, and reflections need a quarter of a second
    // between them. After the one at 0.0 the frames at 0.1 and 0.2 are too early and 0.3 carries
    // the next; counting from 0.3, the frame at 0.6 is the third.
    std::vector<bool> carried;
    for (int i = 0; i < 7; ++i) {
        stream()->sendFrame(Qt::red);
        clock.runPending();
        carried.push_back(frames.back().reflection.has_value());
        clock.advance(0.1);
    }
    EXPECT_EQ(frames.size(), 7u);
    EXPECT_EQ(carried, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(Live, AStreamWhoseWindowClosedEndsWithoutAStillPicture) {
    start(7);
    clock.runPending();
    stream()->sendFrame(Qt::red);
    clock.runPending();
    // The stream ends by itself here. Unlike stop(), this discards the stored red frame, so the
    // stop() further down has nothing left to hand back.
    stream()->end();
    clock.runPending();
    EXPECT_FALSE(preview.windowID());
    EXPECT_FALSE(preview.streaming());
    EXPECT_TRUE(capture.streams.empty());
    preview.stop();
    clock.runPending();
    EXPECT_TRUE(stills.empty()) << "the number may already name another window";
}

TEST_F(Live, TheSmallestStreamIsTwoByTwo) {
    auto c = LivePreview::configuration({1, 1});
    EXPECT_EQ(c.width, 2);
    EXPECT_EQ(c.height, 2);
    // A fractional size is not cut off: a width of 320.5 becomes 321, so the last partial pixel is
    // kept.
    EXPECT_EQ(LivePreview::configuration({320.5, 10.4}).width, 321);
}
