// Accessibility: the parts inside other programs' windows (tabs, buttons,
// labels) as their toolkits publish them on the AT-SPI bus, under the bus's
// own role names ("page tab list", "page tab", "push button").
//
// What the window manager does for a whole window (activate, minimize,
// close, full screen) is the WindowServer's; this is only what AT-SPI can
// tell about the inside of a window. A part is a small value handle; the
// backend gives it meaning. Every call can fail (no bus, no answer within
// the part's timeout, the part has gone, the call does not apply) and
// reports which, so callers treat any failure as "missing". Whether the bus
// may be read at all is asked through Permissions.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace bq {

enum class PartError {
    none,
    noBus,       // the accessibility bus cannot be reached
    timedOut,    // the program did not answer in time
    gone,        // the part (or its window) has gone
    unsupported, // the part has no such property or action
    noValue,     // the property exists but holds nothing
};

// One part of one window; handle 0 is the window's frame itself, whose
// children are the window's top parts. Copyable and comparable; meaningful
// only to the backend that made it. `timeout` is the messaging timeout used
// for calls on it.
struct Part {
    int32_t pid = 0;     // the owning app's key
    uint32_t window = 0; // the window that holds it
    uint64_t handle = 0; // the backend's id of the part (0: the frame)
    double timeout = 0;  // seconds; 0 = the backend's default

    bool isFrame() const { return handle == 0; }
    Part withTimeout(double seconds) const {
        Part p = *this;
        p.timeout = seconds;
        return p;
    }
    bool operator==(const Part& o) const { return pid == o.pid && window == o.window && handle == o.handle; }
};

// The frame of `window` of app `pid` (no call is made).
inline Part framePart(int32_t pid, uint32_t window, double timeout = 0) {
    return Part{pid, window, 0, timeout};
}

// A value or the reason there is none.
template <class T> struct PartResult {
    PartError error = PartError::noValue;
    std::optional<T> value;

    static PartResult ok(T v) { return {PartError::none, std::move(v)}; }
    static PartResult fail(PartError e) { return {e, std::nullopt}; }
    explicit operator bool() const { return value.has_value(); }
};

// The AT-SPI role name of a window's frame.
inline const QString frameRole = QStringLiteral("frame");

class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The frames of the app's windows, front first (each with `timeout`).
    virtual PartResult<std::vector<Part>> frames(int32_t pid, double timeout) = 0;

    virtual PartResult<std::vector<Part>> children(const Part& p) = 0;
    virtual PartResult<Part> parent(const Part& p) = 0;
    // The role's name, never the translated one ("page tab"; frameRole).
    virtual PartResult<QString> role(const Part& p) = 0;
    virtual PartResult<QString> name(const Part& p) = 0; // a frame's is its window's title
    virtual PartResult<QString> description(const Part& p) = 0;
    virtual PartResult<bool> selected(const Part& p) = 0;

    // Requests; the result says whether it was accepted (not whether the
    // program has done it yet). press: the part's first action; select:
    // through its parent's selection.
    virtual PartError press(const Part& p) = 0;
    virtual PartError select(const Part& p) = 0;

    // Whether the parts are wanted (the toolkits publish them only while
    // assistive technology is on).
    virtual void setTreesWanted(bool) {}
};

} // namespace bq
