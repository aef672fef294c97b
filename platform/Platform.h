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
class ScreenCapture;
class HotKeys;
class Input;
class KeyLayout;
class LauncherBadges;
class LoginItem;
class Compositing;

struct Platform {
    WindowServer* windowServer = nullptr;
    Accessibility* accessibility = nullptr;
    Workspace* workspace = nullptr;
    Permissions* permissions = nullptr;
    DistributedNotifications* notifications = nullptr;
    ScreenCapture* screenCapture = nullptr;
    HotKeys* hotKeys = nullptr;
    Input* input = nullptr;
    KeyLayout* keyLayout = nullptr;
    LauncherBadges* launcherBadges = nullptr;
    LoginItem* loginItem = nullptr;
    Compositing* compositing = nullptr;
};

} // namespace bq
