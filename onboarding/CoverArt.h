// The apps the welcome page shows: the user's running apps, topped up with
// common desktop programs that are installed.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bq {

class Workspace;

namespace CoverArt {

struct App {
    QString name;
    QImage icon; // 768 x 768
};

constexpr int iconSide = 768;

// Desktop-file ids tried, in order, when fewer apps run than asked for.
const QStringList& fallbackApps();

// Regular running apps other than this one, each app identity once and only
// with an icon, then installed fallback programs, at most `limit`.
// `findApp` gives an installed program's name and icon by desktop-file id
// (empty name: not installed); empty uses the desktop's own entries.
struct Installed {
    QString name;
    QImage icon;
};
std::vector<App> apps(Workspace* workspace, int limit,
                      const std::function<Installed(const QString& id)>& findApp = {});

// An installed program's desktop entry: its name (plain text, bounded) and
// its icon from the icon theme; empty when no entry is found.
Installed installedApp(const QString& desktopId);

} // namespace CoverArt
} // namespace bq
