#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <pthread.h>

namespace bq {

namespace {
std::atomic<Dispatch*> installed{nullptr};
std::thread::id mainThreadId = std::this_thread::get_id();
} // namespace

Dispatch& Dispatch::current() {
    if (Dispatch* d = installed.load())
        return *d;
    static QtDispatch qt;
    return qt;
}

void Dispatch::install(Dispatch* d) {
    installed.store(d);
}

bool Dispatch::isMainThread() {
    if (auto* app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return std::this_thread::get_id() == mainThreadId;
}

// ---- QtDispatch

double QtDispatch::now() const {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

void QtDispatch::post(Task fn) {
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

Cancellable QtDispatch::schedule(double seconds, Task fn) {
    auto alive = std::make_shared<bool>(true);
    auto run = [alive, fn = std::move(fn)]() {
        if (*alive) {
            *alive = false;
            fn();
        }
    };
    int ms = int(std::max(0.0, seconds) * 1000.0 + 0.5);
    auto* app = QCoreApplication::instance();
    if (!app)
        return Cancellable(alive);
    if (Dispatch::isMainThread()) {
        QTimer::singleShot(ms, Qt::PreciseTimer, app, run);
    } else {
        QMetaObject::invokeMethod(
            app, [ms, app, run]() { QTimer::singleShot(ms, Qt::PreciseTimer, app, run); },
            Qt::QueuedConnection);
    }
    return Cancellable(alive);
}

// ---- SerialQueue

struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idleCv;
    std::deque<Task> tasks;
    bool running = false;
    bool stop = false;
    // The worker, while there is one: it starts with the first task and
    // leaves after an idle spell, so a queue that waits for work (the
    // settings' previews, a capture between switches) holds no thread.
    bool workerUp = false;
    std::thread::id worker;
};

namespace {
// The states of the live queues. States, not queues: a queue may be destroyed
// on another thread (even by its own last task) while waitAllIdle() looks at
// it, and its state outlives it.
std::mutex registryMutex;
std::map<const void*, std::shared_ptr<void>>& registry() {
    static std::map<const void*, std::shared_ptr<void>> states;
    return states;
}

// "brisquander.capture" shows as "capture" in ps and debuggers (15 bytes at most).
std::string threadName(const std::string& label) {
    const std::string prefix = "brisquander.";
    std::string name = label.rfind(prefix, 0) == 0 ? label.substr(prefix.size()) : label;
    return name.substr(0, 15);
}
} // namespace

SerialQueue::SerialQueue(std::string label, double workerIdleSeconds)
    : label_(std::move(label)), workerIdle_(std::max(0.0, workerIdleSeconds)),
      state_(std::make_shared<State>()) {
    std::lock_guard g(registryMutex);
    registry().emplace(state_.get(), state_);
}

// Called with the state's mutex held.
void SerialQueue::startWorker() {
    State& st = *state_;
    if (st.workerUp)
        return;
    const auto idle = std::chrono::duration<double>(workerIdle_);
    std::thread worker([state = state_, name = threadName(label_), idle] {
        pthread_setname_np(pthread_self(), name.c_str());
        std::unique_lock lock(state->mutex);
        for (;;) {
            if (!state->wake.wait_for(lock, idle, [&] { return state->stop || !state->tasks.empty(); }))
                break; // idle long enough: the next task starts a new worker
            if (state->stop)
                break;
            Task task = std::move(state->tasks.front());
            state->tasks.pop_front();
            state->running = true;
            lock.unlock();
            task();
            // Released unlocked: it may hold the last reference to this queue.
            task = nullptr;
            lock.lock();
            state->running = false;
            if (state->tasks.empty())
                state->idleCv.notify_all();
        }
        state->running = false;
        state->workerUp = false;
        state->worker = {};
        state->idleCv.notify_all();
    });
    // Marked up once it exists (a refused thread leaves the next task to try
    // again); it cannot run before this thread lets go of the mutex.
    st.workerUp = true;
    st.worker = worker.get_id();
    // Its end is awaited through workerUp (the destructor), not a join: a
    // worker that left on its own is never joined.
    worker.detach();
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard g(registryMutex);
        registry().erase(state_.get());
    }
    std::deque<Task> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        dropped.swap(state_->tasks);
    }
    dropped.clear();
    state_->wake.notify_all();
    // The running task finishes first, unless it is the one destroying the queue.
    std::unique_lock lock(state_->mutex);
    if (state_->worker != std::this_thread::get_id())
        state_->idleCv.wait(lock, [&] { return !state_->workerUp; });
}

void SerialQueue::async(Task fn) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stop)
            return;
        state_->tasks.push_back(std::move(fn));
        startWorker();
    }
    state_->wake.notify_one();
}

