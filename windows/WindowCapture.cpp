#include "windows/WindowCapture.h"

#include "cards/CardPictures.h"
#include "platform/Dispatch.h"
#include "platform/ImageScaling.h"
#include "platform/Permissions.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace bq {

namespace {

constexpr int workerNice = 4;
// The window pixels one worker reads and reduces in a few milliseconds: a
// batch takes one more worker for each such share, so a few small windows
// are not spread over threads that would only wake one another.
constexpr double kPixelsPerWorker = 2e6;
// How often, and how far apart, the capture is asked whether a window that
// went has left the screen (the request to unmap it may still be on its way).
constexpr int kSettleTries = 8;
constexpr double kSettleInterval = 0.03;

// The capture workers: a few serial queues that pull the requests of a batch
// from one shared list, so a batch spreads over all of them and one slow
// window does not hold up the rest.
std::vector<SerialQueue*>& workers() {
    static std::vector<SerialQueue*> queues = [] {
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
        std::vector<SerialQueue*> q;
        for (unsigned i = 0; i < n; ++i) {
            q.push_back(new SerialQueue("brisquander.capture")); // live for the process
            // Below the main thread: with every core busy scaling pictures,
            // the event loop still gets its turn.
            q.back()->async([] { setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), workerNice); });
        }
        return q;
    }();
    return queues;
}

// A window's picture as a card shows it.
CardContent framedPicture(const CaptureRequest& r, const QImage& image, const QImage& reflection,
                          qint64 source) {
    CardContent content;
    content.image = image;
    if (!reflection.isNull())
        content.reflection = reflection;
    content.size = r.box;
    content.isFramed = true;
    content.madeFrom = source;
    return content;
}

} // namespace

// ---- CaptureBatch

struct CaptureBatch::State {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::vector<CaptureRequest> requests;
    std::unordered_map<uint32_t, CapturableWindow> index;
    std::vector<size_t> todo; // request indexes with a window
    std::atomic<size_t> next{0};
    std::atomic<size_t> remaining{0};
    WindowCapture::Deliver deliver;
    std::function<void(bool)> done;
    // Pictures finished on the workers and not yet handed to the main
    // thread: one hand-off carries all those ready by the time it runs.
    std::mutex outMutex;
    std::vector<std::pair<uint32_t, CardContent>> out;
    std::optional<bool> ended; // the batch's outcome, once every capture is over
    bool posted = false;
};

void CaptureBatch::cancel() {
    if (state_)
        state_->cancelled = true;
}

bool CaptureBatch::cancelled() const {
    return state_ && state_->cancelled;
}
bool CaptureBatch::finished() const {
    return !state_ || state_->finished;
}

// ---- WindowCapture

// The workers live for the process, a capture perhaps not: a task reaches
// its capture only through this, and the capture's end waits for the tasks
// inside it and turns the later ones away.
struct WindowCapture::Guard {
    std::mutex mutex;
    std::condition_variable idle;
    WindowCapture* capture; // null once the capture is going
    int inside = 0;

    explicit Guard(WindowCapture* c) : capture(c) {}

    // Runs `fn` with the capture while it lives; false when it has gone.
    bool with(const std::function<void(WindowCapture&)>& fn) {
        WindowCapture* c = nullptr;
        {
            std::lock_guard<std::mutex> g(mutex);
            if (!capture)
                return false;
            c = capture;
            ++inside;
        }
        fn(*c);
        std::lock_guard<std::mutex> g(mutex);
        if (--inside == 0)
            idle.notify_all();
        return true;
    }
    void close() {
        std::unique_lock<std::mutex> g(mutex);
        capture = nullptr;
        idle.wait(g, [this] { return inside == 0; });
    }
};

WindowCapture::WindowCapture(ScreenCapture& capture, Permissions& permissions)
    : capture_(capture), permissions_(permissions), guard_(std::make_shared<Guard>(this)) {}

WindowCapture::~WindowCapture() {
    guard_->close();
}

int WindowCapture::capturePixels(double v) {
    return std::max(1, int(std::lround(v)));
}

WindowCapture::Plan WindowCapture::plan(QSizeF frame, double pixelsPerPoint, QSizeF pixelSize) {
    const QSizeF full = frame * pixelsPerPoint;
    const double ratio = pixelSize.width() > 1 ? full.width() / pixelSize.width() : full.width();
    if (ratio > downscaleRatio)
        return {QSizeF(std::min(full.width(), 2 * pixelSize.width()),
                       std::min(full.height(), 2 * pixelSize.height())),
                true};
    return {pixelSize, false};
}

