#include "platform/x11/X11Clients.h"

#include <xcb/xcb_icccm.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bq::x11 {

namespace {

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Owns one xcb reply.
template <class T> struct Reply {
    T* p = nullptr;
    explicit Reply(T* r) : p(r) {}
    ~Reply() { free(p); }
    Reply(const Reply&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

Reply<xcb_get_property_reply_t> propertyReply(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    auto* r = xcb_get_property_reply(c, cookie, &error);
    free(error);
    return Reply<xcb_get_property_reply_t>(r);
}

std::optional<uint32_t> cardinal(const Reply<xcb_get_property_reply_t>& r) {
    if (!r || r->format != 32 || xcb_get_property_value_length(r.p) < 4)
        return std::nullopt;
    return *static_cast<uint32_t*>(xcb_get_property_value(r.p));
}

std::vector<uint32_t> cardinals(const Reply<xcb_get_property_reply_t>& r) {
    if (!r || r->format != 32)
        return {};
    auto* v = static_cast<uint32_t*>(xcb_get_property_value(r.p));
    int n = xcb_get_property_value_length(r.p) / 4;
    return std::vector<uint32_t>(v, v + n);
}

// Text of a property: UTF8_STRING as UTF-8, anything else as Latin-1.
std::optional<QString> text(const Reply<xcb_get_property_reply_t>& r, xcb_atom_t utf8) {
    if (!r || r->type == XCB_ATOM_NONE || r->format != 8)
        return std::nullopt;
    auto* v = static_cast<const char*>(xcb_get_property_value(r.p));
    int n = xcb_get_property_value_length(r.p);
    while (n > 0 && v[n - 1] == '\0')
        --n;
    return r->type == utf8 ? QString::fromUtf8(v, n) : QString::fromLatin1(v, n);
}

constexpr uint32_t maxLongs = 1 << 16; // property reads stop there (titles, lists)

} // namespace

const Client* Snapshot::find(xcb_window_t w) const {
    for (const Client& c : clients)
        if (c.id == w)
            return &c;
    return nullptr;
}

X11Clients::X11Clients(X11Connection& conn) : conn_(conn) {
    // Any change the server tells this connection about may concern a client.
    listener_ = conn_.addListener([this](xcb_generic_event_t* ev) {
        switch (ev->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_CREATE_NOTIFY:
        case XCB_REPARENT_NOTIFY:
            invalidate();
            break;
        default:
            break;
        }
        return false;
    });
}

X11Clients::~X11Clients() {
    conn_.removeListener(listener_);
}

xcb_atom_t X11Clients::hiddenMarker() {
    return conn_.atom("_BRISQUANDER_HIDDEN");
}

std::shared_ptr<const Snapshot> X11Clients::snapshot() {
    if (!attached_)
        conn_.pump();
    std::lock_guard g(mutex_);
    double now = monotonicSeconds();
    uint64_t gen = generation_.load();
    if (cached_ && cachedGeneration_ == gen && now - cachedAt_ < maxAge)
        return cached_;
    cached_ = read();
    cachedGeneration_ = gen;
    cachedAt_ = now;
    return cached_;
}

std::shared_ptr<Snapshot> X11Clients::read() {
    xcb_connection_t* c = conn_.conn();
    xcb_ewmh_connection_t* ewmh = conn_.ewmh();
    xcb_window_t root = conn_.root();
    auto stacking =
        xcb_get_property(c, 0, root, ewmh->_NET_CLIENT_LIST_STACKING, XCB_ATOM_WINDOW, 0, maxLongs);
    auto list = xcb_get_property(c, 0, root, ewmh->_NET_CLIENT_LIST, XCB_ATOM_WINDOW, 0, maxLongs);
    auto current = xcb_get_property(c, 0, root, ewmh->_NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL, 0, 1);
    auto count = xcb_get_property(c, 0, root, ewmh->_NET_NUMBER_OF_DESKTOPS, XCB_ATOM_CARDINAL, 0, 1);
    auto active = xcb_get_property(c, 0, root, ewmh->_NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW, 0, 1);

    auto snap = std::make_shared<Snapshot>();
    auto stackingReply = propertyReply(c, stacking);
    auto listReply = propertyReply(c, list);
    std::vector<uint32_t> ids = cardinals(stackingReply);
    if (!stackingReply || stackingReply->type == XCB_ATOM_NONE)
        ids = cardinals(listReply);
    snap->ok = stackingReply || listReply;
    snap->currentDesktop = cardinal(propertyReply(c, current)).value_or(0);
    snap->desktopCount = cardinal(propertyReply(c, count)).value_or(1);
    snap->activeWindow = cardinal(propertyReply(c, active)).value_or(0);
    snap->clients = readClients(std::vector<xcb_window_t>(ids.begin(), ids.end()), snap->currentDesktop);
    return snap;
}

std::optional<Client> X11Clients::readClient(xcb_window_t w) {
    auto v = readClients({w}, snapshot()->currentDesktop);
    if (v.empty())
        return std::nullopt;
    return v.front();
}

std::vector<Client> X11Clients::readClients(const std::vector<xcb_window_t>& ids, uint32_t currentDesktop) {
    xcb_connection_t* c = conn_.conn();
    xcb_ewmh_connection_t* e = conn_.ewmh();
    xcb_window_t root = conn_.root();
    const xcb_atom_t wmState = conn_.atom("WM_STATE");
    const xcb_atom_t opacity = conn_.atom("_NET_WM_WINDOW_OPACITY");
    const xcb_atom_t marker = hiddenMarker();
    const xcb_atom_t visibleName = e->_NET_WM_VISIBLE_NAME;

    struct Cookies {
        xcb_get_window_attributes_cookie_t attrs;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_property_cookie_t pid, netName, visName, wmName, wmClass, desktop, state, type, transient,
            icccmState, opacity, hidden, machine;
    };
    // Everything is asked first; replies are read afterwards, so the whole
    // batch costs one round trip.
    std::vector<Cookies> cookies;
    cookies.reserve(ids.size());
    for (xcb_window_t w : ids) {
        Cookies k;
        k.attrs = xcb_get_window_attributes(c, w);
        k.geometry = xcb_get_geometry(c, w);
        k.origin = xcb_translate_coordinates(c, w, root, 0, 0);
        k.pid = xcb_get_property(c, 0, w, e->_NET_WM_PID, XCB_ATOM_CARDINAL, 0, 1);
        k.netName = xcb_get_property(c, 0, w, e->_NET_WM_NAME, e->UTF8_STRING, 0, maxLongs);
        k.visName = xcb_get_property(c, 0, w, visibleName, e->UTF8_STRING, 0, maxLongs);
        k.wmName = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, maxLongs);
        k.wmClass = xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024);
        k.desktop = xcb_get_property(c, 0, w, e->_NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 0, 1);
        k.state = xcb_get_property(c, 0, w, e->_NET_WM_STATE, XCB_ATOM_ATOM, 0, 64);
        k.type = xcb_get_property(c, 0, w, e->_NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 0, 16);
        k.transient = xcb_get_property(c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
        k.icccmState = xcb_get_property(c, 0, w, wmState, wmState, 0, 2);
        k.opacity = xcb_get_property(c, 0, w, opacity, XCB_ATOM_CARDINAL, 0, 1);
        k.hidden = xcb_get_property(c, 0, w, marker, XCB_ATOM_CARDINAL, 0, 1);
        k.machine = xcb_get_property(c, 0, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        cookies.push_back(k);
    }

    std::vector<Client> out;
    out.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Cookies& k = cookies[i];
        xcb_generic_error_t* error = nullptr;
        Reply attrs(xcb_get_window_attributes_reply(c, k.attrs, &error));
        free(error);
        error = nullptr;
        Reply geometry(xcb_get_geometry_reply(c, k.geometry, &error));
        free(error);
        error = nullptr;
        Reply origin(xcb_translate_coordinates_reply(c, k.origin, &error));
        free(error);
        auto pid = propertyReply(c, k.pid);
        auto netName = propertyReply(c, k.netName);
        auto visName = propertyReply(c, k.visName);
        auto wmName = propertyReply(c, k.wmName);
        auto wmClass = propertyReply(c, k.wmClass);
        auto desktop = propertyReply(c, k.desktop);
        auto state = propertyReply(c, k.state);
        auto type = propertyReply(c, k.type);
        auto transient = propertyReply(c, k.transient);
        auto icccmState = propertyReply(c, k.icccmState);
        auto opacityReply = propertyReply(c, k.opacity);
        auto hidden = propertyReply(c, k.hidden);
        auto machine = propertyReply(c, k.machine);
        // A window that went away between the list and these requests.
        if (!attrs || !geometry || !origin)
            continue;

        Client cl;
        cl.id = ids[i];
        cl.pid = int32_t(cardinal(pid).value_or(0));
        if (auto t = text(netName, e->UTF8_STRING))
            cl.title = *t, cl.hasTitle = true;
        else if (auto t = text(visName, e->UTF8_STRING))
            cl.title = *t, cl.hasTitle = true;
        else if (auto t = text(wmName, e->UTF8_STRING))
            cl.title = *t, cl.hasTitle = true;
        if (wmClass && wmClass->format == 8) {
            auto* v = static_cast<const char*>(xcb_get_property_value(wmClass.p));
            int n = xcb_get_property_value_length(wmClass.p);
            int instanceLen = int(strnlen(v, size_t(n)));
            cl.wmInstance = QString::fromLatin1(v, instanceLen);
            if (instanceLen + 1 < n)
                cl.wmClass = QString::fromLatin1(
                    v + instanceLen + 1, int(strnlen(v + instanceLen + 1, size_t(n - instanceLen - 1))));
        }
        cl.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        cl.viewable = attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        cl.desktop = cardinal(desktop);
        for (uint32_t a : cardinals(state)) {
            if (a == e->_NET_WM_STATE_HIDDEN)
                cl.iconic = true;
            else if (a == e->_NET_WM_STATE_FULLSCREEN)
                cl.fullScreen = true;
            else if (a == e->_NET_WM_STATE_SKIP_TASKBAR)
                cl.skipTaskbar = true;
            else if (a == e->_NET_WM_STATE_MODAL)
                cl.modal = true;
        }
        // openbox also marks windows of other desktops Iconic; only on the
        // desktop they are on (or with _NET_WM_STATE_HIDDEN) does it mean minimized.
        if (auto s = cardinal(icccmState); s && *s == XCB_ICCCM_WM_STATE_ICONIC && cl.desktop &&
                                           (*cl.desktop == allDesktops || *cl.desktop == currentDesktop))
            cl.iconic = true;
        std::vector<uint32_t> types = cardinals(type);
        if (!types.empty()) {
            xcb_atom_t t = types.front();
            cl.type = t == e->_NET_WM_WINDOW_TYPE_NORMAL         ? ClientType::normal
                      : t == e->_NET_WM_WINDOW_TYPE_DIALOG       ? ClientType::dialog
                      : t == e->_NET_WM_WINDOW_TYPE_UTILITY      ? ClientType::utility
                      : t == e->_NET_WM_WINDOW_TYPE_TOOLBAR      ? ClientType::toolbar
                      : t == e->_NET_WM_WINDOW_TYPE_MENU         ? ClientType::menu
                      : t == e->_NET_WM_WINDOW_TYPE_SPLASH       ? ClientType::splash
                      : t == e->_NET_WM_WINDOW_TYPE_DOCK         ? ClientType::dock
                      : t == e->_NET_WM_WINDOW_TYPE_DESKTOP      ? ClientType::desktop
                      : t == e->_NET_WM_WINDOW_TYPE_NOTIFICATION ? ClientType::notification
                                                                 : ClientType::other;
        }
        cl.transientFor = cardinal(transient).value_or(0);
        if (auto o = cardinal(opacityReply))
            cl.opacity = double(*o) / 0xFFFFFFFFu;
        cl.appHidden = cardinal(hidden).value_or(0) != 0;
        cl.clientMachine = text(machine, e->UTF8_STRING).value_or(QString());
        out.push_back(std::move(cl));
    }
    return out;
}

} // namespace bq::x11
