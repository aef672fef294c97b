// Every X11 facility of the application, created once at start-up over one
// connection. Other facilities (capture, hot keys, input...) are added here
// as members and created in create().
#pragma once

#include "platform/Platform.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Clients.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DistributedNotifications.h"
#include "platform/x11/X11Permissions.h"
#include "platform/x11/X11WindowServer.h"
#include "platform/x11/X11Workspace.h"

#include <memory>
#include <string>

namespace bq::x11 {

struct X11Backend {
    // Connects to $DISPLAY (or `display`) and builds every facility. Returns
    // nullptr with a one-line reason in `error` when no X server is reachable.
    static std::unique_ptr<X11Backend> create(std::string* error, const char* display = nullptr);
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

private:
    X11Backend() = default;
    int listener_ = 0;
};

} // namespace bq::x11
