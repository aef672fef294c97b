/*
 * Reads the screen and blurs it on a serial queue while the main thread stays free. start()
 * replaces the current Job and queues a worker that stores first the screen, then the blur; take()
 * waits on that Job and collects what is stored, or drops a read that is not finished. Both sides
 * track progress under the Job's mutex, and a blur finished after take() travels through onMain to
 * onBlurred.
 */
#include "switcher/BackdropCapture.h"

#include "platform/Dispatch.h"
#include "platform/ScreenCapture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace bq {

// Shared by the owner and the worker, so it outlives a cancel(). The state runs queued, reading,
// read, done; a null read skips read, and dropped can replace any state, which stops the worker at
// its next lock.
struct BackdropCapture::Job {
    enum class State { queued, reading, read, done, dropped };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::queued;
    bool taken = false; // take() has run: a blur finishing later is posted
    QRect area;
    double scale = 1;
    QImage screen;
    std::shared_ptr<const Backdrop> blurred;
};

BackdropCapture::BackdropCapture(ScreenCapture& capture)
    : capture_(capture), queue_(std::make_unique<SerialQueue>("brisquander.backdrop")) {}

BackdropCapture::~BackdropCapture() {
    cancel();
    queue_.reset(); // finishes a read under way, which still uses capture_
}

void BackdropCapture::cancel() {
    if (job_) {
        std::lock_guard g(job_->mutex);
        job_->state = Job::State::dropped;
        job_->changed.notify_all();
    }
    job_.reset();
    taken_ = false;
}

void BackdropCapture::start(const QRect& area, double scale) {
    cancel();
    auto job = std::make_shared<Job>();
    job->area = area;
    job->scale = scale > 0 ? scale : 1;
    job_ = job;
    // The delivery of a late blur checks, on the main thread, that this
    // owner still exists and still holds the same capture.
    auto deliver = std::make_shared<std::function<void(std::shared_ptr<const Backdrop>)>>(
        [this, weakJob = std::weak_ptr<Job>(job)](std::shared_ptr<const Backdrop> b) {
            if (job_ && job_ == weakJob.lock() && onBlurred)
                onBlurred(std::move(b));
        });
    deliveries_ = deliver;
    ScreenCapture* capture = &capture_;
    queue_->async([job, capture, weakDeliver = std::weak_ptr(deliver)] {
        QRect area;
        double scale = 1;
        {
            std::lock_guard g(job->mutex);
            if (job->state == Job::State::dropped)
                return;
            job->state = Job::State::reading;
            area = job->area;
            scale = job->scale;
        }
        // Read without the lock, so cancel() need not wait for it. The size is scaled but the
        // corner is not: 1920 x 1080 points at scale 2 ask for 3840 x 2160.
        QImage screen =
            capture->captureScreenArea(QRect(area.topLeft(), (QSizeF(area.size()) * scale).toSize()));
        {
            std::lock_guard g(job->mutex);
            if (job->state == Job::State::dropped)
                return;
            job->screen = screen;
            // A null read counts as done, so take() stops waiting for a blur that will not come.
            job->state = screen.isNull() ? Job::State::done : Job::State::read;
            job->changed.notify_all();
            if (screen.isNull())
                return;
        }
        const double ppp = std::max(0.01, capture->pixelsPerPoint());
        // Back from pixels to points: 3840 pixels at ppp 1 and scale 2 cover 1920.
        const QRectF covered(area.topLeft(),
                             QSizeF(screen.width() / ppp / scale, screen.height() / ppp / scale));
        std::shared_ptr<const Backdrop> blurred = Backdrop::make(screen, covered);
        bool late = false;
        {
            std::lock_guard g(job->mutex);
            if (job->state == Job::State::dropped)
                return;
            job->blurred = blurred;
            job->state = Job::State::done;
            // Read under the lock that take() holds while setting taken, so a finished blur is
            // either collected there or posted, not both.
            late = job->taken;
            job->changed.notify_all();
        }
        if (late && blurred)
            Dispatch::onMain([weakDeliver, blurred] {
                if (auto d = weakDeliver.lock())
                    (*d)(blurred);
            });
    });
}

BackdropCapture::Picture BackdropCapture::take(double wait) {
    Picture out;
    // A second call for the same start() gets an empty Picture.
    if (!job_ || taken_)
        return out;
    taken_ = true;
    Job& job = *job_;
    std::unique_lock lock(job.mutex);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, wait));
    // The wait goes on past read to give the blur a chance; if time runs out there, the screen is
    // returned with a null blur.
    job.changed.wait_until(lock, deadline,
                           [&] { return job.state == Job::State::done || job.state == Job::State::dropped; });
    switch (job.state) {
    case Job::State::queued:
    case Job::State::reading:
        // Too late: once the panel maps, a read would see the panel itself.
        job.state = Job::State::dropped;
        break;
    case Job::State::read:
    case Job::State::done:
        out.screen = job.screen;
        out.blurred = job.blurred;
        break;
    case Job::State::dropped:
        break;
    }
    job.taken = true;
    job.screen = QImage(); // the caller holds it now
    return out;
}

} // namespace bq
