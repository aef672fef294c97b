/*
 * Captures a window on a thread of its own and passes the frames to a serial queue. The object and
 * the thread share a State through a shared_ptr, so the thread can still finish when the object is
 * gone. addOutput() has to come before startCapture(), which launches run(); stopCapture() and the
 * destructor set a flag and write to an eventfd that wakes the thread from its poll. Start, stop
 * and end are reported on the main thread, samples on the output's queue.
 */
#include "platform/x11/X11CaptureStream.h"

#include "platform/Dispatch.h"
#include "platform/x11/XcbReply.h"

#include <xcb/damage.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace bq::x11 {

// The fields above the mutex are set before the thread starts and are read by it without the lock;
// started, stopRequested and stopDone are shared under the lock. inFlight counts the frames queued
// whose handler has not returned yet.
struct X11CaptureStream::State {
    std::string display;
    xcb_window_t window = 0;
    StreamConfiguration config;
    Grab grab;
    std::shared_ptr<SerialQueue> queue;
    SampleHandler handler;
    std::function<void(bool)> startDone;
    std::function<void()> onEnded;

    std::mutex mutex;
    bool started = false;
    bool stopRequested = false;
    std::function<void(bool)> stopDone;
    int wakeFd = -1;
    std::atomic<int> inFlight{0};

    // Runs when the last holder lets go, be it the stream, the thread or a queued sample, so none
    // of them can meet a closed descriptor.
    ~State() {
        if (wakeFd >= 0)
            close(wakeFd);
    }
};

X11CaptureStream::X11CaptureStream(std::string display, xcb_window_t window, StreamConfiguration config,
                                   Grab grab)
    : state_(std::make_shared<State>()) {
    state_->grab = std::move(grab);
    state_->display = std::move(display);
    state_->window = window;
    state_->config = config;
}

X11CaptureStream::~X11CaptureStream() {
    {
        std::lock_guard g(state_->mutex);
        state_->stopRequested = true;
        if (state_->wakeFd >= 0) {
            uint64_t one = 1;
            (void)!write(state_->wakeFd, &one, sizeof one);
        }
    }
    // The mutex is released by now: run() takes it on its way out, and joining under it would
    // deadlock.
    if (!thread_.joinable())
        return;
    // The last reference may go on the capture thread itself (a callback that
    // held the stream, dropped there): it cannot wait for itself, and needs
    // nothing of this object to finish.
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();
    else
        thread_.join();
}

bool X11CaptureStream::addOutput(std::shared_ptr<SerialQueue> queue, SampleHandler handler) {
    std::lock_guard g(state_->mutex);
    // One output per stream, set before the start: the thread reads queue and handler without the
    // lock.
    if (state_->handler || state_->started || !queue || !handler)
        return false;
    state_->queue = std::move(queue);
    state_->handler = std::move(handler);
    return true;
}

void X11CaptureStream::startCapture(std::function<void(bool)> done) {
    std::unique_lock g(state_->mutex);
    if (state_->started || !state_->handler || state_->stopRequested) {
        g.unlock();
        Dispatch::onMain([done = std::move(done)] { done(false); });
        return;
    }
    state_->started = true;
    state_->startDone = std::move(done);
    // Copied at the start, so a callback assigned to the stream later is not seen by the thread.
    state_->onEnded = onEnded;
    // Created under the same lock that sets started, so a stop that sees a started stream finds
    // the descriptor in place.
    state_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    g.unlock();
    thread_ = std::thread(run, state_);
}

void X11CaptureStream::stopCapture(std::function<void(bool)> done) {
    std::unique_lock g(state_->mutex);
    // Nothing to wait for before a start or on a second stop: the answer is true, still by way of
    // the main thread.
    if (!state_->started || state_->stopRequested) {
        g.unlock();
        Dispatch::onMain([done = std::move(done)] { done(true); });
        return;
    }
    state_->stopRequested = true;
    state_->stopDone = std::move(done);
    uint64_t one = 1;
    (void)!write(state_->wakeFd, &one, sizeof one);
}

