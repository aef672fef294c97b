// A live stream may be let go from any of its own callbacks, on any thread:
// from its sample handler (its output queue), and from the callbacks that
// its capture thread hands out (here run right there, as a dispatch without
// a main loop would), when it is stopped and when its window goes away.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/Dispatch.h"
#include "platform/x11/X11ScreenCapture.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace bq;
using namespace bq::xtest;

namespace {

// Runs what is posted "to the main thread" at once, on the posting thread.
class InlineDispatch : public Dispatch {
public:
    double now() const override { return real_.now(); }
    void post(Task fn) override { fn(); }
    Cancellable schedule(double seconds, Task fn) override { return real_.schedule(seconds, std::move(fn)); }

private:
    Dispatch& real_ = Dispatch::current();
};

class StreamLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        capture = x11::X11ScreenCapture::open(nullptr);
        ASSERT_TRUE(capture);
        auto w = desk.startXterm(QStringLiteral("streamed"));
        ASSERT_TRUE(w);
        window = *w;
    }
    // A started stream of the xterm whose only owner is `holder`.
    std::weak_ptr<CaptureStream> start(std::shared_ptr<std::shared_ptr<CaptureStream>> holder,
                                       CaptureStream::SampleHandler handler,
                                       std::function<void()> onEnded = {}) {
        CapturableWindow cw;
        cw.id = window;
        StreamConfiguration config;
        config.width = 160;
        config.height = 120;
        *holder = std::shared_ptr<CaptureStream>(capture->createStream(cw, config));
        EXPECT_TRUE((*holder)->addOutput(queue, std::move(handler)));
        (*holder)->onEnded = std::move(onEnded);
        std::weak_ptr<CaptureStream> weak = *holder;
        (*holder)->startCapture([](bool) {});
        return weak;
    }
    static bool gone(const std::weak_ptr<CaptureStream>& weak) {
        return waitFor([&] { return weak.expired(); });
    }

    XDesktop desk;
    std::unique_ptr<x11::X11ScreenCapture> capture;
    std::shared_ptr<SerialQueue> queue = std::make_shared<SerialQueue>("brisquander.test.stream");
    xcb_window_t window = 0;
};

} // namespace

TEST_F(StreamLifetime, DroppedFromItsOwnSampleHandler) {
    auto holder = std::make_shared<std::shared_ptr<CaptureStream>>();
    std::atomic<int> samples{0};
    auto weak = start(holder, [holder, &samples](const StreamSample&) {
        if (samples++ == 0)
            holder->reset(); // the last reference, on the output queue
    });
    EXPECT_TRUE(gone(weak));
    EXPECT_GE(samples.load(), 1);
}

TEST_F(StreamLifetime, DroppedOnItsCaptureThreadWhenStoppedOrEnded) {
    InlineDispatch inlined;
    ScopedDispatch scope(inlined);
    enum class End { stopped, windowClosed };
    for (End end : {End::stopped, End::windowClosed}) {
        SCOPED_TRACE(end == End::stopped ? "stopped" : "window closed");
        auto holder = std::make_shared<std::shared_ptr<CaptureStream>>();
        std::atomic<bool> sampled{false};
        std::function<void()> ended;
        if (end == End::windowClosed)
            ended = [holder] { holder->reset(); }; // the last reference, on the capture thread
        auto weak = start(
            holder, [&sampled](const StreamSample&) { sampled = true; }, ended);
        ASSERT_TRUE(waitFor([&] { return sampled.load(); })) << "the stream runs";
        if (end == End::stopped) {
            // The stop callback holds the last reference and runs on the capture thread.
            std::shared_ptr<CaptureStream> last = std::move(*holder);
            CaptureStream* raw = last.get();
            raw->stopCapture([last = std::move(last)](bool) {});
        } else {
            desk.stop(*desk.windowPID(window));
        }
        EXPECT_TRUE(gone(weak));
    }
}
