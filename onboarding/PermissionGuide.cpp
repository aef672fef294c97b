/*
 * Leads the user through granting missing permissions with a small floating card kept beside the
 * settings program's window. A run takes the missing kinds one by one: it opens the settings page,
 * then a repeating timer follows the window, hides the panel while there is none, and moves the
 * phase on when the grant arrives. The run ends after the last kind, or when the settings window
 * stays away too long. The picture writer reuses the same panel and phases without that timer.
 */
#include "onboarding/PermissionGuide.h"

#include "onboarding/GuideCard.h"
#include "platform/Permissions.h"
#include "platform/SafeFiles.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bq {

namespace {

// The guide's window: frameless, above other windows, never focused, and
// outside the window manager's care so it shows on every desktop. Without
// a manager to move it, it follows a drag of its background itself.
class GuidePanel : public QWidget {
public:
    GuidePanel()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setObjectName(QStringLiteral("permissionGuide"));
        setWindowTitle(QCoreApplication::translate("PermissionGuide", "Permission Guide"));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            // Keeps the pointer's offset within the panel. Pressed at (500, 300) with the panel at
            // (420, 250) it is (80, 50), so a pointer at (510, 300) puts the panel at (430, 250).
            grab_ = e->globalPosition().toPoint() - pos();
            dragging_ = true;
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_)
            move(e->globalPosition().toPoint() - grab_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace

PermissionGuide::PermissionGuide() = default;

PermissionGuide::~PermissionGuide() {
    // Callbacks and the timer are stopped before the panels they use are deleted.
    life_.end();
    timer_.cancel();
    delete panel_.data();
    // A retired panel may still be waiting for its deleteLater(); Qt drops that request when the
    // object is deleted sooner.
    delete retired_.data();
}

void PermissionGuide::setServices(Services services) {
    services_ = std::move(services);
}

bool PermissionGuide::isGranted(Kind kind) const {
    Permissions* p = services_.permissions;
    // Without a permissions service every kind counts as granted, so begin() finds nothing missing
    // and shows nothing.
    if (!p)
        return true;
    // Asked afresh every time: a grant shows up at the next tick.
    return kind == Kind::accessibility ? p->accessibilityTrusted() : p->preflightScreenCapture();
}

std::optional<int32_t> PermissionGuide::settingsProcess() const {
    if (services_.settingsApp.isEmpty() || !services_.workspace)
        return std::nullopt;
    for (const RunningApp& app : services_.workspace->runningApplications())
        if (app.desktopID == services_.settingsApp && !app.isTerminated)
            return app.pid;
    return std::nullopt;
}

// Keeps the caller's order and drops the kinds already granted. With nothing missing it returns
// before touching any state, so a run in progress goes on.
void PermissionGuide::begin(const std::vector<Kind>& kinds) {
    std::vector<Kind> missing;
    for (Kind k : kinds)
        if (!isGranted(k))
            missing.push_back(k);
    if (missing.empty())
        return;
    // Only a run that opened the settings program closes it again.
    if (!panel_)
        openedSettings_ = !settingsProcess().has_value();
    setSteps(missing);
    openStep(missing.front());
}

void PermissionGuide::openStep(Kind k) {
    setKind(k);
    setPhase(Phase::waiting);
    droppedAt_.reset();
    grantedAt_.reset();
    // Both clocks start together, so a settings window that never appears counts as absent from
    // the start of the step.
    startedAt_ = lastSeenSettings_ = Dispatch::time();
    if (services_.openPage)
        services_.openPage(k);
    makePanel();
    // A step can start while the previous timer is pending; cancelling first keeps a single chain
    // of ticks.
    timer_.cancel();
    schedule();
}

void PermissionGuide::schedule() {
    timer_ = Dispatch::after(tickInterval, life_.guard([](PermissionGuide& g) {
        // Emptied before the tick, so a pending timer afterwards can only be one that openStep()
        // started, and no second one is added. A run that ended has no panel and is not scheduled
        // again.
        g.timer_ = Cancellable();
        g.tick();
        // tick() may have ended the run or started a new step with its own timer.
        if (g.panel_ && !g.timer_.pending())
            g.schedule();
    }));
}

// Only builds the panel and leaves it hidden; place() shows it once there is a settings window to
// stand beside.
void PermissionGuide::makePanel() {
    if (panel_)
        return;
    auto* panel = new GuidePanel;
    card_ = new GuideCard(*this, panel);
    const QSize size = card_->sizeHint();
    card_->setGeometry(0, 0, size.width(), size.height());
    panel->resize(size);
    panel_ = panel;
}

// A new phase can change the card's preferred size after place() has run in the same tick, so the
// size is checked again at the end of it.
void PermissionGuide::fitPanel() {
    if (!panel_ || !card_)
        return;
    const QSize want = card_->sizeHint();
    if (panel_->size() == want)
        return;
    // Keeps its left and top edges.
    const QPoint at = panel_->pos();
    card_->setGeometry(0, 0, want.width(), want.height());
    panel_->setGeometry(QRect(at, want));
}

std::vector<PermissionGuide::Screen> PermissionGuide::screens() const {
    if (services_.screens)
        return services_.screens();
    std::vector<Screen> out;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The primary screen goes first because place() falls back to the first entry.
        if (QScreen* primary = app->primaryScreen())
            out.push_back({primary->geometry(), primary->availableGeometry()});
        for (QScreen* s : app->screens())
            if (s != app->primaryScreen())
                out.push_back({s->geometry(), s->availableGeometry()});
    }
    return out;
}

std::optional<QRectF> PermissionGuide::settingsWindowFrame() const {
    const std::optional<int32_t> pid = settingsProcess();
    if (!pid || !services_.windowServer || !services_.workspace)
        return std::nullopt;
    // The window may belong to a helper process, so the application's other processes count as
    // owners too.
    std::vector<int32_t> owners{*pid};
    if (std::optional<RunningApp> app = services_.workspace->application(*pid))
        owners.insert(owners.end(), app->processes.begin(), app->processes.end());
    std::optional<QRectF> best;
    for (const WindowListEntry& e :
         services_.windowServer->windowList(windowListOnScreenOnly | windowListExcludeDesktopElements)) {
        if (!e.ownerPID || std::find(owners.begin(), owners.end(), *e.ownerPID) == owners.end())
            continue;
        // An entry without a layer is taken as a normal window; one without bounds cannot be
        // placed against and is skipped.
        if (e.layer.value_or(windowLayerNormal) != windowLayerNormal || !e.bounds)
            continue;
        const QRectF r = *e.bounds;
        // Leaves out small windows such as dialogs: 300 x 500 is skipped, 301 x 201 is kept.
        if (r.width() <= 300 || r.height() <= 200)
            continue;
        // The largest; the earlier (nearer the front) of equal ones.
        if (!best || r.width() * r.height() > best->width() * best->height())
            best = r;
    }
    return best;
}

// Puts the card to the right of the settings window s if it fits, else to the left, else inside
// its bottom right corner. The screen holding the centre of s sets the limits, so a window across
// two screens belongs to the one with its middle.
void PermissionGuide::place(const QRectF& s) {
    if (!panel_ || !card_)
        return;
    const QSize size = card_->sizeHint();
    const double w = size.width(), h = size.height();
    const std::vector<Screen> all = screens();
    // With no screens known, the limits are 2000 around the window, which leaves room at its side.
    QRectF area = s.adjusted(-2000, -2000, 2000, 2000);
    bool found = false;
    for (const Screen& screen : all)
        if (screen.frame.contains(s.center())) {
            area = screen.visible;
            found = true;
            break;
        }
    if (!found && !all.empty())
        area = all.front().visible;

    Side side;
    double x, y;
    // For a window ending at 1100 in an area ending at 1920, the card goes right when 1100 + gap +
    // w is at most 1920 - pin.
    if (s.right() + gap + w <= area.right() - pin) {
        side = Side::right;
        x = s.right() + gap;
        y = s.center().y() - h / 2;
    } else if (s.left() - gap - w >= area.left() + pin) {
        side = Side::left;
        x = s.left() - gap - w;
        y = s.center().y() - h / 2;
    } else {
        side = Side::inside;
        x = s.right() - w - insideMargin;
        y = s.bottom() - insideMargin - h;
    }
    // 8 pt inside the area vertically; in an area too short for the panel
    // the top edge wins.
    if (y + h >= area.bottom() - pin)
        y = area.bottom() - pin - h;
    // Has to follow the bottom check. In an area from 0 to 100 with a card 200 high, that check
    // gives -100 - pin and this one then sets y to pin.
    if (y < area.top() + pin)
        y = area.top() + pin;
    setSide(side);
    const QRect want(int(std::lround(x)), int(std::lround(y)), int(w), int(h));
    // Runs at each tick, so the panel is touched only when its place or size really changes.
    if (panel_->geometry() != want) {
        card_->setGeometry(0, 0, int(w), int(h));
        panel_->setGeometry(want);
    }
    if (!panel_->isVisible()) {
        // Made transparent before it is shown, so it does not flash at full strength before the
        // fade.
        panel_->setWindowOpacity(0);
        panel_->show();
        panel_->raise();
        auto* fade = new QVariantAnimation(panel_);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(200);
        QWidget* target = panel_;
        QObject::connect(fade, &QVariantAnimation::valueChanged, target,
                         [target](const QVariant& v) { target->setWindowOpacity(v.toDouble()); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// One round of the run: follow the settings window, then move the phase. Both finish() and
// advance() can replace or remove the panel, so the tick returns right after them.
void PermissionGuide::tick() {
    const double now = Dispatch::time();
    if (std::optional<QRectF> frame = settingsWindowFrame()) {
        lastSeenSettings_ = now;
        place(*frame);
    } else {
        if (panel_)
            panel_->hide();
        // A step's first seconds allow for the settings program starting up.
        const double allowed = now - startedAt_ < firstAbsence ? firstAbsence : laterAbsence;
        // The absence cannot exceed the time since the step began, so a run does not end within
        // the first firstAbsence seconds. Later, laterAbsence counts from the last sighting.
        if (now - lastSeenSettings_ > allowed) {
            finish(false);
            return;
        }
    }
    switch (phase()) {
    case Phase::granted:
        // The granted card stays up for grantedPause before the next step replaces it.
        if (grantedAt_ && now - *grantedAt_ > grantedPause) {
            advance();
            return;
        }
        break;
    case Phase::waiting:
    case Phase::needsRelaunch:
        // Asked in needsRelaunch as well, so a grant that arrives late still moves the card on.
        // The relaunch advice itself needs a drop, and applies to screen recording alone.
        if (isGranted(kind())) {
            setPhase(Phase::granted);
            grantedAt_ = now;
        } else if (kind() == Kind::screenRecording && phase() == Phase::waiting && droppedAt_ &&
                   now - *droppedAt_ > relaunchAfter) {
            setPhase(Phase::needsRelaunch);
        }
        break;
    }
    fitPanel();
}

// Looks only at the steps after the current kind and asks for each grant again. With accessibility
// done and screen recording granted meanwhile, nothing is left and the run finishes.
void PermissionGuide::advance() {
    size_t start = 0;
    auto at = std::find(steps().begin(), steps().end(), kind());
    if (at != steps().end())
        start = size_t(at - steps().begin()) + 1;
    for (size_t i = start; i < steps().size(); ++i)
        if (!isGranted(steps()[i])) {
            openStep(steps()[i]);
            return;
        }
    // A settings program that was already open before the run is left open.
    finish(openedSettings_);
}

// Ends the run; clearing panel_ is also what stops schedule() from queuing another tick. With
// closeSettings false, the settings program and the window focus are left as they are.
void PermissionGuide::finish(bool closeSettings) {
    timer_.cancel();
    if (panel_) {
        panel_->hide();
        // Later: finish() may run inside one of the card's own buttons.
        delete retired_.data();
        // The panel deleted above is from an earlier run; this one is remembered so that the
        // destructor can delete it if the event loop has not done so.
        retired_ = panel_;
        panel_->deleteLater();
    }
    panel_ = nullptr;
    card_ = nullptr;
    if (!closeSettings)
        return;
    if (services_.workspace && !services_.settingsApp.isEmpty())
        for (const RunningApp& app : services_.workspace->runningApplications())
            if (app.desktopID == services_.settingsApp)
                services_.workspace->terminate(app.pid);
    bringAppForward();
}

// Raises the first visible ordinary window or dialog it finds and stops there. Tool windows and
// those shown without activating are passed over. Without a QApplication there are no widgets to
// look for.
void PermissionGuide::bringAppForward() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isWindow())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            continue;
        if (w->testAttribute(Qt::WA_ShowWithoutActivating))
            continue;
        w->raise();
        w->activateWindow();
        return;
    }
}

void PermissionGuide::askInstead() {
    Permissions* p = services_.permissions;
    if (!p)
        return;
    if (kind() == Kind::screenRecording)
        p->requestScreenCapture();
    else
        p->requestAccessibility(true);
}

void PermissionGuide::iconDropped(double time) {
    // tick() compares this with Dispatch::time(), so it must come from the same clock. A further
    // drop starts the relaunchAfter wait again.
    droppedAt_ = time;
}

void PermissionGuide::relaunch() {
    if (services_.relaunch)
        services_.relaunch();
}

// One path for each phase, in the order shot() uses: /a/guide.png gives /a/guide.png,
// /a/guide.granted.png and /a/guide.relaunch.png. Only the last suffix is cut, and a path without
// one is used whole as the stem.
QStringList PermissionGuide::shotPaths(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString stem = path;
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    return {path, stem + QStringLiteral(".granted.png"), stem + QStringLiteral(".relaunch.png")};
}

void PermissionGuide::writeGuideShots(const QString& path, std::function<void(bool)> done) {
    setSteps({Kind::accessibility, Kind::screenRecording});
    setKind(Kind::accessibility);
    setPhase(Phase::waiting);
    makePanel();
    if (!panel_) {
        if (done)
            done(false);
        return;
    }
    // Drawn by the card itself: no settings program, no timer, not on screen.
    fitPanel();
    panel_->move(80, 80);
    const QString dir = QFileInfo(path).absolutePath();
    // Checked before the first picture, so a bad folder is reported at once and not after the
    // waits.
    if (!QFileInfo(dir).isDir() || !QFileInfo(dir).isWritable()) {
        std::fprintf(stderr, "guide shot: cannot write into %s\n", qPrintable(QDir::toNativeSeparators(dir)));
        finish(false);
        if (done)
            done(false);
        return;
    }
    shot(0, shotPaths(path), std::move(done));
}

// Takes one picture and calls itself for the next; index 3 ends the series with success. Each
// index picks both the phase and the path, so the two lists must keep the same order.
void PermissionGuide::shot(int index, QStringList paths, std::function<void(bool)> done) {
    static const Phase phases[3] = {Phase::waiting, Phase::granted, Phase::needsRelaunch};
    if (index >= 3) {
        finish(false);
        if (done)
            done(true);
        return;
    }
    setPhase(phases[index]);
    // The card is fitted 0.8 s after the phase change and grabbed 0.3 s later, so three pictures
    // take about 3.3 s. Each wait is guarded separately, since the guide may go away during
    // either.
    Dispatch::afterDetached(0.8, life_.guard([index, paths, done](PermissionGuide& g) {
        g.fitPanel();
        Dispatch::afterDetached(0.3, g.life_.guard([index, paths, done](PermissionGuide& g2) {
            bool ok = true;
            QString error;
            if (g2.card_)
                ok = SafeFiles::writeImage(paths[index], g2.card_->grab().toImage(), "png", -1, &error);
            if (!ok) {
                std::fprintf(stderr, "guide shot: cannot write %s (%s)\n", qPrintable(paths[index]),
                             qPrintable(error));
                g2.finish(false);
                if (done)
                    done(false);
                return;
            }
            g2.shot(index + 1, paths, done);
        }));
    }));
}

} // namespace bq
