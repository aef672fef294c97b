#include "switcher/SwitchCards.h"

#include "surfaces/CardTitles.h"
#include "windows/AppTracker.h"
#include "windows/TabSource.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace bq {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SwitcherController", text);
}

CardContent resized(CardContent c, QSizeF size) {
    c.size = size;
    return c;
}

} // namespace

QString relativeTime(const QDateTime& when, const QDateTime& now) {
    const qint64 secs = std::max<qint64>(0, when.secsTo(now));
    if (secs < 60)
        return QCoreApplication::translate("SwitcherController", "%1 sec. ago").arg(secs);
    if (secs < 3600)
        return QCoreApplication::translate("SwitcherController", "%1 min. ago").arg(secs / 60);
    if (secs < 86400)
        return QCoreApplication::translate("SwitcherController", "%1 hr. ago").arg(secs / 3600);
    // Whole days, then weeks within a month, months within a year, years.
    const qint64 days = secs / 86400;
    struct Unit {
        qint64 below, days;
        const char *one, *many;
    };
    static constexpr Unit units[] = {
        {7, 1, "%1 day ago", "%1 days ago"},
        {30, 7, "%1 week ago", "%1 weeks ago"},
        {365, 30, "%1 month ago", "%1 months ago"},
        {-1, 365, "%1 year ago", "%1 years ago"},
    };
    for (const Unit& u : units) {
        if (u.below > 0 && days >= u.below)
            continue;
        const qint64 n = std::max<qint64>(1, days / u.days);
        return tr(n == 1 ? u.one : u.many).arg(n);
    }
    return {};
}

bool isPrivateWindow(const WindowInfo& w, PrivateWindows setting, const std::set<uint32_t>& known) {
    if (setting == PrivateWindows::show)
        return false;
    return known.count(w.id) || TabSource::isPrivateTitle(w.title);
}

bool mayShowPicture(const SwitchItem& item, PrivateWindows setting, const std::set<uint32_t>& known) {
    return !item.window || !isPrivateWindow(*item.window, setting, known);
}

namespace {

bool isPrivate(const WindowInfo& w, const CardContext& c) {
    static const std::set<uint32_t> none;
    return isPrivateWindow(w, c.settings->privateWindows, c.privateWindows ? *c.privateWindows : none);
}

} // namespace

std::optional<QString> dockBadgeLabel(const RunningApp& app, const CardContext& c) {
    if (!c.settings->dockBadges || app.desktopID.isEmpty() || !c.dockBadges)
        return std::nullopt;
    auto it = c.dockBadges->find(app.desktopID);
    if (it == c.dockBadges->end())
        return std::nullopt;
    return it->second;
}

SurfaceCard makeCard(const SwitchItem& item, QSizeF cardSize, const CardContext& c) {
    SurfaceCard card;
    AppTracker* tracker = c.tracker;
    const bool windowMode = c.mode == CardMode::windows;
    if (item.recent) {
        const RecentApp& r = *item.recent;
        if (tracker) {
            if (windowMode) {
                card.content = tracker->recentPlaceholder(r, cardSize.width(), cardSize.height(), c.scale);
            } else if (auto cover = tracker->recentCover(r)) {
                card.content = resized(*cover, cardSize);
                card.icon = cover->image;
            }
            if (auto cover = tracker->recentCover(r))
                card.appIcon = cover->image;
        }
        card.title = r.name;
        card.detail = detailText(item, true, c);
        card.badge = CardBadge::of(CardBadge::Kind::recent);
        return card;
    }
    std::optional<CardContent> cover, working;
    std::optional<QString> label;
    if (item.app && tracker) {
        cover = tracker->cover(*item.app);
        label = dockBadgeLabel(*item.app, c);
        if (label)
            working = tracker->badgedCover(*item.app, *label);
        if (!working)
            working = cover;
    }
    if (windowMode) {
        const bool mayShow = !item.window || !isPrivate(*item.window, c);
        if (!item.app) {
            // no picture
        } else if (item.tab) {
            // A tab shows the last picture seen of it, else its app's card.
            auto shot = c.tabShots ? c.tabShots->find(tabShotKey(item.tab->windowID, item.tab->title))
                                   : std::map<QString, CardContent>::const_iterator();
            if (mayShow && c.tabShots && shot != c.tabShots->end())
                card.content = shot->second;
            else if (tracker)
                card.content =
                    tracker->placeholderCover(*item.app, cardSize.width(), cardSize.height(), c.scale);
        } else if (item.window && mayShow && c.thumbnails && c.thumbnails->count(item.window->id)) {
            card.content = c.thumbnails->at(item.window->id);
        } else if (tracker) {
            card.content = tracker->placeholderCover(*item.app, cardSize.width(), cardSize.height(), c.scale);
        }
    } else if (working) {
        card.content = resized(*working, cardSize);
    }
    if (working) {
        if (!windowMode || c.settings->showAppIcons)
            card.icon = working->image;
        card.appIcon = working->image;
    }
    if (cover)
        card.bareIcon = cover->image;
    card.dockBadge = label;
    card.title = item.app ? item.app->localizedName : QString();
    card.detail = detailText(item, true, c);
    if (item.window && isPrivate(*item.window, c)) {
        card.badge = CardBadge::of(CardBadge::Kind::privateWindow);
    } else if (item.tab) {
        card.badge = CardBadge::of(CardBadge::Kind::tab);
    } else if (item.window && c.settings->showBadges) {
        switch (item.window->kind) {
        case WindowInfo::Kind::otherDesktop:
            card.badge = CardBadge::onDesktop(item.window->desktopNumber);
            break;
        case WindowInfo::Kind::fullScreen:
            card.badge = CardBadge::of(CardBadge::Kind::fullScreen);
            break;
        case WindowInfo::Kind::minimized:
            card.badge = CardBadge::of(CardBadge::Kind::minimized);
            break;
        case WindowInfo::Kind::hidden:
            card.badge = CardBadge::of(CardBadge::Kind::hidden);
            break;
        case WindowInfo::Kind::visible:
            break;
        }
    }
    card.canControl =
        windowMode && c.trusted && item.window && !item.tab && item.window->kind == WindowInfo::Kind::visible;
    if (!windowMode && item.app && c.windowCounts) {
        auto it = c.windowCounts->find(item.app->pid);
        if (it != c.windowCounts->end())
            card.count = it->second;
    }
    return card;
}

