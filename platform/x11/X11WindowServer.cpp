#include "platform/x11/X11WindowServer.h"

#include <xcb/randr.h>

#include <cstdlib>

namespace bq::x11 {

namespace {

int layerOf(const Client& c) {
    switch (c.type) {
    case ClientType::normal:
    case ClientType::dialog:
    case ClientType::splash:
    case ClientType::other:
        return windowLayerNormal;
    case ClientType::utility:
    case ClientType::toolbar:
    case ClientType::menu:
        return windowLayerFloating;
    case ClientType::dock:
        return windowLayerDock;
    case ClientType::notification:
        return windowLayerNotification;
    case ClientType::desktop:
        return windowLayerDesktop;
    }
    return windowLayerNormal;
}

} // namespace

X11WindowServer::X11WindowServer(X11Clients& clients) : clients_(clients) {}

std::vector<WindowListEntry> X11WindowServer::windowList(uint32_t options, uint32_t window) {
    auto snap = clients_.snapshot();
    std::vector<WindowListEntry> out;
    // The stacking list runs bottom to top; the window list front to back.
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it) {
        const Client& c = *it;
        if ((options & windowListIncludingWindow) && c.id != window)
            continue;
        if ((options & windowListExcludeDesktopElements) && c.type == ClientType::desktop)
            continue;
        bool onscreen = c.viewable && !c.iconic;
        if ((options & windowListOnScreenOnly) && !onscreen)
            continue;
        WindowListEntry e;
        e.number = c.id;
        if (c.pid > 0)
            e.ownerPID = c.pid;
        e.bounds = QRectF(c.geometry);
        e.layer = layerOf(c);
        e.alpha = c.opacity;
        if (c.hasTitle)
            e.name = c.title;
        e.isOnscreen = onscreen;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<DisplayInfo> X11WindowServer::displays() {
    X11Connection& x = clients_.connection();
    std::vector<DisplayInfo> out;
    xcb_generic_error_t* error = nullptr;
    auto* reply =
        xcb_randr_get_monitors_reply(x.conn(), xcb_randr_get_monitors(x.conn(), x.root(), 1), &error);
    free(error);
    if (reply) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem;
             xcb_randr_monitor_info_next(&it)) {
            DisplayInfo d;
            d.frame = QRectF(it.data->x, it.data->y, it.data->width, it.data->height);
            d.primary = it.data->primary;
            auto* name =
                xcb_get_atom_name_reply(x.conn(), xcb_get_atom_name(x.conn(), it.data->name), nullptr);
            if (name) {
                d.name =
                    QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
                free(name);
            }
            if (d.primary)
                out.insert(out.begin(), d);
            else
                out.push_back(d);
        }
        free(reply);
    }
    if (out.empty())
        out.push_back({QStringLiteral("screen"),
                       QRectF(0, 0, x.screen()->width_in_pixels, x.screen()->height_in_pixels), true});
    out.front().primary = true;
    return out;
}

std::optional<uint32_t> X11WindowServer::activeWindow() {
    auto snap = clients_.snapshot();
    if (!snap->activeWindow)
        return std::nullopt;
    return snap->activeWindow;
}

std::optional<uint32_t> X11WindowServer::mainConnectionID() {
    return xcb_get_setup(clients_.connection().conn())->resource_id_base;
}

std::optional<std::vector<ManagedDisplay>> X11WindowServer::copyManagedDisplaySpaces(uint32_t) {
    auto snap = clients_.snapshot();
    if (!snap->ok)
        return std::nullopt;
    // Desktops span every monitor on X11: one display holds them all.
    ManagedDisplay display;
    display.currentSpace = uint64_t(snap->currentDesktop) + 1;
    for (uint32_t d = 0; d < snap->desktopCount; ++d) {
        display.spaces.push_back({uint64_t(d) + 1, spaceTypeDesktop});
        for (const Client& c : snap->clients)
            if (c.fullScreen && c.desktop && *c.desktop == d)
                display.spaces.push_back({fullScreenSpaceBase | c.id, spaceTypeFullScreen});
    }
    return std::vector<ManagedDisplay>{display};
}

