#include "platform/sim/SimAccessibility.h"

#include "platform/sim/SimDesktop.h"

#include <algorithm>

namespace bq::sim {

namespace {

AXElement windowElement(const SimWindow& w) {
    AXElement e;
    e.role = AXRole::window;
    e.pid = w.pid;
    e.window = w.id;
    return e;
}

} // namespace

AXElement SimAccessibility::applicationElement(int32_t pid) {
    AXElement e;
    e.role = AXRole::application;
    e.pid = pid;
    return e;
}

AXError SimAccessibility::reachable(const AXElement& e) {
    if (!desk_.accessibilityTrusted)
        return AXError::apiDisabled;
    SimApp* app = desk_.app(e.pid);
    if (!app || app->terminated)
        return AXError::invalidElement;
    if (!app->axResponds) {
        double t = e.timeout > 0 ? e.timeout : defaultTimeout;
        desk_.axTimeouts.push_back(t);
        desk_.axTimeWaited += t;
        return AXError::cannotComplete;
    }
    if (e.role != AXRole::application) {
        SimWindow* w = desk_.window(uint32_t(e.window));
        if (!w || w->pid != e.pid || !w->inAXTree)
            return AXError::invalidElement;
    }
    return AXError::success;
}

uint64_t SimAccessibility::addPart(uint32_t window, uint64_t parent, SimAXNode node) {
    const uint64_t id = nextPart_++;
    std::vector<SimAXNode> children = std::move(node.children);
    node.children.clear();
    parts_[id] = Part{std::move(node), window, parent, {}};
    for (SimAXNode& c : children) {
        const uint64_t kid = addPart(window, id, std::move(c));
        parts_[id].kids.push_back(kid);
    }
    return id;
}

void SimAccessibility::setParts(uint32_t window, std::vector<SimAXNode> children) {
    const std::vector<uint64_t> old = roots_[window];
    for (uint64_t id : old)
        removePart(partElement(AXElement{AXRole::other, 0, window, id, 0}, id));
    for (SimAXNode& c : children)
        roots_[window].push_back(addPart(window, 0, std::move(c)));
}

SimAXNode* SimAccessibility::part(const AXElement& e) {
    auto it = parts_.find(e.part);
    return it == parts_.end() ? nullptr : &it->second.node;
}

void SimAccessibility::removePart(const AXElement& e) {
    auto it = parts_.find(e.part);
    if (it == parts_.end())
        return;
    const Part p = it->second;
    for (uint64_t kid : p.kids)
        removePart(partElement(e, kid));
    std::vector<uint64_t>& siblings = p.parent ? parts_[p.parent].kids : roots_[p.window];
    siblings.erase(std::remove(siblings.begin(), siblings.end(), e.part), siblings.end());
    parts_.erase(e.part);
}

AXElement SimAccessibility::partElement(const AXElement& inside, uint64_t id) const {
    AXElement p = inside;
    p.role = AXRole::other;
    p.part = id;
    return p;
}

std::vector<AXElement> SimAccessibility::partElements(const AXElement& inside,
                                                      const std::vector<uint64_t>& ids) const {
    std::vector<AXElement> out;
    for (uint64_t id : ids)
        out.push_back(partElement(inside, id));
    return out;
}

SimAccessibility::Part* SimAccessibility::reach(const AXElement& e, AXError& error) {
    ++partCalls;
    if ((error = reachable(e)) != AXError::success)
        return nullptr;
    auto it = parts_.find(e.part);
    if (it == parts_.end() || it->second.window != uint32_t(e.window)) {
        error = AXError::invalidElement;
        return nullptr;
    }
    if (it->second.node.hangs) {
        const double t = e.timeout > 0 ? e.timeout : defaultTimeout;
        desk_.axTimeouts.push_back(t);
        desk_.axTimeWaited += t;
        error = AXError::cannotComplete;
        return nullptr;
    }
    return &it->second;
}

bool SimAccessibility::selectAmongSiblings(uint64_t id) {
    const Part& p = parts_.at(id);
    for (uint64_t s : p.parent ? parts_[p.parent].kids : roots_[p.window])
        parts_[s].node.selected = s == id;
    desk_.calls.push_back("ax select part " + p.node.name.toStdString());
    return true;
}

AXResult<bool> SimAccessibility::boolAttribute(const AXElement& e, AXBoolAttribute a) {
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return AXResult<bool>::fail(err);
        return a == AXBoolAttribute::selected ? AXResult<bool>::ok(p->node.selected)
                                              : AXResult<bool>::fail(AXError::attributeUnsupported);
    }
    if (AXError err = reachable(e); err != AXError::success)
        return AXResult<bool>::fail(err);
    if (e.role != AXRole::window)
        return AXResult<bool>::fail(AXError::attributeUnsupported);
    // Read from worker threads too: the window may have gone since the check.
    const SimWindow* found = desk_.window(uint32_t(e.window));
    if (!found)
        return AXResult<bool>::fail(AXError::invalidElement);
    const SimWindow& w = *found;
    switch (a) {
    case AXBoolAttribute::minimized:
        return AXResult<bool>::ok(w.minimized);
    case AXBoolAttribute::main:
    case AXBoolAttribute::focused:
        return AXResult<bool>::ok(desk_.activeWindow == w.id);
    case AXBoolAttribute::fullScreen:
        return AXResult<bool>::ok(w.fullScreen);
    case AXBoolAttribute::selected:
        break;
    }
    return AXResult<bool>::fail(AXError::attributeUnsupported);
}