std::optional<QString> detailText(const SwitchItem& item, bool withTitle, const CardContext& c) {
    if (item.recent)
        return QCoreApplication::translate("SwitcherController", "Quit %1 \u00b7 select to reopen")
            .arg(relativeTime(item.recent->quitAt, c.now));
    if (item.window) {
        QStringList parts;
        const WindowInfo& w = *item.window;
        if (isPrivate(w, c)) {
            parts << QCoreApplication::translate("SwitcherController", "Private window");
        } else if (item.tab) {
            if (withTitle)
                parts << shownTitle(item.tab->title, c.settings->titleCut);
            parts << QCoreApplication::translate("SwitcherController", "Tab");
            return parts.join(QStringLiteral("  \u00b7  "));
        } else if (withTitle && !w.title.isEmpty())
            parts << shownTitle(w.title, c.settings->titleCut);
        if (auto place = w.placeLabel())
            parts << *place;
        if (c.settings->showLastUsed && c.tracker) {
            std::optional<QDateTime> last;
            const auto& windowUse = c.tracker->windowLastUsed();
            if (auto wi = windowUse.find(w.id); wi != windowUse.end()) {
                last = wi->second;
            } else {
                const auto& appUse = c.tracker->appLastUsed();
                if (auto ai = appUse.find(w.pid); ai != appUse.end())
                    last = ai->second;
            }
            if (last && last->msecsTo(c.now) > 60000)
                parts << QCoreApplication::translate("SwitcherController", "used %1")
                             .arg(relativeTime(*last, c.now));
        }
        if (parts.isEmpty())
            return std::nullopt;
        return parts.join(QStringLiteral("  \u00b7  "));
    }
    if (c.mode == CardMode::windows && item.app)
        return QCoreApplication::translate("SwitcherController", "No open windows");
    return std::nullopt;
}

std::pair<QString, std::optional<QString>> titleLine(const SwitchItem& item, const CardContext& c) {
    const QString app = item.appName();
    switch (c.settings->titleContent) {
    case TitleContent::both:
        return {app, detailText(item, true, c)};
    case TitleContent::app:
        return {app, detailText(item, false, c)};
    case TitleContent::window: {
        QString text;
        if (item.window && !isPrivate(*item.window, c))
            text = shownTitle(item.tab ? item.tab->title : item.window->title, c.settings->titleCut);
        return {text.isEmpty() ? app : text, detailText(item, false, c)};
    }
    }
    return {app, detailText(item, true, c)};
}

SpokenCard spokenCard(const SwitchItem& item, const CardContext& c) {
    const QString app = item.appName();
    QString title;
    if (item.window) {
        if (isPrivate(*item.window, c))
            title = QCoreApplication::translate("SwitcherController", "Private window");
        else
            title = shownTitle(item.tab ? item.tab->title : item.window->title, c.settings->titleCut);
    }
    SpokenCard card;
    card.name = title.isEmpty() || app.isEmpty()
                    ? (title.isEmpty() ? app : title)
                    //: A card as a screen reader reads it: the window's title, then its app.
                    : QCoreApplication::translate("SwitcherController", "%1 \u2014 %2").arg(title, app);
    card.description = detailText(item, false, c).value_or(QString());
    return card;
}

QString announcement(const SwitchItem& item, const CardContext& c) {
    const auto [primary, detail] = titleLine(item, c);
    return detail ? primary + QStringLiteral(", ") + *detail : primary;
}

std::vector<QString> searchFields(const SwitchItem& item, const CardContext& c) {
    std::vector<QString> fields{item.appName()};
    if (item.window) {
        if (isPrivate(*item.window, c))
            fields.push_back(QCoreApplication::translate("SwitcherController", "Private window"));
        else
            fields.push_back(
                shownTitle(item.tab ? item.tab->title : item.window->title, c.settings->titleCut));
        // A window is also found by the tab it shows.
        if (!item.tab && !isPrivate(*item.window, c) && c.tabsByWindow) {
            auto it = c.tabsByWindow->find(item.window->id);
            if (it != c.tabsByWindow->end()) {
                auto shown = std::find_if(it->second.begin(), it->second.end(),
                                          [](const TabInfo& t) { return t.isSelected; });
                if (shown != it->second.end() && shown->title != item.window->title)
                    fields.push_back(shownTitle(shown->title, c.settings->titleCut));
            }
        }
    }
    return fields;
}

} // namespace bq
