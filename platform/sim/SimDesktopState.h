// What the sim desktop is made of, as its facilities see it: the apps, the
// windows in their stacking order, the displays, the flags a test sets and
// the record of what the code under test did, with the lookups and the
// changes a facility asks for. SimDesktop (SimDesktop.h) is the one kind:
// it also holds the facilities and announces each change through their
// signals.
#pragma once

#include "platform/WindowServer.h"
#include "platform/Workspace.h"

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

class SimDesktopState {
public:
    virtual ~SimDesktopState() = default;

    // --- lookup (nullptr when absent).
    SimApp* app(int32_t pid);
    SimWindow* window(uint32_t id);
    // Whether a window is on screen now.
    bool isOnscreen(const SimWindow& w) const;
    RunningApp runningApp(const SimApp& a) const;

    // --- changes, announced through the facilities' signals.
    virtual void launchApp(int32_t pid) = 0;    // didLaunchApplication
    virtual void quitApp(int32_t pid) = 0;      // removes its windows; didTerminateApplication
    virtual void removeWindow(uint32_t id) = 0; // windowListChanged
    virtual void raiseWindow(uint32_t id) = 0;  // to the front; active window and front app follow
    virtual void setMinimized(uint32_t id, bool minimized) = 0;
    virtual void setHidden(int32_t pid, bool hidden) = 0;
    virtual void setCurrentDesktop(int display, int desktop) = 0; // activeSpaceDidChange
    virtual void setFrontmost(int32_t pid) = 0;                   // didActivateApplication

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
};

} // namespace bq::sim
