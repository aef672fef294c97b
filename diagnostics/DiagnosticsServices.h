// What the developer jobs are given by the application: the desktop's
// facilities, the running switcher, and two small windows into siblings
// (the settings window and the tray panel) that this folder may not include.
#pragma once

#include "platform/Platform.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace bq {

class Preferences;
class SyntheticInput;
class ShortcutHealth;
class SwitcherController;
class WindowCapture;
class WindowSource;

// The settings window, as the jobs see it.
struct SettingsAccess {
    // Shows the window behind every other one on that pane ("appearance"...;
    // empty or no pane name: the pane it shows).
    std::function<void(const QString& pane)> prepareBehind;
    std::function<QWidget*()> window; // null while it is not built
    // The live preview host a widget of a window draws (null for any other
    // widget; the hosts themselves are never on screen), and how many are alive.
    std::function<const QWidget*(const QWidget*)> previewHostDrawnBy;
    std::function<int()> previewsAlive;
};

// The tray panel, as the menu shot sees it; every member may be empty when
// the application has no tray panel.
struct MenuPanelAccess {
    std::function<void()> show, hide;
    std::function<QWidget*()> panel; // null while it is not shown
};

struct DiagnosticsServices {
    Platform platform;
    WindowSource* windows = nullptr;
    SwitcherController* switcher = nullptr;
    WindowCapture* capture = nullptr; // null: no window pictures
    Preferences* prefs = nullptr;
    ShortcutHealth* health = nullptr;
    // Keys and pointer through the display server; null: none can be sent.
    SyntheticInput* synthetic = nullptr;
    // Registers a release to run on every way out (a termination signal
    // included); returns an id for forgetRelease.
    std::function<int(std::function<void()>)> onWayOut;
    std::function<void(int)> forgetRelease;
    SettingsAccess settings;
    MenuPanelAccess menuPanel;
    // The desktop picture of the main display, at most `maxPixels` on its
    // longer side; null when there is none. Blocking, any thread.
    std::function<QImage(int maxPixels)> desktopPicture;
    // The desktop's wallpaper file, at most `maxPixels` on its longer side;
    // null when there is none. Blocking, any thread.
    std::function<QImage(int maxPixels)> desktopBackdrop;
    // New views for the snapshots, owned by the caller: a tour page (step 0
    // to 4) and the settings at a pane ("" for the current one) laid out for
    // a window `height` points high. Empty: not pictured.
    std::function<QWidget*(int step)> tourPage;
    std::function<QWidget*(const QString& pane, int height)> settingsPage;
    // Pictures of the permission guide's card into a path (its sibling
    // folder draws them); `done(ok)` after the last. Empty: not built.
    std::function<void(const QString& path, std::function<void(bool ok)> done)> guideShot;
    // The process arguments after the program's name.
    QStringList arguments;
    // Ends the application normally (the status is the exit status).
    std::function<void(int)> terminate;
};

} // namespace bq
