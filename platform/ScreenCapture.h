// Window pictures: the capturable windows, one picture of one window at a
// chosen pixel size, and a live stream of one window.
//
// Pictures come back as QImage values, so they can be handed between threads
// freely. Everything here may be called from any thread except where a line
// says otherwise; the blocking calls are meant for worker threads.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bq {

class SerialQueue;

// One window that can be captured.
struct CapturableWindow {
    uint32_t id = 0;
    int32_t pid = 0;
    QRectF frame;          // in points, global coordinates
    bool onScreen = false; // shown now (mapped); others give no picture
};

// How a stream delivers its frames.
struct StreamConfiguration {
    int width = 2; // output size in pixels; the window is scaled to fit
    int height = 2;
    double minimumFrameInterval = 1.0 / 30; // seconds between two frames at least
    int queueDepth = 4;                     // frames handed out and not yet handled, at most
};

// One sample of a stream, as its output receives it.
struct StreamSample {
    enum class Type { screen, other };
    enum class Status { complete, idle, blank, started, stopped };
    Type type = Type::screen;
    bool valid = true;
    // The sample's attachments; none when the sample carries no frame info.
    std::optional<Status> status = Status::complete;
    QImage surface; // the frame; null when the sample carries no picture
};

// A stream of one window. Created idle; an output is added, then it is
// started. The completion callbacks run on the main thread.
class CaptureStream {
public:
    virtual ~CaptureStream() = default;

    using SampleHandler = std::function<void(const StreamSample&)>;
    // Every sample is handed to `handler` on `queue`. False when the output
    // cannot be added (only one output per stream).
    virtual bool addOutput(std::shared_ptr<SerialQueue> queue, SampleHandler handler) = 0;
    // Starts capturing; `done(ok)` runs on the main thread when it started or failed.
    virtual void startCapture(std::function<void(bool)> done) = 0;
    // Stops capturing; no sample is handed out after `done(ok)` runs (main thread).
    virtual void stopCapture(std::function<void(bool)> done) = 0;
    // Called on the main thread when the stream ends by itself (the window
    // went away) rather than through stopCapture. Set before starting.
    std::function<void()> onEnded;
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Pixels per point of window content (the backing scale of the screens).
    virtual double pixelsPerPoint() const = 0;

    // The capturable windows (no desktop windows); only those shown now when
    // asked. Nothing when the content cannot be read. Blocking.
    virtual std::optional<std::vector<CapturableWindow>> shareableWindows(bool onScreenOnly) = 0;
    // The one window of that number among them, as shareableWindows() would
    // list it; nothing when it is not there. Blocking.
    virtual std::optional<CapturableWindow> shareableWindow(uint32_t id, bool onScreenOnly);

    // One picture of `window`, scaled to fit `size` pixels exactly (the
    // window's aspect is kept; the rest is transparent), without the pointer
    // or the window's shadow. Null when the window cannot be captured (gone,
    // or not shown). Blocking; thread-safe.
    virtual QImage captureImage(const CapturableWindow& window, QSize size) = 0;
    // What captureImage() would give from a picture kept of an earlier read,
    // when the window has not changed since, as far as the last window list
    // read tells; null otherwise. Asks nothing of the window system, so a
    // switch over many unchanged windows costs no exchange per window.
    // Only for a window shown in a list just read. Thread-safe.
    virtual QImage keptImage(const CapturableWindow& window, QSize size) { return {}; }

    // A new, idle stream of `window`; null when streams are not possible.
    virtual std::unique_ptr<CaptureStream> createStream(const CapturableWindow& window,
                                                        const StreamConfiguration& config) = 0;

    // What the screen shows now over `area` (global points), every window
    // included, at pixelsPerPoint() pixels per point and opaque; the part of
    // `area` outside the screen is left out (the picture covers the
    // intersection). Null when nothing can be read. Blocking; thread-safe.
    // The switcher's panel must not be shown while this runs, or it would
    // capture itself.
    virtual QImage captureScreenArea(const QRect& area) = 0;

    // The desktop as it is drawn under every application window (the
    // desktop picture), at the screen's pixel size; null when nothing draws
    // one. Blocking; thread-safe.
    virtual QImage captureDesktopBackground() { return {}; }

    // A window of this process that covers others is leaving the screen:
    // what it uncovers is not a change of the windows beneath, so pictures
    // kept of them stay good. Told as it goes (does not block), then asked
    // with settleUncovered() until that is true: the server has been seen
    // taking it off (false: ask again a moment later; blocking).
    virtual void expectUncovering() {}
    virtual bool settleUncovered() { return true; }

    // shareableWindow(id, false) off the calling thread; `done` runs on the
    // main thread.
    void shareableWindowAsync(uint32_t id, std::function<void(std::optional<CapturableWindow>)> done);
};

// `image` scaled smoothly to fit `size` (aspect kept), centred on a
// transparent picture of exactly `size`. Null in, null out.
QImage scaledToFit(const QImage& image, QSize size);

} // namespace bq
