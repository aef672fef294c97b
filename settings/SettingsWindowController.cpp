#include "settings/SettingsWindowController.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/WindowServer.h"
#include "preferences/Preferences.h"
#include "settings/AppIcons.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRootView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace bq {

namespace {

// The top-level window; it tells the controller when it closes.
class SettingsWindow : public QWidget {
public:
    std::function<void()> willClose;

protected:
    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        if (e->isAccepted() && willClose)
            willClose();
    }
};

} // namespace

SettingsWindowController::SettingsWindowController(Services services, QObject* parent)
    : QObject(parent), s_(std::move(services)), preview_(std::make_unique<PreviewModel>(s_.sources)),
      self_(std::make_shared<SettingsWindowController*>(this)) {}

SettingsWindowController::~SettingsWindowController() {
    *self_ = nullptr;
    if (focusMoves_ >= 0)
        s_.windowServer->activeWindowChanged.disconnect(focusWatch_);
    delete window_.data();
}

SettingsRootView* SettingsWindowController::root() const {
    return static_cast<SettingsRootView*>(root_.data());
}

QWidget* SettingsWindowController::makeWindow() {
    auto* w = new SettingsWindow;
    w->setWindowTitle(QStringLiteral("Brisquander"));
    w->setWindowIcon(QIcon(QPixmap::fromImage(appIcon(QString(), 128))));
    // Titled, closable, minimizable; not resizable.
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    w->setFixedSize(windowWidth, windowHeight);
    SettingsPalette::followDesktop(w);
    std::weak_ptr<SettingsWindowController*> weak = self_;
    auto access = s_.permissions ? std::make_unique<AccessStatus>(*s_.permissions)
                                 : std::make_unique<AccessStatus>([] { return true; }, [] { return true; });
    auto* root = new SettingsRootView(
        *s_.prefs, *preview_, std::move(access),
        [weak] {
            if (auto self = weak.lock(); self && *self && (*self)->onPreview)
                (*self)->onPreview();
        },
        s_.panes ? *s_.panes : PaneServices(), windowHeight, w);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(root);
    root_ = root;
    w->willClose = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->windowWillClose();
    };
    // Centred on the primary screen.
    if (QScreen* screen = w->screen()) {
        const QRect avail = screen->availableGeometry();
        w->move(avail.center() - QPoint(windowWidth / 2, windowHeight / 2));
    }
    return w;
}

void SettingsWindowController::prepare(std::optional<SettingsPane> pane) {
    if (!window_)
        window_ = makeWindow();
    if (pane)
        preview_->setRequestedPane(pane);
    preview_->setShowing(true);
    std::weak_ptr<SettingsWindowController*> weak = self_;
    Dispatch::onMain([weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->preview_->loadWallpaper();
    });
    preview_->refresh();
}

void SettingsWindowController::show(std::optional<SettingsPane> pane) {
    prepare(pane);
    QWidget* w = window_;
    // A window left on another desktop comes to this one. Moved, not
    // unmapped and mapped again: a close request from the window manager
    // while the window was unmapped would be lost.
    if (w->isVisible() && s_.windowServer && s_.windowServer->has(WindowServer::Facility::desktops)) {
        const uint32_t id = uint32_t(w->winId());
        const auto entries = s_.windowServer->windowList(windowListIncludingWindow, id);
        const auto desks = s_.windowServer->desktops();
        if (!entries.empty() && desks && entries.front().desktop && *entries.front().desktop != allDesktops &&
            *entries.front().desktop != desks->current)
            s_.windowServer->moveWindowToDesktop(id, desks->current);
    }
    w->showNormal();
    w->raise();
    // Not Qt's activateWindow(): before the map it would ask again once the
    // window is exposed, which on a busy machine can be after the user has
    // chosen another window.
    activate();
}

void SettingsWindowController::activate() {
    if (!s_.windowServer || !window_)
        return;
    // As a pager asks, which the window manager honours over focus-stealing
    // prevention; once now, and again while the map has not reached it.
    // Never against the user: once the focus has moved at all (to this
    // window or to one the user chose), the asking stops.
    if (focusMoves_ < 0)
        focusMoves_ = 0,
        focusWatch_ = s_.windowServer->activeWindowChanged.connect([this] { ++focusMoves_; });
    const uint32_t id = uint32_t(window_->winId());
    s_.windowServer->activateWindow(id);
    askAgain(id, focusMoves_, activationTries);
}

void SettingsWindowController::askAgain(uint32_t id, int64_t moves, int tries) {
    std::weak_ptr<SettingsWindowController*> weak = self_;
    Dispatch::afterDetached(activationRetry, [weak, id, moves, tries] {
        auto self = weak.lock();
        if (!self || !*self || !(*self)->window_ || uint32_t((*self)->window_->winId()) != id)
            return;
        SettingsWindowController& c = **self;
        if (c.focusMoves_ != moves || tries <= 1 || c.s_.windowServer->activeWindow() == id)
            return;
        c.s_.windowServer->activateWindow(id);
        c.askAgain(id, moves, tries - 1);
    });
}

void SettingsWindowController::prepareBehind(std::optional<SettingsPane> pane) {
    prepare(pane);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->show();
    window_->lower();
    window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void SettingsWindowController::windowWillClose() {
    preview_->setShowing(false);
    std::weak_ptr<SettingsWindowController*> weak = self_;
    Dispatch::onMain([weak] {
        auto self = weak.lock();
        if (!self || !*self)
            return;
        SettingsWindowController& c = **self;
        // Shown again meanwhile: keep it.
        if (c.window_ && c.window_->isVisible())
            return;
        delete c.window_.data();
        c.window_ = nullptr;
        c.preview_->stop();
        if (c.s_.memoryRelief)
            c.s_.memoryRelief();
    });
}

// ---------------------------------------------------------------------------

namespace {

// Alive and not yet a zombie (a zombie has closed everything it held).
bool processRuns(qint64 pid) {
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.read(4096);
    const int close = line.lastIndexOf(')');
    return !(close > 0 && close + 2 < line.size() && line[close + 2] == 'Z');
}

} // namespace

RelaunchCommand relaunchCommand(const QString& executable) {
    return {executable, {QStringLiteral("--settings")}};
}

void relaunchToSettings(const std::function<void()>& quit) {
    const RelaunchCommand cmd = relaunchCommand(QCoreApplication::applicationFilePath());
    QProcess process;
    process.setProgram(cmd.program);
    process.setArguments(cmd.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(relaunchVariable), QString::number(::getpid()));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.startDetached();
    if (quit)
        quit();
}

bool waitForReplacedInstance(const std::function<bool()>& claim, double timeout) {
    const QByteArray value = qgetenv(relaunchVariable);
    if (value.isEmpty())
        return true;
    // Children of this instance must not think they replace anything.
    qunsetenv(relaunchVariable);
    bool ok = false;
    const qint64 pid = value.toLongLong(&ok);
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = qint64(timeout * 1000);
    // First the old process ends (its key grabs and bus name go with it).
    while (ok && pid > 1 && pid != ::getpid() && clock.elapsed() < limit && processRuns(pid))
        QThread::msleep(20);
    while (true) {
        if (claim())
            return true;
        if (clock.elapsed() >= limit)
            return false;
        QThread::msleep(20);
    }
}

} // namespace bq
