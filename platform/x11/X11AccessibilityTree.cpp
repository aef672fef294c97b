// libatspi brings glib, whose headers must come before Qt's keywords.
#include <atspi/atspi.h>

#include "platform/x11/X11AccessibilityTree.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace bq::x11 {

namespace {

using Clock = std::chrono::steady_clock;

// How long a caller waits beyond the call's own timeout for the worker.
constexpr auto waitMargin = std::chrono::milliseconds(100);
// Bounds on what one frame lookup reads.
constexpr int maxApps = 200;
constexpr int maxFrames = 64;
constexpr int maxChildren = 512;
// Handles kept before the oldest are dropped.
constexpr size_t maxHandles = 16384;
// How far a frame's extents may lie from the window's for a geometry match.
constexpr int geometrySlack = 8;

QString boundedText(gchar* s) {
    if (!s)
        return {};
    QString t = QString::fromUtf8(s).left(AccessibilityTree::maxText);
    g_free(s);
    return t;
}

bool failed(GError*& err) {
    if (!err)
        return false;
    g_error_free(err);
    err = nullptr;
    return true;
}

// Calls to a process that does not answer fail with a timeout error; any
// other error means the object has gone.
AXError errorOf(GError* err) {
    if (err && err->message && QString::fromUtf8(err->message).contains(QLatin1String("imeout")))
        return AXError::cannotComplete;
    return AXError::invalidElement;
}

} // namespace

struct AccessibilityTree::Worker {
    struct Job {
        Clock::time_point deadline;
        std::function<void()> run, late;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;

    // Worker-thread state.
    bool ready = false;
    GMainContext* context = nullptr;
    std::map<uint64_t, AtspiAccessible*> byHandle;
    std::map<AtspiAccessible*, uint64_t> handleOf;
    std::deque<uint64_t> order;
    uint64_t nextHandle = firstHandle;
    bool turnedOn = false;

