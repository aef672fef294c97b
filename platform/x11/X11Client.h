// One managed window as the X11 backend reads it: what X11Clients keeps of
// it and what X11Apps groups into apps.
#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace bq::x11 {

enum class ClientType { normal, dialog, utility, toolbar, menu, splash, dock, desktop, notification, other };

struct Client {
    xcb_window_t id = 0;
    int32_t pid = 0;     // the key of its app (X11Apps), which the program uses as its process id
    int32_t process = 0; // its local process: _NET_WM_PID, else X-Resource; 0 unknown or remote
    QString title;       // _NET_WM_NAME, else WM_NAME; a long one as head "…" tail (TitleLimits.h)
    bool hasTitle = false;
    uint64_t created = 0;            // rank in the order clients were first listed (older: smaller)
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

} // namespace bq::x11
