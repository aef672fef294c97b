/*
 * Simulates window capture in three forms: single pictures, screen areas and streams. Pictures are
 * plain fills in a colour derived from the window id, so a test can tell which window it got. The
 * window list is a copy, set directly or taken by syncFrom(), and later desktop changes do not
 * reach it until the next sync. The list and the capture records are guarded by a mutex, while
 * streams read the owner's switches directly and report back through Dispatch or their output
 * queue.
 */
#include "platform/sim/SimScreenCapture.h"

#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"

#include <QPainter>

#include <algorithm>

namespace bq::sim {

// ---- SimCaptureStream

SimCaptureStream::SimCaptureStream(SimScreenCapture& owner, CapturableWindow w, StreamConfiguration c)
    : window(w), config(c), owner_(owner) {
    // The owner lists raw pointers that the destructor removes again, so the owner must outlive
    // its streams.
    owner_.streams.push_back(this);
    owner_.streamsCreated++;
}

SimCaptureStream::~SimCaptureStream() {
    auto& list = owner_.streams;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool SimCaptureStream::addOutput(std::shared_ptr<SerialQueue> queue, SampleHandler handler) {
    // A stream accepts one output; a second call is refused and the first handler stays.
    if (owner_.addOutputFails || hasOutput)
        return false;
    queue_ = std::move(queue);
    handler_ = std::move(handler);
    hasOutput = true;
    return true;
}

void SimCaptureStream::startCapture(std::function<void(bool)> done) {
    startCalls++;
    if (owner_.holdStarts) {
        // While held, the stream is not marked running and the caller gets no answer until
        // completeStart().
        heldStart_ = std::move(done);
        return;
    }
    running = owner_.startSucceeds;
    // The result is captured by value, so flipping startSucceeds afterwards does not alter this
    // answer.
    Dispatch::onMain([done = std::move(done), ok = owner_.startSucceeds] { done(ok); });
}

void SimCaptureStream::completeStart(bool ok) {
    running = ok;
    // Emptying heldStart_ makes sure a held callback is answered once, even if completeStart() is
    // called again.
    if (auto done = std::exchange(heldStart_, nullptr))
        Dispatch::onMain([done, ok] { done(ok); });
}

void SimCaptureStream::stopCapture(std::function<void(bool)> done) {
    stopCalls++;
    running = false;
    Dispatch::onMain([done = std::move(done), ok = owner_.stopSucceeds] { done(ok); });
}

void SimCaptureStream::send(const StreamSample& sample) {
    if (!running || !queue_)
        return;
    // The task owns copies of the handler and the sample, so it does not touch the stream when it
    // runs.
    queue_->async([handler = handler_, sample] { handler(sample); });
}

void SimCaptureStream::sendFrame(QColor color) {
    StreamSample s;
    s.surface =
        QImage(std::max(1, config.width), std::max(1, config.height), QImage::Format_ARGB32_Premultiplied);
    s.surface.fill(color);
    send(s);
}

void SimCaptureStream::end() {
    running = false;
    if (onEnded)
        Dispatch::onMain(onEnded);
}

// ---- SimScreenCapture

SimScreenCapture::~SimScreenCapture() = default;

QColor SimScreenCapture::colorFor(uint32_t window) {
    // Spread ids over the hue circle; never black, so a picture is never
    // mistaken for a failed one.
    return QColor::fromHsv(int((window * 47u) % 360u), 160, 220);
}

void SimScreenCapture::setWindows(std::vector<CapturableWindow> windows) {
    std::lock_guard g(mutex_);
    windows_ = std::move(windows);
}

void SimScreenCapture::syncFrom(SimDesktop& desk) {
    std::vector<CapturableWindow> list;
    for (const SimWindow& w : desk.windows) {
        if (w.desktopElement)
            continue;
        // Keeps the desktop's front-to-back order, which captureScreenArea() relies on, and fixes
        // visibility as of this call.
        list.push_back({w.id, w.pid, w.bounds, desk.isOnscreen(w)});
    }
    setWindows(std::move(list));
}

void SimScreenCapture::setContentFails(bool fails) {
    std::lock_guard g(mutex_);
    contentFails_ = fails;
}

void SimScreenCapture::setCaptureFails(uint32_t window, bool fails) {
    std::lock_guard g(mutex_);
    if (fails)
        failing_.insert(window);
    else
        failing_.erase(window);
}

void SimScreenCapture::setBeforeCapture(std::function<void(uint32_t)> fn) {
    std::lock_guard g(mutex_);
    beforeCapture_ = std::move(fn);
}

std::vector<SimScreenCapture::Capture> SimScreenCapture::captures() const {
    std::lock_guard g(mutex_);
    return captures_;
}

int SimScreenCapture::contentRequests() const {
    std::lock_guard g(mutex_);
    return contentRequests_;
}

std::optional<std::vector<CapturableWindow>> SimScreenCapture::shareableWindows(bool onScreenOnly) {
    std::lock_guard g(mutex_);
    // Failed requests count too; they return nullopt, whereas having no matching windows returns
    // an empty list.
    contentRequests_++;
    if (contentFails_)
        return std::nullopt;
    std::vector<CapturableWindow> out;
    for (const auto& w : windows_)
        if (!onScreenOnly || w.onScreen)
            out.push_back(w);
    return out;
}

QImage SimScreenCapture::captureImage(const CapturableWindow& window, QSize size) {
    std::function<void(uint32_t)> before;
    bool fails;
    {
        std::lock_guard g(mutex_);
        before = beforeCapture_;
        auto it = std::find_if(windows_.begin(), windows_.end(), [&](auto& w) { return w.id == window.id; });
        // Like X: a window that has gone or is not shown has no picture.
        fails = failing_.count(window.id) || it == windows_.end() || !it->onScreen;
    }
    // Runs without the lock, so the hook may call the setters here. Success was decided above, so
    // what it changes affects later captures, not this one.
    if (before)
        before(window.id);
    {
        std::lock_guard g(mutex_);
        // Recorded before the failure check, so captures() also lists attempts that gave no
        // picture.
        captures_.push_back({window.id, size});
    }
    if (fails || size.isEmpty())
        return {};
    QImage full(std::max(1, int(window.frame.width())), std::max(1, int(window.frame.height())),
                QImage::Format_ARGB32_Premultiplied);
    full.fill(colorFor(window.id));
    return scaledToFit(full, size);
}

std::vector<QRect> SimScreenCapture::screenAreas() const {
    std::lock_guard g(mutex_);
    return screenAreas_;
}

QImage SimScreenCapture::captureScreenArea(const QRect& area) {
    std::vector<CapturableWindow> windows;
    double ppp;
    {
        std::lock_guard g(mutex_);
        screenAreas_.push_back(area);
        windows = windows_;
        ppp = scale;
    }
    // Clipped to a fixed 1920 by 1080 screen: a 100 by 50 area at x = 1900 keeps 20 by 50, which
    // at scale 2 makes a 40 by 100 image.
    const QRect r = area.intersected(QRect(0, 0, 1920, 1080));
    if (r.isEmpty())
        return {};
    QImage out(int(r.width() * ppp), int(r.height() * ppp), QImage::Format_RGB32);
    out.fill(desktopColor());
    QPainter p(&out);
    p.scale(ppp, ppp);
    // Moves the area's corner to the image origin, so windows can be painted in screen
    // coordinates.
    p.translate(-r.topLeft());
    // The list runs front to back, so painting it in reverse leaves the front window on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->onScreen)
            p.fillRect(it->frame, colorFor(it->id));
    return out;
}

std::unique_ptr<CaptureStream> SimScreenCapture::createStream(const CapturableWindow& window,
                                                              const StreamConfiguration& config) {
    return std::make_unique<SimCaptureStream>(*this, window, config);
}

} // namespace bq::sim
