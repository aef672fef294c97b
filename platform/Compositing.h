// Whether the window system composites windows: with a compositing manager
// running, a window with an alpha channel is see-through and the live
// desktop shows behind its clear parts; without one, X11 shows such a
// window's clear parts as black.
#pragma once

namespace bq {

// True while a compositing manager owns the screen's _NET_WM_CM_S<n>
// selection (one round trip to the X server); false off X11.
bool desktopComposited();

} // namespace bq
