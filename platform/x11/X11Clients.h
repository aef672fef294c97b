// The managed windows of the X desktop, kept up to date change by change.
//
// Every facility of the X11 backend reads the desktop through one Snapshot.
// The first one reads everything (all requests sent before any reply is
// read: two round trips, whatever the number of windows). Once events flow
// (startWatching), each event only marks what it changed: a new client, one
// property of one client, a frame that moved, the root's lists. The marks
// are applied at the next snapshot() or at the end of the event-loop turn,
// whichever comes first, reading only what they name, and one `changed`
// notification per turn reports them. So a burst of 300 new windows costs
// 300 client reads, not 300 times the whole desktop.
//
// Order: front to back is the order of use (this class records every
// _NET_ACTIVE_WINDOW change), then, for windows never activated, the true
// stacking order of their frames among the root's children. Creation order
// is the _NET_CLIENT_LIST order, oldest first.
//
// Without events (the command line) a snapshot is reused until it is older
// than maxAge.
#pragma once

#include "platform/WindowServer.h"
#include "platform/x11/X11Apps.h"
#include "platform/x11/X11Client.h"
#include "platform/x11/X11Connection.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace bq::x11 {

struct Snapshot {
    std::vector<Client> clients; // the window order (see above), back first
    uint32_t currentDesktop = 0;
    uint32_t desktopCount = 1;
    xcb_window_t activeWindow = 0;
    bool ok = false; // the root could be read

    const Client* find(xcb_window_t w) const;
};

class X11Clients {
public:
    static constexpr double maxAge = 0.25; // seconds; without events only

    // What changed during one event-loop turn.
    struct Changes {
        bool windowList = false;   // clients came or went, moved in the order, changed desktop or state
        bool windowState = false;  // a client's state (minimized, hidden marker, ...) changed
        bool activeWindow = false; // _NET_ACTIVE_WINDOW
        bool desktops = false;     // current desktop or number of desktops
        bool any() const { return windowList || windowState || activeWindow || desktops; }
    };

    explicit X11Clients(X11Connection& conn);
    ~X11Clients();

    // The desktop as it is now (see above). Thread-safe.
    std::shared_ptr<const Snapshot> snapshot();
    // Reads one window afresh, whether or not it is managed; nothing when
    // it has gone.
    std::optional<Client> readClient(xcb_window_t w);
    // Reads again, at the next snapshot, what this process may have changed
    // by asking something of `window` (its state, desktop, hidden marker,
    // map state) or, with no window, of every client; and the active window
    // and desktops.
    void invalidate(xcb_window_t window = XCB_WINDOW_NONE);

    // Selects the events that keep the model current (the root's mask is the
    // backend's) and reads them from the Qt event loop from now on; `changed`
    // then fires at most once per event-loop turn. Main thread.
    void startWatching();
    Signal<const Changes&> changed;

    // The marker property for windows hidden with their app.
    xcb_atom_t hiddenMarker();

    X11Connection& connection() { return conn_; }
    // The apps the clients belong to.
    X11Apps& apps() { return apps_; }

    // Properties (and other facts) of a client, as read or to read.
    enum Field : uint32_t {
        fieldAttributes = 1 << 0, // map state
        fieldGeometry = 1 << 1,   // size and root position
        fieldPid = 1 << 2,
        fieldTitle = 1 << 3,
        fieldClass = 1 << 4,
        fieldDesktop = 1 << 5,
        fieldState = 1 << 6,
        fieldType = 1 << 7,
        fieldTransient = 1 << 8,
        fieldIcccmState = 1 << 9,
        fieldOpacity = 1 << 10,
        fieldHidden = 1 << 11,
        fieldMachine = 1 << 12,
        fieldFrame = 1 << 13, // the root child holding it
        fieldsAll = (1 << 14) - 1,
    };

private:
    struct Model;
    struct Tracked;

    void onEvent(xcb_generic_event_t* ev);
    void scheduleFlush();
    void flush();
    // Applies the marks; caller holds mutex_. Returns whether anything was read.
    bool update();
    void readAll();
    // What readRoot reads of the root window, combinable.
    enum RootProperty : uint32_t {
        rootClientList = 1, // _NET_CLIENT_LIST
        rootActive = 2,     // _NET_ACTIVE_WINDOW
        rootDesktops = 4,   // _NET_CURRENT_DESKTOP, _NET_NUMBER_OF_DESKTOPS
        rootStacking = 8,   // the root's children, bottom to top
        rootAll = 15,
    };
    // Reads the `properties` of the root; returns the clients new in the list.
    std::vector<xcb_window_t> readRoot(uint32_t properties);
    // Reads `fields` of each window into `into` (selecting its events first
    // when `select`); windows that have gone are dropped.
    void readFields(const std::vector<std::pair<xcb_window_t, uint32_t>>& todo,
                    std::unordered_map<xcb_window_t, Tracked>& into, bool select);
    static Client finish(const Tracked& t, uint32_t currentDesktop);
    void rebuild();
    uint32_t fieldOfAtom(xcb_atom_t atom);

    X11Connection& conn_;
    X11Apps apps_;
    std::mutex mutex_;
    std::unique_ptr<Model> model_;
    std::shared_ptr<const Snapshot> cached_;
    double cachedAt_ = 0;
    std::atomic<bool> full_{true}; // read everything at the next snapshot
    std::atomic<bool> watching_{false};
    bool flushPending_ = false;
    Changes pendingChanges_;
    std::unique_ptr<QObject> context_; // owns the queued flushes
    int listener_ = 0;
};

} // namespace bq::x11
