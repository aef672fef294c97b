/*
 * Keeps the parts of all sim windows as one flat map from handle to node, tied together by parent
 * and kid handles, with each window's top-level handles in a second map. A call on a part checks
 * the app and window first, then looks the handle up, then asks whether the part hangs; the first
 * failure is the answer. Timeouts are booked in the desktop state and nothing sleeps, so a hung
 * app costs a test no real time.
 */
#include "platform/sim/SimAccessibility.h"

#include "platform/sim/SimDesktopState.h"

#include <algorithm>

namespace bq::sim {

void SimAccessibility::wait(const Part& p) {
    const double t = p.timeout > 0 ? p.timeout : defaultTimeout;
    // With timeout 0.5 this books 0.5; with 0 or a negative one it books 6.0.
    desk_.partTimeouts.push_back(t);
    desk_.partTimeWaited += t;
}

// The order decides the cost: a refused bus or a terminated app answers at once, and only a live
// app that does not respond books a timeout.
PartError SimAccessibility::reachable(const Part& p) {
    if (!desk_.accessibilityTrusted)
        return PartError::noBus;
    SimApp* app = desk_.app(p.pid);
    if (!app || app->terminated)
        return PartError::gone;
    if (!app->partsRespond) {
        wait(p);
        return PartError::timedOut;
    }
    // Window 0 means the app alone is asked about, as frames() does.
    if (p.window) {
        const SimWindow* w = desk_.window(p.window);
        if (!w || w->pid != p.pid)
            return PartError::gone;
    }
    return PartError::none;
}

// The caller must link the returned handle into its own list. Handles are given depth first: a
// first part with two leaf children gets 1, and they get 2 and 3.
uint64_t SimAccessibility::addPart(uint32_t window, uint64_t parent, SimPartNode node) {
    const uint64_t id = nextPart_++;
    std::vector<SimPartNode> children = std::move(node.children);
    node.children.clear();
    parts_[id] = Node{std::move(node), window, parent, {}};
    for (SimPartNode& c : children) {
        const uint64_t kid = addPart(window, id, std::move(c));
        parts_[id].kids.push_back(kid);
    }
    return id;
}

void SimAccessibility::setParts(uint32_t window, std::vector<SimPartNode> children) {
    // A copy, because removeNode erases from roots_[window] during the loop. The lookup also
    // creates the entry, so a window given no parts answers children() with an empty list instead
    // of noValue.
    const std::vector<uint64_t> old = roots_[window];
    for (uint64_t id : old)
        removeNode(id);
    for (SimPartNode& c : children)
        roots_[window].push_back(addPart(window, 0, std::move(c)));
}

SimPartNode* SimAccessibility::part(const Part& p) {
    auto it = parts_.find(p.handle);
    return it == parts_.end() ? nullptr : &it->second.node;
}

void SimAccessibility::removePart(const Part& p) {
    removeNode(p.handle);
}

void SimAccessibility::removeNode(uint64_t id) {
    auto it = parts_.find(id);
    if (it == parts_.end())
        return;
    // A copy, because each kid erases itself from this node's stored list. The node stays in the
    // map until its kids are gone, or their parent lookup would create an empty one.
    const Node n = it->second;
    for (uint64_t kid : n.kids)
        removeNode(kid);
    std::vector<uint64_t>& siblings = n.parent ? parts_[n.parent].kids : roots_[n.window];
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    parts_.erase(id);
}

std::vector<Part> SimAccessibility::partsOf(const Part& inside, const std::vector<uint64_t>& ids) const {
    std::vector<Part> out;
    for (uint64_t id : ids) {
        // Copying `inside` passes its pid, window and timeout on to the new part.
        Part p = inside;
        p.handle = id;
        out.push_back(p);
    }
    return out;
}

SimAccessibility::Node* SimAccessibility::reach(const Part& p, PartError& error) {
    // Counted before the checks, so refused and timed-out calls count too.
    ++partCalls;
    if ((error = reachable(p)) != PartError::none)
        return nullptr;
    auto it = parts_.find(p.handle);
    // A handle paired with another window's id is as gone as a removed one.
    if (it == parts_.end() || it->second.window != p.window) {
        error = PartError::gone;
        return nullptr;
    }
    if (it->second.node.hangs) {
        wait(p);
        error = PartError::timedOut;
        return nullptr;
    }
    return &it->second;
}

// The id must exist, since at() throws otherwise. Top-level parts are siblings of the window's
// other roots; with kids 2, 3 and 4, selecting 3 clears 2 and 4.
void SimAccessibility::selectAmongSiblings(uint64_t id) {
    const Node& n = parts_.at(id);
    for (uint64_t s : n.parent ? parts_[n.parent].kids : roots_[n.window])
        parts_[s].node.selected = s == id;
}

// Failing to reach the frame takes precedence over `answer`.
PartError SimAccessibility::onFrame(const Part& p, PartError answer) {
    const PartError err = reachable(p);
    return err == PartError::none ? answer : err;
}

template <class T> PartResult<T> SimAccessibility::field(const Part& p, T SimPartNode::*member) {
    PartError err;
    Node* n = reach(p, err);
    return n ? PartResult<T>::ok(n->node.*member) : PartResult<T>::fail(err);
}

PartResult<std::vector<Part>> SimAccessibility::frames(int32_t pid, double timeout) {
    using R = PartResult<std::vector<Part>>;
    const Part app{pid, 0, 0, timeout};
    if (PartError err = reachable(app); err != PartError::none)
        return R::fail(err);
    std::vector<Part> out;
    for (const SimWindow& w : desk_.windows)
        if (w.pid == pid)
            out.push_back(framePart(pid, w.id, timeout));
    return R::ok(out);
}

PartResult<std::vector<Part>> SimAccessibility::children(const Part& p) {
    using R = PartResult<std::vector<Part>>;
    if (p.isFrame()) {
        if (PartError err = reachable(p); err != PartError::none)
            return R::fail(err);
        ++partCalls;
        // Uses find so that asking about a window that never had parts adds no entry.
        auto it = roots_.find(p.window);
        return it == roots_.end() ? R::fail(PartError::noValue) : R::ok(partsOf(p, it->second));
    }
    PartError err;
    Node* n = reach(p, err);
    return n ? R::ok(partsOf(p, n->kids)) : R::fail(err);
}

PartResult<Part> SimAccessibility::parent(const Part& p) {
    using R = PartResult<Part>;
    if (p.isFrame())
        return R::fail(onFrame(p, PartError::noValue));
    PartError err;
    Node* n = reach(p, err);
    if (!n)
        return R::fail(err);
    // Handles start at 1, so 0 is free to mark a top-level part.
    if (!n->parent)
        return R::fail(PartError::noValue);
    Part up = p;
    up.handle = n->parent;
    return R::ok(up);
}

PartResult<QString> SimAccessibility::role(const Part& p) {
    using R = PartResult<QString>;
    if (p.isFrame()) {
        PartError err = reachable(p);
        return err == PartError::none ? R::ok(frameRole) : R::fail(err);
    }
    return field(p, &SimPartNode::role);
}

PartResult<QString> SimAccessibility::name(const Part& p) {
    using R = PartResult<QString>;
    if (p.isFrame()) {
        if (PartError err = reachable(p); err != PartError::none)
            return R::fail(err);
        // Read from worker threads too: the window may have gone since the check.
        const SimWindow* w = desk_.window(p.window);
        if (!w)
            return R::fail(PartError::gone);
        // A null title has no value, while an empty but non-null one is returned as a name.
        return w->title.isNull() ? R::fail(PartError::noValue) : R::ok(w->title);
    }
    return field(p, &SimPartNode::name);
}

PartResult<QString> SimAccessibility::description(const Part& p) {
    if (p.isFrame())
        return PartResult<QString>::fail(onFrame(p, PartError::unsupported));
    return field(p, &SimPartNode::description);
}

PartResult<bool> SimAccessibility::selected(const Part& p) {
    if (p.isFrame())
        return PartResult<bool>::fail(onFrame(p, PartError::unsupported));
    return field(p, &SimPartNode::selected);
}

PartError SimAccessibility::selectWhen(const Part& p, const std::function<bool(const Node&)>& allowed) {
    if (p.isFrame())
        return onFrame(p, PartError::unsupported);
    PartError err;
    Node* n = reach(p, err);
    if (!n)
        return err;
    // Tested after reach, so a hung part times out before it can be refused, and a refusal leaves
    // the selection as it was.
    if (!allowed(*n))
        return PartError::unsupported;
    selectAmongSiblings(p.handle);
    return PartError::none;
}

// A tab's action selects it among its siblings.
PartError SimAccessibility::press(const Part& p) {
    return selectWhen(p, [](const Node& n) { return n.node.pressable; });
}

PartError SimAccessibility::select(const Part& p) {
    // The parent's `selectable` decides, not the part's own. Testing n.parent first refuses
    // top-level parts and keeps parts_[0] from being created.
    return selectWhen(p, [this](const Node& n) { return n.parent && parts_[n.parent].node.selectable; });
}

} // namespace bq::sim
