// The window server: the window list, the desktops and the window verbs
// (activate, minimize, restore, close, full screen, raise), as a Linux
// desktop offers them (EWMH on X11).
//
// Each facility may be missing (the sim can take any away); callers check
// has() before relying on one, and a missing one answers with its failure
// value (nothing, false). Geometry is in pixels, origin at the top left of
// the primary display.
#pragma once

#include "platform/Signal.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace bq {

// Options of windowList(), combinable.
enum WindowListOption : uint32_t {
    windowListAll = 0,
    windowListOnScreenOnly = 1,    // only windows shown now
    windowListIncludingWindow = 8, // only the window given as `window`
    windowListExcludeDesktopElements = 16,
};

// One entry of the window list. Every field the server might not know is
// optional, so callers decide what a missing value means.
struct WindowListEntry {
    std::optional<uint32_t> number;  // window id
    std::optional<int32_t> ownerPID; // process owning the window
    std::optional<QRectF> bounds;    // client area in global coordinates
    std::optional<int> layer;        // 0 = ordinary windows
    std::optional<double> alpha;     // absent: opaque
    std::optional<QString> name;     // the title
    bool isOnscreen = false;         // mapped and on the current desktop
    // The desktop it is on (0-based; allDesktops: every one); nothing when
    // the window says none.
    std::optional<uint32_t> desktop;
    bool fullScreen = false; // covers its monitor (_NET_WM_STATE_FULLSCREEN)
    // Minimized, or hidden with its app: shown on no desktop until restored.
    bool minimized = false;
    // A top-level window of its own: not a dialog, transient, splash or tool window.
    bool standard = false;
    // Order of creation: a window created later has a larger rank; 0 unknown.
    uint64_t createdRank = 0;
};

// WindowListEntry::desktop of a window shown on every desktop.
inline constexpr uint32_t allDesktops = 0xFFFFFFFF;

// The desktops (workspaces). On X11 they span every monitor.
struct Desktops {
    uint32_t count = 1;
    uint32_t current = 0; // 0-based
};

// Layers of windowList(), from a window's EWMH type; only ordinary
// windows (0) are switched to.
enum WindowLayer : int {
    windowLayerDesktop = -1, // _NET_WM_WINDOW_TYPE_DESKTOP
    windowLayerNormal = 0,   // normal, dialog, splash, untyped
    windowLayerUtility = 1,  // utility, toolbar, menu
    windowLayerDock = 2,     // panels
    windowLayerNotification = 3,
};

// A display (monitor) in global coordinates; the first one is the primary.
struct DisplayInfo {
    QString name;
    QRectF frame;
    bool primary = false;
};

class WindowServer {
public:
    // What a desktop may lack: a manager without desktops, one that ignores
    // activation requests, no system switcher to turn off (X11 has none).
    enum class Facility {
        desktops,   // desktops(), setCurrentDesktop(), moveWindowToDesktop(), WindowListEntry::desktop
        activation, // activateWindow()
        systemSwitcherKeys, // setSystemSwitcherEnabled()
    };

    virtual ~WindowServer() = default;

    virtual bool has(Facility f) = 0;

    // The window list, front to back. Empty when the server cannot be read.
    // With windowListIncludingWindow only `window` is reported (when it still
    // exists). Never blocks longer than a few round trips.
    virtual std::vector<WindowListEntry> windowList(uint32_t options, uint32_t window = 0) = 0;

    // The displays, primary first. Empty when unknown.
    virtual std::vector<DisplayInfo> displays() = 0;
    // The window that has the focus now, if any.
    virtual std::optional<uint32_t> activeWindow() = 0;

    // The desktops; nothing without the facility or when unreadable.
    virtual std::optional<Desktops> desktops() = 0;
    // Asks the manager to show desktop `desktop` (0-based). False when not sent.
    virtual bool setCurrentDesktop(uint32_t desktop) = 0;
    // Asks the manager to activate `window` as a pager would for the user:
    // raised, focused, de-iconified. It does not switch desktops (openbox
    // would only mark the window urgent): show its desktop first. False when
    // not sent (no facility, the window has gone).
    virtual bool activateWindow(uint32_t window) = 0;
    // Asks the manager to move `window` to desktop `desktop` (0-based) while
    // it stays mapped, so that nothing the window manager sends it meanwhile
    // (a close request) is lost. False when not sent.
    virtual bool moveWindowToDesktop(uint32_t window, uint32_t desktop) = 0;

    // The window verbs, as a pager asks them of the manager for the user.
    // Each returns false, having sent nothing, when the window has gone.
    virtual bool minimizeWindow(uint32_t window) = 0;
    // Brings a minimized window back where it is.
    virtual bool restoreWindow(uint32_t window) = 0;
    // Asks the window's program to close it, as the window's close button
    // does: the program may ask to save first, or keep it.
    virtual bool closeWindow(uint32_t window) = 0;
    virtual bool setFullScreen(uint32_t window, bool fullScreen) = 0;
    // Puts the window above the others (the manager may focus it too).
    virtual bool raiseWindow(uint32_t window) = 0;

    // Turns the system's own window switcher keys on or off. False when not
    // possible.
    virtual bool setSystemSwitcherEnabled(bool enabled) = 0;

    // --- events, on the main thread (the X11 backend needs startEvents()).
    Signal<> windowListChanged;   // a window appeared, went, or moved in the stacking
    Signal<> activeWindowChanged; // the focus moved to another window
    Signal<> desktopsChanged;     // current desktop or number of desktops changed
};

} // namespace bq
