// Window pictures for unit tests: each window's picture is a plate of a
// colour made from its id, generated at the requested size. Tests script
// failures (content that cannot be read, windows that cannot be captured),
// hold captures on the capturing thread, and drive streams sample by sample.
//
// The window list is the capture's own (set it, or copy it from a
// SimDesktop on the main thread), so worker threads never read the desktop.
#pragma once

#include "platform/ScreenCapture.h"

#include <QColor>

#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace bq::sim {

class SimDesktop;
class SimScreenCapture;

// A stream the test drives.
class SimCaptureStream : public CaptureStream {
public:
    SimCaptureStream(SimScreenCapture& owner, CapturableWindow window, StreamConfiguration config);
    ~SimCaptureStream() override;

    bool addOutput(std::shared_ptr<SerialQueue> queue, SampleHandler handler) override;
    void startCapture(std::function<void(bool)> done) override;
    void stopCapture(std::function<void(bool)> done) override;

    // --- test drivers (main thread).
    // Hands a sample to the output's queue, as the system would.
    void send(const StreamSample& sample);
    // A complete frame of the given colour at the configured size.
    void sendFrame(QColor color);
    // Completes a start held by SimScreenCapture::holdStarts.
    void completeStart(bool ok);
    // The stream ends by itself (its window closed).
    void end();

    const CapturableWindow window;
    const StreamConfiguration config;
    bool running = false;
    bool hasOutput = false;
    int startCalls = 0;
    int stopCalls = 0;

private:
    SimScreenCapture& owner_;
    std::shared_ptr<SerialQueue> queue_;
    SampleHandler handler_;
    std::function<void(bool)> heldStart_;
};

class SimScreenCapture : public ScreenCapture {
public:
    SimScreenCapture() = default;
    ~SimScreenCapture() override;

    double pixelsPerPoint() const override { return scale; }
    std::optional<std::vector<CapturableWindow>> shareableWindows(bool onScreenOnly) override;
    QImage captureImage(const CapturableWindow& window, QSize size) override;
    std::unique_ptr<CaptureStream> createStream(const CapturableWindow& window,
                                                const StreamConfiguration& config) override;
    // A generated screen: a plain desktop colour with every shown window as
    // its plate (front windows first in the list, drawn last), over a
    // `screen` of 1920 x 1080 points.
    QImage captureScreenArea(const QRect& area) override;
    QImage captureDesktopBackground() override { return desktopBackground; }

    // --- script (set on the main thread before the code under test runs).
    double scale = 2.0;
    QImage desktopBackground; // null: nothing draws a desktop picture
    void setWindows(std::vector<CapturableWindow> windows);
    // Copies the desktop's ordinary windows (on screen = shown now).
    void syncFrom(SimDesktop& desk);
    void setContentFails(bool fails);
    void setCaptureFails(uint32_t window, bool fails);
    // Runs on the capturing thread before each capture (to hold it).
    void setBeforeCapture(std::function<void(uint32_t)> fn);
    bool addOutputFails = false;
    bool holdStarts = false; // starts wait for completeStart()
    bool startSucceeds = true;
    bool stopSucceeds = true;

    // --- what was done (thread-safe reads).
    struct Capture {
        uint32_t window;
        QSize size;
    };
    std::vector<Capture> captures() const;
    // The areas asked of captureScreenArea, in order.
    std::vector<QRect> screenAreas() const;
    static QColor desktopColor() { return QColor(46, 68, 96); }
    int contentRequests() const;
    // The streams alive now, oldest first.
    std::vector<SimCaptureStream*> streams;
    SimCaptureStream* lastStream() const { return streams.empty() ? nullptr : streams.back(); }
    int streamsCreated = 0;

    static QColor colorFor(uint32_t window);

private:
    mutable std::mutex mutex_;
    std::vector<CapturableWindow> windows_;
    bool contentFails_ = false;
    std::set<uint32_t> failing_;
    std::function<void(uint32_t)> beforeCapture_;
    std::vector<Capture> captures_;
    std::vector<QRect> screenAreas_;
    int contentRequests_ = 0;
};

} // namespace bq::sim
