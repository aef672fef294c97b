#include "platform/x11/X11Connection.h"

#include "platform/x11/XcbReply.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace bq::x11 {

namespace {
X11Connection* sharedConnection = nullptr;
}

bool X11Connection::waylandSession() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (type && std::string_view(type) == "wayland") || (wayland && *wayland);
}

std::unique_ptr<X11Connection> X11Connection::open(const char* display, std::string* error) {
    const char* name = display ? display : std::getenv("DISPLAY");
    if (!name || !*name) {
        if (error)
            *error = "no X display (DISPLAY is not set): Brisquander needs an X11 session; Wayland is not "
                     "supported";
        return nullptr;
    }
    int screenNumber = 0;
    xcb_connection_t* conn = xcb_connect(name, &screenNumber);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn)
            xcb_disconnect(conn);
        if (error)
            *error = std::string("cannot open X display \"") + name + "\"";
        return nullptr;
    }
    std::unique_ptr<X11Connection> c(new X11Connection);
    c->conn_ = conn;
    c->screenNumber_ = screenNumber;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    c->screen_ = it.data;
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(conn, &c->ewmh_);
    if (!xcb_ewmh_init_atoms_replies(&c->ewmh_, cookies, nullptr)) {
        if (error)
            *error = "cannot read the EWMH atoms of the X server";
        xcb_disconnect(conn);
        c->conn_ = nullptr;
        return nullptr;
    }
    return c;
}

X11Connection::~X11Connection() {
    if (sharedConnection == this)
        sharedConnection = nullptr;
    delete notifier_;
    if (conn_) {
        xcb_ewmh_connection_wipe(&ewmh_);
        xcb_disconnect(conn_);
    }
}

xcb_atom_t X11Connection::atom(const std::string& name) {
    {
        std::lock_guard g(atomMutex_);
        auto it = atoms_.find(name);
        if (it != atoms_.end())
            return it->second;
    }
    auto cookie = xcb_intern_atom(conn_, 0, uint16_t(name.size()), name.c_str());
    auto r = reply(conn_, xcb_intern_atom_reply, cookie);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::lock_guard g(atomMutex_);
    atoms_[name] = a;
    return a;
}

int X11Connection::addListener(Listener fn) {
    int id = nextListener_++;
    listeners_[id] = std::move(fn);
    return id;
}

void X11Connection::removeListener(int id) {
    listeners_.erase(id);
}

void X11Connection::pump() {
    while (XcbEvent owned{xcb_poll_for_event(conn_)}) {
        xcb_generic_event_t* ev = owned.get();
        // Copy: a listener may add or remove listeners while we iterate.
        std::vector<Listener> current;
        current.reserve(listeners_.size());
        for (auto& [id, fn] : listeners_)
            current.push_back(fn);
        for (auto& fn : current)
            if (fn(ev))
                break;
    }
    xcb_flush(conn_);
}

void X11Connection::attachToEventLoop() {
    if (notifier_)
        return;
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(conn_), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { pump(); });
    // A reply read by a synchronous request may pull queued events off the
    // socket without waking the notifier: drain them before the loop sleeps.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, notifier_, [this] { pump(); });
}

void X11Connection::sync() {
    reply(conn_, xcb_get_input_focus_reply, xcb_get_input_focus(conn_));
}

X11Connection* X11Connection::shared() {
    return sharedConnection;
}
void X11Connection::setShared(X11Connection* c) {
    sharedConnection = c;
}

} // namespace bq::x11