std::optional<std::vector<CapturableWindow>> WindowCapture::shareableContent(bool onScreenOnly) {
    if (!permissions_.preflightScreenCapture())
        return std::nullopt;
    return capture_.shareableWindows(onScreenOnly);
}

QImage WindowCapture::captureImage(const CapturableWindow& window, double width, double height) {
    return capture_.captureImage(window, QSize(capturePixels(width), capturePixels(height)));
}

QImage WindowCapture::capture(const CapturableWindow& window, QSizeF pixelSize) {
    Plan p = plan(window.frame.size(), capture_.pixelsPerPoint(), pixelSize);
    QImage image = captureImage(window, p.captureSize.width(), p.captureSize.height());
    if (image.isNull() || !p.downscale)
        return image;
    QImage reduced = downscaledImage(image, pixelSize.width(), pixelSize.height());
    return reduced.isNull() ? image : reduced;
}

QImage WindowCapture::capture(uint32_t windowID, QSizeF pixelSize) {
    auto window = capture_.shareableWindow(windowID, true);
    return window ? capture(*window, pixelSize) : QImage();
}

CardContent WindowCapture::cardPicture(const CapturableWindow& window, const CaptureRequest& r) {
    const Plan p = plan(window.frame.size(), capture_.pixelsPerPoint(), r.pixelSize);
    return cardPicture(window, r, p, captureImage(window, p.captureSize.width(), p.captureSize.height()));
}

