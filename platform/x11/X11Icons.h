// Where an X11 program's icon comes from, best first: the window's
// _NET_WM_ICON, its WM_HINTS icon pixmap (with its mask), the desktop
// entry's icon in the icon theme, and last a generic application icon, so
// that every program has one.
#pragma once

#include "platform/x11/X11Apps.h"
#include "platform/x11/X11Clients.h"
#include "platform/x11/X11Connection.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace bq::x11 {

// The largest _NET_WM_ICON picture of a window; null when it has none.
QImage netWMIcon(X11Connection& x, xcb_window_t window);
// The WM_HINTS icon pixmap of a window, transparent where its mask is
// clear; null when it has none.
QImage hintsIcon(X11Connection& x, xcb_window_t window);
// A desktop entry's Icon value: a theme name (looked up in the desktop's
// theme, then the stock one, then /usr/share/pixmaps) or an absolute path.
// Null when nothing is found or no GUI application runs.
QImage themeIcon(const QString& icon, int size);
// The generic application icon of the theme, else a drawn one. Never null
// for a positive size.
QImage genericAppIcon(int size);
// An app's icon at `size`, best first as above, from its windows (ordinary
// ones first) and its desktop entry; null for an app that has no window, is
// not grouped and is not `known` (seen before).
QImage appIcon(X11Connection& x, std::vector<const Client*> windows, const std::optional<X11App>& app,
               bool known, int size);

} // namespace bq::x11
