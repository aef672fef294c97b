#include "SwitchSession.h"

#include "platform/HotKeys.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/SwitcherPanel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QThread>

namespace bq::xtest {

void spin(double seconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(seconds * 1000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

bool spinUntil(const std::function<bool()>& condition, double seconds) {
    QElapsedTimer t;
    t.start();
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition())
            return true;
        if (t.elapsed() > qint64(seconds * 1000))
            return false;
        QThread::msleep(2);
    }
}

bool xdotoolAsync(const QStringList& args, double seconds) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(5000))
        return false;
    const bool done = spinUntil([&] { return p.state() == QProcess::NotRunning; }, seconds);
    if (!done) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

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

SwitchSession::SwitchSession() {
    std::string error;
    backend = x11::X11Backend::create(&error);
    if (!backend)
        return;
    backend->startEvents();
    defaults = std::make_unique<FileDefaults>(Defaults::appDomain(), store.path());
    trackpad = std::make_unique<LinuxTrackpadSettings>();
    prefs = std::make_unique<Preferences>(*defaults, *trackpad);
    privateAPI = std::make_unique<PrivateAPI>(*backend->windowServer);
    windows = std::make_unique<WindowSource>(*backend->windowServer, *backend->accessibility,
                                             *backend->permissions, *privateAPI);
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
    s.privateAPI = privateAPI.get();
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
}

bool SwitchSession::registerShortcuts() {
    SwitcherController* c = controller.get();
    auto step = [c](bool forward, SwitchScope scope) {
        c->shortcutPressed(forward, scope, EventFlag::option);
    };
    const bool tab =
        hotKeys->registerHotKey(48, HotKeyMask::option, [step] { step(true, SwitchScope::allWindows); });
    hotKeys->registerHotKey(48, HotKeyMask::option | HotKeyMask::shift,
                            [step] { step(false, SwitchScope::allWindows); });
    hotKeys->registerHotKey(50, HotKeyMask::option, [step] { step(true, SwitchScope::currentApp); });
    return tab;
}

} // namespace bq::xtest
