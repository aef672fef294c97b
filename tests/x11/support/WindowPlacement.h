// Where the pointer is and where a window lies, for tests that move them.
#pragma once

#include "support/XDesktop.h"

#include <QPoint>
#include <QRectF>

#include <functional>
#include <optional>

namespace bq::xtest {

// The pointer in root pixels; nothing when it cannot be read.
std::optional<QPoint> mouseLocation();
// Moves a window (its client area) to about `x`, `y` and waits until the
// window manager has placed it and `listed` (the switcher's window list)
// reports it there.
bool moveWindowTo(XDesktop& desk, xcb_window_t w, int x, int y,
                  const std::function<std::optional<QRectF>(xcb_window_t)>& listed);

} // namespace bq::xtest
