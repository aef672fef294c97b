#include "switcher/ItemList.h"

#include "switcher/FuzzyMatcher.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace bq {

int desktopSortKey(const SwitchItem& item) {
    if (!item.window)
        return 0;
    const WindowInfo& w = *item.window;
    switch (w.kind) {
    case WindowInfo::Kind::visible:
        return 0;
    case WindowInfo::Kind::otherDesktop:
        return w.desktopNumber;
    case WindowInfo::Kind::fullScreen:
        return w.desktopNumber + 1000;
    case WindowInfo::Kind::minimized:
    case WindowInfo::Kind::hidden:
        return 2000;
    }
    return 0;
}

int compareLocalized(const QString& a, const QString& b) {
    // Folded like search (case and accents ignored), digit runs by value, so
    // "Doc 9" comes before "doc 10" whatever the process locale.
    const FuzzyMatcher::Text x = FuzzyMatcher::fold(a);
    const FuzzyMatcher::Text y = FuzzyMatcher::fold(b);
    auto digit = [](FuzzyMatcher::Char c) { return c >= '0' && c <= '9'; };
    size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (digit(x[i]) && digit(y[j])) {
            size_t ei = i, ej = j;
            while (ei < x.size() && digit(x[ei]))
                ++ei;
            while (ej < y.size() && digit(y[ej]))
                ++ej;
            size_t si = i, sj = j;
            while (si + 1 < ei && x[si] == '0')
                ++si;
            while (sj + 1 < ej && y[sj] == '0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (; si < ei; ++si, ++sj)
                if (x[si] != y[sj])
                    return x[si] < y[sj] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (x[i] != y[j])
            return x[i] < y[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < x.size())
        return 1;
    if (j < y.size())
        return -1;
    return 0;
}

namespace {

bool placedAtEnd(const SwitchItem& item, const ItemOrder& order) {
    if (!item.window)
        return false;
    switch (item.window->kind) {
    case WindowInfo::Kind::fullScreen:
        return order.fullScreenWindows == WindowPlacement::end;
    case WindowInfo::Kind::minimized:
        return order.minimizedWindows == WindowPlacement::end;
    case WindowInfo::Kind::hidden:
        return order.hiddenWindows == WindowPlacement::end;
    default:
        return false;
    }
}

} // namespace

std::vector<SwitchItem> orderedItems(const std::vector<SwitchItem>& items, const ItemOrder& order) {
    std::vector<size_t> idx(items.size());
    std::iota(idx.begin(), idx.end(), size_t(0));
    switch (order.order) {
    case WindowOrder::recent:
        break;
    case WindowOrder::created:
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            const uint32_t na = items[a].window ? items[a].window->id : 0;
            const uint32_t nb = items[b].window ? items[b].window->id : 0;
            return na > nb;
        });
        break;
    case WindowOrder::alphabetical:
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            if (int c = compareLocalized(items[a].appName(), items[b].appName()))
                return c < 0;
            const QString ta = items[a].window ? items[a].window->title : QString();
            const QString tb = items[b].window ? items[b].window->title : QString();
            return compareLocalized(ta, tb) < 0;
        });
        break;
    case WindowOrder::desktop:
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            return desktopSortKey(items[a]) < desktopSortKey(items[b]);
        });
        break;
    }
    std::vector<SwitchItem> first, last;
    for (size_t i : idx)
        (placedAtEnd(items[i], order) ? last : first).push_back(items[i]);
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

std::vector<SwitchItem> buildAllItems(const std::vector<SwitchItem>& windowList,
                                      const std::vector<RecentApp>& recentList, bool recentSearchOnly) {
    std::vector<SwitchItem> all = windowList;
    for (const RecentApp& r : recentList) {
        SwitchItem item;
        item.recent = r;
        item.searchOnly = recentSearchOnly;
        all.push_back(std::move(item));
    }
    return all;
}

std::vector<SwitchItem> shownItems(const std::vector<SwitchItem>& allItems) {
    std::vector<SwitchItem> out;
    out.reserve(allItems.size());
    for (const SwitchItem& i : allItems)
        if (!i.searchOnly)
            out.push_back(i);
    return out;
}

StartSelection startSelection(const std::vector<SwitchItem>& windowList, const std::vector<SwitchItem>& items,
                              bool windowMode, std::optional<uint32_t> frontWindow, bool forward) {
    StartSelection s;
    std::optional<size_t> originIndex;
    if (windowMode) {
        if (frontWindow) {
            for (size_t i = 0; i < windowList.size(); ++i) {
                if (windowList[i].window && windowList[i].window->id == *frontWindow) {
                    originIndex = i;
                    break;
                }
            }
        }
    } else if (!windowList.empty()) {
        originIndex = 0;
    }
    const size_t n = windowList.size();
    std::optional<SwitchItem> target;
    if (originIndex) {
        s.origin = windowList[*originIndex];
        if (n >= 2)
            target = windowList[forward ? (*originIndex + 1) % n : (*originIndex + n - 1) % n];
    } else {
        if (!items.empty())
            s.origin = items.front();
        if (n > 0)
            target = forward ? windowList.front() : windowList.back();
    }
    if (target) {
        const QString key = target->identityKey();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].identityKey() == key) {
                s.selection = int(i);
                return s;
            }
        }
    }
    if (forward || items.size() < 2)
        s.selection = items.size() >= 2 ? 1 : 0;
    else
        s.selection = int(items.size()) - 1;
    return s;
}

QString kindName(WindowInfo::Kind kind) {
    switch (kind) {
    case WindowInfo::Kind::visible:
        return QStringLiteral("visible");
    case WindowInfo::Kind::otherDesktop:
        return QStringLiteral("otherDesktop");
    case WindowInfo::Kind::fullScreen:
        return QStringLiteral("fullScreen");
    case WindowInfo::Kind::minimized:
        return QStringLiteral("minimized");
    case WindowInfo::Kind::hidden:
        return QStringLiteral("hidden");
    }
    return {};
}

QString describeList(const std::vector<SwitchItem>& windowList) {
    QStringList parts;
    for (size_t i = 0; i < windowList.size() && i < 6; ++i) {
        const SwitchItem& it = windowList[i];
        if (it.window)
            parts << QString::number(it.window->id) + kindName(it.window->kind).left(3) +
                         QStringLiteral("/") + QString::number(it.window->pid);
        else
            parts << QStringLiteral("app/") + QString::number(it.app ? it.app->pid : -1);
    }
    return parts.join(QLatin1Char(','));
}

} // namespace bq
