/*
 * Picks the caption text by the window's kind; a visible window has none, so callers get nullopt
 * rather than an empty string.
 */
#include "windows/WindowInfo.h"

#include <QCoreApplication>

namespace bq {

std::optional<QString> WindowInfo::placeLabel() const {
    switch (kind) {
    case Kind::visible:
        return std::nullopt;
    case Kind::otherDesktop:
        // The number goes in after the lookup, so one translation serves every desktop: number 3
        // turns "Desktop %d" into "Desktop 3".
        return QCoreApplication::translate("WindowInfo", "Desktop %d")
            .replace(QLatin1String("%d"), QString::number(desktopNumber));
    case Kind::fullScreen:
        return QCoreApplication::translate("WindowInfo", "Full Screen");
    case Kind::minimized:
        return QCoreApplication::translate("WindowInfo", "Minimized");
    case Kind::hidden:
        return QCoreApplication::translate("WindowInfo", "Hidden");
    }
    return std::nullopt;
}

} // namespace bq
