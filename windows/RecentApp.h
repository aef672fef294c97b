// An application the user quit a short while ago, offered for reopening.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

namespace bq {

struct RecentApp {
    QString bundleID;  // the app's identity (desktop-file id, else window class)
    QString bundleURL; // where it lives (desktop file): reopens it
    QString name;      // its name when it quit, else the file name without extension
    QImage icon;       // its icon when it quit; null when it had none
    QDateTime quitAt;  // when its quit was noticed
};

} // namespace bq
