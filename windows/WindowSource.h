// The read side of the window model: window-server entries and desktops
// turned into WindowInfo values, plus the few direct window operations the
// switcher needs. Holds no state: every call reads afresh, so
// any thread may call it (the facilities it is given must allow that).
#pragma once

#include "platform/Accessibility.h"
#include "platform/Workspace.h"
#include "windows/DesktopSpaces.h"
#include "windows/WindowInfo.h"

#include <QRectF>

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace bq {

class WindowServer;
class Permissions;

class WindowSource {
public:
    // Smallest window the switcher lists, and the least opacity.
    static constexpr double minWidth = 120;
    static constexpr double minHeight = 80;
    static constexpr double minAlpha = 0.05;
    // Options of the two window lists.
    static constexpr uint32_t onScreenOptions =
        windowListOnScreenOnly | windowListExcludeDesktopElements;           // 17
    static constexpr uint32_t allOptions = windowListExcludeDesktopElements; // 16

    // All references must outlive the source.
    WindowSource(WindowServer& server, Accessibility& ax, Permissions& permissions,
                 DesktopSpaces& desktopSpaces);

    // Ordinary windows (layer 0, at least 120x80, alpha not below 0.05) of
    // the given processes, in the window server's order (front first), all
    // `visible`. An empty set gives nothing.
    std::vector<WindowInfo> listWindows(uint32_t options, const std::set<int32_t>& pids);

    // The on-screen windows of `pids` first, `leading` (a window asked to
    // come forward that the window manager has not yet raised) before the
    // others; then, when asked, the titled windows of other desktops and
    // full-screen spaces, larger recency stamp first (missing = 0), equal
    // stamps in list order. Minimized windows and those of hidden apps come
    // from offscreenWindows() instead.
    std::vector<WindowInfo> windows(const std::set<int32_t>& pids, bool includeOtherDesktops,
                                    const std::unordered_map<uint32_t, int>& recency,
                                    std::optional<uint32_t> leading = std::nullopt);

    // Minimized standard windows of the apps, and every standard window of a
    // hidden app (as `hidden`), each app's front first; empty when not
    // trusted. Their bounds carry only the size.
    std::vector<WindowInfo> offscreenWindows(const std::vector<RunningApp>& apps);

    // Owner and bounds of one window; nothing when it has gone.
    std::optional<int32_t> ownerPID(uint32_t window);
    std::optional<QRectF> windowBounds(uint32_t window);

    // Processes owning at least one real window on any desktop.
    std::set<int32_t> pidsWithWindows();

    // Asks the program to close the app's focused (else front) window.
    void closeWindow(int32_t pid);
    // Flips full screen on the app's focused (else front) window.
    void toggleFullScreen(int32_t pid);
    // Flips full screen on `window`; an unreadable state counts as "not full screen".
    void toggleFullScreenOf(uint32_t window);

    WindowServer& server() { return server_; }
    Accessibility& accessibility() { return ax_; }
    Permissions& permissions() { return permissions_; }
    DesktopSpaces& desktopSpaces() { return spaces_; }

private:
    // The app's focused window, else its front ordinary one that is not minimized.
    std::optional<uint32_t> frontWindow(int32_t pid);

    WindowServer& server_;
    Accessibility& ax_;
    Permissions& permissions_;
    DesktopSpaces& spaces_;
};

} // namespace bq
