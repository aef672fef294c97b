// The managed windows of the X desktop, read in one batch.
//
// Every facility of the X11 backend reads the desktop through one Snapshot:
// the root's EWMH properties, then every request for every client sent before
// any reply is read (two round trips in all, whatever the number of windows).
// A snapshot is reused until an event from the server says something changed
// (or it is older than maxAge), so one `list` reads the desktop once.
#pragma once

#include "platform/x11/X11Connection.h"

#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace bq::x11 {

// _NET_WM_DESKTOP of a window shown on every desktop.
inline constexpr uint32_t allDesktops = 0xFFFFFFFF;

enum class ClientType { normal, dialog, utility, toolbar, menu, splash, dock, desktop, notification, other };

struct Client {
    xcb_window_t id = 0;
    int32_t pid = 0; // _NET_WM_PID; 0 unknown
    QString title;   // _NET_WM_NAME, _NET_WM_VISIBLE_NAME, WM_NAME
    bool hasTitle = false;
    QString wmClass;                 // WM_CLASS class
    QString wmInstance;              // WM_CLASS instance
    QRect geometry;                  // client area, root coordinates
    bool viewable = false;           // mapped (so on the current desktop, not iconic)
    std::optional<uint32_t> desktop; // _NET_WM_DESKTOP
    bool iconic = false;             // minimized (_NET_WM_STATE_HIDDEN)
    bool fullScreen = false;         // _NET_WM_STATE_FULLSCREEN
    bool skipTaskbar = false;
    bool modal = false;
    bool appHidden = false; // hidden with its app (our own marker)
    ClientType type = ClientType::normal;
    xcb_window_t transientFor = 0;
    std::optional<double> opacity; // _NET_WM_WINDOW_OPACITY, 0..1
    QString clientMachine;         // WM_CLIENT_MACHINE

    // An ordinary application window (what an app with a Dock presence owns).
    bool isOrdinary() const {
        return (type == ClientType::normal || type == ClientType::dialog) && !skipTaskbar;
    }
};

struct Snapshot {
    std::vector<Client> clients; // stacking order, bottom first
    uint32_t currentDesktop = 0;
    uint32_t desktopCount = 1;
    xcb_window_t activeWindow = 0;
    bool ok = false; // the root could be read

    const Client* find(xcb_window_t w) const;
};

class X11Clients {
public:
    static constexpr double maxAge = 0.25; // seconds; guards against a missed event

    explicit X11Clients(X11Connection& conn);
    ~X11Clients();

    // The desktop as it is now (cached, see above). Thread-safe.
    std::shared_ptr<const Snapshot> snapshot();
    // Reads one window afresh, whether or not it is managed; nothing when
    // it has gone.
    std::optional<Client> readClient(xcb_window_t w);
    // Drops the cached snapshot (after this process changed something).
    void invalidate() { generation_++; }

    // Whether the Qt event loop delivers the connection's events; otherwise
    // snapshot() reads pending events itself (command line).
    void setEventLoopAttached(bool attached) { attached_ = attached; }

    // The marker property for windows hidden with their app.
    xcb_atom_t hiddenMarker();

    X11Connection& connection() { return conn_; }

private:
    std::shared_ptr<Snapshot> read();
    std::vector<Client> readClients(const std::vector<xcb_window_t>& ids, uint32_t currentDesktop);

    X11Connection& conn_;
    std::mutex mutex_;
    std::shared_ptr<const Snapshot> cached_;
    uint64_t cachedGeneration_ = 0;
    double cachedAt_ = 0;
    std::atomic<uint64_t> generation_{1};
    bool attached_ = false;
    int listener_ = 0;
};

} // namespace bq::x11
