// Running applications on X11: the processes owning managed windows
// (_NET_WM_PID). Identity from WM_CLASS through the desktop files; name from
// the desktop file, else the class; icon from _NET_WM_ICON (largest), else
// the desktop file's icon in the theme. Hiding an app iconifies its windows
// and marks them, so every process (the command line too) sees it hidden.
// With events started, a process that exits is noticed through its pidfd.
// Main thread only (it keeps the apps it has seen); the window facilities
// beside it may be used from any thread.
#pragma once

#include "platform/Workspace.h"
#include "platform/x11/X11Clients.h"
#include "platform/x11/X11DesktopEntries.h"

#include <map>
#include <memory>

class QSocketNotifier;

namespace bq::x11 {

class X11WindowServer;

class X11Workspace : public Workspace {
public:
    X11Workspace(X11Clients& clients, X11WindowServer& server);
    ~X11Workspace() override;

    std::vector<RunningApp> runningApplications() override;
    std::optional<RunningApp> application(int32_t pid) override;
    std::optional<RunningApp> frontmostApplication() override;
    int32_t ownPID() override;
    bool isHidden(int32_t pid) override;
    bool isTerminated(int32_t pid) override;
    QImage icon(int32_t pid, int size) override;
    bool activate(int32_t pid) override;
    bool hide(int32_t pid) override;
    bool unhide(int32_t pid) override;
    bool terminate(int32_t pid) override;
    bool forceTerminate(int32_t pid) override;
    bool openApplication(const QString& bundlePath) override;

    // Re-reads the desktop and announces launches, quits, activation and
    // hide changes (the backend calls it when the client list, the active
    // window or a window state changed). Main thread.
    void refresh();

private:
    struct Known;
    std::vector<RunningApp> appsFrom(const Snapshot& s);
    RunningApp describe(int32_t pid, const std::vector<const Client*>& windows, const Snapshot& s);
    void watchExit(int32_t pid);
    void processExited(int32_t pid);

    X11Clients& clients_;
    X11WindowServer& server_;
    X11DesktopEntries entries_;
    std::map<int32_t, std::unique_ptr<Known>> known_; // apps seen while events run
    int32_t frontPID_ = 0;
    bool tracking_ = false;
};

} // namespace bq::x11
