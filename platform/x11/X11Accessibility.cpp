#include "platform/x11/X11Accessibility.h"

#include "platform/TitleLimits.h"
#include "platform/x11/X11WindowServer.h"

#include <xcb/xcb_icccm.h>

#include <cerrno>
#include <csignal>

namespace bq::x11 {

namespace {

AXElement windowElement(const Client& c, double timeout) {
    AXElement e;
    e.role = AXRole::window;
    e.pid = c.pid;
    e.window = c.id;
    e.timeout = timeout;
    return e;
}

bool processAlive(int32_t pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

QString subroleOf(const Client& c) {
    switch (c.type) {
    case ClientType::normal:
        return c.transientFor || c.modal ? axDialogSubrole : axStandardWindowSubrole;
    case ClientType::dialog:
        return axDialogSubrole;
    case ClientType::utility:
    case ClientType::toolbar:
    case ClientType::menu:
        return axFloatingWindowSubrole;
    default:
        return QStringLiteral("AXUnknown");
    }
}

} // namespace

X11Accessibility::X11Accessibility(X11Clients& clients, X11WindowServer& server)
    : clients_(clients), server_(server) {}

AXElement X11Accessibility::applicationElement(int32_t pid) {
    AXElement e;
    e.role = AXRole::application;
    e.pid = pid;
    return e;
}

AXElement X11Accessibility::treePart(const AXElement& inside, uint64_t handle) const {
    AXElement p = inside;
    p.role = AXRole::other;
    p.part = handle;
    return p;
}

AXResult<std::vector<AXElement>>
X11Accessibility::treeParts(const AXElement& inside, const AXResult<std::vector<uint64_t>>& handles) const {
    using R = AXResult<std::vector<AXElement>>;
    if (!handles)
        return R::fail(handles.error);
    std::vector<AXElement> out;
    out.reserve(handles.value->size());
    for (uint64_t h : *handles.value)
        out.push_back(treePart(inside, h));
    return R::ok(std::move(out));
}

void X11Accessibility::setTreesWanted(bool wanted) {
    tree_.setWanted(wanted);
}

AXResult<bool> X11Accessibility::boolAttribute(const AXElement& e, AXBoolAttribute a) {
    if (isTreePart(e))
        return a == AXBoolAttribute::selected ? tree_.selected(e.part, e.timeout)
                                              : AXResult<bool>::fail(AXError::attributeUnsupported);
    if (e.role != AXRole::window)
        return AXResult<bool>::fail(AXError::attributeUnsupported);
    auto snap = clients_.snapshot();
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXResult<bool>::fail(AXError::invalidElement);
    switch (a) {
    case AXBoolAttribute::minimized:
        // A window hidden with its app is not minimized.
        return AXResult<bool>::ok(c->iconic && !c->appHidden);
    case AXBoolAttribute::main:
    case AXBoolAttribute::focused:
        return AXResult<bool>::ok(snap->activeWindow == c->id);
    case AXBoolAttribute::fullScreen:
        return AXResult<bool>::ok(c->fullScreen);
    case AXBoolAttribute::selected:
        break;
    }
    return AXResult<bool>::fail(AXError::attributeUnsupported);
}

AXResult<QString> X11Accessibility::stringAttribute(const AXElement& e, AXStringAttribute a) {
    if (isTreePart(e))
        return tree_.text(e.part, a, e.timeout);
    auto snap = clients_.snapshot();
    if (e.role == AXRole::application) {
        if (a == AXStringAttribute::role)
            return AXResult<QString>::ok(QStringLiteral("AXApplication"));
        if (a == AXStringAttribute::title)
            for (const Client& c : snap->clients)
                if (c.pid == e.pid && !c.wmClass.isEmpty())
                    return AXResult<QString>::ok(c.wmClass);
        return AXResult<QString>::fail(AXError::noValue);
    }
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXResult<QString>::fail(AXError::invalidElement);
    if (e.role == AXRole::button)
        return a == AXStringAttribute::role ? AXResult<QString>::ok(QStringLiteral("AXButton"))
                                            : AXResult<QString>::fail(AXError::attributeUnsupported);
    switch (a) {
    case AXStringAttribute::title:
        return c->hasTitle ? AXResult<QString>::ok(c->title) : AXResult<QString>::fail(AXError::noValue);
    case AXStringAttribute::subrole:
        return AXResult<QString>::ok(subroleOf(*c));
    case AXStringAttribute::role:
        return AXResult<QString>::ok(QStringLiteral("AXWindow"));
    case AXStringAttribute::description:
        break;
    }
    return AXResult<QString>::fail(AXError::attributeUnsupported);
}

AXResult<AXElement> X11Accessibility::elementAttribute(const AXElement& e, AXElementAttribute a) {
    if (isTreePart(e)) {
        if (a != AXElementAttribute::parent)
            return AXResult<AXElement>::fail(AXError::attributeUnsupported);
        auto p = tree_.parent(e.part, e.timeout);
        return p ? AXResult<AXElement>::ok(treePart(e, *p.value)) : AXResult<AXElement>::fail(p.error);
    }
    auto snap = clients_.snapshot();
    if (e.role == AXRole::application) {
        if (a != AXElementAttribute::focusedWindow && a != AXElementAttribute::mainWindow)
            return AXResult<AXElement>::fail(AXError::attributeUnsupported);
        if (const Client* active = snap->find(snap->activeWindow); active && active->pid == e.pid)
            return AXResult<AXElement>::ok(windowElement(*active, e.timeout));
        if (a == AXElementAttribute::mainWindow)
            for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it)
                if (it->pid == e.pid && it->isOrdinary() && !it->iconic)
                    return AXResult<AXElement>::ok(windowElement(*it, e.timeout));
        return AXResult<AXElement>::fail(AXError::noValue);
    }
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXResult<AXElement>::fail(AXError::invalidElement);
    if (a == AXElementAttribute::parent)
        return AXResult<AXElement>::ok(applicationElement(e.pid));
    if (a == AXElementAttribute::closeButton && e.role == AXRole::window) {
        AXElement b = windowElement(*c, e.timeout);
        b.role = AXRole::button;
        b.part = closeButtonPart;
        return AXResult<AXElement>::ok(b);
    }
    return AXResult<AXElement>::fail(AXError::attributeUnsupported);
}

AXResult<std::vector<AXElement>> X11Accessibility::elementsAttribute(const AXElement& e,
                                                                     AXElementsAttribute a) {
    using R = AXResult<std::vector<AXElement>>;
    if (a == AXElementsAttribute::children && isTreePart(e))
        return treeParts(e, tree_.children(e.part, e.timeout));
    if (a == AXElementsAttribute::children && e.role == AXRole::window) {
        auto snap = clients_.snapshot();
        const Client* c = snap->find(xcb_window_t(e.window));
        if (!c)
            return R::fail(AXError::invalidElement);
        if (c->process <= 0)
            return R::fail(AXError::noValue);
        AccessibilityTree::WindowFacts facts;
        facts.process = c->process;
        facts.title = c->title;
        facts.titleCut = c->title.size() >= kLongestShownTitle;
        facts.geometry = c->geometry;
        return treeParts(e, tree_.windowChildren(facts, e.timeout));
    }
    if (e.role != AXRole::application || a != AXElementsAttribute::windows)
        return R::fail(AXError::attributeUnsupported);
    auto snap = clients_.snapshot();
    std::vector<AXElement> out;
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it)
        if (it->pid == e.pid)
            out.push_back(windowElement(*it, e.timeout));
    if (out.empty() && !processAlive(e.pid))
        return R::fail(AXError::invalidElement);
    return R::ok(out);
}

