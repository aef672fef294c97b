// The window server: the window list, the desktop (space) functions and
// bringing a process forward with one window.
//
// The calls mirror what the window model needs of the system's window server,
// including its private functions; each private function may be missing (the
// sim can take them away), and callers must check hasPrivateFunction() before
// relying on one. Geometry is in pixels, origin at the top left of the
// primary display.
#pragma once

#include "platform/Signal.h"

#include <QRectF>
#include <QString>

#include <array>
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
};

// Layers of windowList(), as the system's window levels.
enum WindowLayer : int {
    windowLayerNormal = 0,
    windowLayerFloating = 3,
    windowLayerDock = 20,
    windowLayerNotification = 25,
    windowLayerDesktop = -2147483623,
};

// A display (monitor) in global coordinates; the first one is the primary.
struct DisplayInfo {
    QString name;
    QRectF frame;
    bool primary = false;
};

// One space of managedDisplaySpaces(). Fields are optional so that entries
// the server reports badly can be skipped one by one.
struct ManagedSpace {
    std::optional<uint64_t> id64;
    std::optional<int> type; // spaceTypeFullScreen for an app's full-screen space
};
inline constexpr int spaceTypeDesktop = 0;
inline constexpr int spaceTypeFullScreen = 4;

struct ManagedDisplay {
    std::optional<uint64_t> currentSpace; // id of the space shown now
    std::vector<ManagedSpace> spaces;     // in the server's order
};

// Filled by processForPID(); starts all zero.
struct ProcessSerialNumber {
    uint32_t high = 0;
    uint32_t low = 0;
};

// The key-window event record sent by postEventRecord().
using EventRecord = std::array<uint8_t, 248>;

// Status of the private calls: 0 is success.
inline constexpr int privateStatusOK = 0;
inline constexpr int privateStatusProcessNotFound = -600;
inline constexpr int privateStatusFailed = -1;

// The private functions, looked up one by one at first use.
enum class PrivateFunction {
    mainConnectionID,
    copyManagedDisplaySpaces,
    copySpacesForWindows,
    getProcessForPID,
    setFrontProcessWithOptions,
    postEventRecordTo,
    setSymbolicHotKeyEnabled,
};

// Option bits of setFrontProcessWithOptions().
inline constexpr uint32_t frontProcessUserGenerated = 0x200; // with a window
inline constexpr uint32_t frontProcessAllWindows = 0x400;    // the process itself

// Mask of copySpacesForWindows(): every kind of space.
inline constexpr uint32_t spacesMaskAll = 7;

class WindowServer {
public:
    virtual ~WindowServer() = default;

    // The window list, front to back. Empty when the server cannot be read.
    // With windowListIncludingWindow only `window` is reported (when it still
    // exists). Never blocks longer than a few round trips.
    virtual std::vector<WindowListEntry> windowList(uint32_t options, uint32_t window = 0) = 0;

    // The displays, primary first. Empty when unknown.
    virtual std::vector<DisplayInfo> displays() = 0;
    // The window that has the focus now, if any.
    virtual std::optional<uint32_t> activeWindow() = 0;

    // --- private functions. Each may be missing; calling a missing one
    // returns its failure value (nothing, an empty list, a non-zero status).
    virtual bool hasPrivateFunction(PrivateFunction f) = 0;
    // This process's connection number.
    virtual std::optional<uint32_t> mainConnectionID() = 0;
    // Every display with its spaces; nothing when the answer is unusable.
    virtual std::optional<std::vector<ManagedDisplay>> copyManagedDisplaySpaces(uint32_t connection) = 0;
    // The spaces `window` is on, in the server's order; nothing when the
    // answer is unusable.
    virtual std::optional<std::vector<uint64_t>> copySpacesForWindows(uint32_t connection, uint32_t mask,
                                                                      uint32_t window) = 0;
    // Fills `psn` for a process id; 0 on success.
    virtual int getProcessForPID(int32_t pid, ProcessSerialNumber* psn) = 0;
    // Brings the process forward: with a window (and frontProcessUserGenerated)
    // that window is activated, switching to its desktop first; with window 0
    // (and frontProcessAllWindows) the process's own front window. 0 on success.
    virtual int setFrontProcessWithOptions(const ProcessSerialNumber& psn, uint32_t window,
                                           uint32_t options) = 0;
    // Posts one event record to the process (the key-window records).
    virtual int postEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) = 0;
    // Switches one of the system's own hot keys (1, 2: the system switcher).
    virtual int setSymbolicHotKeyEnabled(int hotKey, bool enabled) = 0;

    // --- events, on the main thread (the X11 backend needs startEvents()).
    Signal<> windowListChanged;   // a window appeared, went, or moved in the stacking
    Signal<> activeWindowChanged; // the focus moved to another window
    Signal<> desktopsChanged;     // current desktop or number of desktops changed
};

} // namespace bq