std::optional<std::vector<uint64_t>> X11WindowServer::copySpacesForWindows(uint32_t, uint32_t,
                                                                           uint32_t window) {
    auto snap = clients_.snapshot();
    const Client* c = snap->find(window);
    if (!c)
        return std::vector<uint64_t>{};
    uint64_t current = uint64_t(snap->currentDesktop) + 1;
    // Minimized windows and those of hidden apps wait on the desktop shown,
    // as they do in a dock.
    if (c->iconic || c->appHidden)
        return std::vector<uint64_t>{current};
    if (!c->desktop)
        return std::vector<uint64_t>{current};
    if (*c->desktop == allDesktops) {
        std::vector<uint64_t> all;
        for (uint32_t d = 0; d < snap->desktopCount; ++d)
            all.push_back(uint64_t(d) + 1);
        return all;
    }
    if (c->fullScreen)
        return std::vector<uint64_t>{fullScreenSpaceBase | c->id};
    return std::vector<uint64_t>{uint64_t(*c->desktop) + 1};
}

int X11WindowServer::getProcessForPID(int32_t pid, ProcessSerialNumber* psn) {
    if (pid <= 0)
        return privateStatusProcessNotFound;
    psn->high = 0;
    psn->low = uint32_t(pid);
    return privateStatusOK;
}

int X11WindowServer::setFrontProcessWithOptions(const ProcessSerialNumber& psn, uint32_t window, uint32_t) {
    auto snap = clients_.snapshot();
    if (window) {
        const Client* c = snap->find(window);
        if (!c)
            return privateStatusFailed;
        focus(c->id, c->desktop);
        return privateStatusOK;
    }
    // The process itself: its front-most window.
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it)
        if (it->pid == int32_t(psn.low) && it->isOrdinary()) {
            focus(it->id, it->desktop);
            return privateStatusOK;
        }
    return privateStatusProcessNotFound;
}

// Becoming key is part of _NET_ACTIVE_WINDOW on X11: nothing more to send.
int X11WindowServer::postEventRecordTo(const ProcessSerialNumber&, const EventRecord&) {
    return privateStatusOK;
}

// X11 desktops have no built-in switcher hot keys of their own to switch off.
int X11WindowServer::setSymbolicHotKeyEnabled(int, bool) {
    return privateStatusOK;
}

void X11WindowServer::focus(xcb_window_t window, std::optional<uint32_t> desktop) {
    X11Connection& x = clients_.connection();
    auto snap = clients_.snapshot();
    if (desktop && *desktop != allDesktops && *desktop != snap->currentDesktop)
        xcb_ewmh_request_change_current_desktop(x.ewmh(), x.screenNumber(), *desktop, XCB_CURRENT_TIME);
    xcb_ewmh_request_change_active_window(x.ewmh(), x.screenNumber(), window,
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME, XCB_NONE);
    x.flush();
    clients_.invalidate();
}

void X11WindowServer::handleEvent(xcb_generic_event_t* ev) {
    if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
    X11Connection& x = clients_.connection();
    xcb_ewmh_connection_t* e = x.ewmh();
    if (p->window == x.root()) {
        if (p->atom == e->_NET_CLIENT_LIST_STACKING || p->atom == e->_NET_CLIENT_LIST)
            windowListChanged.notify();
        else if (p->atom == e->_NET_ACTIVE_WINDOW)
            activeWindowChanged.notify();
        else if (p->atom == e->_NET_CURRENT_DESKTOP || p->atom == e->_NET_NUMBER_OF_DESKTOPS)
            desktopsChanged.notify();
        return;
    }
    if (p->atom == e->_NET_WM_STATE || p->atom == e->_NET_WM_DESKTOP || p->atom == x.atom("WM_STATE") ||
        p->atom == clients_.hiddenMarker())
        windowListChanged.notify();
}

} // namespace bq::x11
