// The running applications and what happens to them: launch, quit,
// activation, hide and unhide.
//
// An application is a program, not a process: on X11 the windows of one
// desktop entry, whichever processes made them. Its identifier is its
// desktop-file id (without ".desktop"), else its WM_CLASS class; that id is
// used everywhere an app is named (tracker, exceptions, settings, status
// files). Its `pid` is the key the window model knows it by (the owner of
// its windows); what needs real processes uses `processes`.
#pragma once

#include "platform/Signal.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace bq {

enum class ActivationPolicy {
    regular,    // has ordinary windows: counts as an app the user switches to
    accessory,  // only panels, tool windows, or a tray icon
    prohibited, // no windows at all
};

// A snapshot of one running application. State that changes (hidden,
// terminated) is read again through the Workspace when it matters.
struct RunningApp {
    int32_t pid = 0;                // the app's key: one of its processes, else a number above them all
    std::vector<int32_t> processes; // its running local processes; empty when none is known
    QString desktopID;              // desktop-file id, else WM_CLASS class; may be empty
    QString bundlePath;             // the desktop file, when there is one
    QString localizedName;          // empty when the app has no name
    ActivationPolicy activationPolicy = ActivationPolicy::prohibited;
    bool isHidden = false;
    bool isTerminated = false;
    bool isActive = false;

    bool operator==(const RunningApp& o) const { return pid == o.pid; }
};

class Workspace {
public:
    virtual ~Workspace() = default;

    // Every running application known to the desktop, in a stable order
    // (on X11: by key, which is about launch order).
    virtual std::vector<RunningApp> runningApplications() = 0;
    // The application of a key (RunningApp::pid), if it is running.
    virtual std::optional<RunningApp> application(int32_t pid) = 0;
    // The application in front (owner of the active window), if any.
    virtual std::optional<RunningApp> frontmostApplication() = 0;
    // This process's id.
    virtual int32_t ownPID() = 0;

    // Live state.
    virtual bool isHidden(int32_t pid) = 0;
    virtual bool isTerminated(int32_t pid) = 0;
    // The app's icon at about `size` pixels; null when it has none.
    virtual QImage icon(int32_t pid, int size) = 0;

    // Actions; each returns whether it was sent.
    virtual bool activate(int32_t pid) = 0;  // brings the app's front window forward
    virtual bool hide(int32_t pid) = 0;      // hides every window of the app
    virtual bool unhide(int32_t pid) = 0;    // shows them again
    virtual bool terminate(int32_t pid) = 0; // asks the app to quit: closes its windows politely
    // Ends the app's processes at once (SIGKILL), only those of this user;
    // false when refused or not possible.
    virtual bool forceTerminate(int32_t pid) { return false; }
    // Starts an app from its desktop file or executable path.
    virtual bool openApplication(const QString& bundlePath) = 0;
    // The accessibility setting asking for less see-through glass; X11
    // desktops have none, so false there.
    virtual bool accessibilityDisplayShouldReduceTransparency() { return false; }
    // The running window manager's own name ("Openbox"), "" when none says.
    virtual QString windowManagerName() { return {}; }
    // Whether a screen reader runs (it hears what the switcher announces).
    // Never waits: the answer may lag the screen reader's start a moment.
    virtual bool screenReaderRunning() { return false; }

    // --- notifications, on the main thread.
    Signal<const RunningApp&> didLaunchApplication;
    Signal<const RunningApp&> didTerminateApplication;
    Signal<const RunningApp&> didActivateApplication;
    Signal<const RunningApp&> didHideApplication;
    Signal<const RunningApp&> didUnhideApplication;
    Signal<> activeSpaceDidChange;
};

} // namespace bq
