// The settings model: every user setting as an observable property, loaded
// once from the user defaults and written back on every assignment.
//
// Each setting has a getter, a setter and a change signal. A setter always
// publishes and saves, also when the value equals the current one. The
// change signal carries the new value and is emitted before the property
// holds it (objectWillChange() comes first of all), so a slot uses the value
// it is handed rather than reading the property back; slots that debounce or
// defer run after the save. Qt signals only report changes, so subscribers
// skip the current value by construction. Main thread only.
#pragma once

#include "platform/Defaults.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QObject>
#include <QStringList>

namespace bq {

class TrackpadSettings;

class Preferences : public QObject {
    Q_OBJECT
public:
    // Loads every setting from `defaults`; the finger count's default asks
    // `trackpad`. Creation writes nothing.
    Preferences(Defaults& defaults, TrackpadSettings& trackpad, QObject* parent = nullptr);

    // The two default shortcuts (Option-Tab, all windows; Option-grave
    // accent, current app), built once per process so their ids stay the same.
    static const QList<ShortcutConfig>& defaultShortcuts();

    // The user-defaults key of every setting (its name), in load order.
    static const QStringList& keys();

    // the hot keys that open the switcher
    QList<ShortcutConfig> shortcuts() const { return shortcuts_; }
    void setShortcuts(const QList<ShortcutConfig>& value);
    // the switcher layout (a stored shelf loads as coverFlow)
    LayoutStyle layout() const { return layout_; }
    void setLayout(LayoutStyle value);
    // light or dark look of the switcher
    Theme theme() const { return theme_; }
    void setTheme(Theme value);
    // the look of the layout
    StyleParameters style() const { return style_; }
    void setStyle(const StyleParameters& value);
    // a small app icon in the corner of each window card
    bool showAppIcons() const { return showAppIcons_; }
    void setShowAppIcons(bool value);
    // a mark on minimized windows and windows on other desktops
    bool showBadges() const { return showBadges_; }
    void setShowBadges(bool value);
    // what releasing the modifier does
    ReleaseAction releaseAction() const { return releaseAction_; }
    void setReleaseAction(ReleaseAction value);
    // seconds before the panel is shown
    double showDelay() const { return showDelay_; }
    void setShowDelay(double value);
    // trackpad swipes open the switcher
    bool trackpadGestures() const { return trackpadGestures_; }
    void setTrackpadGestures(bool value);
    // fingers of the switcher swipe
    GestureFingers gestureFingers() const { return gestureFingers_; }
    void setGestureFingers(GestureFingers value);
    // how far to swipe to move one window
    SwipeSpeed swipeSpeed() const { return swipeSpeed_; }
    void setSwipeSpeed(SwipeSpeed value);
    // haptic feedback on swipe steps
    bool haptics() const { return haptics_; }
    void setHaptics(bool value);
    // include windows from all desktops
    bool allSpaces() const { return allSpaces_; }
    void setAllSpaces(bool value);
    // placement of minimized windows
    WindowPlacement minimizedWindows() const { return minimizedWindows_; }
    void setMinimizedWindows(WindowPlacement value);
    // placement of windows of hidden apps
    WindowPlacement hiddenWindows() const { return hiddenWindows_; }
    void setHiddenWindows(WindowPlacement value);
    // placement of full-screen windows
    WindowPlacement fullScreenWindows() const { return fullScreenWindows_; }
    void setFullScreenWindows(WindowPlacement value);
    // order of the windows
    WindowOrder windowOrder() const { return windowOrder_; }
    void setWindowOrder(WindowOrder value);
    // list apps with no open windows
    bool windowlessApps() const { return windowlessApps_; }
    void setWindowlessApps(bool value);
    // pointing at a card selects it
    bool selectOnHover() const { return selectOnHover_; }
    void setSelectOnHover(bool value);
    // move the pointer to the focused window
    PointerFollow pointerFollows() const { return pointerFollows_; }
    void setPointerFollows(PointerFollow value);
    // the display the switcher opens on
    ScreenChoice screenChoice() const { return screenChoice_; }
    void setScreenChoice(ScreenChoice value);
    // keys of the card actions
    ActionKeys actionKeys() const { return actionKeys_; }
    void setActionKeys(const ActionKeys& value);
    // H J K L move the selection
    bool vimKeys() const { return vimKeys_; }
    void setVimKeys(bool value);
    // show the apps' badge labels on cards
    bool dockBadges() const { return dockBadges_; }
    void setDockBadges(bool value);
    // what the caption shows
    TitleContent titleContent() const { return titleContent_; }
    void setTitleContent(TitleContent value);
    // where a long caption is shortened
    TitleCut titleCut() const { return titleCut_; }
    void setTitleCut(TitleCut value);
    // switcher animations
    bool animations() const { return animations_; }
    void setAnimations(bool value);
    // direction of the switcher swipe
    SwipeDirection swipeDirection() const { return swipeDirection_; }
    void setSwipeDirection(SwipeDirection value);
    // windows of every display, or only of the one the switcher opens on
    ScreenFilter screenFilter() const { return screenFilter_; }
    void setScreenFilter(ScreenFilter value);
    // app ids left out of the switcher
    QStringList excludedApps() const { return excludedApps_; }
    void setExcludedApps(const QStringList& value);
    // app ids that keep the shortcut keys while in front
    QStringList passthroughApps() const { return passthroughApps_; }
    void setPassthroughApps(const QStringList& value);
    // action buttons on the card under the pointer
    bool hoverButtons() const { return hoverButtons_; }
    void setHoverButtons(bool value);
    // outline the selected window on screen
    bool highlightWindow() const { return highlightWindow_; }
    void setHighlightWindow(bool value);
    // browser and terminal tabs as items
    ExtraItems tabs() const { return tabs_; }
    void setTabs(ExtraItems value);
    // recently quit apps as items
    ExtraItems recentApps() const { return recentApps_; }
    void setRecentApps(ExtraItems value);
    // show when each window was last used
    bool showLastUsed() const { return showLastUsed_; }
    void setShowLastUsed(bool value);
    // live picture of the selected window
    bool livePreview() const { return livePreview_; }
    void setLivePreview(bool value);
    // pictures only while open, or also right after leaving an app
    CapturePolicy capturePolicy() const { return capturePolicy_; }
    void setCapturePolicy(CapturePolicy value);
    // treatment of private browsing windows
    PrivateWindows privateWindows() const { return privateWindows_; }
    void setPrivateWindows(PrivateWindows value);
    // the status item
    bool showMenuBarIcon() const { return showMenuBarIcon_; }
    void setShowMenuBarIcon(bool value);

