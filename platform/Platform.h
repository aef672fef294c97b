// The facilities one backend offers, as plain pointers handed to whoever needs
// them. The X11 backend and the sim desktop each fill one; a missing facility
// is null. Add new facilities at the end.
#pragma once

namespace bq {

class WindowServer;
class Accessibility;
class Workspace;
class Permissions;
class DistributedNotifications;

struct Platform {
    WindowServer* windowServer = nullptr;
    Accessibility* accessibility = nullptr;
    Workspace* workspace = nullptr;
    Permissions* permissions = nullptr;
    DistributedNotifications* notifications = nullptr;
};

} // namespace bq