AXResult<QString> SimAccessibility::stringAttribute(const AXElement& e, AXStringAttribute a) {
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return AXResult<QString>::fail(err);
        switch (a) {
        case AXStringAttribute::title:
            return AXResult<QString>::ok(p->node.name);
        case AXStringAttribute::description:
            return AXResult<QString>::ok(p->node.description);
        case AXStringAttribute::role:
            return AXResult<QString>::ok(p->node.role);
        case AXStringAttribute::subrole:
            break;
        }
        return AXResult<QString>::fail(AXError::attributeUnsupported);
    }
    if (AXError err = reachable(e); err != AXError::success)
        return AXResult<QString>::fail(err);
    if (e.role == AXRole::application) {
        if (a == AXStringAttribute::title)
            return AXResult<QString>::ok(desk_.app(e.pid)->name);
        if (a == AXStringAttribute::role)
            return AXResult<QString>::ok(QStringLiteral("AXApplication"));
        return AXResult<QString>::fail(AXError::attributeUnsupported);
    }
    // Read from worker threads too: the window may have gone since the check.
    const SimWindow* found = desk_.window(uint32_t(e.window));
    if (!found)
        return AXResult<QString>::fail(AXError::invalidElement);
    const SimWindow& w = *found;
    if (e.role == AXRole::button)
        return a == AXStringAttribute::role ? AXResult<QString>::ok(QStringLiteral("AXButton"))
                                            : AXResult<QString>::fail(AXError::attributeUnsupported);
    switch (a) {
    case AXStringAttribute::title:
        return w.title.isNull() ? AXResult<QString>::fail(AXError::noValue) : AXResult<QString>::ok(w.title);
    case AXStringAttribute::subrole:
        return w.subrole.isNull() ? AXResult<QString>::fail(AXError::noValue)
                                  : AXResult<QString>::ok(w.subrole);
    case AXStringAttribute::role:
        return AXResult<QString>::ok(QStringLiteral("AXWindow"));
    case AXStringAttribute::description:
        break;
    }
    return AXResult<QString>::fail(AXError::attributeUnsupported);
}

AXResult<AXElement> SimAccessibility::elementAttribute(const AXElement& e, AXElementAttribute a) {
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return AXResult<AXElement>::fail(err);
        if (a != AXElementAttribute::parent || !p->parent)
            return AXResult<AXElement>::fail(AXError::noValue);
        return AXResult<AXElement>::ok(partElement(e, p->parent));
    }
    if (AXError err = reachable(e); err != AXError::success)
        return AXResult<AXElement>::fail(err);
    if (e.role == AXRole::application) {
        if (a != AXElementAttribute::focusedWindow && a != AXElementAttribute::mainWindow)
            return AXResult<AXElement>::fail(AXError::attributeUnsupported);
        if (desk_.activeWindow)
            if (const SimWindow* w = desk_.window(*desk_.activeWindow); w && w->pid == e.pid && w->inAXTree)
                return AXResult<AXElement>::ok(windowElement(*w));
        for (const SimWindow& w : desk_.windows)
            if (w.pid == e.pid && w.inAXTree && !w.minimized)
                return AXResult<AXElement>::ok(windowElement(w));
        return AXResult<AXElement>::fail(AXError::noValue);
    }
    // Read from worker threads too: the window may have gone since the check.
    const SimWindow* found = desk_.window(uint32_t(e.window));
    if (!found)
        return AXResult<AXElement>::fail(AXError::invalidElement);
    const SimWindow& w = *found;
    if (a == AXElementAttribute::parent)
        return AXResult<AXElement>::ok(applicationElement(e.pid));
    if (a == AXElementAttribute::closeButton && e.role == AXRole::window) {
        if (!w.hasCloseButton)
            return AXResult<AXElement>::fail(AXError::noValue);
        AXElement b = windowElement(w);
        b.role = AXRole::button;
        b.part = 1;
        return AXResult<AXElement>::ok(b);
    }
    return AXResult<AXElement>::fail(AXError::attributeUnsupported);
}