    void post(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void loop() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping)
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            if (Clock::now() > job.deadline) {
                job.late();
                continue;
            }
            job.run();
            // Signals the applications send pile up unless they are read.
            if (context)
                while (g_main_context_iteration(context, FALSE)) {
                }
        }
        std::lock_guard lock(mutex);
        for (Job& j : jobs)
            j.late();
        jobs.clear();
        for (auto& [h, a] : byHandle)
            g_object_unref(a);
        byHandle.clear();
    }

    // Connects on first use, from the worker thread only.
    bool connect() {
        if (ready)
            return true;
        if (atspi_init() > 1)
            return false;
        // Never let the main thread's loop serve this client's connections.
        context = g_main_context_new();
        atspi_set_main_context(context);
        // Names, children and states change all the time: read them afresh.
        AtspiAccessible* desktop = atspi_get_desktop(0);
        if (desktop) {
            atspi_accessible_set_cache_mask(
                desktop, AtspiCache(ATSPI_CACHE_PARENT | ATSPI_CACHE_ROLE | ATSPI_CACHE_INTERFACES));
            g_object_unref(desktop);
        }
        ready = true;
        return true;
    }

    void setTimeout(double seconds) {
        const int ms = int(std::clamp(seconds, 0.05, 2.0) * 1000);
        atspi_set_timeout(ms, ms);
    }

    // A handle for an object this worker now owns a reference to.
    uint64_t adopt(AtspiAccessible* a) {
        if (auto it = handleOf.find(a); it != handleOf.end()) {
            g_object_unref(a);
            return it->second;
        }
        while (order.size() >= maxHandles) {
            const uint64_t old = order.front();
            order.pop_front();
            if (auto it = byHandle.find(old); it != byHandle.end()) {
                handleOf.erase(it->second);
                g_object_unref(it->second);
                byHandle.erase(it);
            }
        }
        const uint64_t h = nextHandle++;
        byHandle[h] = a;
        handleOf[a] = h;
        order.push_back(h);
        return h;
    }

    AtspiAccessible* find(uint64_t h) const {
        auto it = byHandle.find(h);
        return it == byHandle.end() ? nullptr : it->second;
    }

    AXResult<std::vector<uint64_t>> childrenOf(AtspiAccessible* a) {
        using R = AXResult<std::vector<uint64_t>>;
        GError* err = nullptr;
        const int n = atspi_accessible_get_child_count(a, &err);
        if (err) {
            const AXError e = errorOf(err);
            failed(err);
            return R::fail(e);
        }
        std::vector<uint64_t> out;
        for (int i = 0; i < std::min(n, maxChildren); ++i) {
            AtspiAccessible* c = atspi_accessible_get_child_at_index(a, i, &err);
            if (err) {
                const AXError e = errorOf(err);
                failed(err);
                if (e == AXError::cannotComplete)
                    return R::fail(e);
                continue;
            }
            if (c)
                out.push_back(adopt(c));
        }
        return R::ok(std::move(out));
    }

    static bool titleMatches(const QString& name, const WindowFacts& w) {
        // A long title may have lost its middle: its head must match.
        return name == w.title || (w.titleCut && name.startsWith(w.title.left(256)));
    }

    AXResult<std::vector<uint64_t>> frameChildren(const WindowFacts& w) {
        using R = AXResult<std::vector<uint64_t>>;
        AtspiAccessible* desktop = atspi_get_desktop(0);
        if (!desktop)
            return R::fail(AXError::apiDisabled);
        GError* err = nullptr;
        const int apps = std::min(atspi_accessible_get_child_count(desktop, &err), maxApps);
        if (failed(err)) {
            g_object_unref(desktop);
            return R::fail(AXError::cannotComplete);
        }
        std::vector<AtspiAccessible*> frames;
        for (int i = 0; i < apps; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &err);
            if (failed(err) || !app)
                continue;
            const guint pid = atspi_accessible_get_process_id(app, &err);
            if (failed(err) || int32_t(pid) != w.process) {
                g_object_unref(app);
                continue;
            }
            const int n = std::min(atspi_accessible_get_child_count(app, &err), maxFrames);
            if (failed(err)) {
                g_object_unref(app);
                continue;
            }
            for (int j = 0; j < n; ++j) {
                AtspiAccessible* f = atspi_accessible_get_child_at_index(app, j, &err);
                if (failed(err) || !f)
                    continue;
                const QString name = boundedText(atspi_accessible_get_name(f, &err));
                if (!failed(err) && titleMatches(name, w))
                    frames.push_back(f);
                else
                    g_object_unref(f);
            }
            g_object_unref(app);
        }
        g_object_unref(desktop);

        AtspiAccessible* chosen = nullptr;
        if (frames.size() == 1) {
            chosen = frames.front();
        } else if (frames.size() > 1) {
            // Same title twice: only a frame where the window is will do.
            int best = -1, bestDistance = 0, ties = 0;
            for (size_t k = 0; k < frames.size(); ++k) {
                AtspiComponent* comp = atspi_accessible_get_component_iface(frames[k]);
                if (!comp)
                    continue;
                AtspiRect* r = atspi_component_get_extents(comp, ATSPI_COORD_TYPE_SCREEN, &err);
                g_object_unref(comp);
                if (failed(err) || !r)
                    continue;
                const int d = std::abs(r->x - w.geometry.x()) + std::abs(r->y - w.geometry.y()) +
                              std::abs(r->width - w.geometry.width()) +
                              std::abs(r->height - w.geometry.height());
                g_free(r);
                if (d > geometrySlack)
                    continue;
                if (best < 0 || d < bestDistance) {
                    best = int(k);
                    bestDistance = d;
                    ties = 0;
                } else if (d == bestDistance) {
                    ++ties;
                }
            }
            if (best >= 0 && ties == 0)
                chosen = frames[size_t(best)];
        }
        for (AtspiAccessible* f : frames)
            if (f != chosen)
                g_object_unref(f);
        if (!chosen)
            return R::fail(AXError::noValue);
        const uint64_t h = adopt(chosen);
        return childrenOf(find(h));
    }

    // org.a11y.Status IsEnabled on the session bus, as screen readers set it.
    void setStatus(bool wanted) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        auto property = [&](const QString& method) {
            return QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                  QStringLiteral("org.freedesktop.DBus.Properties"), method);
        };
        if (wanted) {
            QDBusMessage get = property(QStringLiteral("Get"));
            get << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
            const QDBusMessage reply = bus.call(get, QDBus::Block, 500);
            const bool on = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            reply.arguments().first().value<QDBusVariant>().variant().toBool();
            if (on)
                return;
            turnedOn = true;
        } else if (!turnedOn) {
            return;
        } else {
            turnedOn = false;
        }
        QDBusMessage set = property(QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
            << QVariant::fromValue(QDBusVariant(wanted));
        bus.call(set, QDBus::Block, 500);
    }
};

