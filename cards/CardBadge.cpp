/*
 * Turns a badge into a short text key that differs between kinds and, for desktop badges, between
 * numbers, so badges that compare equal share a key.
 */
#include "cards/CardBadge.h"

namespace bq {

QString CardBadge::cacheKey() const {
    switch (kind) {
    case Kind::desktop:
        return QStringLiteral("desk") + QString::number(desktop);
    case Kind::minimized:
        return QStringLiteral("min");
    case Kind::hidden:
        return QStringLiteral("hidden");
    case Kind::fullScreen:
        return QStringLiteral("full");
    case Kind::tab:
        return QStringLiteral("tab");
    case Kind::recent:
        return QStringLiteral("recent");
    case Kind::privateWindow:
        return QStringLiteral("private");
    }
    return {};
}

} // namespace bq
