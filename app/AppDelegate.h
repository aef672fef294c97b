// The application delegate: creates and owns every long-lived object of the
// resident switcher, wires them to each other and to the settings once
// the event loop has started, and gives the system keys back on the way out.
// Everything here runs on the main thread.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "platform/Platform.h"
#include "preferences/SettingRecords.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <set>

namespace bq {

class AppTracker;
class DeveloperJobs;
class SyntheticInput;
class DesktopPictureSource;
class HotKeyCenter;
class NotificationCenter;
class OnboardingWindowController;
class PreviewModel;
struct PreviewSources;
struct OnboardingServices;
class Preferences;
class DesktopSpaces;
class ScreenRecordingPermission;
struct PaneServices;
class PermissionGuide;
class SettingsWindowController;
class StatusPanelController;
class ShortcutHealth;
class SwitcherController;
class TrackpadGestures;
class TrayStatusItem;
class Updates;
class WindowCapture;
class WindowSource;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The developer options that put the process in automation mode.
    static const QStringList& automationOptions();

    // `platform` and `prefs` must outlive the delegate. Creates, in order,
    // the tracker, the hot keys and the gesture recognizer.
    AppDelegate(Platform platform, Preferences& prefs, QStringList arguments, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The start-up sequence, once the event loop runs: starts the tracker, creates the switcher,
    // registers the shortcuts and subscribes to everything.
    void start();
    // Another start of the application while this one runs.
    bool reopen();
    // Normal termination: the system switcher keys are given back.
    void aboutToQuit();
    // The "show" command of the command line: a switch with nothing held.
    void showFromCommandLine();
    // SIGTERM, SIGINT, SIGHUP (delivered on the main thread).
    void handleTermination(int signal);

    void updateKeysGoToApp();
    void setGestureTap(bool enabled);
    void applyShortcuts(const QList<ShortcutConfig>& shortcuts);
    void writeShortcutStatus(const QList<ShortcutConfig>& shortcuts, const std::set<QUuid>& blocked);
    void writePermissionStatus();

    // The lines of "shortcuts.txt" and "permissions.txt".
    QString shortcutStatusText(const QList<ShortcutConfig>& shortcuts, const std::set<QUuid>& blocked) const;
    QString permissionStatusText() const;

    // Ends the process (exit status 0); replaceable in tests.
    std::function<void(int)> exitProcess;

    Preferences& prefs;
    AppTracker& tracker() const { return *tracker_; }
    HotKeyCenter& hotKeys() const { return *hotKeys_; }
    TrackpadGestures& gestures() const { return *gestures_; }
    ShortcutHealth& health() const { return *health_; }
    SwitcherController* switcher() const { return switcher_.get(); }
    SettingsWindowController& settings() const { return *settings_; }
    OnboardingWindowController& tour() const { return *tour_; }
    // The tray icon and its panel; null before start().
    TrayStatusItem* statusItem() const { return statusItem_.get(); }
    StatusPanelController* statusPanel() const { return statusPanel_.get(); }
    // What the settings panes use of the running application.
    const PaneServices& paneServices() const { return *panes_; }
    PermissionGuide& permissionGuide() const { return *guide_; }
    // The application's in-process notifications (shortcut recordings, the tour asked for).
    NotificationCenter& notifications() const { return *notifications_; }
    bool recordingKeys() const { return recordingKeys_; }
    bool keysGoToApp() const { return keysGoToApp_; }
    bool automation() const { return automation_; }
    bool systemSwitcherEnabled() const { return systemSwitcherEnabled_; }

private:
    void installStatusItem();
    void setSystemSwitcher(bool enabled);
    bool hasArgument(const QString& option) const;
    void startDeveloperJobs();

    Platform platform_;
    QStringList arguments_;
    // Before everything that starts it: it outlives them.
    std::unique_ptr<PermissionGuide> guide_;
    std::unique_ptr<Updates> updates_;
    std::unique_ptr<NotificationCenter> notifications_;
    // Stateless window-model services the tracker and the switcher share.
    std::unique_ptr<ScreenRecordingPermission> screenPermission_;
    std::unique_ptr<DesktopSpaces> spaces_;
    std::unique_ptr<WindowSource> windows_;
    std::unique_ptr<WindowCapture> capture_;

    std::unique_ptr<AppTracker> tracker_;
    std::unique_ptr<HotKeyCenter> hotKeys_;
    std::unique_ptr<TrackpadGestures> gestures_;
    std::unique_ptr<ShortcutHealth> health_;
    std::unique_ptr<SwitcherController> switcher_;
    std::unique_ptr<DesktopPictureSource> desktopPicture_;
    std::unique_ptr<PaneServices> panes_;
    std::unique_ptr<SettingsWindowController> settings_;
    std::unique_ptr<PreviewModel> tourPreview_;
    std::unique_ptr<OnboardingWindowController> tour_;
    std::unique_ptr<TrayStatusItem> statusItem_;
    std::unique_ptr<StatusPanelController> statusPanel_;
    std::unique_ptr<PreviewSources> snapshotSources_;  // the snapshots' own previews
    std::unique_ptr<OnboardingServices> snapshotTour_; // and tour models
    std::unique_ptr<SyntheticInput> syntheticInput_;   // keys the developer jobs press
    std::unique_ptr<DeveloperJobs> developerJobs_;     // the developer options' jobs

    bool recordingKeys_ = false;
    // Taken shortcuts the user was told of (by label); the first is also
    // shown once on screen, by the tray icon once it is there.
    std::set<QString> toldTaken_;
    QStringList takenNotice_; // title, text; empty once shown
    bool showedTaken_ = false;
    void tellTaken(const QString& shortcut);
    void showTakenNotice();
    bool keysGoToApp_ = false;
    bool automation_ = false;
    bool systemSwitcherEnabled_ = true;
    Cancellable layoutDebounce_, rivalRecheck_, warmUp_, trayWork_;
    std::vector<int> workspaceSignals_;
    int showObserver_ = 0;
    int reopenObserver_ = 0;
    Lifetime<AppDelegate> life_{this}; // last: guards die first
};

} // namespace bq