AXResult<std::vector<AXElement>> SimAccessibility::elementsAttribute(const AXElement& e,
                                                                     AXElementsAttribute a) {
    using R = AXResult<std::vector<AXElement>>;
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return R::fail(err);
        return a == AXElementsAttribute::children ? R::ok(partElements(e, p->kids))
                                                  : R::fail(AXError::attributeUnsupported);
    }
    if (AXError err = reachable(e); err != AXError::success)
        return R::fail(err);
    if (e.role == AXRole::window && a == AXElementsAttribute::children) {
        ++partCalls;
        auto it = roots_.find(uint32_t(e.window));
        return it == roots_.end() ? R::fail(AXError::noValue) : R::ok(partElements(e, it->second));
    }
    if (e.role != AXRole::application || a != AXElementsAttribute::windows)
        return R::fail(AXError::attributeUnsupported);
    std::vector<AXElement> out;
    for (const SimWindow& w : desk_.windows)
        if (w.pid == e.pid && w.inAXTree)
            out.push_back(windowElement(w).withTimeout(e.timeout));
    return R::ok(out);
}

AXResult<QSizeF> SimAccessibility::sizeAttribute(const AXElement& e, AXSizeAttribute) {
    if (AXError err = reachable(e); err != AXError::success)
        return AXResult<QSizeF>::fail(err);
    if (e.role != AXRole::window)
        return AXResult<QSizeF>::fail(AXError::attributeUnsupported);
    const SimWindow* found = desk_.window(uint32_t(e.window));
    if (!found)
        return AXResult<QSizeF>::fail(AXError::invalidElement);
    return AXResult<QSizeF>::ok(found->bounds.size());
}

AXResult<QPointF> SimAccessibility::pointAttribute(const AXElement& e, AXPointAttribute) {
    if (AXError err = reachable(e); err != AXError::success)
        return AXResult<QPointF>::fail(err);
    if (e.role != AXRole::window)
        return AXResult<QPointF>::fail(AXError::attributeUnsupported);
    const SimWindow* found = desk_.window(uint32_t(e.window));
    if (!found)
        return AXResult<QPointF>::fail(AXError::invalidElement);
    return AXResult<QPointF>::ok(found->bounds.topLeft());
}

AXError SimAccessibility::setBoolAttribute(const AXElement& e, AXBoolAttribute a, bool value) {
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return err;
        if (a != AXBoolAttribute::selected || !value || !p->parent || !parts_[p->parent].node.selectable)
            return AXError::attributeUnsupported;
        selectAmongSiblings(e.part);
        return AXError::success;
    }
    if (AXError err = reachable(e); err != AXError::success)
        return err;
    if (e.role != AXRole::window)
        return AXError::attributeUnsupported;
    uint32_t id = uint32_t(e.window);
    desk_.calls.push_back("ax set " + std::to_string(int(a)) + " " + std::to_string(id) +
                          (value ? " true" : " false"));
    switch (a) {
    case AXBoolAttribute::minimized:
        desk_.setMinimized(id, value);
        return AXError::success;
    case AXBoolAttribute::main:
        if (value)
            desk_.raiseWindow(id);
        return AXError::success;
    case AXBoolAttribute::fullScreen:
        desk_.window(id)->fullScreen = value;
        desk_.windowServer.windowListChanged.notify();
        return AXError::success;
    case AXBoolAttribute::focused:
    case AXBoolAttribute::selected:
        return AXError::attributeUnsupported;
    }
    return AXError::attributeUnsupported;
}

AXError SimAccessibility::performAction(const AXElement& e, AXAction action) {
    if (e.part >= firstPart) {
        AXError err;
        Part* p = reach(e, err);
        if (!p)
            return err;
        if (action != AXAction::press || !p->node.pressable)
            return AXError::actionUnsupported;
        selectAmongSiblings(e.part);
        return AXError::success;
    }
    if (AXError err = reachable(e); err != AXError::success)
        return err;
    uint32_t id = uint32_t(e.window);
    if (e.role == AXRole::window && action == AXAction::raise) {
        desk_.calls.push_back("ax raise " + std::to_string(id));
        desk_.raiseWindow(id);
        return AXError::success;
    }
    if (e.role == AXRole::button && action == AXAction::press) {
        desk_.calls.push_back("ax press close " + std::to_string(id));
        if (const SimWindow* w = desk_.window(id); w && w->refusesClose)
            return AXError::success; // accepted, but the app keeps the window
        desk_.removeWindow(id);
        return AXError::success;
    }
    return AXError::actionUnsupported;
}

AXResult<uint32_t> SimAccessibility::windowNumber(const AXElement& window) {
    if (AXError err = reachable(window); err != AXError::success)
        return AXResult<uint32_t>::fail(err);
    if (window.role != AXRole::window)
        return AXResult<uint32_t>::fail(AXError::illegalArgument);
    return AXResult<uint32_t>::ok(uint32_t(window.window));
}

} // namespace bq::sim
