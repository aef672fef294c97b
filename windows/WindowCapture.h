// Window pictures for cards: one window at a card's pixel size, and batches
// that fill the switcher's cards as each capture completes.
//
// A batch runs one task per window on the capture workers (never on the main
// thread); each finished picture, with its reflection made on the worker, is
// delivered on the main thread. Windows that cannot be captured (closed,
// iconified, on another desktop) deliver nothing, so the caller keeps the
// picture it had.
#pragma once

#include "cards/CardContent.h"
#include "platform/ScreenCapture.h"

#include <QSizeF>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bq {

class Permissions;

// One request of a batch capture.
struct CaptureRequest {
    uint32_t id = 0;  // window number
    QSizeF pixelSize; // the picture wanted, pixels
    QSizeF box;       // the card box it is shown in, points; becomes the card's size
    // Smaller than pixelSize where the view draws the card smaller than
    // its box (many cards): the picture is reduced to this once.
    QSizeF drawnSize = {};
};

// A running batch. Copies share it; cancel() on any copy cancels it.
class CaptureBatch {
public:
    // Captures not yet taken are skipped and pictures finishing afterwards
    // are dropped; those already delivered stay with the caller.
    void cancel();
    bool cancelled() const;
    // Every capture has finished or given up (and `finished` has run).
    bool finished() const;

    struct State;
    CaptureBatch() = default;
    explicit CaptureBatch(std::shared_ptr<State> s) : state_(std::move(s)) {}

private:
    std::shared_ptr<State> state_;
};

class WindowCapture {
public:
    // A window much larger than its card is captured at no more than twice
    // the card's size and then reduced smoothly.
    static constexpr double downscaleRatio = 2.5;

    // How one card picture is taken: the size captured, and whether it is
    // then redrawn at the card's pixel size.
    struct Plan {
        QSizeF captureSize;
        bool downscale = false;
        bool operator==(const Plan&) const = default;
    };
    // `frame` in points; `pixelsPerPoint` of the window's screen.
    static Plan plan(QSizeF frame, double pixelsPerPoint, QSizeF pixelSize);
    // A requested dimension as captured: rounded half away from zero, at least 1.
    static int capturePixels(double v);

    // Both must outlive the capture.
    WindowCapture(ScreenCapture& capture, Permissions& permissions);
    // Waits for the captures running on the workers; those not yet started
    // are dropped (their batches then deliver nothing more and never finish).
    ~WindowCapture();
    WindowCapture(const WindowCapture&) = delete;
    WindowCapture& operator=(const WindowCapture&) = delete;

    ScreenCapture& screenCapture() { return capture_; }

    // The capturable windows; nothing without the Screen Recording grant
    // (asked of the system directly) or when they cannot be read. Blocking.
    std::optional<std::vector<CapturableWindow>> shareableContent(bool onScreenOnly);

    // One picture at exactly that size (each side rounded, at least 1 px).
    // Blocking; any thread. Null on failure.
    QImage captureImage(const CapturableWindow& window, double width, double height);
    // The picture for a card of `pixelSize` (see plan()). Blocking; any thread.
    QImage capture(const CapturableWindow& window, QSizeF pixelSize);
    // Looks the window up among those shown now and captures it; null when
    // it is not there. Blocking; any thread.
    QImage capture(uint32_t windowID, QSizeF pixelSize);
    // The same on a capture worker; `done` runs on the main thread. With
    // `wanted`, asked on the worker first, a picture no longer wanted by the
    // time its turn comes is not taken (and `done` not called).
    void captureAsync(uint32_t windowID, QSizeF pixelSize, std::function<void(QImage)> done,
                      std::function<bool()> wanted = {});

    // A window of this process that covers others is going (see
    // ScreenCapture::expectUncovering): announced now, then settled on a
    // worker once the server has taken it off, asked a few times until then.
    void settleUncovered();

    using Deliver = std::function<void(uint32_t, const CardContent&)>;
    // Captures the requested windows concurrently (only those shown now
    // unless `includeOffscreen`); requests for windows not found are
    // skipped. Each picture goes to `deliver` on the main thread as it
    // completes, at most once per request. `finished(ok)` runs on the main
    // thread after the last delivery; ok is false when the window list could
    // not be read (nothing is delivered then).
    CaptureBatch captureCards(bool includeOffscreen, std::vector<CaptureRequest> requests, Deliver deliver,
                              std::function<void(bool)> finished = {});

    // What the workers hold instead of the capture itself.
    struct Guard;

private:
    // A card's picture and its reflection; those of the last picture taken
    // of the window are given again while the window's picture is unchanged.
    CardContent cardPicture(const CapturableWindow& window, const CaptureRequest& request);
    // The same from `source`, the window's picture taken as `plan` says.
    CardContent cardPicture(const CapturableWindow& window, const CaptureRequest& request, const Plan& plan,
                            const QImage& source);
    // Forgets the windows not among these.
    void keepOnly(const std::unordered_map<uint32_t, CapturableWindow>& windows);

    struct Reduced {
        qint64 source = 0; // the cache key of the picture it was made from
        QSizeF size, drawn;
        QImage image, reflection;
    };

    ScreenCapture& capture_;
    Permissions& permissions_;
    std::shared_ptr<Guard> guard_;
    std::mutex reducedMutex_;
    std::unordered_map<uint32_t, Reduced> reduced_;
};

} // namespace bq
