#include "platform/layers/Crew.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bq {

namespace {

// A few threads that share out the parts of one job at a time. A frame
// draws its pictures back to back, so between two jobs the threads spin
// briefly instead of parking: waking a parked thread costs more than
// drawing its band of a small picture.
class Crew {
public:
    static Crew& instance() {
        static Crew* crew = new Crew; // never torn down: its threads may be parked at exit
        return *crew;
    }

    // Calls body(i) for every i in [0, parts) on the crew and the calling
    // thread, returning once all are done; false, calling nothing, when the
    // crew is busy with another caller's job or has no threads.
    bool run(int parts, const std::function<void(int)>& body) {
        if (threads_ == 0 || inCrew || !submit_.try_lock())
            return false;
        std::lock_guard<std::mutex> hold(submit_, std::adopt_lock);
        // Parts that share out work of their own do it alone.
        inCrew = true;
        Job job{parts, &body};
        job_.store(&job);
        generation_.fetch_add(1);
        if (sleepers_.load() > 0)
            generation_.notify_all();
        work(job);
        while (job.done.load(std::memory_order_acquire) < parts)
            pause();
        // No thread may still hold the job once the call returns.
        job_.store(nullptr);
        while (active_.load() != 0)
            pause();
        inCrew = false;
        return true;
    }

private:
    struct Job {
        int parts;
        const std::function<void(int)>* body;
        std::atomic<int> next{0}, done{0};
    };

    static void pause() {
#if defined(__SSE2__)
        _mm_pause();
#endif
    }

    static void work(Job& job) {
        for (int i; (i = job.next.fetch_add(1)) < job.parts;) {
            (*job.body)(i);
            job.done.fetch_add(1, std::memory_order_release);
        }
    }

    Crew() {
        threads_ = std::clamp(QThread::idealThreadCount() - 1, 0, 11);
        for (int i = 0; i < threads_; ++i)
            std::thread([this] { loop(); }).detach();
    }

    void loop() {
        inCrew = true;
        uint64_t seen = generation_.load();
        for (;;) {
            auto since = std::chrono::steady_clock::now();
            for (int spins = 0; generation_.load() == seen;) {
                if (++spins % 64 != 0) {
                    pause();
                    continue;
                }
                if (std::chrono::steady_clock::now() - since < kSpinFor)
                    continue;
                sleepers_.fetch_add(1);
                generation_.wait(seen);
                sleepers_.fetch_sub(1);
                since = std::chrono::steady_clock::now();
            }
            seen = generation_.load();
            active_.fetch_add(1);
            if (Job* job = job_.load())
                work(*job);
            active_.fetch_sub(1);
        }
    }

    static constexpr auto kSpinFor = std::chrono::microseconds(300);
    static thread_local bool inCrew;
    int threads_ = 0;
    std::mutex submit_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<Job*> job_{nullptr};
    std::atomic<int> sleepers_{0}, active_{0};
};

thread_local bool Crew::inCrew = false;

} // namespace

void shareOut(int parts, const std::function<void(int)>& body) {
    if (parts < 2 || !Crew::instance().run(parts, body))
        for (int i = 0; i < parts; ++i)
            body(i);
}

} // namespace bq
