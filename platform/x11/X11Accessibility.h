// Accessibility on X11: an application element is a process id, its window
// elements are its managed client windows, and the attributes map to EWMH:
// minimized = iconic, main / raise = _NET_ACTIVE_WINDOW, full screen =
// _NET_WM_STATE_FULLSCREEN, the close button = _NET_CLOSE_WINDOW. The X
// server answers for the applications, so there is no messaging timeout.
// The children of a window are the parts its toolkit publishes on the
// accessibility bus (AccessibilityTree); those calls do carry the timeout.
#pragma once

#include "platform/Accessibility.h"
#include "platform/x11/X11AccessibilityTree.h"
#include "platform/x11/X11Clients.h"

namespace bq::x11 {

class X11WindowServer;

class X11Accessibility : public Accessibility {
public:
    X11Accessibility(X11Clients& clients, X11WindowServer& server);

    AXElement applicationElement(int32_t pid) override;
    AXResult<bool> boolAttribute(const AXElement& e, AXBoolAttribute a) override;
    AXResult<QString> stringAttribute(const AXElement& e, AXStringAttribute a) override;
    AXResult<AXElement> elementAttribute(const AXElement& e, AXElementAttribute a) override;
    AXResult<std::vector<AXElement>> elementsAttribute(const AXElement& e, AXElementsAttribute a) override;
    AXResult<QSizeF> sizeAttribute(const AXElement& e, AXSizeAttribute a) override;
    AXResult<QPointF> pointAttribute(const AXElement& e, AXPointAttribute a) override;
    AXError setBoolAttribute(const AXElement& e, AXBoolAttribute a, bool value) override;
    AXError performAction(const AXElement& e, AXAction action) override;
    AXResult<uint32_t> windowNumber(const AXElement& window) override;
    void setTreesWanted(bool wanted) override;

    // The part id of a window's close button.
    static constexpr uint64_t closeButtonPart = 1;

private:
    // A part inside a window, read through the accessibility bus.
    static bool isTreePart(const AXElement& e) { return e.part >= AccessibilityTree::firstHandle; }
    AXElement treePart(const AXElement& inside, uint64_t handle) const;
    AXResult<std::vector<AXElement>> treeParts(const AXElement& inside,
                                               const AXResult<std::vector<uint64_t>>& handles) const;

    X11Clients& clients_;
    X11WindowServer& server_;
    AccessibilityTree tree_;
};

} // namespace bq::x11
