// The sim desktop's Accessibility (see SimDesktop.h): the parts a test
// gives each window, refused while the desktop's accessibilityTrusted is
// false; an app with partsRespond false, or a part that hangs, costs each
// call its timeout.
#pragma once

#include "platform/Accessibility.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace bq::sim {

class SimDesktopState;

// A part inside a sim window, as a toolkit publishes it on the
// accessibility bus (its role is the bus's role name, "page tab list").
struct SimPartNode {
    QString role;
    QString name, description;
    bool selected = false;
    bool pressable = true;   // its action selects it among its siblings
    bool selectable = false; // a list whose selection picks among its children
    bool hangs = false;      // never answers: every call on it costs its timeout
    std::vector<SimPartNode> children;
};

class SimAccessibility : public Accessibility {
public:
    explicit SimAccessibility(SimDesktopState& desk) : desk_(desk) {}

    // The timeout used when a part carries none, seconds.
    static constexpr double defaultTimeout = 6.0;

    PartResult<std::vector<Part>> frames(int32_t pid, double timeout) override;
    PartResult<std::vector<Part>> children(const Part& p) override;
    PartResult<Part> parent(const Part& p) override;
    PartResult<QString> role(const Part& p) override;
    PartResult<QString> name(const Part& p) override;
    PartResult<QString> description(const Part& p) override;
    PartResult<bool> selected(const Part& p) override;
    PartError press(const Part& p) override;
    PartError select(const Part& p) override;
    void setTreesWanted(bool wanted) override { treesWanted = wanted; }

    // The parts of a window (replacing any it had).
    void setParts(uint32_t window, std::vector<SimPartNode> children);
    // A part, to change it; null when it has gone.
    SimPartNode* part(const Part& p);
    // Closes a part (a tab) with everything under it.
    void removePart(const Part& p);
    bool treesWanted = false;
    int partCalls = 0; // calls made on parts and on frames' children

    static constexpr uint64_t firstPart = 1;

private:
    struct Node {
        SimPartNode node; // its children live in `kids`
        uint32_t window = 0;
        uint64_t parent = 0;
        std::vector<uint64_t> kids;
    };
    uint64_t addPart(uint32_t window, uint64_t parent, SimPartNode node);
    void removeNode(uint64_t id);
    // Whether the app and window of `p` answer (a program that does not
    // costs the call its timeout).
    PartError reachable(const Part& p);
    // What a call on a frame answers once the frame is reachable.
    PartError onFrame(const Part& p, PartError answer);
    // The node of a part below the frame, or why a call on it fails.
    Node* reach(const Part& p, PartError& error);
    // One field of the part's node, or why it cannot be read.
    template <class T> PartResult<T> field(const Part& p, T SimPartNode::*member);
    void wait(const Part& p);
    std::vector<Part> partsOf(const Part& inside, const std::vector<uint64_t>& ids) const;
    void selectAmongSiblings(uint64_t id);
    // Selects the part among its siblings when `allowed`.
    PartError selectWhen(const Part& p, const std::function<bool(const Node&)>& allowed);

    std::map<uint64_t, Node> parts_;
    std::map<uint32_t, std::vector<uint64_t>> roots_;
    uint64_t nextPart_ = firstPart;
    SimDesktopState& desk_;
};

} // namespace bq::sim
