/*
 * Answers window and desktop queries from snapshots of X11Clients, and asks RandR directly for the
 * displays. The window verbs share request(), which checks that the window is still listed, sends
 * a message, flushes and invalidates the client state. Their true result therefore means that the
 * request was sent, not that the window manager carried it out. announce() passes changes found
 * elsewhere on to the listeners.
 */
#include "platform/x11/X11WindowServer.h"

#include "platform/x11/XcbReply.h"

#include <xcb/randr.h>
#include <xcb/xcb_icccm.h>

namespace bq::x11 {

namespace {

// There is no default case, so a compiler can point out a ClientType added later; the last return
// covers values outside the enum.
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
        return windowLayerUtility;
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
        // This narrows the list to the one window, and the other filters still apply: a minimized
        // window asked for together with windowListOnScreenOnly gives an empty list.
        if ((options & windowListIncludingWindow) && c.id != window)
            continue;
        if ((options & windowListExcludeDesktopElements) && c.type == ClientType::desktop)
            continue;
        bool onscreen = c.viewable && !c.iconic;
        if ((options & windowListOnScreenOnly) && !onscreen)
            continue;
        WindowListEntry e;
        e.number = c.id;
        // Without a usable process id, ownerPID keeps its default.
        if (c.pid > 0)
            e.ownerPID = c.pid;
        e.bounds = QRectF(c.geometry);
        e.layer = layerOf(c);
        e.alpha = c.opacity;
        if (c.hasTitle)
            e.name = c.title;
        e.isOnscreen = onscreen;
        e.desktop = c.desktop;
        e.fullScreen = c.fullScreen;
        // A window marked as hidden with its app counts as minimized even while it is not iconic,
        // so this is not simply the opposite of isOnscreen.
        e.minimized = c.iconic || c.appHidden;
        // Narrower than the normal layer: dialogs, splash windows, and normal windows that are
        // modal or belong to another window share that layer but are not standard.
        e.standard = c.type == ClientType::normal && !c.transientFor && !c.modal;
        e.createdRank = c.created;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<DisplayInfo> X11WindowServer::displays() {
    X11Connection& x = clients_.connection();
    std::vector<DisplayInfo> out;
    // The last argument, 1, asks for active monitors only.
    if (auto monitors =
            reply(x.conn(), xcb_randr_get_monitors_reply, xcb_randr_get_monitors(x.conn(), x.root(), 1))) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
             xcb_randr_monitor_info_next(&it)) {
            DisplayInfo d;
            d.frame = QRectF(it.data->x, it.data->y, it.data->width, it.data->height);
            d.primary = it.data->primary;
            // The monitor's name is an atom, so each one costs a further round trip; if that
            // fails, the display is listed without a name.
            if (auto name =
                    reply(x.conn(), xcb_get_atom_name_reply, xcb_get_atom_name(x.conn(), it.data->name)))
                d.name = QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                             xcb_get_atom_name_name_length(name.get()));
            // Callers find the primary display first, and the others keep the server's order: A, B
            // (primary), C becomes B, A, C.
            if (d.primary)
                out.insert(out.begin(), d);
            else
                out.push_back(d);
        }
    }
    // With no RandR answer or no active monitor, the whole X screen stands in as one display, so
    // the result is never empty and front() below is valid.
    if (out.empty())
        out.push_back({QStringLiteral("screen"),
                       QRectF(0, 0, x.screen()->width_in_pixels, x.screen()->height_in_pixels), true});
    // The server may mark no monitor as primary; the first one then takes that role.
    out.front().primary = true;
    return out;
}

std::optional<uint32_t> X11WindowServer::activeWindow() {
    auto snap = clients_.snapshot();
    // Window id 0 means that no window is active.
    if (!snap->activeWindow)
        return std::nullopt;
    return snap->activeWindow;
}

std::optional<Desktops> X11WindowServer::desktops() {
    auto snap = clients_.snapshot();
    // A snapshot that is not ok gives no answer, rather than desktop numbers that may mean
    // nothing.
    if (!snap->ok)
        return std::nullopt;
    return Desktops{snap->desktopCount, snap->currentDesktop};
}

