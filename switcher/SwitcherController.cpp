// The life of one switch: open, the modifier poll, commit, cancel, end; the
// item list; focusing the chosen item; the demonstration run and the
// reactions to gestures, desktop changes and other apps leaving the front.
#include "switcher/SwitcherController.h"

#include "platform/Accessibility.h"
#include "platform/Permissions.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "surfaces/DockBadges.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/PointerGlide.h"
#include "switcher/ScreenGeometry.h"
#include "switcher/SwitchLog.h"
#include "switcher/SwitchPictures.h"
#include "switcher/SwitcherPanel.h"
#include "switcher/WindowSpotlight.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/TabSource.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace bq {

Q_LOGGING_CATEGORY(switchLog, "brisquander.switch", QtInfoMsg)

namespace {

// Delays of the life of one switch, seconds.
constexpr double kHandOffWait = 0.05;
constexpr double kFirstWarmUp = 1.5;
constexpr double kDeactivatedWarmUp = 0.3;
constexpr double kGestureFollowUp = 1.2;
constexpr double kSpaceFollowUp = 0.05;
constexpr double kOffscreenRescanDelay = 0.1;
constexpr double kReleaseSettle = 0.001;
// Pictures are asked for this long before the panel shows: enough for the
// screen and the windows to be read, late enough that a quick press, let go
// well inside the show delay, reads none of them.
constexpr double kPictureLead = 0.03;

} // namespace

