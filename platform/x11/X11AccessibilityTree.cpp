/*
 * Reads and operates the widget trees of other applications over the accessibility bus, with the
 * bus traffic kept on one worker thread. A public query posts a job with a promise and waits until
 * the job's deadline; the worker takes jobs in order, connects when needed and answers. Callers
 * know parts by number, and the worker maps each number to a bus name and object path, so a handle
 * has to come from an earlier answer. Listing children also asks ahead for their roles, names and
 * own children, which the next calls use up.
 */
#include "platform/x11/X11AccessibilityTree.h"

#include "platform/x11/X11AccessibilityStatus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

namespace bq::x11 {

namespace {

using Clock = std::chrono::steady_clock;

// How long a caller waits beyond the call's own timeout for the worker.
constexpr auto waitMargin = std::chrono::milliseconds(100);
// Bounds on what one frame lookup reads.
constexpr int maxApps = 200;
constexpr int maxFrames = 64;
// Also the cap for lists of children further down the tree, whether read on demand or ahead.
constexpr int maxChildren = 512;
// Handles kept before the oldest are dropped.
constexpr size_t maxHandles = 16384;
// How far a frame's extents may lie from the window's for a geometry match.
constexpr int geometrySlack = 8;

// The accessibility bus's names (AT-SPI 2).
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString accessibleIface = QStringLiteral("org.a11y.atspi.Accessible");
const QString actionIface = QStringLiteral("org.a11y.atspi.Action");
const QString selectionIface = QStringLiteral("org.a11y.atspi.Selection");
const QString componentIface = QStringLiteral("org.a11y.atspi.Component");
const QString propertiesIface = QStringLiteral("org.freedesktop.DBus.Properties");
// Bits of GetState's first word.
constexpr uint32_t stateDefunct = 1u << 6;
constexpr uint32_t stateSelected = 1u << 23;
// Asks GetExtents for positions on the screen rather than inside the window, so that they can be
// compared with the window's geometry.
constexpr uint32_t coordScreen = 0;

// Text comes from other processes and can have any length, so it is cut before it is cached or
// returned.
QString bounded(const QString& s) {
    return s.left(AccessibilityTree::maxText);
}

// An object on the bus: the owning connection and the object's path.
struct Ref {
    QString service;
    QString path;
    // Both fields count, since Ref is a map key and a path such as rootPath is found under many
    // services.
    bool operator<(const Ref& o) const { return std::tie(service, path) < std::tie(o.service, o.path); }
};

Q_LOGGING_CATEGORY(treeLog, "brisquander.accessibility", QtInfoMsg)

// The (so) list that GetChildren answers, at most `limit` long.
std::vector<Ref> refList(const QVariant& v, int limit) {
    std::vector<Ref> out;
    // Callers pass args.value(0), which is an invalid variant when the reply was empty; that ends
    // here as an empty list, not as an error.
    if (!v.canConvert<QDBusArgument>())
        return out;
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::ArrayType)
        return out;
    arg.beginArray();
    int dropped = 0;
    while (!arg.atEnd()) {
        Ref r;
        QDBusObjectPath p;
        arg.beginStructure();
        arg >> r.service >> p;
        arg.endStructure();
        r.path = p.path();
        // The structure has been closed by now, so skipping an entry still leaves the reader at
        // the next one.
        if (r.service.isEmpty())
            continue;
        // Reading goes on past the limit just to count: 515 entries with a limit of 512 keep 512
        // and log "the first 512 of 515".
        if (int(out.size()) < limit)
            out.push_back(std::move(r));
        else
            ++dropped;
    }
    arg.endArray();
    if (dropped > 0)
        qCDebug(treeLog).noquote() << "accessibility: read the first" << limit << "of" << limit + dropped
                                   << "parts of one list; the rest are left out";
    return out;
}

std::optional<Ref> oneRef(const QVariant& v) {
    if (!v.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::StructureType)
        return std::nullopt;
    Ref r;
    QDBusObjectPath p;
    arg.beginStructure();
    arg >> r.service >> p;
    arg.endStructure();
    r.path = p.path();
    // The bridge names "no parent" with the null path.
    if (r.service.isEmpty() || r.path == QLatin1String("/org/a11y/atspi/null"))
        return std::nullopt;
    return r;
}

} // namespace

