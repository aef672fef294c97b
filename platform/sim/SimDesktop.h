// An in-memory desktop for unit tests: apps, windows in a stacking order,
// displays with desktops, minimized / full-screen / hidden windows,
// permission flags, the parts inside windows and programs that do not
// answer for them, and window-server facilities that can be taken away.
//
// Tests build the desktop with the add* calls, change it with the plain
// mutators (which announce the change through the facilities' signals, as a
// real desktop would), and hand platform() (or the single facilities) to the
// code under test. Everything runs on the calling thread.
#pragma once

#include "platform/Platform.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "platform/sim/SimAccessibility.h"
#include "platform/sim/SimCompositing.h"
#include "platform/sim/SimDistributedNotifications.h"
#include "platform/sim/SimLoginItem.h"
#include "platform/sim/SimPermissions.h"
#include "platform/sim/SimWindowServer.h"
#include "platform/sim/SimWorkspace.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bq::sim {

struct SimApp {
    int32_t pid = 0;
    QString desktopID;
    QString bundlePath;
    QString name;
    ActivationPolicy policy = ActivationPolicy::regular;
    bool hidden = false;
    bool terminated = false;
    QImage icon;
    // Whether it answers for the parts of its windows: false = never, so
    // every call on them fails with timedOut after the timeout.
    bool partsRespond = true;
};

struct SimWindow {
    uint32_t id = 0;
    int32_t pid = 0;
    QRectF bounds{0, 0, 800, 600};
    QString title;
    int layer = windowLayerNormal;
    std::optional<double> alpha;
    int display = 0; // index into displays
    int desktop = 1; // 1-based on its display; 0 = on every desktop
    bool minimized = false;
    bool fullScreen = false; // covers its display, on its desktop
    bool desktopElement = false;
    bool dialog = false;       // a dialog, not a window of its own
    bool refusesClose = false; // a close request leaves it open (the app asks to save)
};

struct SimDisplay {
    QString name = QStringLiteral("sim-0");
    QRectF frame{0, 0, 1920, 1080};
    // The desktops; those of the first display span every display, as on
    // X11 (the window server reports only them).
    int desktops = 1;
    int currentDesktop = 1;
};

class SimDesktop {
public:
    SimDesktop();
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // --- building. New windows go to the front of the stacking order.
    SimApp& addApp(int32_t pid, const QString& name, const QString& desktopID = {},
                   ActivationPolicy policy = ActivationPolicy::regular);
    SimWindow& addWindow(uint32_t id, int32_t pid, const QString& title, QRectF bounds = {0, 0, 800, 600});
    SimDisplay& addDisplay(QRectF frame, int desktops);

    // --- lookup (nullptr when absent).
    SimApp* app(int32_t pid);
    SimWindow* window(uint32_t id);

    // --- changes, announced through the facilities' signals.
    void launchApp(int32_t pid);    // didLaunchApplication
    void quitApp(int32_t pid);      // removes its windows; didTerminateApplication
    void removeWindow(uint32_t id); // windowListChanged
    void raiseWindow(uint32_t id);  // to the front; active window and front app follow
    void setMinimized(uint32_t id, bool minimized);
    void setHidden(int32_t pid, bool hidden);
    void setCurrentDesktop(int display, int desktop); // activeSpaceDidChange
    void setFrontmost(int32_t pid);                   // didActivateApplication
    // A busy window manager: with `managerLags` set, activation requests
    // wait until this acts on the first `count` of them, oldest first.
    void managerCatchesUp(size_t count = SIZE_MAX);

    // --- state the tests set directly.
    std::vector<SimApp> apps;       // launch order
    std::vector<SimWindow> windows; // front to back
    std::vector<SimDisplay> displays;
    int32_t frontmostPID = 0;
    std::optional<uint32_t> activeWindow;
    int32_t ownPID = 0; // this process (getpid() unless a test changes it)
    bool screenRecordingGranted = true;
    bool accessibilityTrusted = true;
    std::set<WindowServer::Facility> missingFacilities;
    bool managerLags = false;
    std::vector<uint32_t> heldActivations; // requests a lagging manager has not acted on

    // --- what the code under test did.
    std::vector<std::string> calls; // e.g. "setCurrentDesktop 1", "activateWindow 0x5"
    int screenCapturePreflights = 0;
    double partTimeWaited = 0;        // seconds spent waiting on unresponsive apps
    std::vector<double> partTimeouts; // the timeout of every call to an unresponsive app

    // Whether a window is on screen now.
    bool isOnscreen(const SimWindow& w) const;

    SimWindowServer windowServer;
    SimAccessibility accessibility;
    SimWorkspace workspace;
    SimPermissions permissions;
    SimDistributedNotifications notifications;
    SimLoginItem loginItem;
    SimCompositing compositing;

    Platform platform();
    RunningApp runningApp(const SimApp& a) const;
};

} // namespace bq::sim
