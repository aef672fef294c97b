// Launcher badge labels for the app cards.
#pragma once

#include <QString>

#include <map>

namespace bq {

class LauncherBadges;

// The table app id -> label (non-empty), empty when the backend has none
// or is absent. May run on any thread.
std::map<QString, QString> dockBadgeLabels(const LauncherBadges* badges);
// One line describing what the launcher backend holds: "no dock" without a
// listening backend, else "launcher: <n> labelled" followed by
// " (id=label, ...)" when there are any.
QString dumpDockBadges(const LauncherBadges* badges);

} // namespace bq
