// Runs the life of every switch, from the trigger to the focused window:
// opens it over a snapshot of the desktop and the settings, holds the
// keyboard, watches the held modifiers, moves the selection, searches,
// performs card actions, commits, cancels, ends and focuses the chosen item.
// The list itself (ItemList), the cards (SwitchCards), the pictures
// (SwitchPictures) and the panel (SwitcherPresenter) live apart; the state of
// the running switch lives on its Switch, made by open() and gone at end().
// One instance lives for the whole process with the services, the caches
// and the panel; everything here runs on the main thread.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Input.h"
#include "platform/Lifetime.h"
#include "platform/Platform.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "surfaces/SwitcherSurface.h"
#include "switcher/EndReason.h"
#include "switcher/ItemAction.h"
#include "switcher/ItemList.h"
#include "switcher/KeyCommands.h"
#include "switcher/Switch.h"
#include "switcher/SwitchCards.h"
#include "switcher/SwitchItem.h"
#include "switcher/SwitchSettings.h"
#include "switcher/SwitcherPresenter.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QMenu;
class QScreen;

namespace bq {

class AppTracker;
class BackdropBlur;
class GlassView;
class PermissionHint;
class SearchBar;
class Preferences;
class DesktopSpaces;
class SwitchPictures;
class SwitcherPanel;
class SwitcherPresenter;
class WindowCapture;
class WindowSource;
class CardButtonsBinding;
class PointerGlide;
class WindowSpotlight;

class SwitcherController {
public:
    enum class PracticeEvent { began, moved, released, cancelled };
    using ItemAction = bq::ItemAction;
    // How a switch ends: with the selected item chosen, or with nothing.
    enum class Ending { committed, cancelled };

    // What the controller is given; every pointer must outlive it.
    struct Services {
        Platform platform;
        Input* input = nullptr;
        WindowSource* windows = nullptr;
        DesktopSpaces* desktopSpaces = nullptr;
        AppTracker* tracker = nullptr;
        Preferences* prefs = nullptr;
        WindowCapture* capture = nullptr; // null: no window pictures
        // Makes the view of a layout as a child of `parent`.
        std::function<SwitcherSurface*(LayoutStyle, QWidget* parent)> makeSurface;
        // The system beep of a refused action.
        std::function<void()> beep;
    };

    explicit SwitcherController(Services services);
    ~SwitcherController();
    SwitcherController(const SwitcherController&) = delete;
    SwitcherController& operator=(const SwitcherController&) = delete;

    // --- entry points for the application wiring.
    // A shortcut's hot key: moves the selection by one (wrapping) while a
    // switch runs, else opens one held by `holdFlags` (the shortcut's
    // modifiers as EventFlag bits).
    void shortcutPressed(SwitchDirection direction, SwitchScope scope, uint64_t holdFlags);
    // Starts a switch; nothing held (gesture, command line, demo) = nullopt.
    void open(SwitchDirection direction, SwitchScope scope, std::optional<uint64_t> holdFlags);
    // Trackpad swipes: begin opens a held-less switch, step moves, end commits.
    // True when the swipe opened a switch (its opening is its first step).
    bool gestureBegan();
    void gestureStep(int delta);
    void gestureEnded();
    void gestureCancelled();
    // The command-line "show" request: a switch with nothing held.
    void showFromCommandLine();
    void runDemo();
    void prewarm();
    // The desktop changed / an app other than this process lost the front.
    void activeSpaceChanged();
    void appDeactivated(std::optional<RunningApp> app);

    void commit();
    void cancel(EndReason reason);
    void end(Ending ending, EndReason reason);
    void move(int delta, bool wrap);
    void select(int index);
    void perform(ItemAction action, std::optional<int> index = std::nullopt);

    // The tour's practice hook: while set, commit and cancel only report.
    std::function<void(PracticeEvent)> practice;
    // Called when the permission hint is clicked.
    std::function<void()> onOpenPermissions;
    bool passive = false; // self-tests: no grab, no reactivation
    // The running switch was opened by a swipe (its end and a desktop change end it).
    bool openedByGesture() const { return current().openedByGesture; }
    void setOpenedByGesture();

