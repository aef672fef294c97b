// Running applications on X11: programs, each the managed windows of one
// desktop entry across its processes (X11Apps groups them). Name from the
// desktop file, else the class; icon from the windows (_NET_WM_ICON, else
// the WM_HINTS pixmap), else the desktop file's icon in the theme, else a
// generic one. Hiding an app iconifies its windows and marks them, so every
// process (the command line too) sees it hidden. Quitting closes its windows
// politely. With events started, the end of each of an app's processes is
// noticed through its pidfd; the app has quit when its last one has ended
// (an app with no local process: when its last window has gone).
// Main thread only (it keeps the apps it has seen); the window facilities
// beside it may be used from any thread.
#pragma once

#include "platform/Workspace.h"
#include "platform/x11/X11Clients.h"

#include <functional>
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
    QString windowManagerName() override;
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
    bool screenReaderRunning() override;
    bool openApplication(const QString& bundlePath) override;

    // Draws the icons (appIcon of X11Icons; set by X11Backend). Kept apart
    // so that the command line, which never draws, loads no graphical library.
    std::function<QImage(X11Connection&, std::vector<const Client*> windows, const std::optional<X11App>& app,
                         bool known, int size)>
        iconSource;

    // Re-reads the desktop and announces launches, quits, activation and
    // hide changes (the backend calls it when the client list, the active
    // window or a window state changed). Main thread.
    void refresh();

private:
    struct Known;
    struct Watch;
    std::vector<RunningApp> appsFrom(const Snapshot& s);
    RunningApp describe(int32_t key, const std::vector<const Client*>& windows, const Snapshot& s);
    std::vector<const Client*> windowsOf(int32_t key, const Snapshot& s);
    void watchProcesses(int32_t key, const std::vector<int32_t>& processes);
    // Hands each process found ended in the epoll set to processExited.
    void takeExits();
    void processExited(int32_t key, int32_t process);
    void terminated(int32_t key);

    X11Clients& clients_;
    X11WindowServer& server_;
    std::map<int32_t, std::unique_ptr<Known>> known_; // apps seen while events run, by key
    int epoll_ = -1;                                  // the pidfds of every known process
    std::unique_ptr<QSocketNotifier> exits_;          // on epoll_
    int32_t frontPID_ = 0;
    bool tracking_ = false;
    struct ScreenReader;
    std::shared_ptr<ScreenReader> screenReader_;
};

} // namespace bq::x11
