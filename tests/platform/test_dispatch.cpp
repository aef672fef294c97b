#include "platform/Dispatch.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

using namespace bq;

TEST(VirtualDispatch, TimersRunInTimeOrderAndCancelledOnesNever) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    std::vector<int> ran;
    Dispatch::afterDetached(0.5, [&] { ran.push_back(2); });
    Dispatch::afterDetached(0.1, [&] { ran.push_back(1); });
    auto c = Dispatch::after(0.3, [&] { ran.push_back(99); });
    c.cancel();
    vd.advance(0.2);
    EXPECT_EQ(ran, std::vector<int>({1}));
    EXPECT_DOUBLE_EQ(Dispatch::time(), 0.2);
    vd.advance(1);
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
}

// An owner whose timer captures `this`: its work must die with it.
struct Blinker {
    explicit Blinker(std::vector<int>& log) : log_(log) {}
    void arm(double seconds, int mark) {
        timer_ = Dispatch::after(seconds, [this, mark] { log_.push_back(mark); });
    }
    std::vector<int>& log_;
    Cancellable timer_;
};

TEST(VirtualDispatch, AHandleGoneOrReplacedTakesItsWorkWithIt) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    std::vector<int> ran;
    {
        Cancellable dropped = Dispatch::after(0.1, [&] { ran.push_back(1); });
    }
    auto blinker = std::make_unique<Blinker>(ran);
    blinker->arm(0.2, 2);
    blinker->arm(0.3, 3); // replaces the 0.2 timer
    Blinker dying(ran);
    dying.arm(0.1, 4);
    auto gone = std::make_unique<Blinker>(ran);
    gone->arm(0.1, 5);
    gone.reset();
    vd.advance(1);
    EXPECT_EQ(ran, std::vector<int>({4, 3}));
    EXPECT_FALSE(blinker->timer_.pending());
}

TEST(VirtualDispatch, AMovedHandleKeepsItsWork) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    std::vector<int> ran;
    std::vector<Cancellable> kept;
    {
        Cancellable first = Dispatch::after(0.1, [&] { ran.push_back(1); });
        kept.push_back(std::move(first));
        Cancellable second = Dispatch::after(0.2, [&] { ran.push_back(2); });
        Cancellable into;
        into = std::move(second);
        kept.push_back(std::move(into));
    }
    EXPECT_TRUE(kept[0].pending() && kept[1].pending());
    kept.reserve(64); // moves the handles again
    vd.advance(1);
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
    EXPECT_FALSE(kept[0].pending());
}

TEST(VirtualDispatch, SerialQueueResultsComeBackThroughMain) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    SerialQueue q("brisquander.test");
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
        q.async([i, &order] { Dispatch::onMain([i, &order] { order.push_back(i); }); });
    vd.runPending();
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3, 4}));
}

TEST(SerialQueue, ItsOwnTasksMayWaitOnItAndDestroyIt) {
    // Waiting from inside: returns instead of waiting for itself.
    auto q = std::make_shared<SerialQueue>("brisquander.test.self");
    std::atomic<int> ran{0};
    q->async([&] {
        q->waitIdle();
        SerialQueue::waitAllIdle();
        ran++;
    });
    q->waitIdle();
    EXPECT_EQ(ran.load(), 1);

    // The last reference let go by the queue's own task: no join on itself.
    std::weak_ptr<SerialQueue> weak = q;
    SerialQueue* raw = q.get();
    raw->async([last = std::move(q), &ran]() mutable {
        ran++;
        last.reset();
    });
    SerialQueue::waitAllIdle();
    for (int i = 0; i < 1000 && !weak.expired(); ++i)
        std::this_thread::yield();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ran.load(), 2);
}

namespace {
size_t threadCount() {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        n += entry.is_directory() ? 1 : 0;
    return n;
}
} // namespace

TEST(SerialQueue, AThreadIsHeldOnlyWhileThereIsWork) {
    const size_t before = threadCount();
    auto q = std::make_unique<SerialQueue>("brisquander.test.idle", 0.05);
    EXPECT_EQ(threadCount(), before) << "no thread before the first task";

    std::atomic<int> ran{0};
    char name[16] = {};
    q->async([&] {
        pthread_getname_np(pthread_self(), name, sizeof name);
        ran++;
    });
    q->waitIdle();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_STREQ(name, "test.idle");

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (threadCount() > before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(threadCount(), before) << "awaited the idle worker's end";

    // A task after the worker left starts another; destroying the queue
    // waits for the running task.
    std::atomic<bool> begun{false};
    q->async([&] {
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ran++;
    });
    while (!begun.load())
        std::this_thread::yield();
    q.reset();
    EXPECT_EQ(ran.load(), 2);
}