AXResult<QSizeF> X11Accessibility::sizeAttribute(const AXElement& e, AXSizeAttribute) {
    if (e.role != AXRole::window)
        return AXResult<QSizeF>::fail(AXError::attributeUnsupported);
    auto snap = clients_.snapshot();
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXResult<QSizeF>::fail(AXError::invalidElement);
    return AXResult<QSizeF>::ok(QSizeF(c->geometry.size()));
}

AXResult<QPointF> X11Accessibility::pointAttribute(const AXElement& e, AXPointAttribute) {
    if (e.role != AXRole::window)
        return AXResult<QPointF>::fail(AXError::attributeUnsupported);
    auto snap = clients_.snapshot();
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXResult<QPointF>::fail(AXError::invalidElement);
    return AXResult<QPointF>::ok(QPointF(c->geometry.topLeft()));
}

AXError X11Accessibility::setBoolAttribute(const AXElement& e, AXBoolAttribute a, bool value) {
    if (isTreePart(e))
        return a == AXBoolAttribute::selected && value ? tree_.selectInParent(e.part, e.timeout)
                                                       : AXError::attributeUnsupported;
    if (e.role != AXRole::window)
        return AXError::attributeUnsupported;
    auto snap = clients_.snapshot();
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXError::invalidElement;
    X11Connection& x = clients_.connection();
    switch (a) {
    case AXBoolAttribute::minimized:
        if (value && !c->iconic) {
            // ICCCM: ask the window manager to iconify.
            xcb_client_message_event_t m{};
            m.response_type = XCB_CLIENT_MESSAGE;
            m.format = 32;
            m.window = c->id;
            m.type = x.atom("WM_CHANGE_STATE");
            m.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
            xcb_send_event(x.conn(), 0, x.root(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&m));
            x.flush();
            clients_.invalidate();
        } else if (!value && c->iconic) {
            // Activation de-iconifies, where the window is.
            server_.focus(c->id, std::nullopt);
        }
        return AXError::success;
    case AXBoolAttribute::main:
        if (value)
            server_.focus(c->id, std::nullopt);
        return AXError::success;
    case AXBoolAttribute::fullScreen:
        xcb_ewmh_request_change_wm_state(
            x.ewmh(), x.screenNumber(), c->id, value ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
            x.ewmh()->_NET_WM_STATE_FULLSCREEN, XCB_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        x.flush();
        clients_.invalidate();
        return AXError::success;
    case AXBoolAttribute::focused:
    case AXBoolAttribute::selected:
        return AXError::attributeUnsupported;
    }
    return AXError::attributeUnsupported;
}

AXError X11Accessibility::performAction(const AXElement& e, AXAction action) {
    if (isTreePart(e))
        return action == AXAction::press ? tree_.press(e.part, e.timeout) : AXError::actionUnsupported;
    auto snap = clients_.snapshot();
    const Client* c = snap->find(xcb_window_t(e.window));
    if (!c)
        return AXError::invalidElement;
    X11Connection& x = clients_.connection();
    if (e.role == AXRole::window && action == AXAction::raise) {
        server_.focus(c->id, std::nullopt);
        return AXError::success;
    }
    if (e.role == AXRole::button && e.part == closeButtonPart && action == AXAction::press) {
        xcb_ewmh_request_close_window(x.ewmh(), x.screenNumber(), c->id, XCB_CURRENT_TIME,
                                      XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        x.flush();
        clients_.invalidate();
        return AXError::success;
    }
    return AXError::actionUnsupported;
}

AXResult<uint32_t> X11Accessibility::windowNumber(const AXElement& window) {
    if (window.role != AXRole::window)
        return AXResult<uint32_t>::fail(AXError::illegalArgument);
    auto snap = clients_.snapshot();
    if (!snap->find(xcb_window_t(window.window)))
        return AXResult<uint32_t>::fail(AXError::invalidElement);
    return AXResult<uint32_t>::ok(uint32_t(window.window));
}

} // namespace bq::x11
