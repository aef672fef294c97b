/*
 * Builds the object graph of a resident window switcher and keeps its hot keys in step with the
 * settings, the front application and shortcut recording. The constructor creates the services and
 * fills the callback structs that the settings window and the tour work through; start() then
 * creates the switcher, subscribes to changes and launches the delayed and optional parts. Changes
 * that affect the keys meet in applyShortcuts, which re-registers the whole list subject to two
 * flags, recordingKeys_ and keysGoToApp_, and reports the outcome to the health object, the tray
 * notice and a status file. Many deferred callbacks go through life_.guard, and the destructor
 * ends those guards before it takes the objects down.
 */
#include "app/AppDelegate.h"

#include "app/StatusFiles.h"
#include "app/TerminationSignals.h"
#include "diagnostics/DeveloperJobs.h"
#include "onboarding/FinalePage.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindowController.h"
#include "onboarding/PermissionGuide.h"
#include "platform/Defaults.h"
#include "platform/DistributedNotifications.h"
#include "platform/HotKeys.h"
#include "platform/Input.h"
#include "platform/NotificationCenter.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "platform/x11/X11DesktopApps.h"
#include "platform/x11/X11DesktopSettings.h"
#include "platform/x11/X11SyntheticInput.h"
#include "preferences/Preferences.h"
#include "settings/Miniature.h"
#include "settings/PaneServices.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRootView.h"
#include "settings/SettingsWindowController.h"
#include "settings/StatusPanelController.h"
#include "settings/SurfacePreview.h"
#include "settings/TrayStatusItem.h"
#include "settings/Updates.h"
#include "surfaces/DesktopPictureSource.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/HotKeyCenter.h"
#include "switcher/Keys.h"
#include "switcher/ShortcutHealth.h"
#include "switcher/SwitcherController.h"
#include "switcher/TrackpadGestures.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>

#include <csignal>
#include <cstdlib>

