#include "app/AppDelegate.h"

#include "app/StatusFiles.h"
#include "app/TerminationSignals.h"
#include "preferences/Preferences.h"
#include "platform/Defaults.h"
#include "platform/DistributedNotifications.h"
#include "platform/HotKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/HotKeyCenter.h"
#include "switcher/Keys.h"
#include "switcher/ShortcutHealth.h"
#include "switcher/SwitcherController.h"
#include "switcher/TrackpadGestures.h"
#include "windows/AppTracker.h"
#include "windows/PrivateAPI.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>

namespace bq {

namespace {

// Hot-key masks, by modifier.
uint32_t hotKeyMask(ModifierKey m) {
    switch (m) {
    case ModifierKey::option:
        return HotKeyMask::option;
    case ModifierKey::command:
        return HotKeyMask::command;
    case ModifierKey::control:
        return HotKeyMask::control;
    }
    return 0;
}

constexpr uint32_t tabKeyCode = 48;

} // namespace

const QStringList& AppDelegate::automationOptions() {
    static const QStringList options = {
        "--selftest",   "--snapshots",       "--dump-tabs",   "--dump-windows", "--keytest",
        "--tap-test",   "--quit-rival",      "--native-shot", "--desktop-shot", "--settings-shot",
        "--idle-check", "--capture-compare", "--guide-shot"};
    return options;
}

AppDelegate::AppDelegate(Platform platform, QStringList arguments, QObject* parent)
    : QObject(parent), prefs(Preferences::shared()), platform_(platform), arguments_(std::move(arguments)),
      self_(std::make_shared<AppDelegate*>(this)) {
    exitProcess = [](int status) { std::exit(status); };
    if (!ScreenRecordingPermission::shared()) {
        screenPermission_ = std::make_unique<ScreenRecordingPermission>(*platform_.permissions);
        ScreenRecordingPermission::setShared(screenPermission_.get());
    }
    privateAPI_ = std::make_unique<PrivateAPI>(*platform_.windowServer);
    windows_ = std::make_unique<WindowSource>(*platform_.windowServer, *platform_.accessibility,
                                              *platform_.permissions, *privateAPI_);
    if (platform_.screenCapture)
        capture_ = std::make_unique<WindowCapture>(*platform_.screenCapture, *platform_.permissions);

    tracker_ = std::make_unique<AppTracker>(*platform_.workspace, *windows_, *platform_.permissions);
    hotKeys_ = std::make_unique<HotKeyCenter>(*platform_.hotKeys);
    gestures_ = std::make_unique<TrackpadGestures>(*platform_.input, platform_.permissions);
    // The settings window and the first-run tour are created here, after the
    // gesture recognizer, when they exist.
    health_ = std::make_unique<ShortcutHealth>(*platform_.workspace);
    ShortcutHealth::setShared(health_.get());
}

AppDelegate::~AppDelegate() {
    *self_ = nullptr;
    for (int id : workspaceSignals_)
        platform_.workspace->didActivateApplication.disconnect(id);
    if (platform_.notifications) {
        platform_.notifications->removeObserver(showObserver_);
        platform_.notifications->removeObserver(reopenObserver_);
    }
    layoutDebounce_.cancel();
    rivalRecheck_.cancel();
    warmUp_.cancel();
    switcher_.reset();
    if (screenPermission_ && ScreenRecordingPermission::shared() == screenPermission_.get())
        ScreenRecordingPermission::setShared(nullptr);
    if (ShortcutHealth::shared() == health_.get())
        ShortcutHealth::setShared(nullptr);
}

bool AppDelegate::hasArgument(const QString& option) const {
    return arguments_.contains(option);
}

void AppDelegate::applicationDidFinishLaunching() {
    std::weak_ptr<AppDelegate*> weak = self_;
    auto guarded = [weak](auto fn) {
        return [weak, fn](auto&&... args) {
            if (auto s = weak.lock(); s && *s)
                fn(**s, std::forward<decltype(args)>(args)...);
        };
    };

    tracker_->start();

    SwitcherController::Services services;
    services.platform = platform_;
    services.input = platform_.input;
    services.windows = windows_.get();
    services.privateAPI = privateAPI_.get();
    services.tracker = tracker_.get();
    services.prefs = &prefs;
    services.capture = capture_.get();
    services.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    services.beep = [] { QApplication::beep(); };
    switcher_ = std::make_unique<SwitcherController>(std::move(services));
    // The settings window's demonstration button connects to runDemo() here.
    // The permission hint opens the permission guide when it exists; until
    // then there is nothing on this desktop to grant.
    switcher_->onOpenPermissions = [] {};

    TerminationSignals::install(guarded([](AppDelegate& d, int sig) { d.handleTermination(sig); }));

    applyShortcuts(prefs.shortcuts());
    auto lastShortcuts = std::make_shared<QList<ShortcutConfig>>(prefs.shortcuts());
    connect(&prefs, &Preferences::shortcutsChanged, this,
            [this, lastShortcuts](const QList<ShortcutConfig>& v) {
                if (v == *lastShortcuts)
                    return;
                *lastShortcuts = v;
                applyShortcuts(v);
            });
    connect(&prefs, &Preferences::passthroughAppsChanged, this, [guarded](const QStringList&) {
        // On the next turn, when the property holds the new list.
        Dispatch::onMain(guarded([](AppDelegate& d) { d.updateKeysGoToApp(); }));
    });
    workspaceSignals_.push_back(platform_.workspace->didActivateApplication.connect(
        guarded([](AppDelegate& d, const RunningApp&) { d.updateKeysGoToApp(); })));
    connect(&NotificationCenter::shared(), &NotificationCenter::posted, this,
            [this](const QString& name, const QVariant& object) {
                if (name != QLatin1String("BrisquanderShortcutRecording"))
                    return;
                bool recording = object.typeId() == QMetaType::Bool && object.toBool();
                if (recording == recordingKeys_)
                    return;
                recordingKeys_ = recording;
                applyShortcuts(prefs.shortcuts());
            });
    updateKeysGoToApp();
    health_->onRivalChange = guarded([guarded](AppDelegate& d) {
        d.rivalRecheck_.cancel();
        d.rivalRecheck_ =
            Dispatch::after(0.5, guarded([](AppDelegate& d2) { d2.applyShortcuts(d2.prefs.shortcuts()); }));
    });

    // The menu-bar icon follows showMenuBarIcon once the status item exists.
    setGestureTap(prefs.trackpadGestures());
    connect(&prefs, &Preferences::trackpadGesturesChanged, this, [this](bool on) { setGestureTap(on); });
    connect(&prefs, &Preferences::layoutChanged, this, [this, guarded](LayoutStyle) {
        layoutDebounce_.cancel();
        layoutDebounce_ = Dispatch::after(1.0, guarded([](AppDelegate& d) { d.switcher_->prewarm(); }));
    });
    auto fingers = [this](GestureFingers f) { gestures_->fingers = f == GestureFingers::four ? 4 : 3; };
    auto direction = [this](SwipeDirection dir) { gestures_->vertical = dir == SwipeDirection::vertical; };
    auto speed = [this](SwipeSpeed s) {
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
    fingers(prefs.gestureFingers());
    direction(prefs.swipeDirection());
    speed(prefs.swipeSpeed());
    haptics(prefs.haptics());
    connect(&prefs, &Preferences::gestureFingersChanged, this, fingers);
    connect(&prefs, &Preferences::swipeDirectionChanged, this, direction);
    connect(&prefs, &Preferences::swipeSpeedChanged, this, speed);
    connect(&prefs, &Preferences::hapticsChanged, this, haptics);

    gestures_->onBegin = [this]() -> bool {
        if (switcher_->isActive())
            return false;
        switcher_->open(true, SwitchScope::allWindows, std::nullopt);
        switcher_->openedByGesture = switcher_->isActive();
        return switcher_->isActive();
    };
    gestures_->onStep = [this](int n) {
        if (switcher_->isActive())
            switcher_->move(n, false);
    };
    gestures_->onEnd = [this] {
        if (switcher_->isActive() && !switcher_->searchActive())
            switcher_->commit();
    };
    gestures_->onCancel = [this] { switcher_->gestureCancelled(); };

    if (platform_.notifications) {
        showObserver_ = platform_.notifications->observe(
            showCommandNotification, guarded([](AppDelegate& d) { d.showFromCommandLine(); }));
        reopenObserver_ = platform_.notifications->observe(
            reopenCommandNotification, guarded([](AppDelegate& d) { d.applicationShouldHandleReopen(); }));
    }
    installStatusItem();
    writePermissionStatus();

    automation_ = false;
    for (const QString& option : automationOptions())
        automation_ = automation_ || hasArgument(option);

    // The tour connects its finish (runDemo) and practice hook here, and
    // opens when "onboardingDone" is false outside automation mode; the
    // updater starts after it.
    if (!automation_ || hasArgument("--idle-check"))
        warmUp_ = Dispatch::after(1.2, guarded([](AppDelegate& d) { d.switcher_->prewarm(); }));
    if (hasArgument("--demo"))
        switcher_->runDemo();
}

bool AppDelegate::applicationShouldHandleReopen() {
    // The settings window opens on its last pane here when it exists.
    return false;
}

void AppDelegate::applicationWillTerminate() {
    if (privateAPI_->hasSymbolicHotKeys())
        privateAPI_->setSystemSwitcherEnabled(true);
}

void AppDelegate::showFromCommandLine() {
    if (switcher_ && !switcher_->isActive())
        switcher_->open(true, SwitchScope::allWindows, std::nullopt);
}

void AppDelegate::handleTermination(int) {
    if (privateAPI_->hasSymbolicHotKeys())
        privateAPI_->setSystemSwitcherEnabled(true);
    exitProcess(0);
}

void AppDelegate::updateKeysGoToApp() {
    QString front;
    if (auto app = platform_.workspace->frontmostApplication())
        front = app->bundleIdentifier;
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

void AppDelegate::installStatusItem() {
    // The menu-bar icon and its panel are created here when they exist.
}

void AppDelegate::setSystemSwitcher(bool enabled) {
    systemSwitcherEnabled_ = enabled;
    if (privateAPI_->hasSymbolicHotKeys())
        privateAPI_->setSystemSwitcherEnabled(enabled);
}

void AppDelegate::applyShortcuts(const QList<ShortcutConfig>& shortcuts) {
    hotKeys_->unregisterAll();
    bool commandTab = false;
    for (const ShortcutConfig& s : shortcuts)
        commandTab = commandTab ||
                     (s.modifiers == QList<ModifierKey>{ModifierKey::command} && s.keyCode == tabKeyCode);
    setSystemSwitcher(commandTab ? false : !recordingKeys_);
    if (recordingKeys_ || keysGoToApp_)
        return;

    std::weak_ptr<AppDelegate*> weak = self_;
    std::set<QUuid> blocked;
    for (const ShortcutConfig& shortcut : shortcuts) {
        uint32_t mask = 0;
        uint64_t flags = 0;
        for (ModifierKey m : shortcut.modifiers) {
            mask |= hotKeyMask(m);
            flags |= modifierFlag(m);
        }
        // A stored shortcut without a modifier would take a plain key from
        // every application: it is never registered (and is not "taken").
        if (!HotKeyCenter::hasShortcutModifier(mask))
            continue;
        auto action = [weak, shortcut, flags](bool forward) {
            auto s = weak.lock();
            if (!s || !*s || !(*s)->switcher_)
                return;
            SwitcherController& switcher = *(*s)->switcher_;
            if (switcher.isActive())
                switcher.move(forward ? 1 : -1, true);
            else
                switcher.open(forward, shortcut.scope, flags);
        };
        bool ok = hotKeys_->registerHotKey(shortcut.keyCode, mask, [action] { action(true); });
        hotKeys_->registerHotKey(shortcut.keyCode, mask | HotKeyMask::shift, [action] { action(false); });
        if (!ok)
            blocked.insert(shortcut.id);
    }
    if (health_->blocked() != blocked)
        health_->setBlocked(blocked);
    writeShortcutStatus(shortcuts, blocked);
}

QString AppDelegate::shortcutStatusText(const QList<ShortcutConfig>& shortcuts,
                                        const std::set<QUuid>& blocked) const {
    QStringList lines;
    for (const ShortcutConfig& s : shortcuts) {
        bool bare = s.modifiers.isEmpty();
        QString state = bare                  ? QStringLiteral("not registered (no modifier)")
                        : blocked.count(s.id) ? QStringLiteral("TAKEN by another app")
                                              : QStringLiteral("ok");
        lines << s.modifierSymbols() + " " + keyName(s.keyCode) + " " + rawValue(s.scope) + ": " + state;
    }
    QString rival = health_->rival() && !health_->rival()->bundleIdentifier.isEmpty()
                        ? health_->rival()->bundleIdentifier
                        : QStringLiteral("none");
    lines << "other switcher running: " + rival;
    return lines.join('\n') + '\n';
}

void AppDelegate::writeShortcutStatus(const QList<ShortcutConfig>& shortcuts,
                                      const std::set<QUuid>& blocked) {
    StatusFiles::write("shortcuts.txt", shortcutStatusText(shortcuts, blocked));
}

QString AppDelegate::permissionStatusText() const {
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