// The client talks the accessibility bus's protocol over a private QtDBus
// connection rather than through libatspi: that library serves its
// per-application connections from the process's default GLib context,
// which Qt's main thread runs, so its calls would race (and deadlock) with
// this worker.
struct AccessibilityTree::Worker {
    // Either run or late is called, not both: run when the worker takes the job up by its
    // deadline, late when it is too old or still queued at shutdown. Both can therefore hold the
    // same promise, which may be set only once.
    struct Job {
        Clock::time_point deadline;
        std::function<void()> run, late;
    };

    // Guards jobs and stopping. The status and the worker state below have no lock, so touch them
    // from inside a job only.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;
    AccessibilityStatus status;

    // Worker-thread state.
    std::optional<QDBusConnection> bus;
    int timeoutMs = 200;
    // byHandle and handleOf mirror each other, and order lists the same handles from oldest to
    // newest. adopt() changes all three together; an entry missing from one would leave a part
    // with two numbers or one that is never dropped.
    std::map<uint64_t, Ref> byHandle;
    std::map<Ref, uint64_t> handleOf;
    std::deque<uint64_t> order;
    // Only counts up, so the number of a dropped part is not given to another one and an old
    // handle cannot reach the wrong part.
    uint64_t nextHandle = firstHandle;
    std::map<QString, int32_t> pidOf; // per bus connection; unique names are never reused
    // Roles never change; names are kept only for the moment of one walk.
    std::map<uint64_t, QString> roleOf;
    struct Name {
        QString text;
        Clock::time_point at;
    };
    std::map<uint64_t, Name> nameOf;
    // Children lists read ahead, for the same moment.
    struct Kids {
        std::vector<Ref> refs;
        Clock::time_point at;
    };
    std::map<uint64_t, Kids> kidsOf;
    static constexpr auto nameLifetime = std::chrono::milliseconds(500);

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
                // The condition is checked before sleeping, so a job posted while the worker was
                // busy is not missed.
                wake.wait(lock, [&] { return stopping || !jobs.empty(); });
                // Checked before the queue: once stopping is set, jobs still waiting are not run
                // but answered as late below.
                if (stopping)
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // The caller waits until this same deadline and has left by now, so bus traffic for it
            // would only delay the jobs behind.
            if (Clock::now() > job.deadline)
                job.late();
            else
                job.run();
        }
        std::lock_guard lock(mutex);
        // Answers what is left, so that no promise is abandoned without a value.
        for (Job& j : jobs)
            j.late();
        jobs.clear();
        if (bus)
            QDBusConnection::disconnectFromBus(bus->name());
    }

    // Connects on first use (and again after the bus went away).
    bool connect() {
        if (bus && bus->isConnected())
            return true;
        if (bus) {
            QDBusConnection::disconnectFromBus(bus->name());
            bus.reset();
            // A restarted bus may hand out names like ":1.5" again, to other processes, so the
            // remembered pids end with the connection.
            pidOf.clear();
        }
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected())
            return false;
        // This has its own limit of one second, as the caller's timeout is set only after
        // connecting. A first caller with 0.2 s gives up after 0.3 s, while the worker may finish
        // connecting for the next one.
        const QDBusMessage reply = session.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
            QDBus::Block, 1000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        const QString address = reply.arguments().first().toString();
        if (address.isEmpty())
            return false;
        // QtDBus shares connections by name, so each new connection needs a name not used before
        // in this process.
        static std::atomic<int> serial = 0;
        QDBusConnection c = QDBusConnection::connectToBus(
            address, QStringLiteral("bq-accessibility-%1").arg(serial.fetch_add(1)));
        if (!c.isConnected()) {
            // A failed connection is still registered under its name and has to be let go as well.
            QDBusConnection::disconnectFromBus(c.name());
            return false;
        }
        bus = c;
        return true;
    }

    // Keeps one call between 50 ms and 2000 ms: 0.01 s becomes 50, 5 s becomes 2000. onWorker()
    // uses the same range for its deadline.
    void setTimeout(double seconds) { timeoutMs = int(std::clamp(seconds, 0.05, 2.0) * 1000); }

    // One call with the current timeout; the reply or the reason there is none.
    struct Reply {
        PartError error = PartError::none;
        QList<QVariant> args;
    };
    // Needs a connected bus; onWorker() sees to that before it runs a job's function.
    Reply call(const Ref& r, const QString& iface, const QString& method, const QList<QVariant>& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(r.service, r.path, iface, method);
        m.setArguments(args);
        const QDBusMessage reply = bus->call(m, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return {PartError::none, reply.arguments()};
        const QString name = reply.errorName();
        if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
            name == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
            return {PartError::timedOut, {}};
        if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
            name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface"))
            return {PartError::unsupported, {}};
        // Whatever other error arrives, such as an unknown object or a service that has left the
        // bus, is taken to mean that the part no longer exists.
        return {PartError::gone, {}};
    }
    // A property read; variants arrive unwrapped.
    Reply property(const Ref& r, const QString& iface, const QString& name) {
        Reply out = call(r, propertiesIface, QStringLiteral("Get"), {iface, name});
        // An empty reply passes through with no arguments and no error, so callers read it with
        // value(0) or check first.
        if (out.error == PartError::none && !out.args.isEmpty())
            out.args.first() = out.args.first().value<QDBusVariant>().variant();
        return out;
    }

    // Gives a part its number, the same one each time the part is met while it is remembered.
    // Parts are dropped by when they were first seen, not by last use: with 16384 held, one more
    // new part pushes out the oldest.
    uint64_t adopt(const Ref& r) {
        if (auto it = handleOf.find(r); it != handleOf.end())
            return it->second;
        while (order.size() >= maxHandles) {
            const uint64_t old = order.front();
            order.pop_front();
            if (auto it = byHandle.find(old); it != byHandle.end()) {
                handleOf.erase(it->second);
                byHandle.erase(it);
            }
            // The read-ahead data is keyed by handle too and would otherwise outlive the part and
            // grow without limit.
            roleOf.erase(old);
            nameOf.erase(old);
            kidsOf.erase(old);
        }
        const uint64_t h = nextHandle++;
        byHandle[h] = r;
        handleOf[r] = h;
        order.push_back(h);
        return h;
    }

    // The pointer leads into byHandle, so it is good only until an adopt() drops that entry. Null
    // means the handle was dropped or never given out.
    const Ref* find(uint64_t h) const {
        auto it = byHandle.find(h);
        return it == byHandle.end() ? nullptr : &it->second;
    }

    PartResult<std::vector<uint64_t>> childrenOf(const Ref& r) {
        using R = PartResult<std::vector<uint64_t>>;
        std::vector<Ref> refs;
        const uint64_t self = adopt(r);
        // A list read ahead is used once and removed, so asking again for the same children goes
        // to the application.
        if (auto it = kidsOf.find(self); it != kidsOf.end() && Clock::now() - it->second.at <= nameLifetime) {
            refs = std::move(it->second.refs);
            kidsOf.erase(it);
        } else {
            const Reply reply = call(r, accessibleIface, QStringLiteral("GetChildren"));
            if (reply.error != PartError::none)
                return R::fail(reply.error);
            refs = refList(reply.args.value(0), maxChildren);
        }
        // From here on r must not be used: it may be an entry of byHandle, and adopting the
        // children can erase it.
        std::vector<uint64_t> out;
        for (const Ref& c : refs)
            out.push_back(adopt(c));
        prefetch(out);
        return R::ok(std::move(out));
    }

    // A walk reads the role and often the name of every child next: asked
    // for all children at once, they cost one wait instead of one each.
    void prefetch(const std::vector<uint64_t>& handles) {
        enum class What { role, name, children };
        struct Pending {
            uint64_t handle;
            What what;
            QDBusPendingCall call;
        };
        std::vector<Pending> pending;
        for (uint64_t h : handles) {
            const Ref& r = byHandle.at(h);
            auto ask = [&](const QString& method) {
                return QDBusMessage::createMethodCall(r.service, r.path, accessibleIface, method);
            };
            // Roles are remembered as long as the handle is, so a part met again is asked for its
            // name and children but not its role.
            if (!roleOf.count(h))
                pending.push_back(
                    {h, What::role, bus->asyncCall(ask(QStringLiteral("GetRoleName")), timeoutMs)});
            QDBusMessage name =
                QDBusMessage::createMethodCall(r.service, r.path, propertiesIface, QStringLiteral("Get"));
            name << accessibleIface << QStringLiteral("Name");
            pending.push_back({h, What::name, bus->asyncCall(name, timeoutMs)});
            // The next level too: one wait per element walked instead of two.
            pending.push_back(
                {h, What::children, bus->asyncCall(ask(QStringLiteral("GetChildren")), timeoutMs)});
        }
        // Taken before the waiting starts, so time spent on slow replies counts towards the age of
        // what is stored.
        const auto now = Clock::now();
        for (Pending& p : pending) {
            // The calls were all sent before the first wait and their timeouts run side by side.
            // Ten new children make 30 calls, yet with a 200 ms timeout the whole loop waits for
            // about 200 ms at worst.
            p.call.waitForFinished();
            const QDBusMessage reply = p.call.reply();
            // A failed read-ahead stores nothing and is not reported; the later call for that
            // value asks again and returns its own error.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                continue;
            switch (p.what) {
            case What::role:
                roleOf[p.handle] = bounded(reply.arguments().first().toString());
                break;
            case What::name:
                nameOf[p.handle] = {
                    bounded(reply.arguments().first().value<QDBusVariant>().variant().toString()), now};
                break;
            case What::children:
                // Kept as references without handles, so parts that nobody walks to take no place
                // among the handles.
                kidsOf[p.handle] = {refList(reply.arguments().first(), maxChildren), now};
                break;
            }
        }
    }

    // A name read ahead serves one read only: a later one (the check
    // before a tab is pressed) asks the application again.
    std::optional<QString> freshName(uint64_t h) {
        auto it = nameOf.find(h);
        if (it == nameOf.end())
            return std::nullopt;
        std::optional<QString> name;
        if (Clock::now() - it->second.at <= nameLifetime)
            name = std::move(it->second.text);
        // Removed whether it was still fresh or not; a name older than 500 ms is thrown away
        // unused.
        nameOf.erase(it);
        return name;
    }

    std::optional<int32_t> processOf(const QString& service) {
        if (auto it = pidOf.find(service); it != pidOf.end())
            return it->second;
        // The bus daemon is asked, not the application, so a hanging application does not hold
        // this up.
        const Reply reply = call(
            {QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"), {service});
        if (reply.error != PartError::none || reply.args.isEmpty())
            return std::nullopt;
        const int32_t pid = int32_t(reply.args.first().toUInt());
        // Emptied as a whole once it holds more than 800 names. That costs one extra call for each
        // name still in use.
        if (pidOf.size() > size_t(4 * maxApps))
            pidOf.clear();
        pidOf[service] = pid;
        return pid;
    }

    static bool titleMatches(const QString& name, const WindowFacts& w) {
        // A long title may have lost its middle: its head must match.
        return name == w.title || (w.titleCut && name.startsWith(w.title.left(256)));
    }
    // Chromium names a private window's frame with the window's title and
    // a note in brackets that the window's own title leaves out:
    // "page - Chromium (Incognito)" for "page - Chromium".
    static bool annotatedTitleMatches(const QString& name, const WindowFacts& w) {
        // The note may take 40 characters with its space and brackets; " (Incognito)" takes 12. An
        // empty title is ruled out because any name starting with " (" would fit it.
        return !w.title.isEmpty() && name.size() <= w.title.size() + 40 &&
               name.startsWith(w.title + QStringLiteral(" (")) && name.endsWith(QLatin1Char(')'));
    }

    // Finds the frame that belongs to an X window: first the applications of the window's process,
    // then their frames by title, then by position if several share it. When no single frame
    // stands out the answer is noValue, since a guess could act on another window.
    PartResult<std::vector<uint64_t>> frameChildren(const WindowFacts& w) {
        using R = PartResult<std::vector<uint64_t>>;
        const Reply apps = call({registryService, rootPath}, accessibleIface, QStringLiteral("GetChildren"));
        if (apps.error != PartError::none)
            return R::fail(apps.error == PartError::timedOut ? apps.error : PartError::noBus);
        std::vector<Ref> frames, annotated;
        for (const Ref& app : refList(apps.args.value(0), maxApps)) {
            // The search goes on after a match, as one process can have several connections to the
            // bus.
            if (processOf(app.service) != w.process)
                continue;
            const Reply children = call(app, accessibleIface, QStringLiteral("GetChildren"));
            // A timeout ends the lookup instead of skipping the application: an unread frame might
            // have the same title, and the one found would then wrongly look unique.
            if (children.error == PartError::timedOut)
                return R::fail(children.error);
            for (const Ref& f : refList(children.args.value(0), maxFrames)) {
                const Reply name = property(f, accessibleIface, QStringLiteral("Name"));
                if (name.error == PartError::timedOut)
                    return R::fail(name.error);
                if (name.error != PartError::none)
                    continue;
                const QString text = bounded(name.args.value(0).toString());
                if (titleMatches(text, w))
                    frames.push_back(f);
                else if (annotatedTitleMatches(text, w))
                    annotated.push_back(f);
            }
        }
        // Frames with a bracketed note count only when no title matched directly, so a plain
        // window wins over a private one showing the same page.
        if (frames.empty())
            frames = std::move(annotated);
        std::optional<Ref> chosen;
        // A single match is taken without looking at its position.
        if (frames.size() == 1) {
            chosen = frames.front();
        } else if (frames.size() > 1) {
            // Same title twice: only a frame where the window is will do.
            int best = -1, bestDistance = 0, ties = 0;
            for (size_t k = 0; k < frames.size(); ++k) {
                const Reply extents =
                    call(frames[k], componentIface, QStringLiteral("GetExtents"), {coordScreen});
                if (extents.error != PartError::none || extents.args.isEmpty())
                    continue;
                const QDBusArgument arg = extents.args.first().value<QDBusArgument>();
                int x = 0, y = 0, width = 0, height = 0;
                arg.beginStructure();
                arg >> x >> y >> width >> height;
                arg.endStructure();
                // Sums the differences in position and size. A window at 100,50 of 800 x 600 and a
                // frame at 102,50 of 800 x 597 are 2 + 0 + 0 + 3 = 5 apart, within the slack of 8.
                const int d = std::abs(x - w.geometry.x()) + std::abs(y - w.geometry.y()) +
                              std::abs(width - w.geometry.width()) + std::abs(height - w.geometry.height());
                if (d > geometrySlack)
                    continue;
                if (best < 0 || d < bestDistance) {
                    best = int(k);
                    bestDistance = d;
                    // A closer frame makes earlier ties meaningless. Distances 3, 3, 1 choose the
                    // third frame; 3, 3 alone choose none.
                    ties = 0;
                } else if (d == bestDistance) {
                    ++ties;
                }
            }
            if (best >= 0 && ties == 0)
                chosen = frames[size_t(best)];
        }
        if (!chosen)
            return R::fail(PartError::noValue);
        adopt(*chosen);
        return childrenOf(*chosen);
    }
};

namespace {

// Runs `fn` on the worker and waits at most the timeout and a margin;
// `late` is the answer when the worker could not get to it in time.
template <class R>
R onWorker(const std::shared_ptr<AccessibilityTree::Worker>& worker, double timeout,
           std::function<R(AccessibilityTree::Worker&)> fn, R late) {
    // Zero or a negative timeout means 0.2 s, which gives a deadline 300 ms from now; 10 s is cut
    // to 2 s and gives 2.1 s.
    const double t = timeout > 0 ? timeout : 0.2;
    // Shared because the caller may give up first; the worker can then still set the value without
    // touching a dead stack frame.
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> future = promise->get_future();
    const auto deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::clamp(t, 0.05, 2.0))) +
        waitMargin;
    // A plain pointer is enough, since the destructor joins the thread before it lets the worker
    // go. A shared one inside a queued job would make the worker own itself.
    AccessibilityTree::Worker* w = worker.get();
    worker->post({deadline,
                  [promise, fn = std::move(fn), w, t] {
                      if (!w->connect()) {
                          promise->set_value(R::fail(PartError::noBus));
                          return;
                      }
                      w->setTimeout(t);
                      promise->set_value(fn(*w));
                  },
                  [promise, late] { promise->set_value(late); }});
    // A job already started is not cancelled, and one that makes several calls can outlast the
    // deadline. After a timeout a press may therefore still take effect.
    if (future.wait_until(deadline) != std::future_status::ready)
        return late;
    return future.get();
}

template <class T> PartResult<T> timedOut() {
    return PartResult<T>::fail(PartError::timedOut);
}

// Gives press and selectInParent the fail() that onWorker() expects of a result type. Left at its
// default it is the answer for a late job.
struct ErrorResult {
    PartError error = PartError::timedOut;
    static ErrorResult fail(PartError e) { return {e}; }
};

// A call that answers a Boolean: whether it was done.
PartError doneOrNot(const AccessibilityTree::Worker::Reply& r) {
    if (r.error != PartError::none)
        return r.error;
    // A reply of false and a reply without a value both count as not done.
    return !r.args.isEmpty() && r.args.first().toBool() ? PartError::none : PartError::unsupported;
}

} // namespace