void X11CaptureStream::run(std::shared_ptr<State> state) {
    using Clock = std::chrono::steady_clock;
    const xcb_window_t window = state->window;
    // Width and height are at least 1, and a negative interval below counts as 0. A
    // minimumFrameInterval of 0.04 becomes 40 ms.
    const QSize size(std::max(1, state->config.width), std::max(1, state->config.height));
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, state->config.minimumFrameInterval)));

    bool startOK = false;
    bool gone = false;
    xcb_connection_t* conn = xcb_connect(state->display.c_str(), nullptr);
    xcb_damage_damage_t damage = 0;
    uint8_t damageNotify = 0;
    if (conn && !xcb_connection_has_error(conn)) {
        // Watch for the window going away; this fails when it is gone already.
        uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        startOK = !check(conn, xcb_change_window_attributes_checked(conn, window, XCB_CW_EVENT_MASK, &mask));
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_damage_id);
        if (startOK && ext && ext->present) {
            if (reply(conn, xcb_damage_query_version_reply, xcb_damage_query_version(conn, 1, 1))) {
                damage = xcb_generate_id(conn);
                // NON_EMPTY reports once when the damage region stops being empty, then stays
                // silent until it has been emptied, so a busy window does not send an event for
                // each drawing.
                xcb_damage_create(conn, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damageNotify = ext->first_event + XCB_DAMAGE_NOTIFY;
            }
        }
        xcb_flush(conn);
    }
    // Moved out: the callback may hold the stream, which holds this state.
    Dispatch::onMain([done = std::move(state->startDone), startOK] {
        if (done)
            done(startOK);
    });

    bool dirty = true; // the first frame goes out at once
    auto nextFrame = Clock::now();
    while (startOK) {
        {
            std::lock_guard g(state->mutex);
            if (state->stopRequested)
                break;
        }
        while (XcbEvent ev{xcb_poll_for_event(conn)}) {
            // The top bit marks events another client sent with SendEvent; it is masked off to
            // compare the plain type.
            uint8_t type = ev->response_type & 0x7f;
            if (damage && type == damageNotify)
                dirty = true;
            else if (type == XCB_DESTROY_NOTIFY &&
                     reinterpret_cast<xcb_destroy_notify_event_t*>(ev.get())->window == window)
                gone = true;
            else if (type == XCB_MAP_NOTIFY)
                dirty = true;
        }
        if (gone || xcb_connection_has_error(conn))
            break;

        auto now = Clock::now();
        // With a queueDepth of 3, a fourth frame waits until a handler has returned; a depth below
        // 1 counts as 1.
        if (dirty && now >= nextFrame && state->inFlight.load() < std::max(1, state->config.queueDepth)) {
            // Empties the damage region, without which the server would not report the next
            // change.
            if (damage)
                xcb_damage_subtract(conn, damage, XCB_NONE, XCB_NONE);
            QImage frame = scaledToFit(state->grab(), size);
            dirty = !damage; // without DAMAGE, capture every interval
            // Counted from before the grab, so its time is part of the interval: at 40 ms, a grab
            // of 10 ms leaves 30 ms to wait. A null picture uses up the interval too.
            nextFrame = now + interval;
            if (!frame.isNull()) {
                StreamSample sample;
                sample.surface = std::move(frame);
                state->inFlight++;
                state->queue->async([state, sample = std::move(sample)] {
                    state->handler(sample);
                    state->inFlight--;
                });
            }
            // Back to the top, to look at the stop flag and new events before sleeping.
            continue;
        }

        // With nothing to capture, poll sleeps until an event or the wake-up comes.
        int timeoutMs = -1;
        if (dirty) {
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - now).count();
            // A full queue: look again after one interval.
            if (wait <= 0)
                wait = std::max<long>(
                    1, std::chrono::duration_cast<std::chrono::milliseconds>(interval).count());
            timeoutMs = int(wait);
        }
        // Requests still buffered, such as the damage subtraction, must reach the server before
        // the sleep, or the event waited for may not come.
        xcb_flush(conn);
        pollfd fds[2] = {{xcb_get_file_descriptor(conn), POLLIN, 0}, {state->wakeFd, POLLIN, 0}};
        poll(fds, 2, timeoutMs);
        // Reading resets the eventfd, which would otherwise keep poll returning at once; the flag
        // checked at the top is what ends the loop.
        if (fds[1].revents & POLLIN) {
            uint64_t v;
            (void)!read(state->wakeFd, &v, sizeof v);
        }
    }

    if (conn) {
        // A destroyed window takes its damage object with it, so there is nothing left to destroy
        // then.
        if (damage && !gone)
            xcb_damage_destroy(conn, damage);
        xcb_disconnect(conn);
    }
    std::function<void(bool)> stopDone;
    bool stopped;
    {
        std::lock_guard g(state->mutex);
        // A requested stop answers through stopDone, an end by itself through onEnded; a failed
        // start has already answered false and does not call onEnded.
        stopped = state->stopRequested;
        stopDone = std::move(state->stopDone);
    }
    // Moved, not copied: a callback holding the stream must be let go on the
    // main thread, not here.
    if (stopped) {
        if (stopDone)
            Dispatch::onMain([stopDone = std::move(stopDone)] { stopDone(true); });
    } else if (startOK && state->onEnded) {
        Dispatch::onMain([ended = std::move(state->onEnded)] { ended(); });
    }
}

} // namespace bq::x11