    // JSON-encodes value and stores it under key; a value that cannot be
    // encoded stores nothing.
    template <class T> void save(const T& value, const QString& key);

    // Every setting back to its default, each assignment publishing and
    // saving; the layout becomes coverFlow with its default style and titles
    // shown. Legacy and unmanaged keys are left alone.
    void resetToDefaults();
    // Switches to `layout` with that layout's default style, keeping showTitles.
    void applyLayout(LayoutStyle layout);
    // Whether the style differs from the layout's default in more than showTitles.
    bool styleIsModified() const;
    // Whether the switcher is drawn dark: the theme, or for `system` the
    // application's palette.
    bool prefersDark() const;

signals:
    void objectWillChange();
    void shortcutsChanged(const QList<ShortcutConfig>& value);
    void layoutChanged(LayoutStyle value);
    void themeChanged(Theme value);
    void styleChanged(const StyleParameters& value);
    void showAppIconsChanged(bool value);
    void showBadgesChanged(bool value);
    void releaseActionChanged(ReleaseAction value);
    void showDelayChanged(double value);
    void trackpadGesturesChanged(bool value);
    void gestureFingersChanged(GestureFingers value);
    void swipeSpeedChanged(SwipeSpeed value);
    void hapticsChanged(bool value);
    void allSpacesChanged(bool value);
    void minimizedWindowsChanged(WindowPlacement value);
    void hiddenWindowsChanged(WindowPlacement value);
    void fullScreenWindowsChanged(WindowPlacement value);
    void windowOrderChanged(WindowOrder value);
    void windowlessAppsChanged(bool value);
    void selectOnHoverChanged(bool value);
    void pointerFollowsChanged(PointerFollow value);
    void screenChoiceChanged(ScreenChoice value);
    void actionKeysChanged(const ActionKeys& value);
    void vimKeysChanged(bool value);
    void dockBadgesChanged(bool value);
    void titleContentChanged(TitleContent value);
    void titleCutChanged(TitleCut value);
    void animationsChanged(bool value);
    void swipeDirectionChanged(SwipeDirection value);
    void screenFilterChanged(ScreenFilter value);
    void excludedAppsChanged(const QStringList& value);
    void passthroughAppsChanged(const QStringList& value);
    void hoverButtonsChanged(bool value);
    void highlightWindowChanged(bool value);
    void tabsChanged(ExtraItems value);
    void recentAppsChanged(ExtraItems value);
    void showLastUsedChanged(bool value);
    void livePreviewChanged(bool value);
    void capturePolicyChanged(CapturePolicy value);
    void privateWindowsChanged(PrivateWindows value);
    void showMenuBarIconChanged(bool value);

private:
    void load();
    GestureFingers fingerRule() const;
    template <class T> std::optional<T> stored(const QString& key) const;

    Defaults& defaults_;
    TrackpadSettings& trackpad_;
    QList<ShortcutConfig> shortcuts_{};
    LayoutStyle layout_{};
    Theme theme_{};
    StyleParameters style_{};
    bool showAppIcons_{};
    bool showBadges_{};
    ReleaseAction releaseAction_{};
    double showDelay_{};
    bool trackpadGestures_{};
    GestureFingers gestureFingers_{};
    SwipeSpeed swipeSpeed_{};
    bool haptics_{};
    bool allSpaces_{};
    WindowPlacement minimizedWindows_{};
    WindowPlacement hiddenWindows_{};
    WindowPlacement fullScreenWindows_{};
    WindowOrder windowOrder_{};
    bool windowlessApps_{};
    bool selectOnHover_{};
    PointerFollow pointerFollows_{};
    ScreenChoice screenChoice_{};
    ActionKeys actionKeys_{};
    bool vimKeys_{};
    bool dockBadges_{};
    TitleContent titleContent_{};
    TitleCut titleCut_{};
    bool animations_{};
    SwipeDirection swipeDirection_{};
    ScreenFilter screenFilter_{};
    QStringList excludedApps_{};
    QStringList passthroughApps_{};
    bool hoverButtons_{};
    bool highlightWindow_{};
    ExtraItems tabs_{};
    ExtraItems recentApps_{};
    bool showLastUsed_{};
    bool livePreview_{};
    CapturePolicy capturePolicy_{};
    PrivateWindows privateWindows_{};
    bool showMenuBarIcon_{};
};

template <class T> void Preferences::save(const T& value, const QString& key) {
    QJsonValue json = toJson(value);
    if (json.isUndefined())
        return;
    defaults_.setValue(key, json);
}

} // namespace bq