AccessibilityTree::AccessibilityTree() : worker_(std::make_shared<Worker>()) {
    // Started in the body, when the worker is fully built, because loop() uses its lock and queue
    // at once.
    worker_->thread = std::thread([w = worker_.get()] { w->loop(); });
}

AccessibilityTree::~AccessibilityTree() {
    // Leave the session as it was.
    worker_->post({Clock::now() + std::chrono::seconds(1),
                   [w = worker_.get()] {
                       // Checked inside the job, as the status belongs to the worker thread.
                       if (w->status.ours())
                           w->status.want(false);
                   },
                   [] {}});
    // Let what is queued (the status change) run first.
    auto done = std::make_shared<std::promise<void>>();
    // Jobs run in order, so when this one is reached the status change has been carried out or
    // passed over as late.
    worker_->post({Clock::now() + std::chrono::seconds(1), [done] { done->set_value(); },
                   [done] { done->set_value(); }});
    // Bounded, so a stuck bus call cannot keep the destructor at this point; the join below still
    // waits for a running job to end.
    done->get_future().wait_for(std::chrono::seconds(2));
    {
        std::lock_guard lock(worker_->mutex);
        // Set under the lock, or the worker could check the condition, miss the change and then
        // sleep through the notification.
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

void AccessibilityTree::setWanted(bool wanted) {
    // Nobody waits for this job and its late answer is empty, so a change not taken up within five
    // seconds is dropped without a report.
    worker_->post({Clock::now() + std::chrono::seconds(5),
                   [w = worker_.get(), wanted] { w->status.want(wanted); }, [] {}});
}

PartResult<std::vector<uint64_t>> AccessibilityTree::windowChildren(const WindowFacts& window,
                                                                    double timeout) {
    using R = PartResult<std::vector<uint64_t>>;
    // The facts are copied into the job, which may still run after the caller has given up and
    // returned.
    return onWorker<R>(
        worker_, timeout, [window](Worker& w) { return w.frameChildren(window); },
        timedOut<std::vector<uint64_t>>());
}

PartResult<std::vector<uint64_t>> AccessibilityTree::children(uint64_t part, double timeout) {
    using R = PartResult<std::vector<uint64_t>>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            // The handle is looked up on the worker when the job runs, not when it is posted, as
            // jobs ahead of it may have dropped the part.
            const Ref* r = w.find(part);
            return r ? w.childrenOf(*r) : R::fail(PartError::gone);
        },
        timedOut<std::vector<uint64_t>>());
}