SwitcherController::SwitcherController(Services services)
    : s_(std::move(services)), settings_(SwitchSettings::read(*s_.prefs)),
      presenter_(std::make_unique<SwitcherPresenter>(s_.platform, s_.makeSurface)),
      tabQueue_(std::make_unique<SerialQueue>("brisquander.tabs")) {
    last_.style = settings_.style;
    wantTrees();
    SwitchPictures::Hooks pictures;
    pictures.surface = [this] { return presenter_->surface(); };
    pictures.items = [this]() -> const std::vector<SwitchItem>& { return current().items; };
    pictures.selection = [this] { return current().selection; };
    pictures.visible = [this] { return isVisible(); };
    pictures.mode = [this] { return current().mode; };
    pictures.style = [this]() -> const StyleParameters& { return last_.style; };
    pictures.scale = [this] { return last_.scale; };
    pictures.settings = [this]() -> const SwitchSettings& { return settings_; };
    pictures.mayShowPicture = [this](const SwitchItem& item) { return mayShowPicture(item); };
    // A window's new picture is also the picture of the tab it shows.
    pictures.pictureArrived = [this](uint32_t id, const CardContent& content) {
        if (std::optional<QString> title = tabShotTitle(id))
            storeTabShot(id, *title, content);
    };
    pictures_ = std::make_unique<SwitchPictures>(s_.capture, s_.platform.screenCapture, s_.windows,
                                                 std::move(pictures));
    presenter_->visible = [this] { return isVisible(); };
    makeOverlays(); // hover buttons, spotlight and pointer glide
    presenter_->onPermissionClick = life_.guard([](SwitcherController& c) {
        c.end(Ending::cancelled, EndReason::permissionHint);
        if (c.onOpenPermissions)
            c.onOpenPermissions();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        last_.scale = screen->devicePixelRatio();
    if (Workspace* ws = s_.platform.workspace) {
        spaceSignal_ = ws->activeSpaceDidChange.connect(
            life_.guard([](SwitcherController& c) { c.activeSpaceChanged(); }));
        // The desktop names the app that comes forward; the one before it lost the front.
        if (auto front = ws->frontmostApplication())
            lastActivePID_ = front->pid;
        activateSignal_ =
            ws->didActivateApplication.connect(life_.guard([](SwitcherController& c, const RunningApp& app) {
                std::optional<RunningApp> previous;
                if (c.lastActivePID_ && c.lastActivePID_ != app.pid)
                    previous = c.s_.platform.workspace->application(c.lastActivePID_);
                c.lastActivePID_ = app.pid;
                if (previous)
                    c.appDeactivated(previous);
            }));
    }
    // X11 reports no hide notification for a window minimized on its own;
    // keep the tracker's minimized and hidden windows fresh from the window
    // list instead, so the next switch (a quick press too) lists them.
    if (WindowServer* server = s_.platform.windowServer) {
        windowListSignal_ = server->windowListChanged.connect(life_.guard([](SwitcherController& c) {
            if (c.switch_ && !c.switch_->visible)
                c.switch_->listChangedBeforeShow = true;
            c.offscreenRescan_.cancel();
            c.offscreenRescan_ =
                Dispatch::after(kOffscreenRescanDelay, c.life_.guard([](SwitcherController& c) {
                    if (c.s_.tracker)
                        c.s_.tracker->scanOffscreenWindows();
                }));
        }));
    }
    schedulePrewarm(std::nullopt, kFirstWarmUp);
    if (s_.tracker) {
        terminateSignal_ = s_.tracker->onTerminate.connect(
            life_.guard([](SwitcherController& c, int32_t pid) { c.appTerminated(pid); }));
        offscreenSignal_ = s_.tracker->onOffscreenWindowsChange.connect(
            life_.guard([](SwitcherController& c) { c.offscreenWindowsChanged(); }));
    }
}

SwitcherController::~SwitcherController() {
    life_.end();
    *tabScansStop_ = true; // quitting waits for no scan
    switch_.reset();       // gives the keyboard back
    if (Workspace* ws = s_.platform.workspace) {
        ws->activeSpaceDidChange.disconnect(spaceSignal_);
        ws->didActivateApplication.disconnect(activateSignal_);
    }
    if (WindowServer* server = s_.platform.windowServer)
        server->windowListChanged.disconnect(windowListSignal_);
    if (s_.tracker) {
        s_.tracker->onTerminate.disconnect(terminateSignal_);
        s_.tracker->onOffscreenWindowsChange.disconnect(offscreenSignal_);
    }
}

SwitcherSurface* SwitcherController::surface() const {
    return presenter_->surface();
}
SwitcherPanel* SwitcherController::panel() const {
    return presenter_->panel();
}
SearchBar* SwitcherController::searchBar() const {
    return presenter_->searchBar();
}
PermissionHint* SwitcherController::permissionHint() const {
    return presenter_->permissionHint();
}
BackdropBlur* SwitcherController::backdrop() const {
    return presenter_->backdrop();
}
BackdropBlur* SwitcherController::blur() const {
    return presenter_->blur();
}
GlassView* SwitcherController::stageGlass() const {
    return presenter_->stageGlass();
}
QImage SwitcherController::blurMask(int width, int height) {
    return presenter_->blurMask(width, height);
}
const std::map<uint32_t, CardContent>& SwitcherController::thumbnails() const {
    return pictures_->thumbnails();
}

bool SwitcherController::accessibilityTrusted() const {
    return s_.platform.permissions && s_.platform.permissions->accessibilityTrusted();
}

bool SwitcherController::screenRecordingAllowed() const {
    if (ScreenRecordingPermission* p = ScreenRecordingPermission::shared())
        return p->screenCaptureAllowed();
    return s_.platform.permissions && s_.platform.permissions->preflightScreenCapture();
}

void SwitcherController::beep() const {
    if (s_.beep)
        s_.beep();
    else
        QApplication::beep();
}

void SwitcherController::report(PracticeEvent e) const {
    if (practice)
        practice(e);
}

const Switch& SwitcherController::current() const {
    static const Switch none(SwitchScope::allWindows, std::nullopt, nullptr);
    return switch_ ? *switch_ : none;
}

void SwitcherController::afterInSwitch(double seconds, Task fn) {
    if (switch_)
        switch_->later.push_back(Dispatch::after(seconds, std::move(fn)));
}

void SwitcherController::setOpenedByGesture() {
    if (switch_)
        switch_->openedByGesture = true;
}

// ---------------------------------------------------------------------------
// Opening

void SwitcherController::shortcutPressed(SwitchDirection direction, SwitchScope scope, uint64_t holdFlags) {
    if (switch_)
        move(direction == SwitchDirection::forward ? 1 : -1, true);
    else
        open(direction, scope, holdFlags);
}

void SwitcherController::open(SwitchDirection direction, SwitchScope scope,
                              std::optional<uint64_t> holdFlags) {
    if (switch_)
        return;
    flushPendingFocus();
    auto opening = std::make_shared<Switch>(scope, holdFlags, s_.input);
    settings_ = SwitchSettings::read(*s_.prefs);
    wantTrees();
    std::optional<RunningApp> front;
    if (Workspace* ws = s_.platform.workspace) {
        front = ws->frontmostApplication();
        // A window just asked to come forward is in front, whether or not
        // the window manager has got round to it: a second quick switch
        // starts from there.
        if (const auto asked = s_.tracker ? s_.tracker->pendingActivation() : std::nullopt)
            if (std::optional<RunningApp> app = ws->application(asked->pid))
                front = app;
    }
    if (!buildList(*opening, direction, front)) {
        last_.timings = std::move(opening->timings);
        return;
    }
    gestureFollowUp_.cancel();
    switch_ = std::move(opening);
    Switch& sw = *switch_;
    report(PracticeEvent::began);
    // The keyboard grab stands in for bringing this process forward: every key
    // of the switch comes here while the origin keeps its focus.
    if (!passive)
        takeKeyboard();
    if (holdFlags)
        startModifierPoll();
    if (sw.mode == CardMode::windows) {
        if (s_.tracker)
            s_.tracker->scanOffscreenWindows();
        sw.mark(QStringLiteral("offscreen"));
        startTabScan();
        sw.mark(QStringLiteral("tabs"));
    }
    double delay = 0;
    if (holdFlags)
        delay = std::max(0.0, settings_.showDelay - (Dispatch::time() - sw.openedAt));
    if (delay > kPictureLead)
        sw.pictureWork = Dispatch::after(delay - kPictureLead,
                                         life_.guard([](SwitcherController& c) { c.startPictures(); }));
    else
        startPictures();
    sw.showWork = Dispatch::after(delay, life_.guard([](SwitcherController& c) { c.showPanel(); }));
}

void SwitcherController::startPictures() {
    if (!switch_ || switch_->picturesStarted)
        return;
    Switch& sw = *switch_;
    sw.pictureWork.cancel();
    sw.picturesStarted = true;
    presenter_->startBackdropCapture();
    if (sw.mode == CardMode::windows)
        sw.captures.push_back(pictures_->startCaptures(sw.allItems, false, switch_));
    spotlight_->prefetch();
    sw.mark(QStringLiteral("capture"));
}

DesktopSnapshot SwitcherController::readDesktop(const SessionApps& session, bool withWindows,
                                                bool otherDesktops) const {
    DesktopSnapshot d;
    if (s_.tracker) {
        d.apps = s_.tracker->appsByRecency();
        d.offscreen = s_.tracker->offscreenWindows();
        d.recency = s_.tracker->windowRecency();
        d.recentlyQuit = s_.tracker->recentlyQuitApps();
    }
    if (s_.windows) {
        if (withWindows) {
            std::optional<uint32_t> asked;
            if (const auto pending = s_.tracker ? s_.tracker->pendingActivation() : std::nullopt)
                asked = pending->window;
            d.windows = s_.windows->windows(session.pids, otherDesktops, d.recency, asked);
        }
        if (settings_.windowlessApps)
            d.pidsWithWindows = s_.windows->pidsWithWindows();
    }
    return d;
}

bool SwitcherController::buildList(Switch& sw, SwitchDirection direction, std::optional<RunningApp> front) {
    const std::optional<int32_t> frontPID = front ? std::optional<int32_t>(front->pid) : std::nullopt;

    // The app set and the scope.
    const std::vector<RunningApp> apps = s_.tracker ? s_.tracker->appsByRecency() : std::vector<RunningApp>{};
    std::optional<SessionApps> session = sessionApps(apps, settings_.excludedApps, sw.scope, frontPID);
    if (!session) {
        qCDebug(switchLog) << "no switch: no switchable app in front for this scope";
        beep();
        return false;
    }
    sw.session = std::move(*session);
    sw.mark(QStringLiteral("apps"));

    // Surface, style and screen.
    attachSurface();
    readDockBadges();
    sw.mark(QStringLiteral("surface"));
    QScreen* screen = chooseScreen(frontPID);
    const QRect screenFrame = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    sw.screenFrame = screenFrame;
    sw.front = frontPID;
    if (screen)
        last_.scale = screen->devicePixelRatio();
    presenter_->setScreen(screenFrame);
    const bool lessGlass =
        s_.platform.workspace && s_.platform.workspace->accessibilityDisplayShouldReduceTransparency();
    last_.style = reduceTransparency(settings_.style, lessGlass);
    last_.dark = settings_.prefersDark;

    // Window mode or app mode: windows need the permission to picture them.
    const CardMode wanted = listsWindows(sw.scope, settings_.layout) && screenRecordingAllowed()
                                ? CardMode::windows
                                : CardMode::apps;
    const DesktopSnapshot desktop =
        readDesktop(sw.session, wanted == CardMode::windows, listsOtherDesktops(settings_, sw.scope));
    ListedItems listed = listedItems(desktop, sw.session, settings_, sw.scope, wanted, frontPID, screenFrame,
                                     privateWindowIDs_);
    privateWindowIDs_.insert(listed.privateWindows.begin(), listed.privateWindows.end());
    if (listed.failure != ListedItems::Failure::none) {
        qCDebug(switchLog) << "no switch: nothing to list" << desktop.windows.size() << "windows of"
                           << sw.session.pids.size() << "apps";
        if (listed.failure == ListedItems::Failure::beep)
            beep();
        return false;
    }
    sw.windowList = std::move(listed.windowList);
    sw.mode = listed.mode;
    if (sw.mode == CardMode::apps && s_.windows)
        sw.appWindowCounts = countWindowsPerApp(s_.windows->windows(sw.session.pids, settings_.allSpaces, {}),
                                                desktop.offscreen, sw.session.pids);
    sw.mark(QStringLiteral("windows"));

    sw.recentList = recentItems(desktop, settings_, sw.scope);
    seedTabs(sw);
    rebuildAllItems(sw);
    sw.mark(QStringLiteral("list"));
    sw.items = shownItems(sw.allItems);

    // Origin and start selection.
    const StartSelection start =
        startSelection(sw.windowList, sw.items, sw.mode, listed.frontWindow, direction);
    sw.origin = start.origin;
    sw.selection = start.selection;

    QString target = QStringLiteral("-");
    if (const SwitchItem* selected = sw.selected())
        target = selected->window ? QString::number(selected->window->id) : QStringLiteral("app");
    last_.opening =
        QStringLiteral("front=") + QString::number(frontPID.value_or(-1)) + QStringLiteral(" focused=") +
        (listed.frontWindow ? QString::number(*listed.frontWindow) : QStringLiteral("none")) +
        QStringLiteral(" target=") + target + QStringLiteral(" list=") + describeList(sw.windowList);
    return true;
}

void SwitcherController::readDockBadges() {
    if (!settings_.dockBadges || !accessibilityTrusted() || badgeRead_)
        return;
    badgeRead_ = true;
    static SerialQueue reader("brisquander.badges");
    LauncherBadges* source = s_.platform.launcherBadges;
    reader.async(
        [source, done = life_.guard([](SwitcherController& c, const std::map<QString, QString>& labels) {
            c.badgeRead_ = false;
            if (labels != c.badges_) {
                c.badges_ = labels;
                c.refreshSurface();
            }
        })] {
            std::map<QString, QString> labels = dockBadgeLabels(source);
            Dispatch::onMain([done, labels = std::move(labels)]() mutable { done(labels); });
        });
}

void SwitcherController::rebuildAllItems(Switch& sw) {
    sw.allItems = buildAllItems(sw.windowList, sw.tabsByWindow,
                                sw.mode == CardMode::windows ? settings_.tabs : ExtraItems::off,
                                sw.recentList, settings_.recentApps == ExtraItems::search);
}

void SwitcherController::attachSurface() {
    SwitcherPresenter::SurfaceEvents events;
    events.cardClick = life_.guard([](SwitcherController& c, int i) { c.cardClicked(i); });
    events.backgroundClick = life_.guard([](SwitcherController& c) { c.backgroundClicked(); });
    events.menu = life_.guard(
        [](SwitcherController& c, int i, const SurfaceMouseEvent& e) { c.showContextMenu(i, e); });
    events.scroll = life_.guard([](SwitcherController& c, const SurfaceScrollEvent& e) { c.scrolled(e); });
    events.hover = life_.guard([](SwitcherController& c, QPointF p) { c.hoverSelect(p); });
    if (!presenter_->attachSurface(settings_.layout, events))
        return;
    pictures_->clear();
    if (SwitcherSurface* view = presenter_->surface())
        cardButtons_->attach(view);
}

SwitcherPresenter::Look SwitcherController::look() const {
    SwitcherPresenter::Look l;
    l.style = last_.style;
    l.appearance = last_.dark ? Appearance::dark : Appearance::light;
    l.layout = settings_.layout;
    l.titleCut = settings_.titleCut;
    l.reduceMotion = settings_.reduceMotion;
    l.scale = last_.scale;
    return l;
}

QScreen* SwitcherController::chooseScreen(std::optional<int32_t> frontPID) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    auto byPointer = [&]() -> QScreen* {
        const QPoint pos = QCursor::pos();
        for (QScreen* s : screens)
            if (s->geometry().contains(pos))
                return s;
        if (QScreen* primary = QGuiApplication::primaryScreen())
            return primary;
        return screens.isEmpty() ? nullptr : screens.first();
    };
    switch (settings_.screenChoice) {
    case ScreenChoice::pointer:
        return byPointer();
    case ScreenChoice::menuBar:
        return screens.isEmpty() ? byPointer() : screens.first();
    case ScreenChoice::activeWindow: {
        if (!frontPID || !s_.windows)
            return byPointer();
        const auto list = s_.windows->listWindows(WindowSource::onScreenOptions, {*frontPID});
        if (list.empty())
            return byPointer();
        const QRectF bounds = list.front().bounds; // X pixels
        QScreen* best = screens.isEmpty() ? nullptr : screens.first();
        double bestArea = -1;
        for (QScreen* s : screens) {
            const QRectF r = pixelFrame(*s).intersected(bounds);
            const double area = r.isEmpty() ? 0 : r.width() * r.height();
            if (area > bestArea) {
                bestArea = area;
                best = s;
            }
        }
        return best ? best : byPointer();
    }
    }
    return byPointer();
}

// ---------------------------------------------------------------------------
// The held modifiers

void SwitcherController::takeKeyboard() {
    if (!s_.input || !switch_)
        return;
    if (!switch_->keyboard.take(
            life_.guard([](SwitcherController& c, const KeyEvent& e) { c.handleKey(e); })))
        qCDebug(switchLog) << "the keyboard grab was refused; the switch goes on by the modifier poll";
}

void SwitcherController::releaseKeyboard() {
    if (switch_)
        switch_->keyboard.release();
}

void SwitcherController::startModifierPoll() {
    stopModifierPoll();
    // A release is then handled when it is reported; the poll stays only
    // to catch one whose report went missing, and wakes the process rarely.
    // The first poll comes as soon as ever: a release reported before the
    // switch began listening is seen then.
    if (switch_)
        switch_->modifierWatch.start(life_.guard([](SwitcherController& c) { c.pollModifiers(); }));
    schedulePoll(modifierPollInterval);
}

// The poll as a chain of one-shots on the current dispatch, so tests drive
// it on a virtual clock; ending the switch cancels the pending one.
void SwitcherController::schedulePoll(double interval) {
    if (!switch_)
        return;
    switch_->pollTimer = Dispatch::after(interval, life_.guard([](SwitcherController& c) {
        if (!c.switch_)
            return;
        c.schedulePoll(c.switch_->modifierWatch.active() ? modifierSafetyPollInterval : modifierPollInterval);
        c.pollModifiers();
    }));
}

void SwitcherController::stopModifierPoll() {
    if (!switch_)
        return;
    switch_->pollTimer.cancel();
    switch_->modifierWatch.stop();
}

void SwitcherController::pollModifiers() {
    if (!switch_ || switch_->released || !switch_->holdFlag || !s_.input)
        return;
    Switch& sw = *switch_;
    const uint64_t now = s_.input->modifiers();
    if ((now & *sw.holdFlag) == *sw.holdFlag)
        return;
    // The server's key state can be ahead of the key events still queued for
    // this switch (an Escape pressed just before the release): let those be
    // handled first, then act on the release.
    if (sw.releasePending.pending())
        return;
    sw.releasePending =
        Dispatch::after(kReleaseSettle, life_.guard([](SwitcherController& c) { c.modifiersReleased(); }));
}

void SwitcherController::modifiersReleased() {
    if (!switch_ || switch_->released)
        return;
    if (settings_.releaseAction == ReleaseAction::switchWindow) {
        commit();
        return;
    }
    switch_->released = true;
    stopModifierPoll();
    if (!switch_->visible) {
        switch_->showWork.cancel();
        showPanel();
    }
}

// ---------------------------------------------------------------------------
// Commit, cancel, end

void SwitcherController::commit() {
    if (!switch_)
        return;
    if (practice) {
        end(Ending::committed, EndReason::committed); // reports the release
        return;
    }
    const Switch& sw = *switch_;
    if (const SwitchItem* selected = sw.selected()) {
        const SwitchItem item = *selected;
        const bool ownApp = item.app ? (sw.front && item.app->pid == *sw.front) : !sw.front;
        double remaining = 0;
        if (sw.broughtForwardAt)
            remaining = *sw.broughtForwardAt + kHandOffWait - Dispatch::time();
        if (item.window && ownApp && !accessibilityTrusted() && sw.broughtForwardAt && remaining > 0) {
            last_.handOff =
                QStringLiteral("waited ") + QString::number(int(remaining * 1000)) + QStringLiteral(" ms");
            scheduleFocus(item, remaining);
        } else {
            last_.handOff = QStringLiteral("switched at once");
            focus(item);
        }
    }
    end(Ending::committed, EndReason::committed);
}

void SwitcherController::cancel(EndReason reason) {
    if (!switch_)
        return;
    if (practice) {
        end(Ending::cancelled, EndReason::practice); // reports the cancellation
        return;
    }
    if (!passive) {
        if (switch_->spaceChanged)
            reactivateOnCurrentDesktop();
        else if (switch_->origin && switch_->origin->app)
            activateApp(*switch_->origin->app, true);
    }
    end(Ending::cancelled, reason);
}

void SwitcherController::end(Ending ending, EndReason reason) {
    const bool wasActive = switch_ != nullptr;
    const bool wasVisible = isVisible();
    if (wasActive && !wasVisible)
        qCDebug(switchLog).noquote() << "switch ended before its panel showed:" << endReasonName(reason)
                                     << (ending == Ending::committed ? "(committed)" : "(cancelled)");
    last_.endReason = reason;
    if (wasActive) {
        last_.timings = std::move(switch_->timings);
        last_.itemCount = int(switch_->allItems.size());
    }
    pictures_->switchEnded();
    // The switch goes with its timers, its captures and its hold on the
    // keyboard: every way out gives the keyboard back; a crash gives it back
    // too, as the X server drops a dead client's grab. A scan still running
    // finds it gone and keeps out of the next list.
    switch_.reset();
    if (menu_)
        menu_->close();
    // Told before the panel goes, so that no read of the window system sees it go untold.
    if (wasVisible)
        pictures_->panelHiding();
    hidePanel(ending, wasVisible);
    spotlight_->clearCaptures();
    // The tour hears of every ending, also of those that come straight here
    // (a card action, the list running empty, a desktop change).
    if (wasActive)
        report(ending == Ending::committed ? PracticeEvent::released : PracticeEvent::cancelled);
}

// ---------------------------------------------------------------------------
// Focusing

void SwitcherController::focus(const SwitchItem& item) {
    if (item.recent) {
        openRecent(*item.recent);
        return;
    }
    if (!item.app)
        return;
    Workspace* ws = s_.platform.workspace;
    const int32_t pid = item.app->pid;
    if (!ws)
        return;
    if (ws->isTerminated(pid)) {
        // An app whose program exited before the list noticed is started
        // again; a window item's window went with its program.
        if (!item.window && !item.app->bundlePath.isEmpty())
            ws->openApplication(item.app->bundlePath);
        return;
    }
    if (ws->isHidden(pid))
        ws->unhide(pid);
    if (item.window) {
        const WindowInfo w = *item.window;
        if (s_.tracker) {
            s_.tracker->noteWindowUsed(w.id);
            s_.tracker->noteActivationRequested(w.id, pid);
        }
        followPointer(w);
        const bool trusted = accessibilityTrusted();
        if (item.tab && trusted)
            selectTab(*item.tab);
        // One activation request: the window server's raises the window,
        // focuses it and brings it back when minimized, after showing its
        // desktop when needed. Asking again would only make the window
        // manager do it all twice more.
        if (s_.desktopSpaces && s_.desktopSpaces->focusWindow(w.id, pid))
            return;
        // No activation: bring the window itself back or up once, then its app.
        if (trusted && s_.windows) {
            if (w.kind == WindowInfo::Kind::minimized)
                s_.windows->server().restoreWindow(w.id);
            else
                s_.windows->server().raiseWindow(w.id);
        }
        activateApp(*item.app, true);
        return;
    }
    // An app-only item: the app comes forward, which on X11 means its
    // windows on this desktop, in their stacking order (the front one last,
    // so it ends up on top and focused).
    ws->activate(pid);
    if (s_.windows && accessibilityTrusted()) {
        std::vector<WindowInfo> shown = s_.windows->listWindows(WindowSource::onScreenOptions, {pid});
        for (auto w = shown.rbegin(); w != shown.rend(); ++w)
            s_.windows->server().raiseWindow(w->id);
    }
}

void SwitcherController::scheduleFocus(const SwitchItem& item, double after) {
    flushPendingFocus();
    PendingFocus pf{item, {}};
    pf.work = Dispatch::after(after, life_.guard([](SwitcherController& c) { c.flushPendingFocus(); }));
    pendingFocus_ = std::move(pf);
}

void SwitcherController::flushPendingFocus() {
    if (!pendingFocus_)
        return;
    PendingFocus pf = std::move(*pendingFocus_);
    pendingFocus_.reset();
    pf.work.cancel();
    focus(pf.item);
}

void SwitcherController::activateApp(const RunningApp& app, bool relaunch) {
    Workspace* ws = s_.platform.workspace;
    if (!ws)
        return;
    // A running app is never started a second time: a refused activation of
    // a live process is left alone; only one that has exited is reopened.
    auto reopenExited = [&] {
        if (relaunch && !app.bundlePath.isEmpty() && ws->isTerminated(app.pid))
            ws->openApplication(app.bundlePath);
    };
    if (ws->isTerminated(app.pid)) {
        reopenExited();
        return;
    }
    if (ws->isHidden(app.pid))
        ws->unhide(app.pid);
    if (!ws->activate(app.pid))
        reopenExited();
}

void SwitcherController::openRecent(const RecentApp& recent) {
    Workspace* ws = s_.platform.workspace;
    if (!ws)
        return;
    // When a copy runs again meanwhile, bring it forward instead of starting another.
    for (const RunningApp& a : ws->runningApplications()) {
        if (!a.isTerminated && !recent.bundleID.isEmpty() && a.desktopID == recent.bundleID &&
            a.activationPolicy == ActivationPolicy::regular) {
            ws->activate(a.pid);
            return;
        }
    }
    if (!recent.bundleURL.isEmpty())
        ws->openApplication(recent.bundleURL);
}

void SwitcherController::reactivateOnCurrentDesktop() {
    Workspace* ws = s_.platform.workspace;
    if (!ws || !s_.tracker || !s_.windows)
        return;
    std::set<int32_t> pids;
    for (const RunningApp& a : s_.tracker->appsByRecency())
        pids.insert(a.pid);
    const auto list = s_.windows->listWindows(WindowSource::onScreenOptions, pids);
    if (!list.empty()) {
        if (auto app = ws->application(list.front().pid)) {
            ws->activate(app->pid);
            return;
        }
    }
    // No window on this desktop: nothing to bring forward (there is no file
    // manager that always runs here).
}

// ---------------------------------------------------------------------------
// Gestures, the command line, the demonstration and desktop changes

bool SwitcherController::gestureBegan() {
    if (switch_)
        return false;
    open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    if (switch_)
        setOpenedByGesture();
    return switch_ != nullptr;
}

void SwitcherController::gestureStep(int delta) {
    if (switch_)
        move(delta, false);
}

void SwitcherController::gestureEnded() {
    if (switch_ && !switch_->searchActive)
        commit();
}

void SwitcherController::showFromCommandLine() {
    if (!switch_)
        open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
}

void SwitcherController::runDemo() {
    if (switch_)
        return;
    open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    if (!switch_)
        return;
    // The demonstration's steps are its switch's own: they go when it ends.
    const int n = int(switch_->items.size());
    if (n > 1) {
        for (int h = 0; h < std::min(n - 1, 5); ++h)
            afterInSwitch(0.9 + 0.75 * h, life_.guard([](SwitcherController& c) { c.move(1, false); }));
    }
    const int k = std::min(std::max(n - 1, 0), 5);
    afterInSwitch(1.3 + 0.75 * k,
                  life_.guard([](SwitcherController& c) { c.cancel(EndReason::demoFinished); }));
}

void SwitcherController::gestureCancelled() {
    if (!switch_ || !switch_->openedByGesture)
        return;
    std::optional<RunningApp> originApp = switch_->origin ? switch_->origin->app : std::nullopt;
    // The switcher never takes the front on X11 (it grabs the keyboard
    // instead), so "still in front" means the app in front now.
    auto frontPID = [](Workspace* ws) -> std::optional<int32_t> {
        if (auto app = ws ? ws->frontmostApplication() : std::nullopt)
            return app->pid;
        return std::nullopt;
    };
    const std::optional<int32_t> frontAtCancel = frontPID(s_.platform.workspace);
    end(Ending::committed, EndReason::gestureCancelled);
    gestureFollowUp_ = Dispatch::after(
        kGestureFollowUp, life_.guard([originApp, frontAtCancel, frontPID](SwitcherController& c) {
            if (c.switch_)
                return;
            Workspace* ws = c.s_.platform.workspace;
            if (!ws)
                return;
            // The user may have brought another app forward meanwhile: then
            // the focus is theirs, not the origin's to take back.
            if (frontPID(ws) != frontAtCancel)
                return;
            if (originApp && c.s_.windows &&
                !c.s_.windows->listWindows(WindowSource::onScreenOptions, {originApp->pid}).empty()) {
                if (!ws->isTerminated(originApp->pid)) {
                    if (ws->isHidden(originApp->pid))
                        ws->unhide(originApp->pid);
                    ws->activate(originApp->pid);
                }
            } else {
                c.reactivateOnCurrentDesktop();
            }
        }));
}

void SwitcherController::activeSpaceChanged() {
    if (gestureFollowUp_.pending()) {
        gestureFollowUp_.cancel();
        Dispatch::afterDetached(kSpaceFollowUp,
                                life_.guard([](SwitcherController& c) { c.reactivateOnCurrentDesktop(); }));
    } else if (switch_) {
        if (switch_->openedByGesture) {
            end(Ending::committed, EndReason::desktopChanged);
            reactivateOnCurrentDesktop();
        } else {
            switch_->spaceChanged = true;
        }
    }
}

void SwitcherController::appDeactivated(std::optional<RunningApp> app) {
    if (!app || !s_.platform.workspace || app->pid == s_.platform.workspace->ownPID())
        return;
    schedulePrewarm(std::set<int32_t>{app->pid}, kDeactivatedWarmUp);
}

} // namespace bq