void SerialQueue::waitIdle() {
    std::unique_lock lock(state_->mutex);
    // A task of this queue cannot wait for the queue to finish it.
    if (state_->worker == std::this_thread::get_id())
        return;
    state_->idleCv.wait(lock, [&] { return state_->stop || (state_->tasks.empty() && !state_->running); });
}

bool SerialQueue::idle() const {
    std::lock_guard lock(state_->mutex);
    return state_->tasks.empty() && !state_->running;
}

void SerialQueue::waitAllIdle() {
    for (;;) {
        std::vector<std::shared_ptr<State>> states;
        {
            std::lock_guard g(registryMutex);
            for (auto& [key, state] : registry())
                states.push_back(std::static_pointer_cast<State>(state));
        }
        bool allIdle = true;
        for (auto& st : states) {
            std::unique_lock lock(st->mutex);
            if (st->worker == std::this_thread::get_id())
                continue; // the caller's own queue: it is busy with the caller
            if (st->stop || (st->tasks.empty() && !st->running))
                continue;
            allIdle = false;
            st->idleCv.wait(lock, [&] { return st->stop || (st->tasks.empty() && !st->running); });
        }
        if (allIdle)
            return;
    }
}

// ---- VirtualDispatch

struct VirtualDispatch::Impl {
    std::mutex mutex;
    double now = 0;
    std::deque<Task> posted;
    std::multimap<std::pair<double, uint64_t>, std::pair<std::shared_ptr<bool>, Task>> timers;
    uint64_t seq = 0;
};

VirtualDispatch::VirtualDispatch() : d_(std::make_unique<Impl>()) {}
VirtualDispatch::~VirtualDispatch() {
    SerialQueue::waitAllIdle();
}

double VirtualDispatch::now() const {
    std::lock_guard lock(d_->mutex);
    return d_->now;
}

void VirtualDispatch::post(Task fn) {
    std::lock_guard lock(d_->mutex);
    d_->posted.push_back(std::move(fn));
}

Cancellable VirtualDispatch::schedule(double seconds, Task fn) {
    auto alive = std::make_shared<bool>(true);
    std::lock_guard lock(d_->mutex);
    double due = d_->now + std::max(0.0, seconds);
    d_->timers.emplace(std::make_pair(due, d_->seq++), std::make_pair(alive, std::move(fn)));
    return Cancellable(alive);
}

void VirtualDispatch::runPending() {
    for (;;) {
        SerialQueue::waitAllIdle();
        Task next;
        {
            std::lock_guard lock(d_->mutex);
            if (!d_->posted.empty()) {
                next = std::move(d_->posted.front());
                d_->posted.pop_front();
            } else if (!d_->timers.empty() && d_->timers.begin()->first.first <= d_->now) {
                auto it = d_->timers.begin();
                auto [alive, fn] = std::move(it->second);
                d_->timers.erase(it);
                if (*alive) {
                    *alive = false;
                    next = std::move(fn);
                } else {
                    continue;
                }
            }
        }
        if (!next) {
            SerialQueue::waitAllIdle();
            std::lock_guard lock(d_->mutex);
            if (d_->posted.empty() && (d_->timers.empty() || d_->timers.begin()->first.first > d_->now))
                return;
            continue;
        }
        next();
    }
}

void VirtualDispatch::advance(double seconds) {
    double target;
    {
        std::lock_guard lock(d_->mutex);
        target = d_->now + std::max(0.0, seconds);
    }
    for (;;) {
        runPending();
        std::lock_guard lock(d_->mutex);
        // Skip cancelled timers so they do not hold the clock back.
        while (!d_->timers.empty() && !*d_->timers.begin()->second.first)
            d_->timers.erase(d_->timers.begin());
        if (d_->timers.empty() || d_->timers.begin()->first.first > target) {
            d_->now = target;
            break;
        }
        d_->now = std::max(d_->now, d_->timers.begin()->first.first);
    }
    runPending();
}

void VirtualDispatch::setNow(double t) {
    std::lock_guard lock(d_->mutex);
    d_->now = t;
}

} // namespace bq
