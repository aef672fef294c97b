// The life of one switch: open, the modifier poll, commit, cancel, end; the
// item list; focusing the chosen item; the demonstration run and the
// reactions to gestures, desktop changes and other apps leaving the front.
#include "switcher/SwitcherController.h"

#include "preferences/Preferences.h"
#include "platform/Accessibility.h"
#include "platform/Permissions.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "surfaces/BackdropBlur.h"
#include "surfaces/CardTitles.h"
#include "surfaces/DockBadges.h"
#include "surfaces/Glass.h"
#include "surfaces/PermissionHint.h"
#include "surfaces/SearchBar.h"
#include "switcher/BackdropCapture.h"
#include "switcher/ItemList.h"
#include "switcher/SwitcherPanel.h"
#include "windows/AppTracker.h"
#include "windows/LivePreview.h"
#include "windows/PrivateAPI.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/TabSource.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace bq {

namespace {

// Delays of the life of one switch, seconds.
constexpr double kHandOffWait = 0.05;
constexpr double kFirstWarmUp = 1.5;
constexpr double kDeactivatedWarmUp = 0.3;
constexpr double kGestureFollowUp = 1.2;
constexpr double kSpaceFollowUp = 0.05;
constexpr double kOffscreenRescanDelay = 0.1;
constexpr double kRaiseFollowUp = 0.03;
constexpr double kReleaseSettle = 0.001;

} // namespace

namespace {

// Hands every pointer move over a view to `moved`, in the view's layer
// coordinates (y up).
class HoverFilter : public QObject {
public:
    HoverFilter(QWidget* view, std::function<void(QPointF)> moved)
        : QObject(view), view_(view), moved_(std::move(moved)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) {
            const QPointF p = static_cast<QMouseEvent*>(e)->position();
            moved_(QPointF(p.x(), view_->height() - p.y()));
        }
        return false;
    }

private:
    QWidget* view_;
    std::function<void(QPointF)> moved_;
};

} // namespace

std::function<void()> SwitcherController::guarded(std::function<void(SwitcherController&)> fn) const {
    std::weak_ptr<SwitcherController*> weak = self_;
    return [weak, fn = std::move(fn)] {
        if (auto strong = weak.lock())
            fn(**strong);
    };
}

SwitcherController::SwitcherController(Services services)
    : s_(std::move(services)), self_(std::make_shared<SwitcherController*>(this)),
      panel_(std::make_unique<SwitcherPanel>()) {
    style_ = s_.prefs->style();
    if (s_.platform.screenCapture)
        live_ = std::make_unique<LivePreview>(*s_.platform.screenCapture);
    // Bottom to top: the backdrops, the stage glass, the layout view (put
    // under the search bar when it is made), then the overlays.
    backdrop_ = new BackdropBlur(panel_->content());
    blur_ = new BackdropBlur(panel_->content());
    searchBar_ = new SearchBar(panel_->content());
    permissionHint_ = new PermissionHint(panel_->content());
    stageGlass_ = makeGlassBackground(GlassMaterial::popover, 32, panel_->content());
    stageGlass_->hide();
    stageGlass_->stackUnder(searchBar_);
    backdrop_->hide();
    blur_->hide();
    if (s_.platform.screenCapture) {
        backdropCapture_ = std::make_unique<BackdropCapture>(*s_.platform.screenCapture);
        backdropCapture_->onBlurred = [this](std::shared_ptr<const Backdrop> b) {
            if (isVisible_)
                Backdrop::attach(panel_.get(), std::move(b));
        };
    }
    permissionHint_->onClick = [weak = std::weak_ptr<SwitcherController*>(self_)] {
        auto c = weak.lock();
        if (!c)
            return;
        (*c)->end(false, QStringLiteral("init(tracker:prefs:)"));
        if ((*c)->onOpenPermissions)
            (*c)->onOpenPermissions();
    };
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        panel_->setScreenFrame(screen->geometry());
        screenScale_ = screen->devicePixelRatio();
    }
    if (Workspace* ws = s_.platform.workspace) {
        spaceSignal_ = ws->activeSpaceDidChange.connect([this] { activeSpaceChanged(); });
        // The desktop names the app that comes forward; the one before it lost the front.
        if (auto front = ws->frontmostApplication())
            lastActivePID_ = front->pid;
        activateSignal_ = ws->didActivateApplication.connect([this](const RunningApp& app) {
            std::optional<RunningApp> previous;
            if (lastActivePID_ && lastActivePID_ != app.pid)
                previous = s_.platform.workspace->application(lastActivePID_);
            lastActivePID_ = app.pid;
            if (previous)
                appDeactivated(previous);
        });
    }
    // X11 reports no hide notification for a window minimized on its own;
    // keep the tracker's minimized and hidden windows fresh from the window
    // list instead, so the next switch (a quick press too) lists them.
    if (WindowServer* server = s_.platform.windowServer) {
        windowListSignal_ = server->windowListChanged.connect([this] {
            offscreenRescan_.cancel();
            offscreenRescan_ = Dispatch::after(kOffscreenRescanDelay, guarded([](SwitcherController& c) {
                                                   if (c.s_.tracker)
                                                       c.s_.tracker->scanOffscreenWindows();
                                               }));
        });
    }
    schedulePrewarm(std::nullopt, kFirstWarmUp);
    if (s_.tracker) {
        s_.tracker->onTerminate = [weak = std::weak_ptr<SwitcherController*>(self_)](int32_t pid) {
            if (auto c = weak.lock())
                (*c)->appTerminated(pid);
        };
        s_.tracker->onOffscreenWindowsChange = [weak = std::weak_ptr<SwitcherController*>(self_)] {
            if (auto c = weak.lock())
                (*c)->offscreenWindowsChanged();
        };
    }
}