// There is no window to look up here, so this bypasses request() and invalidates without a window
// id. It returns true once the message is flushed, even if the manager ignores it.
bool X11WindowServer::setCurrentDesktop(uint32_t desktop) {
    X11Connection& x = clients_.connection();
    xcb_ewmh_request_change_current_desktop(x.ewmh(), x.screenNumber(), desktop, XCB_CURRENT_TIME);
    x.flush();
    clients_.invalidate();
    return true;
}

// The snapshot check keeps messages about windows that are no longer listed from being sent. The
// flush is needed because xcb may otherwise hold the message in its buffer, and the invalidation
// comes last, once the request is on its way.
template <class Send> bool X11WindowServer::request(uint32_t window, Send send) {
    if (!clients_.snapshot()->find(window))
        return false;
    X11Connection& x = clients_.connection();
    send(x);
    x.flush();
    clients_.invalidate(window);
    return true;
}

bool X11WindowServer::activateWindow(uint32_t window) {
    return request(window, [&](X11Connection& x) {
        // Source 2: a pager acting for the user, which managers honour at once.
        xcb_ewmh_request_change_active_window(x.ewmh(), x.screenNumber(), window,
                                              XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME, XCB_NONE);
    });
}

bool X11WindowServer::moveWindowToDesktop(uint32_t window, uint32_t desktop) {
    return request(window, [&](X11Connection& x) {
        xcb_ewmh_request_change_wm_desktop(x.ewmh(), x.screenNumber(), window, desktop,
                                           XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    });
}

bool X11WindowServer::minimizeWindow(uint32_t window) {
    // c points into the snapshot, so snap has to stay alive as long as c is used.
    auto snap = clients_.snapshot();
    const Client* c = snap->find(window);
    if (!c)
        return false;
    // Already minimized counts as success, and nothing is sent.
    if (c->iconic)
        return true;
    return request(window, [&](X11Connection& x) {
        // ICCCM: the client asks the manager to iconify it.
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = window;
        m.type = x.atom("WM_CHANGE_STATE");
        m.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
        // The event goes to the root window with the two substructure masks, which is where a
        // window manager listens; m.window names the window that is meant.
        xcb_send_event(x.conn(), 0, x.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    });
}

bool X11WindowServer::restoreWindow(uint32_t window) {
    auto snap = clients_.snapshot();
    const Client* c = snap->find(window);
    if (!c)
        return false;
    // Activation de-iconifies, where the window is.
    return !c->iconic || activateWindow(window);
}

bool X11WindowServer::closeWindow(uint32_t window) {
    return request(window, [&](X11Connection& x) {
        xcb_ewmh_request_close_window(x.ewmh(), x.screenNumber(), window, XCB_CURRENT_TIME,
                                      XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    });
}

bool X11WindowServer::setFullScreen(uint32_t window, bool fullScreen) {
    return request(window, [&](X11Connection& x) {
        xcb_ewmh_request_change_wm_state(
            x.ewmh(), x.screenNumber(), window, fullScreen ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
            x.ewmh()->_NET_WM_STATE_FULLSCREEN, XCB_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    });
}

bool X11WindowServer::raiseWindow(uint32_t window) {
    // With no sibling given, above means the top of the stack. Unlike activateWindow(), this asks
    // for no focus.
    return request(window, [&](X11Connection& x) {
        xcb_ewmh_request_restack_window(x.ewmh(), x.screenNumber(), window, XCB_NONE, XCB_STACK_MODE_ABOVE);
    });
}

// No desktop, or allDesktops, means no switch. The order matters: both messages use the same
// connection, so the manager receives the desktop change before the activation.
void X11WindowServer::focus(xcb_window_t window, std::optional<uint32_t> desktop) {
    // openbox does not switch desktops for _NET_ACTIVE_WINDOW: show the
    // window's desktop first, as wmctrl -a does.
    if (desktop && *desktop != allDesktops && *desktop != clients_.snapshot()->currentDesktop)
        setCurrentDesktop(*desktop);
    activateWindow(window);
}

void X11WindowServer::announce(const X11Clients::Changes& changes) {
    if (changes.windowList)
        windowListChanged.notify();
    if (changes.activeWindow)
        activeWindowChanged.notify();
    if (changes.desktops)
        desktopsChanged.notify();
}

} // namespace bq::x11