PartResult<uint64_t> AccessibilityTree::parent(uint64_t part, double timeout) {
    using R = PartResult<uint64_t>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            const Ref* r = w.find(part);
            if (!r)
                return R::fail(PartError::gone);
            const Worker::Reply reply = w.property(*r, accessibleIface, QStringLiteral("Parent"));
            if (reply.error != PartError::none)
                return R::fail(reply.error);
            const std::optional<Ref> p = oneRef(reply.args.value(0));
            // A parent met before keeps its number, so walking up gives the same handles as
            // walking down did.
            return p ? R::ok(w.adopt(*p)) : R::fail(PartError::noValue);
        },
        timedOut<uint64_t>());
}

PartResult<QString> AccessibilityTree::text(uint64_t part, Text which, double timeout) {
    using R = PartResult<QString>;
    return onWorker<R>(
        worker_, timeout,
        [part, which](Worker& w) {
            const Ref* r = w.find(part);
            if (!r)
                return R::fail(PartError::gone);
            Worker::Reply reply;
            switch (which) {
            case Text::name:
                // Uses up the name read ahead, so a second read in a row goes to the application.
                if (auto name = w.freshName(part))
                    return R::ok(*name);
                reply = w.property(*r, accessibleIface, QStringLiteral("Name"));
                break;
            case Text::description:
                reply = w.property(*r, accessibleIface, QStringLiteral("Description"));
                break;
            case Text::role:
                if (auto it = w.roleOf.find(part); it != w.roleOf.end())
                    return R::ok(it->second);
                // The role's name, never the translated one.
                reply = w.call(*r, accessibleIface, QStringLiteral("GetRoleName"));
                // Stored only from a good reply, so a failed read is tried again next time.
                if (reply.error == PartError::none && !reply.args.isEmpty())
                    w.roleOf[part] = bounded(reply.args.first().toString());
                break;
            }
            if (reply.error != PartError::none)
                return R::fail(reply.error);
            if (reply.args.isEmpty())
                return R::fail(PartError::noValue);
            return R::ok(bounded(reply.args.first().toString()));
        },
        timedOut<QString>());
}

