#include "render/layers/DrawingPool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <latch>
#include <mutex>
#include <thread>

namespace bq {

namespace {

// A few threads that share out the parts of one job at a time. Between jobs
// they block on the job counter (a futex wait), so an idle switcher costs
// no CPU; the thread count is fixed when the pool is first used.
class DrawingPool {
public:
    static DrawingPool& instance() {
        static DrawingPool* pool = new DrawingPool; // never torn down: its threads may be waiting at exit
        return *pool;
    }

    // Calls body(i) for every i in [0, parts) on the pool and the calling
    // thread, returning once all are done; false, calling nothing, when the
    // pool is busy with another caller's job or has no threads.
    bool run(int parts, const std::function<void(int)>& body) {
        if (threads_ == 0 || inPool || !submit_.try_lock())
            return false;
        std::lock_guard<std::mutex> hold(submit_, std::adopt_lock);
        // Parts that share out work of their own do it alone.
        inPool = true;
        Job job{parts, &body};
        job_.store(&job);
        generation_.fetch_add(1);
        // Only as many threads as there are parts besides the caller's own:
        // the others sleep on.
        for (int i = std::min(parts - 1, threads_); i > 0; --i)
            generation_.notify_one();
        work(job);
        // Parts still running on other threads: wait for the last one.
        for (int done; (done = job.done.load(std::memory_order_acquire)) < parts;)
            job.done.wait(done);
        // No thread may still hold the job once the call returns.
        job_.store(nullptr);
        for (int a; (a = active_.load()) != 0;)
            active_.wait(a);
        inPool = false;
        return true;
    }

private:
    struct Job {
        int parts;
        const std::function<void(int)>* body;
        std::atomic<int> next{0}, done{0};
    };

    static void work(Job& job) {
        for (int i; (i = job.next.fetch_add(1)) < job.parts;) {
            (*job.body)(i);
            if (job.done.fetch_add(1, std::memory_order_release) + 1 == job.parts)
                job.done.notify_all();
        }
    }

    DrawingPool() {
        threads_ = std::clamp(QThread::idealThreadCount() - 1, 0, 7);
        for (int i = 0; i < threads_; ++i)
            std::thread([this] { loop(); }).detach();
    }

    void loop() {
        inPool = true;
        uint32_t seen = generation_.load();
        for (;;) {
            generation_.wait(seen);
            seen = generation_.load();
            active_.fetch_add(1);
            if (Job* job = job_.load())
                work(*job);
            if (active_.fetch_sub(1) == 1)
                active_.notify_all();
        }
    }

    static thread_local bool inPool;
    int threads_ = 0;
    std::mutex submit_;
    // A futex-sized counter, so that a notify_one wakes one thread.
    std::atomic<uint32_t> generation_{0};
    std::atomic<Job*> job_{nullptr};
    std::atomic<int> active_{0};
};

thread_local bool DrawingPool::inPool = false;

thread_local bool drawingAlone = false;

} // namespace

DrawingAlone::DrawingAlone(bool alone) : was_(drawingAlone) {
    drawingAlone = was_ || alone;
}

DrawingAlone::~DrawingAlone() {
    drawingAlone = was_;
}

bool DrawingAlone::active() {
    return drawingAlone;
}

void prepareDrawingThreads() {
    static const bool prepared = [] {
        DrawingPool::instance();
        QThreadPool* qt = QThreadPool::globalInstance();
        const int count = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
        qt->setMaxThreadCount(count);
        qt->setExpiryTimeout(-1);
        // Tasks that wait for one another make the pool start all its threads now.
        std::latch started(count);
        for (int i = 0; i < count; ++i)
            qt->start([&started] { started.arrive_and_wait(); });
        qt->waitForDone();
        return true;
    }();
    (void)prepared;
}

void shareOut(int parts, const std::function<void(int)>& body) {
    if (parts < 2 || drawingAlone || !DrawingPool::instance().run(parts, body))
        for (int i = 0; i < parts; ++i)
            body(i);
}

void shareRows(int first, int count, qint64 width, int minRows, const std::function<void(int, int)>& rows) {
    // A band big enough that waking a thread costs far less than it.
    constexpr qint64 kPixelsPerBand = 40000;
    const int bands =
        int(std::min<qint64>({8, qint64(count) * width / kPixelsPerBand, count / std::max(1, minRows)}));
    if (bands < 2) {
        rows(first, first + count);
        return;
    }
    shareOut(bands, [&](int i) {
        rows(first + int(qint64(count) * i / bands), first + int(qint64(count) * (i + 1) / bands));
    });
}

} // namespace bq