namespace {

// Runs `fn` on the worker and waits at most the timeout and a margin;
// `late` is the answer when the worker could not get to it in time.
template <class R>
R onWorker(const std::shared_ptr<AccessibilityTree::Worker>& worker, double timeout,
           std::function<R(AccessibilityTree::Worker&)> fn, R late) {
    const double t = timeout > 0 ? timeout : 0.2;
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> future = promise->get_future();
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::clamp(t, 0.05, 2.0))) +
                          waitMargin;
    AccessibilityTree::Worker* w = worker.get();
    worker->post({deadline,
                  [promise, fn = std::move(fn), w, t] {
                      if (!w->connect()) {
                          promise->set_value(R::fail(AXError::apiDisabled));
                          return;
                      }
                      w->setTimeout(t);
                      promise->set_value(fn(*w));
                  },
                  [promise, late] { promise->set_value(late); }});
    if (future.wait_until(deadline) != std::future_status::ready)
        return late;
    return future.get();
}

template <class T> AXResult<T> timedOut() {
    return AXResult<T>::fail(AXError::cannotComplete);
}

struct ErrorResult {
    AXError error = AXError::cannotComplete;
    static ErrorResult fail(AXError e) { return {e}; }
};

} // namespace

AccessibilityTree::AccessibilityTree() : worker_(std::make_shared<Worker>()) {
    worker_->thread = std::thread([w = worker_.get()] { w->loop(); });
}

AccessibilityTree::~AccessibilityTree() {
    if (worker_->turnedOn) {
        // Leave the session as it was.
        worker_->post({Clock::now() + std::chrono::seconds(1), [w = worker_.get()] { w->setStatus(false); },
                       [] {}});
    }
    // Let what is queued (the status change) run first.
    auto done = std::make_shared<std::promise<void>>();
    worker_->post({Clock::now() + std::chrono::seconds(1), [done] { done->set_value(); }, [done] { done->set_value(); }});
    done->get_future().wait_for(std::chrono::seconds(2));
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

void AccessibilityTree::setWanted(bool wanted) {
    worker_->post({Clock::now() + std::chrono::seconds(5), [w = worker_.get(), wanted] { w->setStatus(wanted); },
                   [] {}});
}

AXResult<std::vector<uint64_t>> AccessibilityTree::windowChildren(const WindowFacts& window, double timeout) {
    using R = AXResult<std::vector<uint64_t>>;
    return onWorker<R>(
        worker_, timeout, [window](Worker& w) { return w.frameChildren(window); }, timedOut<std::vector<uint64_t>>());
}

AXResult<std::vector<uint64_t>> AccessibilityTree::children(uint64_t part, double timeout) {
    using R = AXResult<std::vector<uint64_t>>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            AtspiAccessible* a = w.find(part);
            return a ? w.childrenOf(a) : R::fail(AXError::invalidElement);
        },
        timedOut<std::vector<uint64_t>>());
}

AXResult<uint64_t> AccessibilityTree::parent(uint64_t part, double timeout) {
    using R = AXResult<uint64_t>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            AtspiAccessible* a = w.find(part);
            if (!a)
                return R::fail(AXError::invalidElement);
            GError* err = nullptr;
            AtspiAccessible* p = atspi_accessible_get_parent(a, &err);
            if (err) {
                const AXError e = errorOf(err);
                failed(err);
                return R::fail(e);
            }
            return p ? R::ok(w.adopt(p)) : R::fail(AXError::noValue);
        },
        timedOut<uint64_t>());
}

