// One xcb connection shared by the X11 backend: atoms, EWMH, and event fan-out.
//
// The command line uses it synchronously (no event loop); the application
// attaches it to the Qt event loop so that every backend piece can listen to
// the events it cares about (property changes, key presses, damage...).
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class QSocketNotifier;

namespace bq::x11 {

class X11Connection {
public:
    // Connects to `display` (nullptr: $DISPLAY). Returns nullptr and fills
    // `error` when no server is reachable.
    static std::unique_ptr<X11Connection> open(const char* display, std::string* error = nullptr);
    // A Wayland session (XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY set):
    // an X display there is XWayland, which shows only its own windows.
    static bool waylandSession();
    ~X11Connection();

    xcb_connection_t* conn() const { return conn_; }
    xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_->root; }
    int screenNumber() const { return screenNumber_; }
    xcb_ewmh_connection_t* ewmh() { return &ewmh_; }

    // Interned atom, cached. Thread-safe.
    xcb_atom_t atom(const std::string& name);

    // Listeners see every event read from the connection, on the main thread.
    // A listener returning true stops the fan-out for that event.
    using Listener = std::function<bool(xcb_generic_event_t*)>;
    int addListener(Listener fn);
    void removeListener(int id);

    // Reads and dispatches every event waiting on the connection.
    void pump();
    // Dispatches events as they arrive from the Qt event loop.
    void attachToEventLoop();
    void flush() { xcb_flush(conn_); }
    // A round trip: everything sent before has been processed by the server.
    void sync();

    // The process-wide connection of the application (may be null: no display).
    static X11Connection* shared();
    static void setShared(X11Connection* c);

private:
    X11Connection() = default;
    xcb_connection_t* conn_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    xcb_ewmh_connection_t ewmh_{};
    std::mutex atomMutex_;
    std::map<std::string, xcb_atom_t> atoms_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace bq::x11
