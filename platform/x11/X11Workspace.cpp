#include "platform/x11/X11Workspace.h"

#include "platform/x11/X11WindowServer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QSocketNotifier>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace bq::x11 {

struct X11Workspace::Known {
    RunningApp app;
    int pidfd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    ~Known() {
        notifier.reset();
        if (pidfd >= 0)
            close(pidfd);
    }
};

namespace {

bool processAlive(int32_t pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// Windows of each process, front first, grouped in ascending pid order.
std::map<int32_t, std::vector<const Client*>> byProcess(const Snapshot& s) {
    std::map<int32_t, std::vector<const Client*>> out;
    for (auto it = s.clients.rbegin(); it != s.clients.rend(); ++it)
        if (it->pid > 0)
            out[it->pid].push_back(&*it);
    return out;
}

} // namespace

X11Workspace::X11Workspace(X11Clients& clients, X11WindowServer& server)
    : clients_(clients), server_(server) {}

X11Workspace::~X11Workspace() = default;

RunningApp X11Workspace::describe(int32_t pid, const std::vector<const Client*>& windows, const Snapshot& s) {
    RunningApp app;
    app.pid = pid;
    const Client* first = nullptr;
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
    app.activationPolicy =
        std::any_of(windows.begin(), windows.end(), [](const Client* c) { return c->isOrdinary(); })
            ? ActivationPolicy::regular
        : windows.empty() ? ActivationPolicy::prohibited
                          : ActivationPolicy::accessory;
    if (first) {
        if (auto entry = entries_.match(first->wmClass, first->wmInstance)) {
            app.bundleIdentifier = entry->id;
            app.bundlePath = entry->path;
            app.localizedName = entry->name;
        } else {
            app.bundleIdentifier = first->wmClass;
        }
        if (app.localizedName.isEmpty())
            app.localizedName = first->wmClass;
    }
    // Hidden: windows were put away with the app and none has come back.
    app.isHidden = anyMarked && !anyShown;
    if (const Client* active = s.find(s.activeWindow))
        app.isActive = active->pid == pid;
    return app;
}

std::vector<RunningApp> X11Workspace::appsFrom(const Snapshot& s) {
    std::vector<RunningApp> out;
    auto groups = byProcess(s);
    for (auto& [pid, windows] : groups)
        out.push_back(describe(pid, windows, s));
    // Processes seen earlier that still run but have no window now.
    for (auto& [pid, known] : known_)
        if (!groups.count(pid) && !known->app.isTerminated)
            out.push_back(known->app);
    std::sort(out.begin(), out.end(), [](const RunningApp& a, const RunningApp& b) { return a.pid < b.pid; });
    return out;
}

std::vector<RunningApp> X11Workspace::runningApplications() {
    return appsFrom(*clients_.snapshot());
}

std::optional<RunningApp> X11Workspace::application(int32_t pid) {
    auto snap = clients_.snapshot();
    std::vector<const Client*> windows;
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it)
        if (it->pid == pid)
            windows.push_back(&*it);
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

bool X11Workspace::isTerminated(int32_t pid) {
    auto known = known_.find(pid);
    if (known != known_.end() && known->second->app.isTerminated)
        return true;
    return !processAlive(pid);
}

QImage X11Workspace::icon(int32_t pid, int size) {
    auto snap = clients_.snapshot();
    X11Connection& x = clients_.connection();
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it) {
        if (it->pid != pid || !it->isOrdinary())
            continue;
        // _NET_WM_ICON: width, height, then ARGB pixels, repeated per size.
        auto cookie =
            xcb_get_property(x.conn(), 0, it->id, x.ewmh()->_NET_WM_ICON, XCB_ATOM_CARDINAL, 0, 1 << 22);
        auto* reply = xcb_get_property_reply(x.conn(), cookie, nullptr);
        QImage best;
        if (reply && reply->format == 32) {
            auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            size_t n = size_t(xcb_get_property_value_length(reply)) / 4;
            size_t i = 0;
            while (i + 2 <= n) {
                uint32_t w = v[i], h = v[i + 1];
                if (w == 0 || h == 0 || w > 4096 || h > 4096 || i + 2 + size_t(w) * h > n)
                    break;
                if (int(w) > best.width()) {
                    QImage img(int(w), int(h), QImage::Format_ARGB32);
                    for (uint32_t y = 0; y < h; ++y)
                        std::copy(v + i + 2 + y * w, v + i + 2 + (y + 1) * w,
                                  reinterpret_cast<uint32_t*>(img.scanLine(int(y))));
                    best = img;
                }
                i += 2 + size_t(w) * h;
            }
        }
        free(reply);
        if (!best.isNull())
            return best.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        break;
    }
    auto app = application(pid);
    if (!app || app->bundlePath.isEmpty())
        return {};
    auto entry = X11DesktopEntries::read(app->bundlePath);
    if (!entry || entry->icon.isEmpty())
        return {};
    if (entry->icon.startsWith(u'/'))
        return QImage(entry->icon).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QIcon::fromTheme(entry->icon).pixmap(size, size).toImage();
}

