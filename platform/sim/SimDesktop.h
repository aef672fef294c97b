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
#include "platform/sim/SimDesktopState.h"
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

class SimDesktop : public SimDesktopState {
public:
    SimDesktop();
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // --- building. New windows go to the front of the stacking order.
    SimApp& addApp(int32_t pid, const QString& name, const QString& desktopID = {},
                   ActivationPolicy policy = ActivationPolicy::regular);
    SimWindow& addWindow(uint32_t id, int32_t pid, const QString& title, QRectF bounds = {0, 0, 800, 600});
    SimDisplay& addDisplay(QRectF frame, int desktops);

    // --- changes (see SimDesktopState), announced through the facilities' signals.
    void launchApp(int32_t pid) override;
    void quitApp(int32_t pid) override;
    void removeWindow(uint32_t id) override;
    void raiseWindow(uint32_t id) override;
    void setMinimized(uint32_t id, bool minimized) override;
    void setHidden(int32_t pid, bool hidden) override;
    void setCurrentDesktop(int display, int desktop) override;
    void setFrontmost(int32_t pid) override;
    // A busy window manager: with `managerLags` set, activation requests
    // wait until this acts on the first `count` of them, oldest first.
    void managerCatchesUp(size_t count = SIZE_MAX);

    SimWindowServer windowServer;
    SimAccessibility accessibility;
    SimWorkspace workspace;
    SimPermissions permissions;
    SimDistributedNotifications notifications;
    SimLoginItem loginItem;
    SimCompositing compositing;

    Platform platform();
};

} // namespace bq::sim