PartResult<bool> AccessibilityTree::selected(uint64_t part, double timeout) {
    using R = PartResult<bool>;
    return onWorker<R>(
        worker_, timeout,
        [part](Worker& w) {
            const Ref* r = w.find(part);
            if (!r)
                return R::fail(PartError::gone);
            const Worker::Reply reply = w.call(*r, accessibleIface, QStringLiteral("GetState"));
            if (reply.error != PartError::none)
                return R::fail(reply.error);
            // The states arrive as 32-bit words and both bits tested lie in the first. A first
            // word of 0x00800000 has bit 23 set and reads as selected; an empty list reads as 0,
            // not selected.
            uint32_t low = 0;
            if (!reply.args.isEmpty() && reply.args.first().canConvert<QDBusArgument>()) {
                const QDBusArgument arg = reply.args.first().value<QDBusArgument>();
                QList<uint32_t> words;
                arg >> words;
                low = words.value(0);
            } else if (!reply.args.isEmpty()) {
                low = reply.args.first().value<QList<uint32_t>>().value(0);
            }
            // Tested first, because the other states of a defunct part say nothing about a live
            // one.
            if (low & stateDefunct)
                return R::fail(PartError::gone);
            return R::ok((low & stateSelected) != 0);
        },
        timedOut<bool>());
}

