#include "SwitchSession.h"

#include "platform/Dispatch.h"
#include "platform/HotKeys.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/SwitcherPanel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <vector>

namespace bq::xtest {

namespace {

// Runs the event loop for a few milliseconds as the application's own loop
// runs: it waits for events and so passes through aboutToBlock, where the X
// connections pick up events that arrived during a reply (processEvents()
// alone never blocks, and such events would wait for the next one).
void runLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void spin(double seconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(seconds * 1000))
        runLoop(5);
}

bool spinUntil(const std::function<bool()>& condition, double seconds) {
    QElapsedTimer t;
    t.start();
    while (true) {
        runLoop(2);
        if (condition())
            return true;
        if (t.elapsed() > qint64(seconds * 1000))
            return false;
    }
}

bool xdotoolAsync(const QStringList& args, double seconds) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(30000))
        return false;
    const bool done = spinUntil([&] { return p.state() == QProcess::NotRunning; }, seconds);
    if (!done) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The application's own timers, seen on their way: each armed timer is noted
// with its deadline; it is done once it has run or its handle has let it go.
struct SwitchSession::Timers : Dispatch {
    struct Armed {
        double due;
        std::shared_ptr<bool> alive;
        std::shared_ptr<Cancellable> timer;
    };
    Dispatch& real = Dispatch::current();
    std::mutex lock;
    std::vector<Armed> armed;

    double now() const override { return real.now(); }
    void post(Task fn) override { real.post(std::move(fn)); }
    Cancellable schedule(double seconds, Task fn) override {
        auto alive = std::make_shared<bool>(true);
        auto timer = std::make_shared<Cancellable>(real.schedule(seconds, [fn = std::move(fn), alive] {
            if (*alive) {
                *alive = false;
                fn();
            }
        }));
        std::lock_guard<std::mutex> g(lock);
        armed.push_back({real.now() + seconds, alive, std::move(timer)});
        return Cancellable(alive);
    }
    // The timers armed so far that are still to run and due within `limit`.
    std::vector<Armed> waiting(double limit) {
        std::lock_guard<std::mutex> g(lock);
        std::erase_if(armed, [](const Armed& a) { return done(a); });
        std::vector<Armed> out;
        for (const Armed& a : armed)
            if (a.due <= real.now() + limit)
                out.push_back(a);
        return out;
    }
    static bool done(const Armed& a) { return !*a.alive; }
};

namespace {

// Counts the mappings of the panel.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(int& n) : n_(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show)
            ++n_;
        return false;
    }

private:
    int& n_;
};

} // namespace

SwitchSession::SwitchSession() : timers_(std::make_shared<Timers>()) {
    Dispatch::install(timers_.get());
    std::string error;
    backend = x11::X11Backend::create(&error);
    if (!backend)
        return;
    backend->startEvents();
    defaults = std::make_unique<FileDefaults>(Defaults::appDomain(), store.path());
    trackpad = std::make_unique<LinuxTrackpadSettings>();
    prefs = std::make_unique<Preferences>(*defaults, *trackpad);
    desktopSpaces = std::make_unique<DesktopSpaces>(*backend->windowServer);
    windows = std::make_unique<WindowSource>(*backend->windowServer, *backend->accessibility,
                                             *backend->permissions, *desktopSpaces);
    permission = std::make_unique<ScreenRecordingPermission>(*backend->permissions);
    ScreenRecordingPermission::setShared(permission.get());
    tracker = std::make_unique<AppTracker>(*backend->workspace, *windows, *backend->permissions);
    tracker->start();
    if (backend->screenCapture)
        capture = std::make_unique<WindowCapture>(*backend->screenCapture, *backend->permissions);
    hotKeys = std::make_unique<HotKeyCenter>(*backend->hotKeys);

    SwitcherController::Services s;
    s.platform = backend->platform();
    s.input = backend->input.get();
    s.windows = windows.get();
    s.desktopSpaces = desktopSpaces.get();
    s.tracker = tracker.get();
    s.prefs = prefs.get();
    s.capture = capture.get();
    s.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    controller = std::make_unique<SwitcherController>(std::move(s));
    controller->panel()->installEventFilter(new ShowCounter(panelShows));
}

SwitchSession::~SwitchSession() {
    controller.reset();
    hotKeys.reset();
    ScreenRecordingPermission::setShared(nullptr);
    Dispatch::install(nullptr);
}

bool SwitchSession::settleTimers(double seconds) {
    // Only what is armed now counts, not what those timers arm in turn (a
    // poll that re-arms itself).
    std::vector<Timers::Armed> waiting = timers_->waiting(seconds);
    return spinUntil([&] { return std::all_of(waiting.begin(), waiting.end(), Timers::done); }, seconds + 1);
}

bool SwitchSession::registerShortcuts() {
    SwitcherController* c = controller.get();
    auto step = [c](bool forward, SwitchScope scope) {
        c->shortcutPressed(forward ? SwitchDirection::forward : SwitchDirection::backward, scope,
                           EventFlag::option);
    };
    const bool tab =
        hotKeys->registerHotKey(48, EventFlag::option, [step] { step(true, SwitchScope::allWindows); });
    hotKeys->registerHotKey(48, EventFlag::option | EventFlag::shift,
                            [step] { step(false, SwitchScope::allWindows); });
    hotKeys->registerHotKey(50, EventFlag::option, [step] { step(true, SwitchScope::currentApp); });
    return tab;
}

} // namespace bq::xtest
