/*
 * Reads the pointer and moves windows through xdotool; a move counts as done once the X server and
 * the caller's window list agree on the rectangle.
 */
#include "support/WindowPlacement.h"

#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"

#include <cstdlib>

namespace bq::xtest {

std::optional<QPoint> mouseLocation() {
    const Result r = XDesktop::xdotool({"getmouselocation", "--shell"});
    if (r.status != 0)
        return std::nullopt;
    QPoint p(-1, -1);
    for (const QString& line : QString::fromStdString(r.out).split('\n')) {
        if (line.startsWith("X="))
            p.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            p.setY(line.mid(2).toInt());
    }
    // A coordinate that was not printed is still -1, so X=12 without a Y line yields nothing.
    return p.x() < 0 || p.y() < 0 ? std::nullopt : std::optional(p);
}

bool moveWindowTo(XDesktop& desk, xcb_window_t w, int x, int y,
                  const std::function<std::optional<QRectF>(xcb_window_t)>& listed) {
    if (XDesktop::xdotool({"windowmove", QString::number(w), QString::number(x), QString::number(y)})
            .status != 0)
        return false;
    // For a request of 100,100 a client found at 105,125 is near enough; `listed` must then report
    // that same rectangle, size included, not the requested point.
    return spinUntil([&] {
        const std::optional<QRect> r = screenRect(desk.conn(), desk.root(), w);
        // Openbox keeps the frame at the point; its border and title bar push the client in.
        return r && std::abs(r->x() - x) <= 40 && std::abs(r->y() - y) <= 60 &&
               listed(w) == std::optional<QRectF>(QRectF(*r));
    });
}

} // namespace bq::xtest