namespace bq {

const QStringList& AppDelegate::automationOptions() {
    return DeveloperOptions::automationOptions();
}

// Creation order follows the references: a service takes the ones made before it, as the window
// source needs spaces_ and the tracker needs windows_. The platform parts dereferenced here, such
// as windowServer, permissions and hotKeys, must not be null; screenCapture may be. switcher_,
// statusItem_ and statusPanel_ stay null until start() or shortly after it.
AppDelegate::AppDelegate(Platform platform, Preferences& preferences, QStringList arguments, QObject* parent)
    : QObject(parent), prefs(preferences), platform_(platform), arguments_(std::move(arguments)) {
    // std::exit does not destroy objects on the stack, so whatever has to happen before the
    // process ends, such as giving back the system keys, must be done before this is called.
    exitProcess = [](int status) { std::exit(status); };
    notifications_ = std::make_unique<NotificationCenter>();
    // An instance that is already shared is kept, and screenPermission_ then stays null. The
    // destructor relies on that to withdraw only an instance created here.
    if (!ScreenRecordingPermission::shared()) {
        screenPermission_ = std::make_unique<ScreenRecordingPermission>(*platform_.permissions);
        ScreenRecordingPermission::setShared(screenPermission_.get());
    }
    spaces_ = std::make_unique<DesktopSpaces>(*platform_.windowServer);
    windows_ = std::make_unique<WindowSource>(*platform_.windowServer, *platform_.accessibility,
                                              *platform_.permissions, *spaces_);
    // Without a screen capture backend capture_ stays null, and that null is handed on to the
    // preview sources, the switcher and the developer jobs.
    if (platform_.screenCapture)
        capture_ = std::make_unique<WindowCapture>(*platform_.screenCapture, *platform_.permissions);

    tracker_ = std::make_unique<AppTracker>(*platform_.workspace, *windows_, *platform_.permissions);
    hotKeys_ = std::make_unique<HotKeyCenter>(*platform_.hotKeys);
    gestures_ = std::make_unique<TrackpadGestures>(*platform_.input, platform_.permissions);
    // The settings window (and, when it exists, the first-run tour).
    WindowServer* server = platform_.windowServer;
    // The size callback asks the window server on each call, so a changed display layout is picked
    // up. It takes the first display's size, and gives an empty QSizeF when there are no displays.
    desktopPicture_ = std::make_unique<DesktopPictureSource>(
        platform_.screenCapture, platform_.permissions,
        [server] {
            const std::vector<DisplayInfo> d = server->displays();
            return d.empty() ? QSizeF() : d.front().frame.size();
        },
        DesktopPictureSource::standardReaders(QDir::homePath(), x11::desktopSettingString), QDir::homePath());
    SettingsWindowController::Services settings;
    settings.prefs = &prefs;
    settings.permissions = platform_.permissions;
    settings.windowServer = platform_.windowServer;
    settings.sources = PreviewSources::standard(*platform_.workspace, *windows_, capture_.get(),
                                                *platform_.permissions, desktopPicture_.get());
    // Reads the preference on each call, so a changed setting takes effect without building the
    // sources again.
    settings.sources.concealPrivateWindows = [this] {
        return prefs.privateWindows() != PrivateWindows::show;
    };
    settings.memoryRelief = [] { SwitcherController::scheduleMemoryRelief(); };
    // This copy and the one for the snapshots have to be taken before settings is moved into the
    // window controller below.
    PreviewSources tourSources = settings.sources;
    snapshotSources_ = std::make_unique<PreviewSources>(settings.sources);
    panes_ = std::make_unique<PaneServices>();
    // The settings window gets this pointer while the struct is still largely unfilled; its fields
    // are set further down in this constructor. The struct therefore has to stay at this address,
    // and its fields cannot be relied on until the constructor is done.
    settings.panes = panes_.get();
    settings_ = std::make_unique<SettingsWindowController>(std::move(settings));
    // The first-run tour, with a preview of the user's windows of its own.
    tourPreview_ = std::make_unique<PreviewModel>(std::move(tourSources));
    OnboardingWindowController::Services tour;
    tour.defaults = &Defaults::standard();
    tour.loginItem = platform_.loginItem;
    tour.arguments = arguments_;
    tour.model.defaults = &Defaults::standard();
    tour.model.prefs = &prefs;
    tour.model.permissions = platform_.permissions;
    tour.model.workspace = platform_.workspace;
    // Asks the shared instance at the time of the call, and answers false when none is shared.
    tour.model.canCapture = [] {
        return ScreenRecordingPermission::shared() &&
               ScreenRecordingPermission::shared()->screenCaptureAllowed();
    };
    // The modifiers callback stays unset when the platform has no input.
    if (Input* input = platform_.input)
        tour.model.modifiers = [input] { return input->modifiers(); };
    // The tour's callbacks hold this raw pointer, which is why the destructor resets tour_ before
    // tourPreview_.
    PreviewModel* preview = tourPreview_.get();
    tour.model.preview.setShowing = [preview](bool on) { preview->setShowing(on); };
    tour.model.preview.refresh = [preview] { preview->refresh(); };
    tour.model.preview.loadWallpaper = [preview] { preview->loadWallpaper(); };
    tour.model.preview.cardCount = [preview] { return int(preview->cards().size()); };
    tour.model.preview.cards = [preview] { return preview->cards(); };
    tour.model.preview.wallpaper = [preview] { return preview->wallpaper(); };
    // A copy for the snapshot pages, taken before tour is moved below. Its preview callbacks still
    // point at tourPreview_, so those pages and the real tour share one preview model.
    snapshotTour_ = std::make_unique<OnboardingServices>(tour.model);
    // X11 has no permission panes to open: the tour's settings buttons stay out.
    tour_ = std::make_unique<OnboardingWindowController>(std::move(tour));
    OnboardingModel* tourModel = &tour_->model();
    connect(preview, &PreviewModel::cardsChanged, tourModel, &OnboardingModel::previewChanged);
    connect(preview, &PreviewModel::cardChanged, tourModel, &OnboardingModel::previewChanged);
    connect(preview, &PreviewModel::wallpaperChanged, tourModel, &OnboardingModel::previewChanged);
    registerFinalePage(makeFinalePage);
    health_ = std::make_unique<ShortcutHealth>(*platform_.workspace);
    ShortcutHealth::setShared(health_.get());
    // What the later settings panes use of the running application.
    PaneServices& panes = *panes_;
    panes.input = platform_.input;
    panes.health = health_.get();
    panes.notifications = notifications_.get();
    panes.loginItem = platform_.loginItem;
    panes.workspace = platform_.workspace;
    panes.readEntry = x11::readDesktopApp;
    // Hands over a normal quit of the event loop, not exitProcess.
    panes.relaunch = [] { relaunchToSettings([] { QCoreApplication::quit(); }); };
    updates_ = Updates::forBuild();
    Updates* updates = updates_.get();
    panes.updates.configured = updates->configured();
    panes.updates.checksAutomatically = [updates] { return updates->checksAutomatically(); };
    panes.updates.setChecksAutomatically = [updates](bool on) { updates->setChecksAutomatically(on); };
    panes.updates.canCheck = [updates] { return updates->canCheck(); };
    panes.updates.checkNow = [updates] { updates->checkNow(); };
    // The context object bounds both connections: Qt drops them when it is destroyed, so the
    // observer has nothing to disconnect.
    panes.updates.observe = [updates](QObject* context, std::function<void()> changed) {
        QObject::connect(updates, &Updates::canCheckChanged, context, [changed] { changed(); });
        QObject::connect(updates, &Updates::checksAutomaticallyChanged, context, [changed] { changed(); });
    };
    // The permission guide asks the platform; X11 grants everything, so it
    // never shows there, and there is no settings program to stand beside.
    PermissionGuide::Services guide;
    guide.permissions = platform_.permissions;
    guide.workspace = platform_.workspace;
    guide.windowServer = platform_.windowServer;
    guide.relaunch = [] { relaunchToSettings([] { QCoreApplication::quit(); }); };
    guide_ = std::make_unique<PermissionGuide>();
    guide_->setServices(std::move(guide));
    // Every kind other than accessibility becomes screen recording, so a new PermissionKind would
    // need a case of its own here. Order and duplicates are passed on as given.
    panes.startGuide = [g = guide_.get()](std::vector<PermissionKind> kinds) {
        std::vector<PermissionGuide::Kind> guided;
        for (PermissionKind k : kinds)
            guided.push_back(k == PermissionKind::accessibility ? PermissionGuide::Kind::accessibility
                                                                : PermissionGuide::Kind::screenRecording);
        g->begin(guided);
    };
}

AppDelegate::~AppDelegate() {
    // The guards end first, so that a late timer, signal or notification cannot reach members that
    // are already being torn down.
    life_.end();
    // These registrations live in platform objects that outlast the delegate, so they are removed
    // by the ids kept in start(). If start() never ran, the list is empty.
    for (int id : workspaceSignals_)
        platform_.workspace->didActivateApplication.disconnect(id);
    if (platform_.notifications) {
        platform_.notifications->removeObserver(showObserver_);
        platform_.notifications->removeObserver(reopenObserver_);
    }
    layoutDebounce_.cancel();
    rivalRecheck_.cancel();
    warmUp_.cancel();
    trayWork_.cancel();
    // In each pair the user goes before what it uses: the panel was built on a reference to the
    // status item, and the tour's callbacks point into its preview.
    statusPanel_.reset();
    statusItem_.reset();
    tour_.reset();
    tourPreview_.reset();
    settings_.reset();
    switcher_.reset();
    // The shared pointer is withdrawn while the object still exists, and only if it is still this
    // one; an instance shared by someone else stays in place. The health object below is handled
    // the same way.
    if (screenPermission_ && ScreenRecordingPermission::shared() == screenPermission_.get())
        ScreenRecordingPermission::setShared(nullptr);
    if (ShortcutHealth::shared() == health_.get())
        ShortcutHealth::setShared(nullptr);
    guide_->finish(false);
}

bool AppDelegate::hasArgument(const QString& option) const {
    return arguments_.contains(option);
}

// The order matters: switcher_ is created near the top because several callbacks set below
// dereference it without a check. The shortcuts are registered only once it exists, so that a key
// press has somewhere to go.
void AppDelegate::start() {

    tracker_->start();

    SwitcherController::Services services;
    services.platform = platform_;
    services.input = platform_.input;
    services.windows = windows_.get();
    services.desktopSpaces = spaces_.get();
    services.tracker = tracker_.get();
    services.prefs = &prefs;
    services.capture = capture_.get();
    services.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    services.beep = [] { QApplication::beep(); };
    switcher_ = std::make_unique<SwitcherController>(std::move(services));
    settings_->onPreview = life_.guard([](AppDelegate& d) { d.switcher_->runDemo(); });
    switcher_->onOpenPermissions = [g = guide_.get()] {
        g->begin({PermissionGuide::Kind::accessibility, PermissionGuide::Kind::screenRecording});
    };

    TerminationSignals::install(life_.guard([](AppDelegate& d, int sig) { d.handleTermination(sig); }));

    applyShortcuts(prefs.shortcuts());
    // Remembers the last list applied, so that a signal repeating the same list does not drop and
    // re-register every hot key. It sits behind a shared pointer because a copy captured by the
    // lambda would be const.
    auto lastShortcuts = std::make_shared<QList<ShortcutConfig>>(prefs.shortcuts());
    connect(&prefs, &Preferences::shortcutsChanged, this,
            [this, lastShortcuts](const QList<ShortcutConfig>& v) {
                if (v == *lastShortcuts)
                    return;
                *lastShortcuts = v;
                applyShortcuts(v);
            });
    connect(&prefs, &Preferences::passthroughAppsChanged, this, [this](const QStringList&) {
        // On the next turn, when the property holds the new list.
        Dispatch::onMain(life_.guard([](AppDelegate& d) { d.updateKeysGoToApp(); }));
    });
    workspaceSignals_.push_back(platform_.workspace->didActivateApplication.connect(
        life_.guard([](AppDelegate& d, const RunningApp&) { d.updateKeysGoToApp(); })));
    connect(notifications_.get(), &NotificationCenter::shortcutRecording, this, [this](bool recording) {
        // During a recording applyShortcuts leaves every hot key unregistered; a registered
        // combination would otherwise go to the switcher and not to the recorder. Repeated signals
        // with the same state are ignored.
        if (recording == recordingKeys_)
            return;
        recordingKeys_ = recording;
        applyShortcuts(prefs.shortcuts());
    });
    // Sets the starting state. keysGoToApp_ begins as false, so this registers again only when a
    // passthrough application is already in front.
    updateKeysGoToApp();
    health_->onRivalChange = life_.guard([](AppDelegate& d) {
        // Each change restarts the half second wait: changes at 0, 0.2 and 0.4 seconds lead to one
        // pass at about 0.9. Registering again matters because a rival that has gone may have
        // released the combinations it held.
        d.rivalRecheck_.cancel();
        d.rivalRecheck_ = Dispatch::after(
            0.5, d.life_.guard([](AppDelegate& d2) { d2.applyShortcuts(d2.prefs.shortcuts()); }));
    });

    // The tray icon follows showMenuBarIcon (it exists by the time this fires).
    connect(&prefs, &Preferences::showMenuBarIconChanged, this, [this](bool on) {
        // With the delayed tray the icon may not exist yet. installStatusItem reads the preference
        // itself, so a change made before then is not lost.
        if (statusItem_)
            statusItem_->setVisible(on);
    });
    setGestureTap(prefs.trackpadGestures());
    connect(&prefs, &Preferences::trackpadGesturesChanged, this, [this](bool on) { setGestureTap(on); });
    connect(&prefs, &Preferences::layoutChanged, this, [this](LayoutStyle) {
        // Restarts the one second wait, so that stepping through several layouts prewarms once,
        // after the last change.
        layoutDebounce_.cancel();
        layoutDebounce_ = Dispatch::after(1.0, life_.guard([](AppDelegate& d) { d.switcher_->prewarm(); }));
    });
    // Any value other than four counts as three fingers.
    auto fingers = [this](GestureFingers f) { gestures_->fingers = f == GestureFingers::four ? 4 : 3; };
    auto direction = [this](SwipeDirection dir) { gestures_->vertical = dir == SwipeDirection::vertical; };
    auto speed = [this](SwipeSpeed s) {
        // The faster the setting, the smaller the step: fast, at 0.045, is a little over a quarter
        // of slower, at 0.17. There is no default case, so a value not listed here would leave the
        // step as it was.
        switch (s) {
        case SwipeSpeed::slower:
            gestures_->step = 0.17;
            break;
        case SwipeSpeed::slow:
            gestures_->step = 0.11;
            break;
        case SwipeSpeed::standard:
            gestures_->step = 0.07;
            break;
        case SwipeSpeed::fast:
            gestures_->step = 0.045;
            break;
        }
    };
    auto haptics = [this](bool on) { gestures_->haptics = on; };
    // The signals report only later changes, so the stored values are applied once by hand. Using
    // the same lambdas as slots keeps both paths alike.
    fingers(prefs.gestureFingers());
    direction(prefs.swipeDirection());
    speed(prefs.swipeSpeed());
    haptics(prefs.haptics());
    connect(&prefs, &Preferences::gestureFingersChanged, this, fingers);
    connect(&prefs, &Preferences::swipeDirectionChanged, this, direction);
    connect(&prefs, &Preferences::swipeSpeedChanged, this, speed);
    connect(&prefs, &Preferences::hapticsChanged, this, haptics);

    SwitcherController* switcher = switcher_.get();
    gestures_->onBegin = [switcher] { return switcher->gestureBegan(); };
    gestures_->onStep = [switcher](int n) { switcher->gestureStep(n); };
    gestures_->onEnd = [switcher] { switcher->gestureEnded(); };
    gestures_->onCancel = [switcher] { switcher->gestureCancelled(); };

    // Without platform notifications both ids stay 0, and the show and reopen commands do not
    // arrive by this route.
    if (platform_.notifications) {
        showObserver_ = platform_.notifications->observe(
            showCommandNotification, life_.guard([](AppDelegate& d) { d.showFromCommandLine(); }));
        reopenObserver_ = platform_.notifications->observe(reopenCommandNotification,
                                                           life_.guard([](AppDelegate& d) { d.reopen(); }));
    }
    // Without developer jobs (they use the tray at once) the tray icon comes
    // a moment later: a shortcut pressed during the start is not kept
    // waiting on the tray's bus calls.
    if (DeveloperOptions::parse(arguments_.mid(1)).jobs.empty())
        trayWork_ = Dispatch::after(0.3, life_.guard([](AppDelegate& d) { d.installStatusItem(); }));
    else
        installStatusItem();
    writePermissionStatus();

    automation_ = false;
    // One matching option is enough. The flag then holds back the first-run tour and the updater,
    // and also the prewarming unless "--idle-check" is given.
    for (const QString& option : automationOptions())
        automation_ = automation_ || hasArgument(option);

    // The tour: its finish runs the switcher's demo; on its practice step
    // the switcher only reports. It opens on the first run outside
    // automation mode, with "--welcome" or a film of it, and whenever it is
    // asked for.
    tour_->onFinish = life_.guard([](AppDelegate& d) { d.switcher_->runDemo(); });
    tour_->setPractice =
        life_.guard([](AppDelegate& d, std::function<void(SwitcherController::PracticeEvent)> h) {
            d.switcher_->practice = std::move(h);
        });
    connect(notifications_.get(), &NotificationCenter::welcomeTourAsked, this, [this] { tour_->show(); });
    // A missing key does not hold a boolean, so toBool(false) yields false and the tour opens on a
    // first run. Once true is stored, only "--welcome" or a film request opens it here, and those
    // two work in automation mode as well.
    const QJsonValue done = Defaults::standard().value(OnboardingWindowController::doneKey);
    const bool film = !DeveloperOptions::parse(arguments_.mid(1)).film.isEmpty();
    if (hasArgument("--welcome") || film || (!automation_ && !done.toBool(false)))
        tour_->show();
    // The updater starts after it.
    if (!automation_)
        updates_->start();
    if (!automation_ || hasArgument("--idle-check"))
        warmUp_ = Dispatch::after(1.2, life_.guard([](AppDelegate& d) { d.switcher_->prewarm(); }));
    if (hasArgument("--demo"))
        switcher_->runDemo();
    if (hasArgument("--settings"))
        settings_->show();
    // Developer option: the settings prepared on a pane, behind every window.
    const std::optional<QString> paneName = DeveloperOptions::value(arguments_, QStringLiteral("--pane"));
    const std::optional<SettingsPane> pane = paneName ? settingsPaneFromRaw(*paneName) : std::nullopt;
    // An unknown pane name turns into nullopt and prepares nothing by itself. With
    // "--settings-shot" the window is prepared all the same, with no pane chosen.
    if (pane || hasArgument(QStringLiteral("--settings-shot")))
        settings_->prepareBehind(pane);
    // Comes last because the jobs take pointers to the switcher and the tray panel made above.
    startDeveloperJobs();
}

// Fills a struct of pointers and callbacks through which the jobs drive the application, then
// starts them. A normal run has no jobs and returns before anything is created. The objects handed
// over by pointer stay owned by the delegate.
void AppDelegate::startDeveloperJobs() {
    const DeveloperOptions options = DeveloperOptions::parse(arguments_.mid(1));
    if (options.jobs.empty())
        return;
    DiagnosticsServices d;
    d.platform = platform_;
    d.windows = windows_.get();
    d.switcher = switcher_.get();
    d.capture = capture_.get();
    d.prefs = &prefs;
    d.health = health_.get();
    // Only these three jobs get an object that presses keys; for the others none is created.
    if (options.has(DeveloperJob::keytest) || options.has(DeveloperJob::nativeShot) ||
        options.has(DeveloperJob::selftest)) {
        syntheticInput_ = std::make_unique<x11::X11SyntheticInput>();
        d.synthetic = syntheticInput_.get();
    }
    d.settings.prepareBehind = [this](const QString& name) {
        settings_->prepareBehind(settingsPaneFromRaw(name));
    };
    d.settings.window = [this] { return settings_->window(); };
    // Unwraps in two steps, first the miniature and then the surface preview inside it. A widget
    // of another type, or a miniature with other content, gives null.
    d.settings.previewHostDrawnBy = [](const QWidget* w) -> const QWidget* {
        const auto* miniature = dynamic_cast<const Miniature*>(w);
        const auto* preview = miniature ? dynamic_cast<const SurfacePreview*>(miniature->content()) : nullptr;
        return preview ? preview->host() : nullptr;
    };
    d.settings.previewsAlive = [] { return PreviewHost::liveCount(); };
    DesktopPictureSource* desktop = desktopPicture_.get();
    WindowServer* server = platform_.windowServer;
    d.desktopPicture = [desktop, server](int maxPixels) {
        const std::vector<DisplayInfo> displays = server->displays();
        return desktop->captureDesktopNow(maxPixels,
                                          displays.empty() ? QSizeF() : displays.front().frame.size());
    };
    d.guideShot = [g = guide_.get()](const QString& path, std::function<void(bool)> done) {
        g->writeGuideShots(path, std::move(done));
    };
    d.desktopBackdrop = [desktop](int maxPixels) { return desktop->loadDesktopBackdropNow(maxPixels); };
    // Settings views of their own for the snapshots: each with a preview
    // model that goes with the view.
    d.settingsPage = [this](const QString& paneName, int height) -> QWidget* {
        // The holder has no parent, so whoever asks for the page has to delete it. The model, the
        // view and the layout go with it.
        auto* holder = new QWidget;
        auto* model = new PreviewModel(*snapshotSources_, holder);
        // A recognised pane is only requested from the model. Any other name switches the preview
        // on and loads the wallpaper and the windows.
        if (std::optional<SettingsPane> pane = settingsPaneFromRaw(paneName)) {
            model->setRequestedPane(pane);
        } else {
            model->setShowing(true);
            model->loadWallpaper();
            model->refresh();
        }
        auto* root = new SettingsRootView(
            prefs, *model, std::make_unique<AccessStatus>(*platform_.permissions), [] {}, *panes_, height,
            holder);
        auto* fill = new QVBoxLayout(holder);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(root);
        SettingsPalette::applyAppearance(holder, SettingsPalette::desktopPrefersDark());
        return holder;
    };
    // Tour pages of their own, on the tour's preview of the user's windows.
    d.tourPage = [this](int step) -> QWidget* {
        // Only step 0 switches on and loads the shared tour preview. Pages for other steps show
        // whatever it holds by then, so the order in which pages are requested affects what they
        // contain.
        if (step == 0) {
            tourPreview_->setShowing(true);
            tourPreview_->loadWallpaper();
            tourPreview_->refresh();
        }
        auto* holder = new QWidget;
        auto* model = new OnboardingModel(*snapshotTour_, holder);
        // A number that matches no step leaves the new model on its initial one.
        if (std::optional<OnboardingModel::Step> s = OnboardingModel::stepFromRaw(step))
            model->setStep(*s);
        auto* view = new OnboardingView(*model, {}, holder);
        auto* fill = new QVBoxLayout(holder);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(view);
        return holder;
    };
    // The panel callbacks are set only when the tray panel exists, since they capture its raw
    // pointer.
    if (StatusPanelController* panel = statusPanel_.get()) {
        d.menuPanel.show = [panel] { panel->showPanel(); };
        d.menuPanel.hide = [panel] { panel->hidePanel(); };
        d.menuPanel.panel = [panel]() -> QWidget* { return panel->panel(); };
    }
    d.arguments = arguments_.mid(1);
    // Ends the process with the job's own status, whereas handleTermination always passes 0.
    d.terminate = life_.guard([](AppDelegate& a, int status) { a.exitProcess(status); });
    // d is moved from here, so every field has to be set before this point.
    developerJobs_ = std::make_unique<DeveloperJobs>(std::move(d));
    developerJobs_->start(options);
    // The tray panel exists by now (installStatusItem).
    if (std::optional<QString> shot = options.path(DeveloperJob::menuShot); shot && statusPanel_)
        developerJobs_->startMenuShot(*shot);
}

bool AppDelegate::reopen() {
    // Another start (or the tray icon hidden): the settings come forward,
    // on whatever pane they show.
    settings_->show();
    return true;
}

void AppDelegate::aboutToQuit() {
    // Goes to spaces_ directly and not through setSystemSwitcher, so systemSwitcherEnabled_ keeps
    // the value the shortcuts last asked for.
    if (spaces_->hasSystemSwitcherKeys())
        spaces_->setSystemSwitcherEnabled(true);
}

void AppDelegate::showFromCommandLine() {
    // Does nothing before start() has made the switcher, or while a switch is already open, so a
    // repeated command does not disturb the one in progress.
    if (switcher_ && !switcher_->isActive())
        switcher_->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
}

// The signal number plays no part: each one ends the same way, and the panel's Quit comes through
// here too. The jobs are abandoned and the system keys given back first, because the default
// exitProcess does not return.
void AppDelegate::handleTermination(int) {
    if (developerJobs_)
        developerJobs_->abandon();
    if (spaces_->hasSystemSwitcherKeys())
        spaces_->setSystemSwitcherEnabled(true);
    exitProcess(0);
}

// Decides whether the front application gets the shortcut keys itself, matching it by desktop ID.
// Moving from an unlisted application to a listed one makes passes true, and applyShortcuts drops
// the hot keys; moving on to another listed one changes nothing and returns early. With no front
// application, or one without an ID, the keys stay with the switcher.
void AppDelegate::updateKeysGoToApp() {
    QString front;
    if (auto app = platform_.workspace->frontmostApplication())
        front = app->desktopID;
    bool passes = !front.isEmpty() && prefs.passthroughApps().contains(front);
    if (passes == keysGoToApp_)
        return;
    keysGoToApp_ = passes;
    applyShortcuts(prefs.shortcuts());
}

void AppDelegate::setGestureTap(bool enabled) {
    if (enabled)
        gestures_->start();
    else
        gestures_->stop();
}

// Called by start(), directly or after 0.3 seconds. The icon has to come first because the panel
// controller takes a reference to it.
void AppDelegate::installStatusItem() {
    statusItem_ = std::make_unique<TrayStatusItem>();
    statusItem_->setVisible(prefs.showMenuBarIcon());
    // A taken shortcut met before the icon existed, once it has docked.
    if (!takenNotice_.isEmpty())
        Dispatch::afterDetached(1.0, life_.guard([](AppDelegate& d) { d.showTakenNotice(); }));
    StatusPanelController::Services services;
    services.prefs = &prefs;
    services.health = health_.get();
    services.input = platform_.input;
    services.compositing = platform_.compositing;
    services.sources = StatusMenuModel::standardSources(*platform_.permissions);
    // Quit from the panel is the same clean end as SIGTERM.
    services.quit = life_.guard([](AppDelegate& d) { d.handleTermination(SIGTERM); });
    services.checkForUpdates = [updates = updates_.get()] { updates->checkNow(); };
    statusPanel_ = std::make_unique<StatusPanelController>(*statusItem_, std::move(services));
    connect(statusItem_.get(), &StatusItem::clicked, statusPanel_.get(), &StatusPanelController::toggle);
    statusPanel_->onSettings = life_.guard([](AppDelegate& d) { d.settings_->show(); });
    statusPanel_->onPermissions = [g = guide_.get()] {
        g->begin({PermissionGuide::Kind::accessibility, PermissionGuide::Kind::screenRecording});
    };
}

// Records the requested state even where spaces_ has no system keys to manage, so the accessor
// reports what the shortcuts asked for in either case.
void AppDelegate::setSystemSwitcher(bool enabled) {
    systemSwitcherEnabled_ = enabled;
    if (spaces_->hasSystemSwitcherKeys())
        spaces_->setSystemSwitcherEnabled(enabled);
}

// Starts from nothing on each call and does not work out differences, so it can be repeated
// whenever the list or one of the two flags changes. Dropping the old hot keys first also keeps
// this process from colliding with its own earlier registrations.
void AppDelegate::applyShortcuts(const QList<ShortcutConfig>& shortcuts) {
    hotKeys_->unregisterAll();
    bool commandTab = false;
    // The modifier lists are compared whole, so only command alone with Tab counts; command with a
    // second modifier and Tab does not. One match in the list is enough.
    for (const ShortcutConfig& s : shortcuts)
        commandTab = commandTab ||
                     (s.modifiers == QList<ModifierKey>{ModifierKey::command} && s.keyCode == KeyCode::Tab);
    // Command Tab in the list gives false, recording without it gives false too, and neither gives
    // true. keysGoToApp_ has no say here, so a passthrough application in front does not bring the
    // system switcher back.
    setSystemSwitcher(commandTab ? false : !recordingKeys_);
    // The hot keys are already gone here, so returning leaves the combinations to the recorder or
    // the front application. The blocked set and "shortcuts.txt" keep the result of the last
    // complete pass.
    if (recordingKeys_ || keysGoToApp_)
        return;

    std::set<QUuid> blocked;
    for (const ShortcutConfig& shortcut : shortcuts) {
        uint64_t flags = 0;
        for (ModifierKey m : shortcut.modifiers)
            flags |= modifierFlag(m);
        // A stored shortcut without a modifier would take a plain key from
        // every application: it is never registered (and is not "taken").
        if (!HotKeyCenter::hasShortcutModifier(flags))
            continue;
        // The shortcut and its flags are captured by value, because a key press can come long
        // after the list passed in has gone.
        auto action = life_.guard([shortcut, flags](AppDelegate& d, SwitchDirection direction) {
            if (d.switcher_)
                d.switcher_->shortcutPressed(direction, shortcut.scope, flags);
        });
        // Each shortcut claims two combinations: the plain one moves forward, and the one with
        // shift added moves backward. Option Tab, for instance, also claims option shift Tab. Only
        // the forward result decides whether the shortcut counts as taken.
        bool ok =
            hotKeys_->registerHotKey(shortcut.keyCode, flags, [action] { action(SwitchDirection::forward); });
        hotKeys_->registerHotKey(shortcut.keyCode, flags | EventFlag::shift,
                                 [action] { action(SwitchDirection::backward); });
        if (!ok) {
            blocked.insert(shortcut.id);
            tellTaken(shortcutLabel(shortcut));
        }
    }
    // Passed on only when it differs, so an unchanged outcome does not touch the health object. An
    // empty set clears earlier blocks once the combinations are free again.
    if (health_->blocked() != blocked)
        health_->setBlocked(blocked);
    writeShortcutStatus(shortcuts, blocked);
}

// Reports each label once per run: inserting a label already in the set fails, so the repeated
// passes of applyShortcuts stay quiet about it.
void AppDelegate::tellTaken(const QString& shortcut) {
    if (!toldTaken_.insert(shortcut).second)
        return;
    // A rival switcher is named in the tray panel; otherwise the window
    // manager is the likely holder.
    const QString holder = health_->rival() ? QString() : platform_.workspace->windowManagerName();
    const QString advice = ShortcutHealth::takenAdvice(shortcut, holder);
    qWarning("Brisquander: %s", qPrintable(advice));
    // A pending notice is not overwritten, and after one has been shown no other is queued. If two
    // shortcuts are found taken before the icon exists, both are logged but only the first reaches
    // the screen.
    if (!showedTaken_ && takenNotice_.isEmpty())
        takenNotice_ = {tr("%1 is taken").arg(shortcut), advice};
    showTakenNotice();
}

// While the icon is missing or hidden the notice stays pending, and a later call tries again. Both
// tellTaken and the delayed call from installStatusItem can arrive here; clearing the text makes
// the second one do nothing.
void AppDelegate::showTakenNotice() {
    if (takenNotice_.isEmpty() || !statusItem_ || !statusItem_->isVisible())
        return;
    showedTaken_ = true;
    // The last argument is in milliseconds, so 15 seconds are requested.
    statusItem_->tray().showMessage(takenNotice_[0], takenNotice_[1], QSystemTrayIcon::Warning, 15000);
    takenNotice_.clear();
}

QString AppDelegate::shortcutStatusText(const QList<ShortcutConfig>& shortcuts,
                                        const std::set<QUuid>& blocked) const {
    QStringList lines;
    for (const ShortcutConfig& s : shortcuts) {
        // The missing modifier is tested first: applyShortcuts skips such a shortcut and never
        // adds it to the blocked set, so it would otherwise be listed as ok.
        bool bare = s.modifiers.isEmpty();
        QString state = bare                  ? QStringLiteral("not registered (no modifier)")
                        : blocked.count(s.id) ? QStringLiteral("TAKEN by another app")
                                              : QStringLiteral("ok");
        lines << shortcutLabel(s) + " " + rawValue(s.scope) + ": " + state;
    }
    // A rival without a desktop ID is written as "none". The window manager is named only when
    // there is no rival at all, something is blocked and its name is known.
    QString rival = health_->rival() && !health_->rival()->desktopID.isEmpty() ? health_->rival()->desktopID
                                                                               : QStringLiteral("none");
    if (!health_->rival() && !blocked.empty())
        if (const QString wm = platform_.workspace->windowManagerName(); !wm.isEmpty())
            rival = wm + QStringLiteral(" (window manager)");
    lines << "other switcher running: " + rival;
    return lines.join('\n') + '\n';
}

void AppDelegate::writeShortcutStatus(const QList<ShortcutConfig>& shortcuts,
                                      const std::set<QUuid>& blocked) {
    StatusFiles::write("shortcuts.txt", shortcutStatusText(shortcuts, blocked));
}

QString AppDelegate::permissionStatusText() const {
    // Prefers the shared cache, so the text agrees with the other code that consults it, and asks
    // the platform directly only when none is shared. The result reads, for example,
    // screenRecording=true accessibility=false.
    auto* cache = ScreenRecordingPermission::shared();
    bool screen = cache ? cache->screenCaptureAllowed() : platform_.permissions->preflightScreenCapture();
    bool ax = platform_.permissions->accessibilityTrusted();
    return QStringLiteral("screenRecording=%1 accessibility=%2\n")
        .arg(screen ? "true" : "false", ax ? "true" : "false");
}

void AppDelegate::writePermissionStatus() {
    StatusFiles::write("permissions.txt", permissionStatusText());
}

} // namespace bq
