// The developer jobs are written as scripts: one C++ coroutine per job that
// runs on the main thread and suspends at each wait, so the event loop (the
// switcher's poll, its timers, the windows drawing) runs in between, exactly
// as between a user's key presses.
//
//   Script job(Services* s) { co_await sleepFor{1.5}; ...; co_return; }
//   job(&s).start([] { quit(); });
//
// A script starts suspended and runs once start() is called; its frame is
// freed when it ends. Blocking work (a capture, a listing) goes to a worker
// thread through onWorker (below) and comes back on the main thread.
#pragma once

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace bq {

class Script {
public:
    struct promise_type {
        std::function<void()> done;
        Script get_return_object() {
            return Script(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                std::function<void()> done = std::move(h.promise().done);
                h.destroy();
                if (done)
                    done();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Script(Script&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Script(const Script&) = delete;
    ~Script() {
        if (h_)
            h_.destroy();
    }

    // Runs the script up to its first wait; `done` runs when it has ended.
    void start(std::function<void()> done = {}) {
        auto h = h_;
        h_ = {};
        h.promise().done = std::move(done);
        h.resume();
    }

private:
    explicit Script(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

// Resumes the script after `seconds` on the main thread's event loop (a
// precise timer; never before the time).
struct sleepFor {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        QTimer::singleShot(std::max(0, int(seconds * 1000 + 0.5)), Qt::PreciseTimer,
                           QCoreApplication::instance(), [h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};

// Work for a worker thread: the script resumes on the main thread with its
// result. With a bound (`seconds` >= 0) it gives up after that long: the
// script then resumes with nothing and the late result is dropped (for
// reads that might hang). Keep the awaiter in a named variable:
//   auto listing = onWorker([..] { return ...; });
//   auto windows = co_await listing;
// (GCC 12 mishandles temporaries with captures inside co_await.)
template <class R> class WorkerAwait {
public:
    WorkerAwait(std::function<R()> work, double seconds) : work_(std::move(work)), seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        auto st = state_;
        auto resumeOnce = [st, h] {
            if (st->resumed)
                return;
            st->resumed = true;
            h.resume();
        };
        if (seconds_ >= 0)
            QTimer::singleShot(int(seconds_ * 1000), QCoreApplication::instance(), resumeOnce);
        std::function<R()> work = work_;
        QThreadPool::globalInstance()->start([st, work, resumeOnce] {
            auto r = std::make_shared<R>(work());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [st, r, resumeOnce] {
                    if (!st->resumed)
                        st->result = std::move(*r);
                    resumeOnce();
                },
                Qt::QueuedConnection);
        });
    }
    std::optional<R> await_resume() { return std::move(state_->result); }

private:
    struct State {
        bool resumed = false; // touched on the main thread only
        std::optional<R> result;
    };
    std::function<R()> work_;
    double seconds_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Unbounded: the result is always there (`*co_await w`).
template <class F> auto onWorker(F fn) {
    using R = std::invoke_result_t<F>;
    return WorkerAwait<R>(std::function<R()>(std::move(fn)), -1);
}
template <class F> auto onWorkerWithin(double seconds, F fn) {
    using R = std::invoke_result_t<F>;
    return WorkerAwait<R>(std::function<R()>(std::move(fn)), seconds);
}

} // namespace bq