    // --- state, read by the wiring, the tests and the diagnostics.
    bool isActive() const { return switch_ != nullptr; }
    // How long one tab scan may take before it settles for what it found.
    void setTabScanBudget(double seconds) { tabScanBudget_ = seconds; }
    // Between switches these read as a switch with nothing in it.
    bool isVisible() const { return current().visible; }
    bool searchActive() const { return current().searchActive; }
    const QString& query() const { return current().query; }
    int selection() const { return current().selection; }
    bool windowMode() const { return current().mode == CardMode::windows; }
    const std::vector<SwitchItem>& items() const { return current().items; }
    const std::vector<SwitchItem>& allItems() const { return current().allItems; }
    const std::vector<SwitchItem>& windowList() const { return current().windowList; }
    const std::optional<SwitchItem>& origin() const { return current().origin; }
    SwitcherSurface* surface() const;
    SwitcherPresenter& presenter() const { return *presenter_; }
    SwitcherPanel* panel() const;
    SearchBar* searchBar() const;
    PermissionHint* permissionHint() const;
    // The full-panel blurred backdrop (background blur), the masked blur
    // (background clear in the 3D layouts) and the glass behind the stage.
    BackdropBlur* backdrop() const;
    BackdropBlur* blur() const;
    GlassView* stageGlass() const;
    QImage blurMask(int width, int height);
    // The settings of the running (or last) switch.
    const SwitchSettings& settings() const { return settings_; }
    EndReason lastEndReason() const { return last_.endReason; }
    // The opening steps of the running switch, else of the last one.
    const std::vector<std::pair<QString, double>>& timings() const {
        return switch_ ? switch_->timings : last_.timings;
    }
    const QString& selfTestOpening() const { return last_.opening; }
    const QString& selfTestHandOff() const { return last_.handOff; }
    double warmUpTime() const { return last_.warmUpTime; }
    const std::map<uint32_t, CardContent>& thumbnails() const;
    // The card hover buttons, the selected window's spotlight, the pointer glide (null without input).
    CardButtonsBinding* cardButtons() const { return cardButtons_.get(); }
    WindowSpotlight* spotlight() const { return spotlight_.get(); }
    PointerGlide* pointerGlide() const { return pointerGlide_.get(); }

    // --- keys, search and pointer input.
    bool handleKey(const KeyEvent& e); // false when no switch is running
    void beginSearch();
    void refilter(std::optional<QString> keeping);
    void cardClicked(int index);
    void backgroundClicked();
    void scrolled(const SurfaceScrollEvent& e, bool phaseEnded = false);
    void showContextMenu(int index, const SurfaceMouseEvent& e);
    QMenu* contextMenu() const { return menu_; }
    void hoverSelect(QPointF point);

    // Returns free memory to the system 2 s after the last call (one pending
    // request for the whole process; the settings window calls it too).
    static void scheduleMemoryRelief();

    // --- cards and captions.
    // What this switch's cards are made from (SwitchCards).
    CardContext cardContext() const;
    bool isPrivateWindow(const WindowInfo& w) const;
    bool mayShowPicture(const SwitchItem& item) const;
    void refreshSurface();

    // --- list changes while open.
    void remove(const std::function<bool(const SwitchItem&)>& where);
    void replaceWindow(uint32_t id, const WindowInfo& with);
    void offscreenWindowsChanged();
    void appTerminated(int32_t pid);

    // --- tabs (SwitcherTabs.cpp): scanned off the main thread while a switch is open.
    void startTabScan();
    // The screen picture and the cards' pictures of this switch, once.
    void startPictures();
    // A scan's result; it changes the open list only while `asked` runs.
    void tabsArrived(const TabSource::Scan& scan, const std::set<int32_t>& pids,
                     const std::weak_ptr<Switch>& asked);
    void storeTabShot(uint32_t windowID, const QString& title, const CardContent& picture);
    std::optional<QString> tabShotTitle(uint32_t windowID) const;
    const std::map<uint32_t, std::vector<TabInfo>>& tabsByWindow() const { return current().tabsByWindow; }
    const std::set<uint32_t>& privacyChecked() const { return privacyChecked_; }
    // Waits for the scans queued so far (tests, shutdown).
    void waitForTabScans();

    // --- diagnostics.
    QString debugSummary() const;
    QString selfTestState() const;
    QString settingsSummary() const;
    QStringList itemDescriptions() const;
    QString describeItem(const SwitchItem& item) const;
    static QString describeFrame(const CardHover& hover);
    QString cardIndex(QPointF screenPoint) const;
    // Where a press hits the hover buttons (global points); nothing while they are hidden.
    std::optional<QPointF> groupPointerPoint() const;
    void typeQuery(const QString& text);
    void applyFakeDockBadges();

