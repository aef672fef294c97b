// The switcher on the real desktop, wired as the application wires it: the
// X11 backend, the settings (in a temporary store), the tracker, the window
// pictures, the grid view and the Option-Tab / Option-grave hot keys. For the
// tests and the benchmark that drive real switches with xdotool.
#pragma once

#include "XDesktop.h"

#include "platform/FileDefaults.h"
#include "platform/LinuxTrackpadSettings.h"
#include "platform/x11/X11Backend.h"
#include "preferences/Preferences.h"
#include "switcher/HotKeyCenter.h"
#include "switcher/SwitcherController.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace bq::xtest {

// Processes Qt events (and so the X connections) for `seconds`. Prefer a
// wait on the state the pause stands for: spinUntil, settleTimers below.
void spin(double seconds);
// Processes events until `condition` holds (true) or `seconds` pass (false).
bool spinUntil(const std::function<bool()>& condition, double seconds = loadedDeadline);
// Runs xdotool with these arguments while the event loop keeps running.
bool xdotoolAsync(const QStringList& args, double seconds = loadedDeadline);

struct SwitchSession {
    SwitchSession(); // check ok() before use
    ~SwitchSession();

    bool ok() const { return controller != nullptr; }
    // Registers Option-Tab (all windows, Shift for backwards) and
    // Option-grave (current app); false when the server refused Option-Tab.
    bool registerShortcuts();
    // Processes events until every timer armed so far (due within `seconds`)
    // has fired or been cancelled: how a test waits for a delayed check of
    // the switcher (a refused close, a refresh after a launch) to have run.
    bool settleTimers(double seconds = 3.0);

    QTemporaryDir store;
    std::unique_ptr<x11::X11Backend> backend;
    std::unique_ptr<FileDefaults> defaults;
    std::unique_ptr<LinuxTrackpadSettings> trackpad;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<DesktopSpaces> desktopSpaces;
    std::unique_ptr<WindowSource> windows;
    std::unique_ptr<ScreenRecordingPermission> permission;
    std::unique_ptr<AppTracker> tracker;
    std::unique_ptr<WindowCapture> capture;
    std::unique_ptr<HotKeyCenter> hotKeys;
    std::unique_ptr<SwitcherController> controller;
    int panelShows = 0; // times the panel was mapped

private:
    struct Timers;
    std::shared_ptr<Timers> timers_;
};

} // namespace bq::xtest
