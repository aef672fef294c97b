// The icons of apps as the settings window shows them.
#pragma once

#include <QImage>
#include <QString>

namespace bq {

// The icon of the app with that desktop-file id at `size` px: from its
// desktop entry and the icon theme; this app's own icon for an empty id or
// its own; else the generic application icon. Never null.
QImage appIcon(const QString& appID, int size = 64);

} // namespace bq
