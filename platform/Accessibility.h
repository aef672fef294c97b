// Accessibility: the elements of other applications, their attributes and
// actions, typed.
//
// An element is a small value handle; the backend gives it meaning. Every
// call can fail (not trusted, no answer within the element's messaging
// timeout, attribute not there, wrong type), and reports which, so callers
// treat any failure as "missing". Trust itself is asked through Permissions.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace bq {

enum class AXError {
    success,
    apiDisabled,          // this process is not trusted for Accessibility
    cannotComplete,       // the application did not answer in time
    invalidElement,       // the element has gone
    attributeUnsupported, // no such attribute on this element
    noValue,              // the attribute exists but holds nothing
    actionUnsupported,
    illegalArgument,
};

enum class AXRole { unknown, application, window, button, other };

// A handle on one element: an application, one of its windows, or a part of
// a window. Copyable and comparable; meaningful only to the backend that
// made it. `timeout` is the messaging timeout used for calls on it.
struct AXElement {
    AXRole role = AXRole::unknown;
    int32_t pid = 0;
    uint64_t window = 0; // backend's window handle (X11: the client window id)
    uint64_t part = 0;   // backend's id of a part inside the window (0: the window)
    double timeout = 0;  // seconds; 0 = the backend's default

    AXElement withTimeout(double seconds) const {
        AXElement e = *this;
        e.timeout = seconds;
        return e;
    }
    bool operator==(const AXElement& o) const {
        return role == o.role && pid == o.pid && window == o.window && part == o.part;
    }
};

// A value or the reason there is none.
template <class T> struct AXResult {
    AXError error = AXError::noValue;
    std::optional<T> value;

    static AXResult ok(T v) { return {AXError::success, std::move(v)}; }
    static AXResult fail(AXError e) { return {e, std::nullopt}; }
    explicit operator bool() const { return value.has_value(); }
};

// Attributes by type. Add new ones at the end of their group.
enum class AXBoolAttribute { minimized, main, fullScreen, focused, selected };
enum class AXStringAttribute { title, subrole, role, description };
enum class AXElementAttribute { focusedWindow, mainWindow, closeButton, parent };
enum class AXElementsAttribute { windows, children };
enum class AXSizeAttribute { size };
enum class AXPointAttribute { position };
enum class AXAction { raise, press };

// Subroles the window model compares against.
inline const QString axStandardWindowSubrole = QStringLiteral("AXStandardWindow");
inline const QString axDialogSubrole = QStringLiteral("AXDialog");
inline const QString axFloatingWindowSubrole = QStringLiteral("AXFloatingWindow");

class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The element of a running application (no call is made yet).
    virtual AXElement applicationElement(int32_t pid) = 0;

    // Attribute reads; any failure leaves `value` empty.
    virtual AXResult<bool> boolAttribute(const AXElement& e, AXBoolAttribute a) = 0;
    virtual AXResult<QString> stringAttribute(const AXElement& e, AXStringAttribute a) = 0;
    virtual AXResult<AXElement> elementAttribute(const AXElement& e, AXElementAttribute a) = 0;
    virtual AXResult<std::vector<AXElement>> elementsAttribute(const AXElement& e, AXElementsAttribute a) = 0;
    virtual AXResult<QSizeF> sizeAttribute(const AXElement& e, AXSizeAttribute a) = 0;
    virtual AXResult<QPointF> pointAttribute(const AXElement& e, AXPointAttribute a) = 0;

    // Attribute writes and actions; the result says whether it was accepted
    // (not whether the application has done it yet).
    virtual AXError setBoolAttribute(const AXElement& e, AXBoolAttribute a, bool value) = 0;
    virtual AXError performAction(const AXElement& e, AXAction action) = 0;

    // The window-server window number of a window element.
    virtual AXResult<uint32_t> windowNumber(const AXElement& window) = 0;

    // Whether the parts inside other applications' windows are wanted (the
    // toolkits publish them only while assistive technology is on).
    virtual void setTreesWanted(bool) {}
};

} // namespace bq
