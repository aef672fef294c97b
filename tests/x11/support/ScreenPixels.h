// Reading the screen the way a screenshot does: straight from the X server's
// root window, so tests see what is shown, composited or not.
#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>

#include <optional>

namespace bq::xtest {

// The whole screen as it is shown now (null when the server refuses).
QImage rootImage(xcb_connection_t* c, xcb_window_t root);
// Where a window's own pixels lie on the screen, in root coordinates.
std::optional<QRect> screenRect(xcb_connection_t* c, xcb_window_t root, xcb_window_t w);

} // namespace bq::xtest
