// Every X11 facility of the application, created once at start-up over one
// connection. Other facilities (capture, hot keys, input...) are added here
// as members and created in create().
#pragma once

#include "platform/Platform.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Clients.h"
#include "platform/x11/X11Compositing.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DesktopLook.h"
#include "platform/x11/X11DistributedNotifications.h"
#include "platform/x11/X11HotKeys.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11KeyLayout.h"
#include "platform/x11/X11LauncherBadges.h"
#include "platform/x11/X11LoginItem.h"
#include "platform/x11/X11MapExposures.h"
#include "platform/x11/X11Permissions.h"
#include "platform/x11/X11ScreenCapture.h"
#include "platform/x11/X11WindowServer.h"
#include "platform/x11/X11Workspace.h"

#include <memory>
#include <string>

namespace bq::x11 {

struct X11Backend {
    // What create() builds: everything (the application), or only the window
    // model's facilities (connection, clients, window server, Accessibility,
    // workspace, permissions, notifications), which the command line needs
    // and which cost no extra connection or keyboard set-up.
    enum class Scope { everything, windowModel };

    // Connects to $DISPLAY (or `display`) and builds the facilities of
    // `scope`; the others stay null. Returns nullptr with a one-line reason
    // in `error` when no X server is reachable.
    static std::unique_ptr<X11Backend> create(std::string* error, const char* display = nullptr,
                                              Scope scope = Scope::everything);
    ~X11Backend();

    // Starts delivering desktop events through the facilities' signals on the
    // Qt event loop (needs a QCoreApplication). The command line never calls it.
    void startEvents();

    // The facilities as one struct for injection.
    Platform platform();

    // Members are destroyed bottom-up: the connection last.
    std::unique_ptr<X11Connection> connection;
    std::unique_ptr<X11Clients> clients;
    std::unique_ptr<X11WindowServer> windowServer;
    std::unique_ptr<X11Accessibility> accessibility;
    std::unique_ptr<X11Workspace> workspace;
    std::unique_ptr<X11Permissions> permissions;
    std::unique_ptr<X11DistributedNotifications> notifications;
    // Installed as the process-wide KeyLayout while the backend lives.
    std::unique_ptr<X11KeyLayout> keyLayout;
    std::unique_ptr<X11HotKeys> hotKeys;
    std::unique_ptr<X11Input> input;
    // Window pictures on a connection of their own; null when it cannot be opened.
    std::unique_ptr<X11ScreenCapture> screenCapture;
    // Launcher badge labels announced on the session bus.
    std::unique_ptr<X11LauncherBadges> launcherBadges;
    // Open at login: the XDG autostart entry.
    std::unique_ptr<X11LoginItem> loginItem;
    // Whether a compositing manager runs.
    std::unique_ptr<X11Compositing> compositing;
    // The desktop's look, in use as the process's while the backend lives.
    std::unique_ptr<X11DesktopLook> desktopLook;
    // Spares this process's windows a second put of their whole picture at each mapping.
    std::unique_ptr<X11MapExposures> mapExposures;

private:
    X11Backend() = default;
    int listener_ = 0;
};

} // namespace bq::x11
