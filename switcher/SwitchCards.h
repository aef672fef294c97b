// What a switch's view draws for each item: the card, the caption under the
// selected card and the detail line. Free functions over one switch's
// context, so a card follows from its item and the switch alone.
#pragma once

#include "surfaces/SwitcherSurface.h"
#include "switcher/SwitchItem.h"
#include "switcher/SwitchSettings.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace bq {

class AppTracker;

// What the cards of one switch are made from.
struct CardContext {
    AppTracker* tracker = nullptr; // null: no icons, covers or last-used times
    const SwitchSettings* settings = nullptr;
    CardMode mode = CardMode::windows;
    double scale = 1;
    const std::map<uint32_t, CardContent>* thumbnails = nullptr;
    const std::set<uint32_t>* privateWindows = nullptr;
    const std::map<QString, QString>* dockBadges = nullptr;                 // launcher badge label by app id
    const std::map<int32_t, int>* windowCounts = nullptr;                   // app mode
    const std::map<QString, CardContent>* tabShots = nullptr;               // tab pictures by tabShotKey
    const std::map<uint32_t, std::vector<TabInfo>>* tabsByWindow = nullptr; // this switch's tabs
    bool trusted = false;                                                   // Accessibility granted
    QDateTime now;
};

// The key of a tab's picture: the window number, "|" and the tab title.
inline QString tabShotKey(uint32_t window, const QString& title) {
    return QString::number(window) + QLatin1Char('|') + title;
}

// "2 min. ago" / "1 day ago" style text for a past moment.
QString relativeTime(const QDateTime& when, const QDateTime& now);

// Whether the window counts as a private browsing window (never while the
// setting shows private windows as they are).
bool isPrivateWindow(const WindowInfo& w, PrivateWindows setting, const std::set<uint32_t>& known);
// Whether the item's picture may be shown.
bool mayShowPicture(const SwitchItem& item, PrivateWindows setting, const std::set<uint32_t>& known);

std::optional<QString> dockBadgeLabel(const RunningApp& app, const CardContext& context);
SurfaceCard makeCard(const SwitchItem& item, QSizeF cardSize, const CardContext& context);
// The second caption line: the window title (unless private or left out),
// where the window is and when it was last used.
std::optional<QString> detailText(const SwitchItem& item, bool withTitle, const CardContext& context);
// The caption of the selected card by the titleContent setting.
std::pair<QString, std::optional<QString>> titleLine(const SwitchItem& item, const CardContext& context);
// What a screen reader reads for the item's card: "<title> — <app>" (a
// private window never by its own title) and the detail without the title.
SpokenCard spokenCard(const SwitchItem& item, const CardContext& context);
// What a screen reader says of the selection: the caption's two lines.
QString announcement(const SwitchItem& item, const CardContext& context);
// What search matches an item by: its app name and its (private-safe) title.
std::vector<QString> searchFields(const SwitchItem& item, const CardContext& context);

} // namespace bq
