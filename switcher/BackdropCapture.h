// The picture of the screen under the switcher's panel. With no compositor
// an X11 window cannot be see-through, so the panel paints what the screen
// showed just before it appeared and its glass blurs that picture.
//
// The capture starts when a switch opens (nothing on screen changes before
// the panel maps, and the show delay gives it time) and runs off the main
// thread: first the screen is read, then a blurred eighth-size copy is made.
// At show time take() hands over what is ready, waiting a bounded time for a
// read still under way; a read that has not begun by then is dropped, so the
// screen is never read once the panel may be mapped. A blur that finishes
// after take() arrives through onBlurred on the main thread.
#pragma once

#include "render/layers/Backdrop.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

namespace bq {

class ScreenCapture;
class SerialQueue;

class BackdropCapture {
public:
    // What take() hands over; both null when nothing could be captured.
    struct Picture {
        QImage screen;                           // the screen as it was, full resolution
        std::shared_ptr<const Backdrop> blurred; // null while the blur is still running
    };

    explicit BackdropCapture(ScreenCapture& capture);
    ~BackdropCapture();
    BackdropCapture(const BackdropCapture&) = delete;
    BackdropCapture& operator=(const BackdropCapture&) = delete;

    // Starts reading `area` (global points of a screen at `scale` X pixels
    // per point, its top-left at its pixel position); a capture still under
    // way is dropped.
    void start(const QRect& area, double scale = 1);
    // The picture of the last start(), waiting up to `wait` seconds for the
    // screen read (and, within the same time, the blur). After this call
    // nothing more is read for that start; a later blur goes to onBlurred.
    Picture take(double wait);
    // Drops the current capture: nothing of it is delivered any more.
    void cancel();

    // Main thread: the blur of the taken capture, when it finished after take().
    std::function<void(std::shared_ptr<const Backdrop>)> onBlurred;

private:
    struct Job;
    ScreenCapture& capture_;
    std::unique_ptr<SerialQueue> queue_;
    std::shared_ptr<Job> job_;
    bool taken_ = false;
    // Hands a late blur to onBlurred; the worker holds it weakly, so nothing
    // is delivered once this object is gone.
    std::shared_ptr<std::function<void(std::shared_ptr<const Backdrop>)>> deliveries_;
};

} // namespace bq
