// The sim desktop's Accessibility (see SimDesktop.h): refuses everything
// while the desktop's accessibilityTrusted is false, and lets an app with
// axResponds false time out.
#pragma once

#include "platform/Accessibility.h"

namespace bq::sim {

class SimDesktop;

class SimAccessibility : public Accessibility {
public:
    explicit SimAccessibility(SimDesktop& desk) : desk_(desk) {}

    // The timeout used when an element carries none, seconds.
    static constexpr double defaultTimeout = 6.0;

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

private:
    // success, or why a call on `e` cannot be made.
    AXError reachable(const AXElement& e);
    SimDesktop& desk_;
};

} // namespace bq::sim