PartError AccessibilityTree::press(uint64_t part, double timeout) {
    return onWorker<ErrorResult>(
               worker_, timeout,
               [part](Worker& w) {
                   const Ref* r = w.find(part);
                   if (!r)
                       return ErrorResult{PartError::gone};
                   const Worker::Reply n = w.property(*r, actionIface, QStringLiteral("NActions"));
                   // call() reports errors it does not recognise as gone. Here that is read as a
                   // part without actions, so the caller learns that pressing is not possible.
                   if (n.error != PartError::none)
                       return ErrorResult{n.error == PartError::gone ? PartError::unsupported : n.error};
                   if (n.args.value(0).toInt() <= 0)
                       return ErrorResult{PartError::unsupported};
                   // Action 0 is the part's first; any others are not tried.
                   return ErrorResult{doneOrNot(w.call(*r, actionIface, QStringLiteral("DoAction"), {0}))};
               },
               ErrorResult{})
        .error;
}

PartError AccessibilityTree::selectInParent(uint64_t part, double timeout) {
    return onWorker<ErrorResult>(
               worker_, timeout,
               [part](Worker& w) {
                   const Ref* r = w.find(part);
                   if (!r)
                       return ErrorResult{PartError::gone};
                   // Selection is done by the container, not the part: the part's index and parent
                   // are read first, then the parent is told to select that index. For a third tab
                   // that is SelectChild(2) on the tab list.
                   const Worker::Reply index =
                       w.call(*r, accessibleIface, QStringLiteral("GetIndexInParent"));
                   if (index.error != PartError::none)
                       return ErrorResult{index.error};
                   const Worker::Reply parent = w.property(*r, accessibleIface, QStringLiteral("Parent"));
                   if (parent.error != PartError::none)
                       return ErrorResult{parent.error};
                   const std::optional<Ref> p = oneRef(parent.args.value(0));
                   const int i = index.args.value(0).toInt();
                   // Without a parent or with a negative index the part hangs in no tree any more,
                   // so there is nothing to select it in.
                   if (!p || i < 0)
                       return ErrorResult{PartError::gone};
                   return ErrorResult{
                       doneOrNot(w.call(*p, selectionIface, QStringLiteral("SelectChild"), {i}))};
               },
               ErrorResult{})
        .error;
}

} // namespace bq::x11