SwitcherController::~SwitcherController() {
    releaseKeyboard();
    if (Workspace* ws = s_.platform.workspace) {
        ws->activeSpaceDidChange.disconnect(spaceSignal_);
        ws->didActivateApplication.disconnect(activateSignal_);
    }
    if (WindowServer* server = s_.platform.windowServer)
        server->windowListChanged.disconnect(windowListSignal_);
    if (s_.tracker) {
        s_.tracker->onTerminate = nullptr;
        s_.tracker->onOffscreenWindowsChange = nullptr;
    }
    self_.reset();
    delete surface_.data();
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

void SwitcherController::mark(const QString& name) {
    timings_.emplace_back(name, (Dispatch::time() - timingStart_) * 1000.0);
}

// ---------------------------------------------------------------------------
// Opening

void SwitcherController::shortcutPressed(bool forward, SwitchScope scope, uint64_t holdFlags) {
    if (isActive_)
        move(forward ? 1 : -1, true);
    else
        open(forward, scope, holdFlags);
}

void SwitcherController::open(bool forward, SwitchScope scope, std::optional<uint64_t> holdFlags) {
    if (isActive_)
        return;
    flushPendingFocus();
    timings_.clear();
    timingStart_ = Dispatch::time();
    std::optional<RunningApp> front;
    if (s_.platform.workspace)
        front = s_.platform.workspace->frontmostApplication();
    scope_ = scope;
    if (!buildList(forward, front))
        return;
    startBackdropCapture();

    holdFlag_ = holdFlags;
    released_ = !holdFlags.has_value();
    isActive_ = true;
    report(PracticeEvent::began);
    openedOver_ = front ? std::optional<int32_t>(front->pid) : std::nullopt;
    broughtForwardAt_.reset();
    // The keyboard grab stands in for bringing this process forward: every key
    // of the switch comes here while the origin keeps its focus.
    if (!passive)
        takeKeyboard();
    if (holdFlags)
        startModifierPoll();
    if (windowMode_) {
        if (s_.tracker)
            s_.tracker->scanOffscreenWindows();
        mark(QStringLiteral("offscreen"));
        startCaptures(false);
        mark(QStringLiteral("capture"));
        mark(QStringLiteral("tabs"));
    }
    double delay = 0;
    if (holdFlags) {
        delay = s_.prefs->showDelay() - (Dispatch::time() - timingStart_);
        if (delay < 0)
            delay = 0;
    }
    showWork_ = Dispatch::after(delay, guarded([](SwitcherController& c) { c.showPanel(); }));
}

bool SwitcherController::buildList(bool forward, std::optional<RunningApp> front) {
    Preferences& p = *s_.prefs;
    const std::optional<int32_t> frontPID = front ? std::optional<int32_t>(front->pid) : std::nullopt;

    // The app set and the scope.
    const QStringList excluded = p.excludedApps();
    const std::set<QString> excludedSet(excluded.begin(), excluded.end());
    byPID_.clear();
    sessionPIDs_.clear();
    std::vector<RunningApp> recency = s_.tracker ? s_.tracker->appsByRecency() : std::vector<RunningApp>{};
    std::vector<RunningApp> candidates;
    for (const RunningApp& a : recency) {
        if (!a.bundleIdentifier.isEmpty() && excludedSet.count(a.bundleIdentifier))
            continue;
        candidates.push_back(a);
        byPID_[a.pid] = a;
        sessionPIDs_.insert(a.pid);
    }
    if (scope_ == SwitchScope::currentApp) {
        if (!frontPID || !byPID_.count(*frontPID)) {
            beep();
            return false;
        }
        sessionPIDs_ = {*frontPID};
    } else if (scope_ == SwitchScope::otherApps) {
        if (frontPID && sessionPIDs_.size() >= 2)
            sessionPIDs_.erase(*frontPID);
    }
    mark(QStringLiteral("apps"));

    // Surface, style and screen.
    attachSurface();
    setActiveTitleCut(p.titleCut()); // the views read it when they shorten titles
    readDockBadges();
    mark(QStringLiteral("surface"));
    QScreen* screen = chooseScreen(frontPID);
    QRect screenFrame = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    if (screen)
        screenScale_ = screen->devicePixelRatio();
    panel_->setScreenFrame(screenFrame);
    style_ = p.style();
    isDark_ = p.prefersDark();

    // Window mode or app mode.
    const LayoutStyle layout = p.layout();
    windowList_.clear();
    appWindowCounts_.clear();
    if (scope_ == SwitchScope::apps || (scope_ != SwitchScope::currentApp && isTileGrid(layout))) {
        windowMode_ = false;
    } else {
        windowMode_ = screenRecordingAllowed();
        if (windowMode_)
            windowList_ = windowItems(screenFrame);
    }

    // The front window, before ordering.
    std::optional<uint32_t> frontWindow;
    for (const SwitchItem& it : windowList_) {
        const bool ownerIsFront = frontPID ? (it.app && it.app->pid == *frontPID) : !it.app;
        if (ownerIsFront && it.window && it.window->kind == WindowInfo::Kind::visible) {
            frontWindow = it.window->id;
            break;
        }
    }
    ItemOrder order;
    order.order = p.windowOrder();
    order.fullScreenWindows = p.fullScreenWindows();
    order.minimizedWindows = p.minimizedWindows();
    order.hiddenWindows = p.hiddenWindows();
    windowList_ = orderedItems(windowList_, order);
    mark(QStringLiteral("windows"));

    // App mode fallback.
    if (windowList_.empty()) {
        if (scope_ == SwitchScope::currentApp) {
            beep();
            return false;
        }
        windowMode_ = false;
        windowList_ = appItems(frontPID);
        appWindowCounts_ = countWindowsPerApp();
        if (windowList_.empty())
            return false;
    }

    // Windowless apps.
    if (windowMode_) {
        for (SwitchItem& it : windowlessAppItems())
            windowList_.push_back(std::move(it));
    }

    // Private windows.
    for (const SwitchItem& it : windowList_) {
        if (it.window && TabSource::isPrivateTitle(it.window->title))
            privateWindowIDs_.insert(it.window->id);
    }
    if (p.privateWindows() == PrivateWindows::hide) {
        std::erase_if(windowList_, [&](const SwitchItem& it) {
            return it.window && privateWindowIDs_.count(it.window->id);
        });
        if (windowList_.empty())
            return false;
    }

    // Recently quit apps.
    recentList_.clear();
    if (p.recentApps() != ExtraItems::off &&
        (scope_ == SwitchScope::allWindows || scope_ == SwitchScope::apps) && s_.tracker) {
        for (const RecentApp& r : s_.tracker->recentlyQuitApps())
            if (!excludedSet.count(r.bundleID))
                recentList_.push_back(r);
    }
    rebuildAllItems();
    mark(QStringLiteral("list"));
    query_.clear();
    searchActive_ = false;
    awaitingSpaceChange_ = false;
    openedByGesture = false;
    spaceChanged_ = false;
    items_ = shownItems(allItems_);

    // Origin and start selection.
    const StartSelection start = startSelection(windowList_, items_, windowMode_, frontWindow, forward);
    origin_ = start.origin;
    selection_ = start.selection;

    QString target = QStringLiteral("-");
    if (selection_ >= 0 && selection_ < int(items_.size()))
        target = items_[size_t(selection_)].window ? QString::number(items_[size_t(selection_)].window->id)
                                                   : QStringLiteral("app");
    selfTestOpening_ =
        QStringLiteral("front=") + QString::number(frontPID.value_or(-1)) + QStringLiteral(" focused=") +
        (frontWindow ? QString::number(*frontWindow) : QStringLiteral("none")) + QStringLiteral(" target=") +
        target + QStringLiteral(" list=") + describeList(windowList_);
    return true;
}

void SwitcherController::readDockBadges() {
    if (!s_.prefs->dockBadges() || !accessibilityTrusted() || badgeRead_)
        return;
    badgeRead_ = true;
    static SerialQueue reader("brisquander.badges");
    LauncherBadges* source = s_.platform.launcherBadges;
    std::weak_ptr<SwitcherController*> weak = self_;
    reader.async([source, weak] {
        std::map<QString, QString> labels = dockBadgeLabels(source);
        Dispatch::onMain([weak, labels = std::move(labels)] {
            auto c = weak.lock();
            if (!c)
                return;
            (*c)->badgeRead_ = false;
            if (labels != (*c)->badges_) {
                (*c)->badges_ = labels;
                (*c)->refreshSurface();
            }
        });
    });
}

std::optional<QString> SwitcherController::dockBadgeLabel(const RunningApp& app) const {
    if (!s_.prefs->dockBadges() || app.bundleIdentifier.isEmpty())
        return std::nullopt;
    auto it = badges_.find(app.bundleIdentifier);
    if (it == badges_.end())
        return std::nullopt;
    return it->second;
}

void SwitcherController::rebuildAllItems() {
    allItems_ = buildAllItems(windowList_, recentList_, s_.prefs->recentApps() == ExtraItems::search);
}

void SwitcherController::attachSurface() {
    const LayoutStyle layout = s_.prefs->layout();
    if (surface_ && surfaceLayout_ == layout)
        return;
    delete surface_.data();
    surface_ = nullptr;
    thumbnails_.clear();
    if (!s_.makeSurface)
        return;
    SwitcherSurface* view = s_.makeSurface(layout, panel_->content());
    if (!view)
        return;
    view->setParent(panel_->content());
    view->setGeometry(panel_->content()->rect());
    view->onCardClick = [weak = std::weak_ptr<SwitcherController*>(self_)](int i) {
        if (auto c = weak.lock())
            (*c)->cardClicked(i);
    };
    view->onBackgroundClick = [weak = std::weak_ptr<SwitcherController*>(self_)] {
        if (auto c = weak.lock())
            (*c)->backgroundClicked();
    };
    view->onMenu = [weak = std::weak_ptr<SwitcherController*>(self_)](int i, const SurfaceMouseEvent& e) {
        if (auto c = weak.lock())
            (*c)->showContextMenu(i, e);
    };
    view->onScroll = [weak = std::weak_ptr<SwitcherController*>(self_)](const SurfaceScrollEvent& e) {
        if (auto c = weak.lock())
            (*c)->scrolled(e);
    };
    view->stackUnder(searchBar_);
    // Pointing at a card can select it (selectOnHover).
    view->setMouseTracking(true);
    view->installEventFilter(
        new HoverFilter(view, [weak = std::weak_ptr<SwitcherController*>(self_)](QPointF p) {
            if (auto c = weak.lock())
                (*c)->hoverSelect(p);
        }));
    view->show();
    surface_ = view;
    surfaceLayout_ = layout;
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
    switch (s_.prefs->screenChoice()) {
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
        const QRect bounds = list.front().bounds.toAlignedRect();
        QScreen* best = screens.isEmpty() ? nullptr : screens.first();
        qint64 bestArea = -1;
        for (QScreen* s : screens) {
            const QRect r = s->geometry().intersected(bounds);
            const qint64 area = r.isEmpty() ? 0 : qint64(r.width()) * r.height();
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

std::vector<SwitchItem> SwitcherController::windowItems(const QRect& screen) {
    Preferences& p = *s_.prefs;
    std::vector<SwitchItem> out;
    if (!s_.windows)
        return out;
    const bool otherDesktops =
        p.allSpaces() && scope_ != SwitchScope::currentDesktop && scope_ != SwitchScope::currentScreen;
    std::unordered_map<uint32_t, int> recency;
    if (s_.tracker)
        recency = s_.tracker->windowRecency();
    std::vector<WindowInfo> windows = s_.windows->windows(sessionPIDs_, otherDesktops, recency);
    if (scope_ == SwitchScope::currentScreen || p.screenFilter() == ScreenFilter::mouse) {
        std::erase_if(windows, [&](const WindowInfo& w) {
            return w.kind == WindowInfo::Kind::visible && !w.bounds.intersects(QRectF(screen));
        });
    }
    if (p.fullScreenWindows() == WindowPlacement::hide)
        std::erase_if(windows, [](const WindowInfo& w) { return w.kind == WindowInfo::Kind::fullScreen; });
    if (scope_ == SwitchScope::currentScreen) {
        std::erase_if(windows, [](const WindowInfo& w) { return w.kind != WindowInfo::Kind::visible; });
    } else {
        std::set<uint32_t> listed;
        for (const WindowInfo& w : windows)
            listed.insert(w.id);
        for (const SwitchItem& it : offscreenItems(listed))
            windows.push_back(*it.window);
    }
    for (const WindowInfo& w : windows) {
        auto app = byPID_.find(w.pid);
        if (app == byPID_.end())
            continue;
        SwitchItem item;
        item.app = app->second;
        item.window = w;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<SwitchItem> SwitcherController::offscreenItems(const std::set<uint32_t>& excluding) const {
    std::vector<SwitchItem> out;
    if (!s_.tracker)
        return out;
    std::vector<WindowInfo> extra;
    for (const WindowInfo& w : s_.tracker->offscreenWindows()) {
        if (!sessionPIDs_.count(w.pid) || excluding.count(w.id))
            continue;
        const WindowPlacement placement =
            w.kind == WindowInfo::Kind::minimized ? s_.prefs->minimizedWindows() : s_.prefs->hiddenWindows();
        if (placement == WindowPlacement::hide)
            continue;
        extra.push_back(w);
    }
    const auto recency = s_.tracker->windowRecency();
    auto stamp = [&](uint32_t id) {
        auto it = recency.find(id);
        return it == recency.end() ? 0 : it->second;
    };
    std::stable_sort(extra.begin(), extra.end(),
                     [&](const WindowInfo& a, const WindowInfo& b) { return stamp(a.id) > stamp(b.id); });
    for (const WindowInfo& w : extra) {
        SwitchItem item;
        auto app = byPID_.find(w.pid);
        if (app != byPID_.end())
            item.app = app->second;
        item.window = w;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<SwitchItem> SwitcherController::appItems(std::optional<int32_t> frontPID) const {
    std::vector<SwitchItem> out;
    if (!s_.tracker)
        return out;
    for (const RunningApp& a : s_.tracker->appsByRecency()) {
        if (!sessionPIDs_.count(a.pid))
            continue;
        SwitchItem item;
        item.app = a;
        out.push_back(std::move(item));
    }
    if (frontPID) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const SwitchItem& i) { return i.app->pid == *frontPID; });
        if (it != out.end() && it != out.begin()) {
            SwitchItem front = *it;
            out.erase(it);
            out.insert(out.begin(), std::move(front));
        }
    }
    return out;
}

std::map<int32_t, int> SwitcherController::countWindowsPerApp() {
    std::map<int32_t, int> counts;
    if (!s_.windows)
        return counts;
    std::vector<WindowInfo> all = s_.windows->windows(sessionPIDs_, s_.prefs->allSpaces(), {});
    if (s_.tracker)
        for (const WindowInfo& w : s_.tracker->offscreenWindows())
            all.push_back(w);
    std::set<uint32_t> seen;
    for (const WindowInfo& w : all) {
        if (!sessionPIDs_.count(w.pid) || !seen.insert(w.id).second)
            continue;
        ++counts[w.pid];
    }
    return counts;
}

std::vector<SwitchItem> SwitcherController::windowlessAppItems() {
    std::vector<SwitchItem> out;
    if (!s_.prefs->windowlessApps() ||
        (scope_ != SwitchScope::allWindows && scope_ != SwitchScope::otherApps))
        return out;
    std::set<int32_t> owners = s_.windows ? s_.windows->pidsWithWindows() : std::set<int32_t>{};
    for (const SwitchItem& it : windowList_)
        if (it.app)
            owners.insert(it.app->pid);
    if (s_.tracker)
        for (const WindowInfo& w : s_.tracker->offscreenWindows())
            owners.insert(w.pid);
    if (!s_.tracker)
        return out;
    for (const RunningApp& a : s_.tracker->appsByRecency()) {
        if (!sessionPIDs_.count(a.pid) || owners.count(a.pid))
            continue;
        SwitchItem item;
        item.app = a;
        out.push_back(std::move(item));
    }
    return out;
}

// ---------------------------------------------------------------------------
// The held modifiers

void SwitcherController::takeKeyboard() {
    if (!s_.input || keyboardHeld_)
        return;
    keyboardHeld_ =
        s_.input->grabKeyboard([weak = std::weak_ptr<SwitcherController*>(self_)](const KeyEvent& e) {
            if (auto c = weak.lock())
                (*c)->handleKey(e);
        });
}

void SwitcherController::releaseKeyboard() {
    if (!s_.input || !keyboardHeld_)
        return;
    keyboardHeld_ = false;
    s_.input->ungrabKeyboard();
}

void SwitcherController::startModifierPoll() {
    stopModifierPoll();
    schedulePoll();
}

// The 1/120 s poll as a chain of one-shots on the current dispatch, so tests
// drive it on a virtual clock; ending the switch cancels the pending one.
void SwitcherController::schedulePoll() {
    pollTimer_ = Dispatch::after(modifierPollInterval, guarded([](SwitcherController& c) {
                                     c.schedulePoll();
                                     c.pollModifiers();
                                 }));
}

void SwitcherController::stopModifierPoll() {
    pollTimer_.cancel();
}

void SwitcherController::pollModifiers() {
    if (!isActive_ || released_ || !holdFlag_ || !s_.input)
        return;
    const uint64_t now = s_.input->modifiers();
    if ((now & *holdFlag_) == *holdFlag_)
        return;
    // The server's key state can be ahead of the key events still queued for
    // this switch (an Escape pressed just before the release): let those be
    // handled first, then act on the release.
    if (releasePending_.pending())
        return;
    releasePending_ =
        Dispatch::after(kReleaseSettle, guarded([](SwitcherController& c) { c.modifiersReleased(); }));
}

void SwitcherController::modifiersReleased() {
    if (!isActive_ || released_)
        return;
    if (s_.prefs->releaseAction() == ReleaseAction::switchWindow) {
        commit();
        return;
    }
    released_ = true;
    stopModifierPoll();
    if (!isVisible_) {
        showWork_.cancel();
        showPanel();
    }
}

// ---------------------------------------------------------------------------
// Commit, cancel, end

void SwitcherController::commit() {
    if (!isActive_)
        return;
    if (practice) {
        end(true, QStringLiteral("commit()")); // reports the release
        return;
    }
    if (selection_ >= 0 && selection_ < int(items_.size())) {
        const SwitchItem item = items_[size_t(selection_)];
        const bool ownApp = item.app ? (openedOver_ && item.app->pid == *openedOver_) : !openedOver_;
        double remaining = 0;
        if (broughtForwardAt_)
            remaining = *broughtForwardAt_ + kHandOffWait - Dispatch::time();
        if (item.window && ownApp && !accessibilityTrusted() && broughtForwardAt_ && remaining > 0) {
            selfTestHandOff_ =
                QStringLiteral("waited ") + QString::number(int(remaining * 1000)) + QStringLiteral(" ms");
            scheduleFocus(item, remaining);
        } else {
            selfTestHandOff_ = QStringLiteral("switched at once");
            focus(item);
        }
    }
    end(true, QStringLiteral("commit()"));
}

void SwitcherController::cancel(const QString& reason) {
    if (!isActive_)
        return;
    if (practice) {
        end(false, QStringLiteral("cancel(reason:)")); // reports the cancellation
        return;
    }
    if (!passive) {
        if (spaceChanged_)
            reactivateOnCurrentDesktop();
        else if (origin_ && origin_->app)
            activateApp(*origin_->app, true);
    }
    end(false, QStringLiteral("cancel<-") + reason);
}

void SwitcherController::end(bool committed, const QString& reason) {
    const bool wasActive = isActive_;
    lastEndReason_ = reason;
    isActive_ = false;
    isDemo_ = false;
    released_ = false;
    searchActive_ = false;
    openedByGesture = false;
    query_.clear();
    ++captureGeneration_;
    liveWork_.cancel();
    if (live_)
        live_->stop();
    liveShownID_.reset();
    showWork_.cancel();
    stopModifierPoll();
    releasePending_.cancel();
    scrollAccumulator_ = 0;
    // Every way out gives the keyboard back; a crash gives it back too, as
    // the X server drops a dead client's grab.
    releaseKeyboard();
    if (menu_)
        menu_->close();
    hidePanel(committed);
    // The tour hears of every ending, also of those that come straight here
    // (a card action, the list running empty, a desktop change).
    if (wasActive)
        report(committed ? PracticeEvent::released : PracticeEvent::cancelled);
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
    if (!ws || ws->isTerminated(pid))
        return;
    if (ws->isHidden(pid))
        ws->unhide(pid);
    if (item.window) {
        const WindowInfo w = *item.window;
        if (s_.tracker)
            s_.tracker->noteWindowUsed(w.id);
        const bool trusted = accessibilityTrusted();
        WindowSource* source = s_.windows;
        PrivateAPI* priv = s_.privateAPI;
        Accessibility* ax = s_.platform.accessibility;
        auto raiseThroughAX = [source, ax, w, pid] {
            if (!source || !ax)
                return;
            if (auto e = source->axWindow(w.id, pid)) {
                ax->setBoolAttribute(*e, AXBoolAttribute::minimized, false);
                ax->setBoolAttribute(*e, AXBoolAttribute::main, true);
                ax->performAction(*e, AXAction::raise);
            }
        };
        // A minimized window comes back first; then the window server makes
        // the window frontmost and key (switching desktop when needed).
        if (w.kind == WindowInfo::Kind::minimized && trusted)
            raiseThroughAX();
        if (priv && priv->focusWindow(w.id, pid)) {
            // Made main and raised a moment later, as the windows queue would:
            // its window lookups would only hold up the window manager now.
            if (w.kind != WindowInfo::Kind::minimized && trusted)
                Dispatch::after(kRaiseFollowUp, raiseThroughAX);
            return;
        }
        if (trusted)
            raiseThroughAX();
        activateApp(*item.app, true);
        return;
    }
    // An app-only item.
    ws->activate(pid);
}

void SwitcherController::scheduleFocus(const SwitchItem& item, double after) {
    flushPendingFocus();
    PendingFocus pf{item, {}};
    pf.work = Dispatch::after(after, guarded([](SwitcherController& c) { c.flushPendingFocus(); }));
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
    if (!ws || ws->isTerminated(app.pid))
        return;
    if (ws->isHidden(app.pid))
        ws->unhide(app.pid);
    // A running app is never started a second time: a refused activation of
    // a live process is left alone.
    const bool ok = ws->activate(app.pid);
    if (!ok && relaunch && !app.bundlePath.isEmpty() && ws->isTerminated(app.pid))
        ws->openApplication(app.bundlePath);
}

void SwitcherController::openRecent(const RecentApp& recent) {
    Workspace* ws = s_.platform.workspace;
    if (!ws)
        return;
    // When a copy runs again meanwhile, bring it forward instead of starting another.
    for (const RunningApp& a : ws->runningApplications()) {
        if (!a.isTerminated && !recent.bundleID.isEmpty() && a.bundleIdentifier == recent.bundleID &&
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

void SwitcherController::gestureBegan() {
    if (isActive_)
        return;
    open(true, SwitchScope::allWindows, std::nullopt);
    openedByGesture = isActive_;
}

void SwitcherController::gestureStep(int delta) {
    if (isActive_)
        move(delta, false);
}

void SwitcherController::gestureEnded() {
    if (isActive_ && !searchActive_)
        commit();
}

void SwitcherController::showFromCommandLine() {
    if (!isActive_)
        open(true, SwitchScope::allWindows, std::nullopt);
}

void SwitcherController::runDemo() {
    if (isActive_)
        return;
    isDemo_ = true;
    open(true, SwitchScope::allWindows, std::nullopt);
    if (!isActive_) {
        isDemo_ = false;
        return;
    }
    const int n = int(items_.size());
    if (n > 1) {
        for (int h = 0; h < std::min(n - 1, 5); ++h)
            Dispatch::after(0.9 + 0.75 * h, guarded([](SwitcherController& c) {
                                if (c.isDemo_)
                                    c.move(1, false);
                            }));
    }
    const int k = std::min(std::max(n - 1, 0), 5);
    Dispatch::after(1.3 + 0.75 * k, guarded([](SwitcherController& c) {
                        if (c.isActive_ && c.isDemo_)
                            c.cancel(QStringLiteral("runDemo()"));
                    }));
}

void SwitcherController::gestureCancelled() {
    if (!isActive_ || !openedByGesture)
        return;
    std::optional<RunningApp> originApp = origin_ ? origin_->app : std::nullopt;
    end(true, QStringLiteral("gestureCancelled()"));
    awaitingSpaceChange_ = true;
    Dispatch::after(
        kGestureFollowUp, guarded([originApp](SwitcherController& c) {
            if (!c.awaitingSpaceChange_)
                return;
            c.awaitingSpaceChange_ = false;
            if (c.isActive_)
                return;
            Workspace* ws = c.s_.platform.workspace;
            if (!ws)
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
    if (awaitingSpaceChange_) {
        awaitingSpaceChange_ = false;
        Dispatch::after(kSpaceFollowUp,
                        guarded([](SwitcherController& c) { c.reactivateOnCurrentDesktop(); }));
    } else if (isActive_) {
        if (openedByGesture) {
            end(true, QStringLiteral("activeSpaceChanged()"));
            reactivateOnCurrentDesktop();
        } else {
            spaceChanged_ = true;
        }
    }
}

void SwitcherController::appDeactivated(std::optional<RunningApp> app) {
    if (!app || !s_.platform.workspace || app->pid == s_.platform.workspace->ownPID())
        return;
    schedulePrewarm(std::set<int32_t>{app->pid}, kDeactivatedWarmUp);
}

} // namespace bq
