// A card's status badge.
#pragma once

#include <QString>

namespace bq {

struct CardBadge {
    enum class Kind { desktop, minimized, hidden, fullScreen, tab, recent, privateWindow };
    Kind kind = Kind::minimized;
    int desktop = 0; // the desktop number, for Kind::desktop only

    static CardBadge onDesktop(int n) { return {Kind::desktop, n}; }
    static CardBadge of(Kind k) { return {k, 0}; }

    // Equal cases, and equal numbers for desktop badges.
    bool operator==(const CardBadge& o) const {
        return kind == o.kind && (kind != Kind::desktop || desktop == o.desktop);
    }
    // The badge image cache key: "min", "hidden", "full", "tab", "recent",
    // "private", or "desk" + the number.
    QString cacheKey() const;
};

} // namespace bq