CardContent WindowCapture::cardPicture(const CapturableWindow& window, const CaptureRequest& r, const Plan& p,
                                       const QImage& source) {
    if (source.isNull())
        return {};
    {
        std::lock_guard g(reducedMutex_);
        auto it = reduced_.find(window.id);
        if (it != reduced_.end() && it->second.source == source.cacheKey() &&
            it->second.size == r.pixelSize && it->second.drawn == r.drawnSize)
            return framedPicture(r, it->second.image, it->second.reflection, source.cacheKey());
    }
    QImage image =
        p.downscale ? downscaledImage(source, r.pixelSize.width(), r.pixelSize.height()) : QImage();
    image = (image.isNull() ? source : image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize drawn(capturePixels(r.drawnSize.width()), capturePixels(r.drawnSize.height()));
    if (!r.drawnSize.isEmpty() && drawn.width() <= image.width() && drawn.height() <= image.height() &&
        drawn != image.size()) {
        QImage smaller = smoothlyDownscaled(image, drawn);
        if (!smaller.isNull())
            image = smaller;
    }
    QImage reflection = makeReflection(image, 0);
    std::lock_guard g(reducedMutex_);
    reduced_[window.id] = {source.cacheKey(), r.pixelSize, r.drawnSize, image, reflection};
    return framedPicture(r, image, reflection, source.cacheKey());
}

void WindowCapture::keepOnly(const std::unordered_map<uint32_t, CapturableWindow>& windows) {
    std::lock_guard g(reducedMutex_);
    std::erase_if(reduced_, [&](const auto& entry) { return !windows.count(entry.first); });
}

void WindowCapture::captureAsync(uint32_t windowID, QSizeF pixelSize, std::function<void(QImage)> done,
                                 std::function<bool()> wanted) {
    workers().front()->async(
        [guard = guard_, windowID, pixelSize, done = std::move(done), wanted = std::move(wanted)] {
            if (wanted && !wanted())
                return;
            guard->with([&](WindowCapture& c) {
                QImage image = c.capture(windowID, pixelSize);
                Dispatch::onMain([done, image] { done(image); });
            });
        });
}

void WindowCapture::settleUncovered() {
    struct Try {
        static void run(std::shared_ptr<Guard> guard, int left) {
            workers().front()->async([guard, left] {
                bool settled = true;
                if (!guard->with([&](WindowCapture& c) { settled = c.capture_.settleUncovered(); }) ||
                    settled || left <= 1)
                    return;
                Dispatch::onMain([guard, left] {
                    Dispatch::afterDetached(kSettleInterval, [guard, left] { run(guard, left - 1); });
                });
            });
        }
    };
    capture_.expectUncovering();
    Try::run(guard_, kSettleTries);
}

CaptureBatch WindowCapture::captureCards(bool includeOffscreen, std::vector<CaptureRequest> requests,
                                         Deliver deliver, std::function<void(bool)> finished) {
    auto state = std::make_shared<CaptureBatch::State>();
    state->requests = std::move(requests);
    state->deliver = std::move(deliver);
    state->done = std::move(finished);

    // Hands what is ready to the main thread, unless a hand-off not yet run will.
    auto handOff = [](const std::shared_ptr<CaptureBatch::State>& state) {
        {
            std::lock_guard g(state->outMutex);
            if (state->posted)
                return;
            state->posted = true;
        }
        Dispatch::onMain([state] {
            std::vector<std::pair<uint32_t, CardContent>> ready;
            std::optional<bool> ended;
            {
                std::lock_guard g(state->outMutex);
                ready.swap(state->out);
                ended = state->ended;
                state->posted = false;
            }
            for (const auto& [id, content] : ready)
                if (!state->cancelled && state->deliver)
                    state->deliver(id, content);
            if (ended) {
                state->finished = true;
                if (state->done)
                    state->done(*ended);
            }
        });
    };
    auto finish = [state, handOff](bool ok) {
        {
            std::lock_guard g(state->outMutex);
            state->ended = ok;
        }
        handOff(state);
    };

    // A finished picture of the batch, on its way to the main thread.
    auto add = [state](const CaptureRequest& r, CardContent content) {
        std::lock_guard g(state->outMutex);
        state->out.emplace_back(r.id, std::move(content));
    };
    // One capture of the batch, on a worker, with the capture held by its guard.
    auto child = [state, handOff, add](WindowCapture& c, size_t i) {
        const CaptureRequest& r = state->requests[i];
        if (state->cancelled)
            return;
        CardContent content = c.cardPicture(state->index.at(r.id), r);
        if (content.image.isNull() || state->cancelled)
            return;
        add(r, std::move(content));
        handOff(state);
    };

    auto& pool = workers();
    pool.front()->async([guard = guard_, state, includeOffscreen, child, add, handOff, finish, &pool] {
        std::optional<std::vector<CapturableWindow>> windows;
        double pixelsPerPoint = 1;
        if (!guard->with([&](WindowCapture& c) {
                windows = c.capture_.shareableWindows(!includeOffscreen);
                pixelsPerPoint = c.capture_.pixelsPerPoint();
            }))
            return;
        if (!windows) {
            finish(false);
            return;
        }
        for (const auto& w : *windows)
            state->index[w.id] = w; // a later window with the same number wins
        // Windows unchanged since their pictures were taken are done here and
        // now, in one hand-off; only the others take a worker's turn.
        bool kept = false;
        guard->with([&](WindowCapture& c) {
            c.keepOnly(state->index);
            for (size_t i = 0; i < state->requests.size(); ++i) {
                const CaptureRequest& r = state->requests[i];
                auto found = state->index.find(r.id);
                if (found == state->index.end())
                    continue;
                const CapturableWindow& w = found->second;
                if (w.onScreen && !state->cancelled) {
                    const Plan p = plan(w.frame.size(), pixelsPerPoint, r.pixelSize);
                    const QImage source =
                        c.capture_.keptImage(w, QSize(capturePixels(p.captureSize.width()),
                                                      capturePixels(p.captureSize.height())));
                    if (!source.isNull()) {
                        CardContent content = c.cardPicture(w, r, p, source);
                        if (!content.image.isNull()) {
                            add(r, std::move(content));
                            kept = true;
                            continue;
                        }
                    }
                }
                state->todo.push_back(i);
            }
        });
        if (kept && !state->todo.empty())
            handOff(state);
        if (state->todo.empty()) {
            finish(true);
            return;
        }
        state->remaining = state->todo.size();
        double pixels = 0;
        for (size_t i : state->todo) {
            const QSizeF frame = state->index.at(state->requests[i].id).frame.size();
            pixels += std::max(0.0, frame.width() * frame.height()) * pixelsPerPoint * pixelsPerPoint;
        }
        const size_t lanes = std::min(
            {pool.size(), state->todo.size(), size_t(std::max(1.0, std::ceil(pixels / kPixelsPerWorker)))});
        for (size_t l = 0; l < lanes; ++l) {
            pool[l]->async([guard, state, child, finish] {
                for (;;) {
                    size_t k = state->next++;
                    if (k >= state->todo.size())
                        return;
                    if (!guard->with([&](WindowCapture& c) { child(c, state->todo[k]); }))
                        return; // the capture has gone: the rest is dropped
                    if (--state->remaining == 0)
                        finish(true);
                }
            });
        }
    });
    return CaptureBatch(state);
}

} // namespace bq
