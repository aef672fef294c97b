// A live stream of one X11 window (see X11ScreenCapture.h): a thread with its
// own connection that captures the window when DAMAGE says it changed, at
// most once per frame interval, and hands the frames to the output's queue.
// The stream ends by itself when the window is destroyed.
#pragma once

#include "platform/ScreenCapture.h"

#include <xcb/xcb.h>

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace bq::x11 {

class X11CaptureStream : public CaptureStream {
public:
    // Reads the window's picture at the stream's size (through the capture,
    // which hands out its kept picture while the window is unchanged); null
    // when it cannot be read.
    using Grab = std::function<QImage()>;

    X11CaptureStream(std::string display, xcb_window_t window, StreamConfiguration config, Grab grab);
    ~X11CaptureStream() override;

    bool addOutput(std::shared_ptr<SerialQueue> queue, SampleHandler handler) override;
    void startCapture(std::function<void(bool)> done) override;
    void stopCapture(std::function<void(bool)> done) override;

private:
    struct State;
    static void run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace bq::x11
