// Main-thread hand-off, timers and labelled serial queues, on an injectable clock.
//
// Every controller lives on the main thread. Work that must not block it goes
// to a SerialQueue; results come back with Dispatch::onMain. Timers use the
// current Dispatch so that unit tests can run them on a virtual clock without
// sleeping (VirtualDispatch), while the application uses the Qt event loop
// (QtDispatch).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bq {

using Task = std::function<void()>;

// Owns a pending timer: cancel(), destroying the handle or assigning another
// to it cancels the work, so an owner whose callback captures `this` is never
// called after it died. Move-only; detach() lets the work outlive the handle.
class Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    ~Cancellable() { cancel(); }
    Cancellable(Cancellable&& other) noexcept = default;
    Cancellable& operator=(Cancellable&& other) noexcept {
        if (this != &other) {
            cancel();
            alive_ = std::move(other.alive_);
        }
        return *this;
    }
    Cancellable(const Cancellable&) = delete;
    Cancellable& operator=(const Cancellable&) = delete;

    void cancel() {
        if (alive_)
            *alive_ = false;
        alive_.reset();
    }
    void detach() { alive_.reset(); }
    bool pending() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

class Dispatch {
public:
    virtual ~Dispatch() = default;

    // Monotonic time in seconds (the media time of the original system).
    virtual double now() const = 0;
    // Runs fn on the main thread, after everything already queued. Thread-safe.
    virtual void post(Task fn) = 0;
    // Runs fn on the main thread `seconds` from now (clamped at 0), unless the
    // returned handle is gone first.
    [[nodiscard]] virtual Cancellable schedule(double seconds, Task fn) = 0;

    // The process-wide instance (QtDispatch unless a test installed another).
    static Dispatch& current();
    // Installs d as the current instance; nullptr restores the default.
    static void install(Dispatch* d);

    static double time() { return current().now(); }
    static void onMain(Task fn) { current().post(std::move(fn)); }
    [[nodiscard]] static Cancellable after(double seconds, Task fn) {
        return current().schedule(seconds, std::move(fn));
    }
    // Fire and forget: fn runs even though no one keeps a handle. Only for
    // work that checks its owner itself (a Lifetime guard, QPointer, weak_ptr)
    // or captures nothing that can die.
    static void afterDetached(double seconds, Task fn) {
        current().schedule(seconds, std::move(fn)).detach();
    }
    static bool isMainThread();
};

// A serial queue on its own worker thread: tasks run one at a time, in order.
// The thread starts with the first task and leaves after some seconds with
// none. Destroying the queue finishes the running task and drops the others.
class SerialQueue {
public:
    // `workerIdleSeconds`: how long the thread waits for another task before it leaves.
    explicit SerialQueue(std::string label, double workerIdleSeconds = 10);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const std::string& label() const { return label_; }
    void async(Task fn);
    // Blocks until every task queued so far has run (tests, shutdown). From
    // a task of this queue it returns at once: the queue is busy with it.
    void waitIdle();
    bool idle() const;

    // Waits until every live queue of the process is idle (but the caller's own).
    static void waitAllIdle();

private:
    struct State;
    void startWorker();
    std::string label_;
    double workerIdle_;
    std::shared_ptr<State> state_;
};

// Production dispatch on the Qt event loop; needs a QCoreApplication.
class QtDispatch : public Dispatch {
public:
    double now() const override;
    void post(Task fn) override;
    [[nodiscard]] Cancellable schedule(double seconds, Task fn) override;
};

// Test dispatch: a virtual clock that only moves when the test says so.
// post() queues; runPending() / advance() run what is due on the calling
// thread, which the test treats as the main thread.
class VirtualDispatch : public Dispatch {
public:
    VirtualDispatch();
    ~VirtualDispatch() override;
    double now() const override;
    void post(Task fn) override;
    [[nodiscard]] Cancellable schedule(double seconds, Task fn) override;

    // Runs everything queued for now, including what those tasks queue, after
    // letting the serial queues finish their work.
    void runPending();
    // Moves the clock forward, running timers in time order as they fall due.
    void advance(double seconds);
    void setNow(double t);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Installs a dispatch for the lifetime of the scope (tests).
class ScopedDispatch {
public:
    explicit ScopedDispatch(Dispatch& d) { Dispatch::install(&d); }
    ~ScopedDispatch() { Dispatch::install(nullptr); }
};

} // namespace bq