    // Test seam: the clock-driven modifier poll (normally a 1/120 s timer;
    // where the platform reports each modifier change, a rare safety net
    // for a report that never came).
    void pollModifiers();
    void modifiersReleased();
    static constexpr double modifierPollInterval = 1.0 / 120;
    static constexpr double modifierSafetyPollInterval = 0.1;

private:
    // The running switch, or an empty one between switches.
    const Switch& current() const;
    // Runs fn `seconds` from now unless the running switch has ended by then
    // (nothing without a running switch).
    void afterInSwitch(double seconds, Task fn);
    // open, in steps
    bool buildList(Switch& sw, SwitchDirection direction, std::optional<RunningApp> front);
    void attachSurface();
    QScreen* chooseScreen(std::optional<int32_t> frontPID) const;
    DesktopSnapshot readDesktop(const SessionApps& session, bool withWindows, bool otherDesktops) const;
    void rebuildAllItems(Switch& sw);
    SwitcherPresenter::Look look() const;
    void readDockBadges();
    void startModifierPoll();
    void schedulePoll(double interval);
    void stopModifierPoll();
    void takeKeyboard();
    void releaseKeyboard();

    // focus
    void focus(const SwitchItem& item);
    void scheduleFocus(const SwitchItem& item, double after);
    void flushPendingFocus();
    void activateApp(const RunningApp& app, bool relaunch);
    void reactivateOnCurrentDesktop();
    void openRecent(const RecentApp& recent);

    // hover buttons, spotlight and pointer glide (SwitcherOverlays.cpp)
    void makeOverlays();
    void followPointer(const WindowInfo& window);

    // showing
    void showPanel();
    // The window list changed after the list was read: read it again.
    void refreshListForShow();
    void hidePanel(Ending ending, bool wasVisible);
    void updateTitle(bool animated);
    void updateSearchBar();
    void updatePermissionHint();

    // pictures
    void schedulePrewarm(std::optional<std::set<int32_t>> pids, double after);

    // actions
    void closeWindowPolitely(const WindowInfo& w, int32_t pid);
    void setMinimized(const WindowInfo& w, int32_t pid, bool minimized);
    void toggleWindowFullScreen(const WindowInfo& w, int32_t pid);
    void refreshWindowsLater(const std::vector<uint32_t>& ids, int32_t pid);
    void checkClosedLater(const std::vector<SwitchItem>& gone, int32_t pid);
    void runMenuAction(ItemAction action, const QString& key);
    void typed(const KeyCommand& c);

    // tabs (SwitcherTabs.cpp)
    void wantTrees();
    void seedTabs(Switch& sw);
    void selectTab(const TabInfo& tab);

    bool accessibilityTrusted() const;
    bool screenRecordingAllowed() const;
    void beep() const;
    void report(PracticeEvent e) const;

    // The services, and the panel with what draws on it.
    Services s_;
    SwitchSettings settings_; // read at each open (and when idle work needs them)
    std::unique_ptr<SwitcherPresenter> presenter_;
    std::unique_ptr<SwitchPictures> pictures_;
    QMenu* menu_ = nullptr;

    // Null between switches. Only this holds it: work for one switch keeps a
    // weak handle (or is the switch's own and goes with it).
    std::shared_ptr<Switch> switch_;
    LastSwitch last_;

    // Caches kept across switches: windows found private, tabs and their
    // pictures, launcher badges, whether other programs' trees are wanted,
    // the app last in front.
    std::set<uint32_t> privateWindowIDs_;
    std::map<uint32_t, std::vector<TabInfo>> tabCache_;
    std::set<uint32_t> privacyChecked_;
    std::map<QString, CardContent> tabShots_;
    std::vector<QString> tabShotOrder_;
    std::map<QString, QString> badges_; // launcher badge label by app id
    bool badgeRead_ = false;
    std::optional<bool> treesWanted_;
    int32_t lastActivePID_ = 0;

    // Work of the controller's own, beyond any one switch: a focus that
    // waits out the hand-off after its switch ended; after a cancelled
    // gesture switch, the wait for the desktop change it may have started
    // (a new switch ends it); the rescan of minimized and hidden windows.
    struct PendingFocus {
        SwitchItem item;
        Cancellable work;
    };
    std::optional<PendingFocus> pendingFocus_;
    Cancellable gestureFollowUp_;
    Cancellable offscreenRescan_;

    // The tab scans' own queue, and the flag that ends a running scan at its
    // next call once the controller goes.
    std::unique_ptr<SerialQueue> tabQueue_;
    std::shared_ptr<std::atomic<bool>> tabScansStop_ = std::make_shared<std::atomic<bool>>(false);
    double tabScanBudget_ = TabSource::scanBudget;
    // Its connections to the services' signals.
    int spaceSignal_ = 0, activateSignal_ = 0, windowListSignal_ = 0, terminateSignal_ = 0,
        offscreenSignal_ = 0;
    // On the panel: the hover buttons and the spotlight; and the pointer glide.
    std::unique_ptr<CardButtonsBinding> cardButtons_;
    std::unique_ptr<WindowSpotlight> spotlight_;
    std::unique_ptr<PointerGlide> pointerGlide_;
    Lifetime<SwitcherController> life_{this}; // last: guards die first
};

} // namespace bq
