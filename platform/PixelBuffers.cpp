#include "platform/PixelBuffers.h"

#include "platform/Dispatch.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace bq {

namespace {

size_t pageRounded(size_t bytes) {
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Pages of their own, outside the heap: given back, they leave the process
// at once, and the heap's trims never reach them while they wait.
void* mapped(size_t capacity) {
    void* memory = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

} // namespace

struct PixelBufferPool::State : std::enable_shared_from_this<State> {
    State(double idle, size_t smallest, size_t most) : idle(idle), smallest(smallest), most(most) {}

    const double idle;
    const size_t smallest, most;
    mutable std::mutex mutex;
    struct Waiting {
        void* memory;
        double since; // when it came back
    };
    std::multimap<size_t, Waiting> waiting; // by capacity
    size_t kept = 0;
    bool holding = false;  // between keep() and release()
    double heldUntil = 0;  // when release() stops the keeping
    bool expiring = false; // a check for buffers left unused is due
    bool open = true;      // false once the pool is gone: what comes back is freed

    bool keepingLocked() const { return holding || Dispatch::time() < heldUntil; }
    bool keeping() const {
        std::lock_guard lock(mutex);
        return keepingLocked();
    }

    struct Lease {
        std::shared_ptr<State> state;
        void* memory;
        size_t capacity;
    };

    // A waiting buffer for `bytes`, or new pages.
    Lease* take(size_t bytes) {
        const size_t capacity = pageRounded(bytes);
        {
            std::lock_guard lock(mutex);
            // A buffer up to a quarter larger serves: a picture a few pixels
            // off the last one's size (a window resized) still finds one.
            // Of those alike the last to come back, so that the ones more
            // switches had than this one needs are left to go.
            auto it = waiting.lower_bound(capacity);
            if (it != waiting.end() && it->first - capacity <= capacity / 4) {
                it = std::prev(waiting.upper_bound(it->first));
                auto* lease = new Lease{shared_from_this(), it->second.memory, it->first};
                kept -= it->first;
                waiting.erase(it);
                return lease;
            }
        }
        void* memory = mapped(capacity);
        return memory ? new Lease{shared_from_this(), memory, capacity} : nullptr;
    }

    void give(void* memory, size_t capacity) {
        bool check = false;
        {
            std::lock_guard lock(mutex);
            if (open && keepingLocked() && kept + capacity <= most) {
                waiting.emplace(capacity, Waiting{memory, Dispatch::time()});
                kept += capacity;
                check = !expiring;
                expiring = true;
                memory = nullptr;
            }
        }
        if (memory)
            munmap(memory, capacity);
        if (check)
            expireAfter(idle);
    }

    void expireAfter(double seconds) {
        Dispatch::afterDetached(seconds, [weak = weak_from_this()] {
            if (auto state = weak.lock())
                state->expire();
        });
    }

    // Frees the buffers no picture took for `idle` seconds; checks again
    // when the next of the others is due.
    void expire() {
        std::vector<std::pair<void*, size_t>> gone;
        {
            std::lock_guard lock(mutex);
            // Timers may come a hair early: a buffer that close to its time goes now.
            const double now = Dispatch::time() + 0.01;
            double next = now + idle;
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (now - it->second.since >= idle) {
                    gone.emplace_back(it->second.memory, it->first);
                    kept -= it->first;
                    it = waiting.erase(it);
                } else {
                    next = std::min(next, it->second.since + idle);
                    ++it;
                }
            }
            expiring = !waiting.empty();
            if (expiring)
                expireAfter(std::max(0.05, next - now));
        }
        for (auto [memory, capacity] : gone)
            munmap(memory, capacity);
    }
};

PixelBufferPool::PixelBufferPool(double idleSeconds, qsizetype smallestBytes, qsizetype mostKeptBytes)
    : state_(std::make_shared<State>(idleSeconds, size_t(std::max<qsizetype>(1, smallestBytes)),
                                     size_t(std::max<qsizetype>(0, mostKeptBytes)))) {}

PixelBufferPool::~PixelBufferPool() {
    std::multimap<size_t, State::Waiting> gone;
    {
        std::lock_guard lock(state_->mutex);
        state_->open = false;
        gone.swap(state_->waiting);
        state_->kept = 0;
    }
    for (const auto& [capacity, buffer] : gone)
        munmap(buffer.memory, capacity);
}

QImage PixelBufferPool::image(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0 || format == QImage::Format_Invalid || format >= QImage::NImageFormats)
        return QImage(width, height, format);
    const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = (qsizetype(width) * depth + 31) / 32 * 4;
    // Past what QImage takes, its own constructor says no.
    if (stride > (qsizetype(1) << 31) / height)
        return QImage(width, height, format);
    const size_t bytes = size_t(stride) * size_t(height);
    if (bytes < state_->smallest || !state_->keeping())
        return QImage(width, height, format);
    State::Lease* lease = state_->take(bytes);
    if (!lease)
        return QImage(width, height, format);
    return QImage(
        static_cast<uchar*>(lease->memory), width, height, stride, format,
        [](void* info) {
            auto* l = static_cast<State::Lease*>(info);
            l->state->give(l->memory, l->capacity);
            delete l;
        },
        lease);
}

void PixelBufferPool::keep() {
    std::lock_guard lock(state_->mutex);
    state_->holding = true;
}

void PixelBufferPool::release() {
    std::lock_guard lock(state_->mutex);
    state_->holding = false;
    state_->heldUntil = Dispatch::time() + state_->idle;
}

qsizetype PixelBufferPool::keptBytes() const {
    std::lock_guard lock(state_->mutex);
    return qsizetype(state_->kept);
}

PixelBufferPool& PixelBufferPool::shared() {
    // Never destroyed: pictures let go while the process ends come back to it.
    static auto* pool = new PixelBufferPool;
    return *pool;
}

} // namespace bq
