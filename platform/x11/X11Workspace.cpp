/*
 * Groups windows by process key into apps and keeps those seen in known_, with a pidfd for each
 * member process it could watch. refresh() compares a new snapshot with that record and raises the
 * launch, hide, unhide, quit and activation signals, while process ends also arrive between
 * refreshes through an epoll set. Queries prefer current windows and fall back to known_, so an
 * app that has closed its last window is still reported while it runs. Most actions are messages
 * to the window manager; processes are signalled only when there is no window to close or when the
 * end is forced.
 */
#include "platform/x11/X11Workspace.h"

#include "platform/x11/X11DesktopApps.h"
#include "platform/x11/X11WindowServer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>

#include <sys/epoll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

namespace bq::x11 {

// One member process, watched through its pidfd (closing it also takes it
// out of the epoll set).
struct X11Workspace::Watch {
    int pidfd = -1;
    ~Watch() {
        if (pidfd >= 0)
            close(pidfd);
    }
};

// app is the last description made, and answers for the app once it has no windows.
struct X11Workspace::Known {
    RunningApp app;
    std::map<int32_t, std::unique_ptr<Watch>> watches; // member processes still running
};

namespace {

// Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
// belongs to someone else. The pid > 0 guard matters because kill() takes zero and negative values
// as process groups.
bool processAlive(int32_t pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// A process that has gone has no /proc entry, so stat fails and it counts as not owned.
bool ownedByUser(int32_t pid) {
    struct stat st {};
    return pid > 0 && stat(("/proc/" + std::to_string(pid)).c_str(), &st) == 0 && st.st_uid == getuid();
}

// Windows of each app, front first, grouped in ascending key order.
std::map<int32_t, std::vector<const Client*>> byApp(const Snapshot& s) {
    // The pointers lead into s.clients, so the result must not outlive the snapshot.
    std::map<int32_t, std::vector<const Client*>> out;
    for (auto it = s.clients.rbegin(); it != s.clients.rend(); ++it)
        if (it->pid > 0)
            out[it->pid].push_back(&*it);
    return out;
}

} // namespace

X11Workspace::X11Workspace(X11Clients& clients, X11WindowServer& server)
    : clients_(clients), server_(server) {}

X11Workspace::~X11Workspace() {
    // The notifier goes before the epoll descriptor is closed, or the event loop could go on
    // polling a number that is closed or already reused. Clearing known_ closes the pidfds.
    exits_.reset();
    known_.clear();
    if (epoll_ >= 0)
        close(epoll_);
}

std::vector<const Client*> X11Workspace::windowsOf(int32_t key, const Snapshot& s) {
    std::vector<const Client*> out;
    for (auto it = s.clients.rbegin(); it != s.clients.rend(); ++it)
        if (it->pid == key)
            out.push_back(&*it);
    return out;
}

// Builds an app from its windows, given front first, and from what the app registry knows. The
// registry's name wins; otherwise the frontmost ordinary window, or failing that the front window
// of any kind, lends its class or instance name, and the desktop id comes last.
RunningApp X11Workspace::describe(int32_t key, const std::vector<const Client*>& windows, const Snapshot& s) {
    RunningApp app;
    app.pid = key;
    const Client* first = nullptr;
    // Only ordinary windows count towards hiding. With two iconic windows, one of them marked, the
    // app is hidden; as soon as either is no longer iconic, it is not, even if a marker remains.
    bool anyShown = false, anyMarked = false;
    for (const Client* c : windows) {
        if (c->isOrdinary()) {
            if (!first)
                first = c;
            anyMarked = anyMarked || c->appHidden;
            anyShown = anyShown || !c->iconic;
        }
    }
    if (!first && !windows.empty())
        first = windows.front();
    // One ordinary window is enough for regular; an app with only other kinds is an accessory, and
    // one without windows is prohibited.
    app.activationPolicy =
        std::any_of(windows.begin(), windows.end(), [](const Client* c) { return c->isOrdinary(); })
            ? ActivationPolicy::regular
        : windows.empty() ? ActivationPolicy::prohibited
                          : ActivationPolicy::accessory;
    if (auto known = clients_.apps().app(key)) {
        app.processes.assign(known->processes.begin(), known->processes.end());
        app.desktopID = known->identity.desktopID;
        if (known->identity.entry) {
            app.bundlePath = known->identity.entry->path;
            app.localizedName = known->identity.entry->name;
        }
    }
    if (app.localizedName.isEmpty() && first)
        app.localizedName = !first->wmClass.isEmpty() ? first->wmClass : first->wmInstance;
    if (app.localizedName.isEmpty())
        app.localizedName = app.desktopID;
    // Hidden: windows were put away with the app and none has come back.
    app.isHidden = anyMarked && !anyShown;
    if (const Client* active = s.find(s.activeWindow))
        app.isActive = active->pid == key;
    return app;
}

std::vector<RunningApp> X11Workspace::appsFrom(const Snapshot& s) {
    std::vector<RunningApp> out;
    auto groups = byApp(s);
    for (auto& [key, windows] : groups)
        out.push_back(describe(key, windows, s));
    // Apps seen earlier that still run but have no window now.
    for (auto& [key, known] : known_)
        if (!groups.count(key) && !known->app.isTerminated)
            out.push_back(known->app);
    // Two lists, each in key order, were joined, so the whole has to be sorted again.
    std::sort(out.begin(), out.end(), [](const RunningApp& a, const RunningApp& b) { return a.pid < b.pid; });
    return out;
}

std::vector<RunningApp> X11Workspace::runningApplications() {
    return appsFrom(*clients_.snapshot());
}

// Windows are described afresh; the stored description serves only when there are none, and its
// hidden and active flags are as old as the last refresh.
std::optional<RunningApp> X11Workspace::application(int32_t pid) {
    auto snap = clients_.snapshot();
    std::vector<const Client*> windows = windowsOf(pid, *snap);
    if (!windows.empty())
        return describe(pid, windows, *snap);
    auto known = known_.find(pid);
    if (known != known_.end() && !known->second->app.isTerminated)
        return known->second->app;
    return std::nullopt;
}

std::optional<RunningApp> X11Workspace::frontmostApplication() {
    auto snap = clients_.snapshot();
    const Client* active = snap->find(snap->activeWindow);
    // Without a usable process id the active window cannot be tied to an app.
    if (!active || active->pid <= 0)
        return std::nullopt;
    return application(active->pid);
}

int32_t X11Workspace::ownPID() {
    return int32_t(getpid());
}

bool X11Workspace::isHidden(int32_t pid) {
    auto app = application(pid);
    return app && app->isHidden;
}

// For an app in known_ the record decides. For others, a window proves that it still runs, then a
// living member process does; a key nobody knows counts as terminated.
bool X11Workspace::isTerminated(int32_t pid) {
    auto known = known_.find(pid);
    if (known != known_.end())
        return known->second->app.isTerminated;
    auto snap = clients_.snapshot();
    if (!windowsOf(pid, *snap).empty())
        return false;
    auto app = clients_.apps().app(pid);
    return !app || std::none_of(app->processes.begin(), app->processes.end(), processAlive);
}

QImage X11Workspace::icon(int32_t pid, int size) {
    auto snap = clients_.snapshot();
    std::vector<const Client*> windows = windowsOf(pid, *snap);
    return iconSource(clients_.connection(), std::move(windows), clients_.apps().app(pid),
                      known_.count(pid) > 0, size);
}

// Picks the frontmost ordinary window that is not iconic, else the frontmost iconic one: with
// iconic A in front of shown B, B is chosen. Windows marked by hide() are skipped, so an app
// hidden as a whole gives false here and needs unhide().
bool X11Workspace::activate(int32_t pid) {
    auto snap = clients_.snapshot();
    const Client* target = nullptr;
    for (const Client* c : windowsOf(pid, *snap)) {
        if (!c->isOrdinary() || c->appHidden)
            continue;
        if (!c->iconic) {
            target = c;
            break;
        }
        if (!target)
            target = c;
    }
    if (!target)
        return false;
    server_.focus(target->id, target->desktop);
    return true;
}

bool X11Workspace::hide(int32_t pid) {
    auto snap = clients_.snapshot();
    X11Connection& x = clients_.connection();
    bool any = false;
    for (const Client& c : snap->clients) {
        // Windows that are already iconic get no marker, so unhide() later leaves alone what the
        // user had minimized.
        if (c.pid != pid || !c.isOrdinary() || c.iconic)
            continue;
        uint32_t one = 1;
        // The marker goes out before the iconify message on the same connection, so the server has
        // stored it by the time the manager acts and the window can be told from one minimized by
        // hand.
        xcb_change_property(x.conn(), XCB_PROP_MODE_REPLACE, c.id, clients_.hiddenMarker(), XCB_ATOM_CARDINAL,
                            32, 1, &one);
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = c.id;
        m.type = x.atom("WM_CHANGE_STATE");
        m.data.data32[0] = 3; // IconicState
        xcb_send_event(x.conn(), 0, x.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
        any = true;
    }
    x.flush();
    clients_.invalidate();
    return any;
}

bool X11Workspace::unhide(int32_t pid) {
    auto snap = clients_.snapshot();
    X11Connection& x = clients_.connection();
    bool any = false;
    // Bottom first, so the front window ends up in front again.
    for (const Client& c : snap->clients) {
        if (c.pid != pid || !c.appHidden)
            continue;
        xcb_delete_property(x.conn(), c.id, clients_.hiddenMarker());
        // No desktop is passed, so focus() only activates the window and does not switch desktops
        // once per window.
        server_.focus(c.id, std::nullopt);
        any = true;
    }
    x.flush();
    clients_.invalidate();
    return any;
}

bool X11Workspace::terminate(int32_t pid) {
    auto snap = clients_.snapshot();
    std::vector<const Client*> windows = windowsOf(pid, *snap);
    if (windows.empty()) {
        // No window to close: ask the processes themselves.
        auto app = application(pid);
        bool any = false;
        // The signal is sent before any is tested, so one success does not stop the rest from
        // being asked. This process is left out.
        if (app)
            for (int32_t p : app->processes)
                any = (p != getpid() && kill(p, SIGTERM) == 0) || any;
        return any;
    }
    // The window manager asks each window to close (WM_DELETE_WINDOW), so
    // the program can ask about unsaved work; one process per window or one
    // for all, the program is gone when its last window is.
    X11Connection& x = clients_.connection();
    for (const Client* c : windows) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = c->id;
        m.type = x.ewmh()->_NET_CLOSE_WINDOW;
        m.data.data32[1] = 2; // from a pager or switcher
        xcb_send_event(x.conn(), 0, x.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    }
    x.flush();
    return true;
}

bool X11Workspace::forceTerminate(int32_t pid) {
    // Only processes of this user, and only through pidfds held since they
    // were seen, so that a process id reused since the polite request is
    // never hit. An app without a local process cannot be ended here.
    auto it = known_.find(pid);
    if (it == known_.end())
        return false;
    bool any = false;
    // The result is true when at least one process took the signal. This process, processes of
    // other users and those without a pidfd are passed over.
    for (auto& [process, watch] : it->second->watches) {
        if (process == getpid() || !ownedByUser(process) || watch->pidfd < 0)
            continue;
        any = syscall(SYS_pidfd_send_signal, watch->pidfd, SIGKILL, nullptr, 0) == 0 || any;
    }
    return any;
}

// A desktop file is launched through its entry; anything else must be an executable file and is
// started detached, without arguments.
bool X11Workspace::openApplication(const QString& bundlePath) {
    if (bundlePath.endsWith(QLatin1String(".desktop")))
        return launchDesktopApp(bundlePath);
    if (!QFileInfo(bundlePath).isExecutable())
        return false;
    return QProcess::startDetached(bundlePath, {});
}

// May be called again with the same processes, as refresh() does: those already watched are
// skipped and only new members get a pidfd.
void X11Workspace::watchProcesses(int32_t key, const std::vector<int32_t>& processes) {
    // All pidfds wait in one epoll set, so the event loop polls one
    // descriptor however many processes there are.
    if (epoll_ < 0) {
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        if (epoll_ < 0)
            return; // the ends are then noticed at the next refresh
        exits_ = std::make_unique<QSocketNotifier>(epoll_, QSocketNotifier::Read);
        QObject::connect(exits_.get(), &QSocketNotifier::activated, [this] { takeExits(); });
    }
    // The entry must exist already, since operator[] would insert a null pointer; refresh()
    // therefore stores the Known first.
    Known& k = *known_[key];
    for (int32_t process : processes) {
        if (k.watches.count(process))
            continue;
        int fd = int(syscall(SYS_pidfd_open, process, 0));
        if (fd < 0)
            continue; // already gone
        epoll_event ev{};
        ev.events = EPOLLIN;
        // Both ids travel in one 64-bit value: key 500 and process 501 give 2147483648501, which
        // takeExits() splits into 500 (upper half) and 501 (lower half). The uint32_t casts keep a
        // negative id from spilling its sign into the other half.
        ev.data.u64 = (uint64_t(uint32_t(key)) << 32) | uint32_t(process);
        if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) {
            // No Watch owns the descriptor yet, so it has to be closed by hand.
            close(fd);
            continue;
        }
        auto w = std::make_unique<Watch>();
        w->pidfd = fd;
        k.watches[process] = std::move(w);
    }
}

void X11Workspace::takeExits() {
    // Level-triggered: ends beyond these few wake the notifier again.
    epoll_event events[32];
    // A timeout of 0 never blocks the event loop, and on an error n is -1, so the loop below does
    // nothing.
    const int n = epoll_wait(epoll_, events, 32, 0);
    for (int i = 0; i < n; ++i)
        processExited(int32_t(events[i].data.u64 >> 32), int32_t(uint32_t(events[i].data.u64)));
}

void X11Workspace::processExited(int32_t key, int32_t process) {
    auto it = known_.find(key);
    // The app may have left known_ before this event was handled.
    if (it == known_.end())
        return;
    // Destroying the Watch closes the pidfd. That has to happen, because an ended process keeps
    // its pidfd readable and would wake the notifier without end.
    it->second->watches.erase(process);
    auto& members = it->second->app.processes;
    members.erase(std::remove(members.begin(), members.end(), process), members.end());
    // With members 501 and 502, the end of 501 only shortens the list; the app goes on until 502
    // ends as well.
    if (!it->second->watches.empty())
        return;
    // The last process has ended; windows it left (a remote helper's) keep
    // the app until they go too.
    clients_.invalidate();
    if (windowsOf(key, *clients_.snapshot()).empty())
        terminated(key);
}

void X11Workspace::terminated(int32_t key) {
    auto it = known_.find(key);
    if (it == known_.end())
        return;
    // Copied because the entry is erased before listeners are told, so a listener that queries
    // this object no longer finds the app in known_.
    RunningApp app = it->second->app;
    app.isTerminated = true;
    known_.erase(it);
    // Forgotten so that an app that later comes up under the same key is announced as activated
    // again.
    if (frontPID_ == key)
        frontPID_ = 0;
    didTerminateApplication.notify(app);
}

// Brings known_ in line with a new snapshot: first new and changed apps, then those that have
// quit, then the front app. The front app comes last so that its activation follows its launch and
// carries the description just stored.
void X11Workspace::refresh() {
    auto snap = clients_.snapshot();
    auto groups = byApp(*snap);
    // The first run only records what is already running; launches, visibility changes and
    // activations are announced from the second run on.
    bool announce = tracking_;
    tracking_ = true;
    for (auto& [key, windows] : groups) {
        RunningApp app = describe(key, windows, *snap);
        auto it = known_.find(key);
        if (it == known_.end()) {
            auto k = std::make_unique<Known>();
            k->app = app;
            known_[key] = std::move(k);
            watchProcesses(key, app.processes);
            if (announce)
                didLaunchApplication.notify(app);
            continue;
        }
        // Read before the stored app is overwritten, since the hide and unhide signals depend on
        // the difference.
        bool wasHidden = it->second->app.isHidden;
        // Keep the policy an app once had: a program without windows left
        // is still the app the user knows.
        if (it->second->app.activationPolicy == ActivationPolicy::regular)
            app.activationPolicy = ActivationPolicy::regular;
        it->second->app = app;
        watchProcesses(key, app.processes);
        if (announce && wasHidden != app.isHidden) {
            if (app.isHidden)
                didHideApplication.notify(app);
            else
                didUnhideApplication.notify(app);
        }
    }
    // An app with no window and no process left has quit.
    std::vector<int32_t> gone;
    // The keys are collected first because terminated() erases from known_, which would break this
    // loop.
    for (auto& [key, known] : known_) {
        if (groups.count(key))
            continue;
        // Checks the processes directly, for ends whose pidfd event has not been handled yet. An
        // app that never had a watch, such as one without a local process, goes as soon as its
        // windows do.
        std::erase_if(known->watches, [](const auto& w) { return !processAlive(w.first); });
        if (known->watches.empty())
            gone.push_back(key);
    }
    for (int32_t key : gone)
        terminated(key);

    const Client* active = snap->find(snap->activeWindow);
    int32_t front = active ? active->pid : 0;
    if (front != frontPID_) {
        // Stored even when nothing is announced: going from app 500 to no active window and back
        // records 0 in between, so 500 is announced again.
        frontPID_ = front;
        if (announce && front > 0)
            if (auto it = known_.find(front); it != known_.end())
                didActivateApplication.notify(it->second->app);
    }
}

// _NET_SUPPORTING_WM_CHECK names a window of the window manager; its
// _NET_WM_NAME is the manager's name (on that window only, as EWMH asks).
QString X11Workspace::windowManagerName() {
    X11Connection& x = clients_.connection();
    xcb_ewmh_connection_t* e = x.ewmh();
    xcb_window_t check = 0;
    if (!xcb_ewmh_get_supporting_wm_check_reply(e, xcb_ewmh_get_supporting_wm_check(e, x.root()), &check,
                                                nullptr) ||
        !check)
        return {};
    xcb_ewmh_get_utf8_strings_reply_t name;
    if (!xcb_ewmh_get_wm_name_reply(e, xcb_ewmh_get_wm_name(e, check), &name, nullptr))
        return {};
    // Bounded and plain: it is another program's text.
    QString out = QString::fromUtf8(name.strings, int(std::min<uint32_t>(name.strings_len, 64))).simplified();
    // name.strings points into the reply freed here, so the text has to be copied before this.
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return out;
}

// org.a11y.Status ScreenReaderEnabled, asked again in the background at
// most once a second: the last answer is the one given.
struct X11Workspace::ScreenReader {
    bool running = false;
    bool asking = false;
    std::chrono::steady_clock::time_point askedAt;
};

// Never waits for the bus: it returns the last answer, which is false until the first reply has
// come in.
bool X11Workspace::screenReaderRunning() {
    if (!screenReader_)
        screenReader_ = std::make_shared<ScreenReader>();
    const auto now = std::chrono::steady_clock::now();
    // One request at a time, and a young answer is reused.
    if (screenReader_->asking || now - screenReader_->askedAt < std::chrono::seconds(1))
        return screenReader_->running;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // askedAt is left as it was, so the next call tries the bus again at once.
    if (!bus.isConnected())
        return false;
    screenReader_->askedAt = now;
    screenReader_->asking = true;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // The 500 ms limit makes sure the call finishes even if nobody answers; otherwise asking would
    // stay true and no further request would be sent.
    auto* watch = new QDBusPendingCallWatcher(bus.asyncCall(get, 500));
    // The reply can arrive after this object has gone. The weak pointer finds the state gone too,
    // and the lambda touches nothing but its own watcher.
    QObject::connect(watch, &QDBusPendingCallWatcher::finished,
                     [state = std::weak_ptr<ScreenReader>(screenReader_)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         auto s = state.lock();
                         if (!s)
                             return;
                         s->asking = false;
                         const QDBusPendingReply<QDBusVariant> reply = *w;
                         // An error or a timeout counts as no screen reader.
                         s->running = reply.isValid() && reply.value().variant().toBool();
                     });
    return screenReader_->running;
}

} // namespace bq::x11
