// One entry of the switcher: a window of a running app, a tab of one, an
// app without a window, or a recently quit app.
#pragma once

#include "platform/Workspace.h"
#include "windows/RecentApp.h"
#include "windows/TabSource.h"
#include "windows/WindowInfo.h"

#include <QString>

#include <optional>

namespace bq {

// Which way a trigger moves: Tab forward, Shift-Tab backward.
enum class SwitchDirection { forward, backward };

struct SwitchItem {
    std::optional<RunningApp> app;
    std::optional<WindowInfo> window; // a tab item: the tab's window
    std::optional<TabInfo> tab;
    std::optional<RecentApp> recent;
    bool searchOnly = false; // listed only while searching

    // The key that finds the same item again after the list changed:
    // "t" + window number + ":" + tab title, "w" + window number, "r" +
    // bundle id, else "a" + pid (0 without app).
    QString identityKey() const {
        if (tab)
            return QStringLiteral("t") + QString::number(tab->windowID) + QLatin1Char(':') + tab->title;
        if (window)
            return QStringLiteral("w") + QString::number(window->id);
        if (recent)
            return QStringLiteral("r") + recent->bundleID;
        return QStringLiteral("a") + QString::number(app ? app->pid : 0);
    }
    // The app's name, else the recently quit app's, else empty.
    QString appName() const {
        if (app && !app->localizedName.isEmpty())
            return app->localizedName;
        if (recent)
            return recent->name;
        return app ? app->localizedName : QString();
    }
    std::optional<int32_t> pid() const { return app ? std::optional<int32_t>(app->pid) : std::nullopt; }
};

} // namespace bq
