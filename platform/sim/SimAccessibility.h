// The sim desktop's Accessibility (see SimDesktop.h): refuses everything
// while the desktop's accessibilityTrusted is false, and lets an app with
// axResponds false time out.
#pragma once

#include "platform/Accessibility.h"

#include <QString>

#include <map>
#include <vector>

namespace bq::sim {

class SimDesktop;

// A part inside a sim window, as a toolkit publishes it on the
// accessibility bus (its role is the bus's role name, "page tab list").
struct SimAXNode {
    QString role;
    QString name, description;
    bool selected = false;
    bool pressable = true;   // its action selects it among its siblings
    bool selectable = false; // a list whose selection picks among its children
    bool hangs = false;      // never answers: every call on it costs its timeout
    std::vector<SimAXNode> children;
};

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
    void setTreesWanted(bool wanted) override { treesWanted = wanted; }

    // The parts of a window (replacing any it had).
    void setParts(uint32_t window, std::vector<SimAXNode> children);
    // A part, to change it; null when it has gone.
    SimAXNode* part(const AXElement& e);
    // Closes a part (a tab) with everything under it.
    void removePart(const AXElement& e);
    bool treesWanted = false;
    int partCalls = 0; // calls made on parts and on window children

    static constexpr uint64_t firstPart = uint64_t(1) << 32;

private:
    struct Part {
        SimAXNode node; // its children live in `kids`
        uint32_t window = 0;
        uint64_t parent = 0;
        std::vector<uint64_t> kids;
    };
    uint64_t addPart(uint32_t window, uint64_t parent, SimAXNode node);
    // The part of `e`, or why a call on it fails (a hung part costs its timeout).
    Part* reach(const AXElement& e, AXError& error);
    AXElement partElement(const AXElement& inside, uint64_t id) const;
    std::vector<AXElement> partElements(const AXElement& inside, const std::vector<uint64_t>& ids) const;
    bool selectAmongSiblings(uint64_t id);
    std::map<uint64_t, Part> parts_;
    std::map<uint32_t, std::vector<uint64_t>> roots_;
    uint64_t nextPart_ = firstPart;

    // success, or why a call on `e` cannot be made.
    AXError reachable(const AXElement& e);
    SimDesktop& desk_;
};

} // namespace bq::sim