AXResult<QString> AccessibilityTree::text(uint64_t part, AXStringAttribute attr, double timeout) {
    using R = AXResult<QString>;
    return onWorker<R>(
        worker_, timeout,
        [part, attr](Worker& w) {
            AtspiAccessible* a = w.find(part);
            if (!a)
                return R::fail(AXError::invalidElement);
            GError* err = nullptr;
            gchar* s = nullptr;
            switch (attr) {
            case AXStringAttribute::title:
                s = atspi_accessible_get_name(a, &err);
                break;
            case AXStringAttribute::description:
                s = atspi_accessible_get_description(a, &err);
                break;
            case AXStringAttribute::role:
                s = atspi_accessible_get_role_name(a, &err);
                break;
            case AXStringAttribute::subrole:
                return R::fail(AXError::attributeUnsupported);
            }
            if (err) {
                const AXError e = errorOf(err);
                failed(err);
                g_free(s);
                return R::fail(e);
            }
            return s ? R::ok(boundedText(s)) : R::fail(AXError::noValue);
        },
        timedOut<QString>());
}

AXResult<bool> AccessibilityTree::selected(uint64_t part, double timeout) {
    using R = AXResult<bool>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            AtspiAccessible* a = w.find(part);
            if (!a)
                return R::fail(AXError::invalidElement);
            AtspiStateSet* states = atspi_accessible_get_state_set(a);
            if (!states)
                return R::fail(AXError::noValue);
            const bool defunct = atspi_state_set_contains(states, ATSPI_STATE_DEFUNCT);
            const bool on = atspi_state_set_contains(states, ATSPI_STATE_SELECTED);
            g_object_unref(states);
            return defunct ? R::fail(AXError::invalidElement) : R::ok(on);
        },
        timedOut<bool>());
}

AXError AccessibilityTree::press(uint64_t part, double timeout) {
    return onWorker<ErrorResult>(
               worker_, timeout,
               [part](Worker& w) {
                   AtspiAccessible* a = w.find(part);
                   if (!a)
                       return ErrorResult{AXError::invalidElement};
                   AtspiAction* action = atspi_accessible_get_action_iface(a);
                   if (!action)
                       return ErrorResult{AXError::actionUnsupported};
                   GError* err = nullptr;
                   const int n = atspi_action_get_n_actions(action, &err);
                   bool ok = false;
                   if (!failed(err) && n > 0)
                       ok = atspi_action_do_action(action, 0, &err);
                   AXError e = ok ? AXError::success : AXError::actionUnsupported;
                   if (err) {
                       e = errorOf(err);
                       failed(err);
                   }
                   g_object_unref(action);
                   return ErrorResult{e};
               },
               ErrorResult{})
        .error;
}

AXError AccessibilityTree::selectInParent(uint64_t part, double timeout) {
    return onWorker<ErrorResult>(
               worker_, timeout,
               [part](Worker& w) {
                   AtspiAccessible* a = w.find(part);
                   if (!a)
                       return ErrorResult{AXError::invalidElement};
                   GError* err = nullptr;
                   const int index = atspi_accessible_get_index_in_parent(a, &err);
                   AtspiAccessible* p = err ? nullptr : atspi_accessible_get_parent(a, &err);
                   if (err || !p || index < 0) {
                       const AXError e = err ? errorOf(err) : AXError::invalidElement;
                       failed(err);
                       if (p)
                           g_object_unref(p);
                       return ErrorResult{e};
                   }
                   AtspiSelection* sel = atspi_accessible_get_selection_iface(p);
                   g_object_unref(p);
                   if (!sel)
                       return ErrorResult{AXError::actionUnsupported};
                   const bool ok = atspi_selection_select_child(sel, index, &err);
                   AXError e = ok ? AXError::success : AXError::actionUnsupported;
                   if (err) {
                       e = errorOf(err);
                       failed(err);
                   }
                   g_object_unref(sel);
                   return ErrorResult{e};
               },
               ErrorResult{})
        .error;
}

} // namespace bq::x11