bool X11Workspace::activate(int32_t pid) {
    auto snap = clients_.snapshot();
    const Client* target = nullptr;
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it) {
        if (it->pid != pid || !it->isOrdinary() || it->appHidden)
            continue;
        if (!it->iconic) {
            target = &*it;
            break;
        }
        if (!target)
            target = &*it;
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
        if (c.pid != pid || !c.isOrdinary() || c.iconic)
            continue;
        uint32_t one = 1;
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
        server_.focus(c.id, std::nullopt);
        any = true;
    }
    x.flush();
    clients_.invalidate();
    return any;
}

bool X11Workspace::terminate(int32_t pid) {
    if (!application(pid))
        return false;
    return kill(pid, SIGTERM) == 0;
}

bool X11Workspace::forceTerminate(int32_t pid) {
    if (pid <= 0 || pid == getpid())
        return false;
    // Only a process of this user, and through its pidfd when we hold one,
    // so that a process id reused since the polite request is never hit.
    struct stat st {};
    if (stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0 || st.st_uid != getuid())
        return false;
    auto it = known_.find(pid);
    if (it != known_.end() && it->second && it->second->pidfd >= 0)
        return syscall(SYS_pidfd_send_signal, it->second->pidfd, SIGKILL, nullptr, 0) == 0;
    return false;
}

bool X11Workspace::openApplication(const QString& bundlePath) {
    if (bundlePath.endsWith(QLatin1String(".desktop"))) {
        auto entry = X11DesktopEntries::read(bundlePath);
        if (!entry || entry->exec.isEmpty())
            return false;
        QStringList args = QProcess::splitCommand(entry->exec);
        // Field codes (%f, %U, ...) stand for files we do not pass.
        args.erase(std::remove_if(args.begin(), args.end(),
                                  [](const QString& a) { return a.size() == 2 && a.startsWith(u'%'); }),
                   args.end());
        if (args.isEmpty())
            return false;
        QString program = args.takeFirst();
        return QProcess::startDetached(program, args);
    }
    if (!QFileInfo(bundlePath).isExecutable())
        return false;
    return QProcess::startDetached(bundlePath, {});
}

void X11Workspace::watchExit(int32_t pid) {
    Known& k = *known_[pid];
    k.pidfd = int(syscall(SYS_pidfd_open, pid, 0));
    if (k.pidfd < 0)
        return; // an X client on another machine, or a process already gone
    k.notifier = std::make_unique<QSocketNotifier>(k.pidfd, QSocketNotifier::Read);
    QObject::connect(k.notifier.get(), &QSocketNotifier::activated, [this, pid] { processExited(pid); });
}

void X11Workspace::processExited(int32_t pid) {
    auto it = known_.find(pid);
    if (it == known_.end())
        return;
    RunningApp app = it->second->app;
    app.isTerminated = true;
    known_.erase(it);
    if (frontPID_ == pid)
        frontPID_ = 0;
    didTerminateApplication.notify(app);
}

void X11Workspace::refresh() {
    auto snap = clients_.snapshot();
    auto groups = byProcess(*snap);
    bool announce = tracking_;
    tracking_ = true;
    for (auto& [pid, windows] : groups) {
        RunningApp app = describe(pid, windows, *snap);
        auto it = known_.find(pid);
        if (it == known_.end()) {
            auto k = std::make_unique<Known>();
            k->app = app;
            known_[pid] = std::move(k);
            watchExit(pid);
            if (announce)
                didLaunchApplication.notify(app);
            continue;
        }
        bool wasHidden = it->second->app.isHidden;
        // Keep the policy an app once had: a process without windows left
        // is still the app the user knows.
        if (it->second->app.activationPolicy == ActivationPolicy::regular)
            app.activationPolicy = ActivationPolicy::regular;
        it->second->app = app;
        if (announce && wasHidden != app.isHidden) {
            if (app.isHidden)
                didHideApplication.notify(app);
            else
                didUnhideApplication.notify(app);
        }
    }
    // Without a pidfd, an app is gone when its last window is.
    std::vector<int32_t> gone;
    for (auto& [pid, known] : known_)
        if (!groups.count(pid) && (known->pidfd < 0 || !processAlive(pid)))
            gone.push_back(pid);
    for (int32_t pid : gone)
        processExited(pid);

    const Client* active = snap->find(snap->activeWindow);
    int32_t front = active ? active->pid : 0;
    if (front != frontPID_) {
        frontPID_ = front;
        if (announce && front > 0)
            if (auto it = known_.find(front); it != known_.end())
                didActivateApplication.notify(it->second->app);
    }
}

} // namespace bq::x11
